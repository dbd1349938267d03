/*
 * Keeps one translator and exchanges the language loaded in it: load fills and installs it,
 * withdraw uninstalls it and release frees it.
 */
#include "common/core/LanguageCatalogue.h"

#include <QCoreApplication>
#include <QThread>
#include <QTranslator>

LanguageCatalogue::LanguageCatalogue(QObject* owner, const QString& folder)
    : m_owner(owner)
    , m_folder(folder)
{
}

void LanguageCatalogue::adoptApplicationThread(QObject* owner)
{
    // Qt lets an object be pushed only from the thread it lives on, and only when it has no
    // parent, so call this on the creating thread.
    if (QCoreApplication::instance() && owner->thread() != QCoreApplication::instance()->thread())
        owner->moveToThread(QCoreApplication::instance()->thread());
}

QString LanguageCatalogue::effectiveCode(const QString& code)
{
    return code.isEmpty() ? QStringLiteral("en") : code;
}

bool LanguageCatalogue::load(const QString& code)
{
    Q_ASSERT(QThread::currentThread() == m_owner->thread());
    if (!m_translator)
        m_translator = new QTranslator(m_owner);
    // With the default folder "de" reads ":/ts/de.qm" and an empty code ":/ts/en.qm".
    if (!m_translator->load(m_folder + effectiveCode(code) + QStringLiteral(".qm")))
        return false;
    // Installing again would add a second entry to the application's list: take it out first.
    QCoreApplication::removeTranslator(m_translator);
    QCoreApplication::installTranslator(m_translator);
    return true;
}

void LanguageCatalogue::withdraw()
{
    Q_ASSERT(QThread::currentThread() == m_owner->thread());
    if (m_translator)
        QCoreApplication::removeTranslator(m_translator);
}

void LanguageCatalogue::release()
{
    Q_ASSERT(QThread::currentThread() == m_owner->thread());
    // Destroying a QTranslator also takes it out of the application, so no withdraw is needed
    // first.
    delete m_translator;
    m_translator = nullptr;
}
