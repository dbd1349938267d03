/*
 * Keeps two separate lists of language codes: the entries offered in the menu, and the wider set
 * that known() accepts. known() turns a loosely written code into the exact spelling of its list,
 * so callers can compare the result or put it into a message as it is.
 */
#include "converter/mainwindow/InterfaceLanguages.h"

#include <QStringList>

namespace InterfaceLanguages {

const QList<Language>& menu()
{
    static const QList<Language> languages {
        { QStringLiteral("en"), QStringLiteral("English"), QStringLiteral("English") },
        { QStringLiteral("it"), QStringLiteral("Italiano"), QStringLiteral("Italian") },
        { QStringLiteral("de"), QStringLiteral("Deutsch"), QStringLiteral("German") },
        { QStringLiteral("fr"), QStringLiteral("Fran\u00e7ais"), QStringLiteral("French") },
        { QStringLiteral("pt"), QStringLiteral("Portugu\u00eas"), QStringLiteral("Portuguese") },
        { QStringLiteral("pl"), QStringLiteral("Polski"), QStringLiteral("Polish") },
        { QStringLiteral("es"), QStringLiteral("Espa\u00f1ol"), QStringLiteral("Spanish") },
        { QStringLiteral("ja"), QStringLiteral("\u65e5\u672c\u8a9e"), QStringLiteral("Japanese") },
        { QStringLiteral("ko"), QStringLiteral("\ud55c\uad6d\uc5b4"), QStringLiteral("Korean") },
        { QStringLiteral("zh-cn"), QStringLiteral("\u4e2d\u6587\u7b80\u4f53"), QStringLiteral("Chinese_CN") },
        { QStringLiteral("zh-tw"), QStringLiteral("\u4e2d\u6587\u7e41\u9ad4"), QStringLiteral("Chinese_TC") },
    };
    return languages;
}

QString known(const QString& code)
{
    // This list also has nl and sv, which the menu does not offer. A code added to the menu has to
    // be added here as well, or MainWindow::setLanguage falls back to English for it.
    static const QStringList codes { QStringLiteral("de"), QStringLiteral("en"), QStringLiteral("es"),
        QStringLiteral("fr"), QStringLiteral("it"), QStringLiteral("ja"), QStringLiteral("ko"),
        QStringLiteral("nl"), QStringLiteral("pl"), QStringLiteral("pt"), QStringLiteral("sv"),
        QStringLiteral("zh-cn"), QStringLiteral("zh-tw") };
    // "ZH-CN " becomes "zh-cn" and is found, while "zh_CN" becomes "zh_cn" and gives an empty
    // string.
    const QString lower = code.trimmed().toLower();
    return codes.contains(lower) ? lower : QString();
}

} // namespace InterfaceLanguages
