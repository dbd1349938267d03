#include "common/core/InterfaceLocale.h"

#include "common/core/QtCatalogue.h"

#include <QMutex>
#include <QMutexLocker>

namespace {

// Leaked on purpose: formatting threads may still read it while statics are destroyed.
QMutex& lock()
{
    static QMutex& mutex = *new QMutex;
    return mutex;
}

QLocale withoutGroups(QLocale locale)
{
    locale.setNumberOptions(locale.numberOptions() | QLocale::OmitGroupSeparator);
    return locale;
}

QLocale& stored()
{
    static QLocale& locale = *new QLocale(withoutGroups(QLocale(QLocale::English)));
    return locale;
}

} // namespace

namespace InterfaceLocale {

QLocale current()
{
    QMutexLocker locker(&lock());
    return stored();
}

void setLanguage(const QString& code)
{
    const QLocale locale = withoutGroups(QtCatalogue::localeOf(code));
    QMutexLocker locker(&lock());
    stored() = locale;
}

} // namespace InterfaceLocale
