#pragma once

#include <QLocale>
#include <QString>

class QObject;
class QTranslator;

// Qt's own texts (file choosers, standard buttons, the web view's menus) in the chosen language:
// "qt_<locale>.qm", which pulls in the catalogues of Qt's modules, and "qtwebengine_<locale>.qm",
// from Qt's translations folder. English needs none. Like LanguageCatalogue, its translators are
// owned by `owner`, installed once each, and used on the application's thread only.
class QtCatalogue final
{
public:
    explicit QtCatalogue(QObject* owner, const QString& folder = defaultFolder());

    static QString defaultFolder();
    // The locale whose catalogues a language code ("de", "pt", "zh-cn") reads.
    static QLocale localeOf(const QString& code);

    // Loads the code's catalogues and installs what loaded; English or a language Qt has no
    // catalogue for takes Qt's texts out, so they show in English. True when Qt's catalogue loaded.
    bool load(const QString& code);
    void withdraw();

private:
    QObject* m_owner;
    QString m_folder;
    QTranslator* m_base = nullptr;
    QTranslator* m_webEngine = nullptr;
};
