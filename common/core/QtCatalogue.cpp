/*
 * Maps a language code to a locale and keeps two translators, made on first need and reused, in
 * step with it. A translator is taken out of the application before it is refilled and put back
 * only when the load succeeds, so a failed load leaves no earlier language showing.
 */
#include "common/core/QtCatalogue.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QThread>
#include <QTranslator>

namespace {

bool loadInto(QTranslator* translator, const QLocale& locale, const QString& name, const QString& folder)
{
    QCoreApplication::removeTranslator(translator);
    if (!translator->load(locale, name, QStringLiteral("_"), folder))
        return false;
    QCoreApplication::installTranslator(translator);
    return true;
}

} // namespace

QtCatalogue::QtCatalogue(QObject* owner, const QString& folder)
    : m_owner(owner)
    , m_folder(folder)
{
}

QString QtCatalogue::defaultFolder()
{
    return QLibraryInfo::location(QLibraryInfo::TranslationsPath);
}

QLocale QtCatalogue::localeOf(const QString& code)
{
    QString name = code;
    name.replace(QLatin1Char('-'), QLatin1Char('_'));
    // "zh_cn" names the country in small letters; QLocale wants it as "zh_CN".
    const int separator = name.indexOf(QLatin1Char('_'));
    // "zh-cn" is "zh_cn" by now: the separator sits at 2, giving "zh" + "_" + "CN". "de" has none
    // and passes unchanged.
    if (separator > 0)
        name = name.left(separator) + QLatin1Char('_') + name.mid(separator + 1).toUpper();
    return name.isEmpty() ? QLocale(QLocale::English) : QLocale(name);
}

bool QtCatalogue::load(const QString& code)
{
    Q_ASSERT(QThread::currentThread() == m_owner->thread());
    const QLocale locale = localeOf(code);
    // QLocale falls back to C for a name it does not know, so such a code ends here too.
    if (locale.language() == QLocale::English || locale.language() == QLocale::C) {
        withdraw();
        return false;
    }
    if (!m_base)
        m_base = new QTranslator(m_owner);
    if (!m_webEngine)
        m_webEngine = new QTranslator(m_owner);
    const bool base = loadInto(m_base, locale, QStringLiteral("qt"), m_folder);
    loadInto(m_webEngine, locale, QStringLiteral("qtwebengine"), m_folder);
    return base;
}

void QtCatalogue::withdraw()
{
    Q_ASSERT(QThread::currentThread() == m_owner->thread());
    if (m_base)
        QCoreApplication::removeTranslator(m_base);
    if (m_webEngine)
        QCoreApplication::removeTranslator(m_webEngine);
}
