/*
 * Puts the account tests into a known state and lets them look at the store from outside. The
 * UserManager and Database singletons are shared by all tests in a process, so they are emptied
 * rather than recreated. A toast reaches toasts() only once recordToasts has set the hook;
 * resetAccountState empties that list but leaves the hook in place.
 */
#include "tests/accounts/AccountTestSupport.h"

#include "accounts/UserManager.h"
#include "accounts/core/Database.h"
#include "common/widgets/LoadingWd.h"
#include "tests/fakes/FakeAccountService.h"

#include <QElapsedTimer>
#include <QSqlDatabase>
#include <QSqlQuery>

namespace AccountTestSupport {

void resetAccountState()
{
    UserManager* account = UserManager::Instance();
    if (account->isLogin())
        account->logout();
    Database::instance()->exec(QStringLiteral("DELETE FROM config"));
    Database::instance()->exec(QStringLiteral("DELETE FROM login_emails"));
    toasts().clear();
}

void configure(const FakeAccountService& service)
{
    UserManager::Instance()->setConfig(service.serviceJson(),
        QStringLiteral(
            "{\"normal_color\": \"rgb(116, 25, 227)\", \"hover_color\": \"rgba(116, 25, 227, 0.8)\"}"));
}

QStringList& toasts()
{
    static QStringList recorded;
    return recorded;
}

void recordToasts()
{
    AccountSeams::setToastHook([](AccountSeams::Toast kind, const QString& text, QWidget*) {
        toasts().append(
            (kind == AccountSeams::Toast::Success ? QStringLiteral("success: ") : QStringLiteral("failure: "))
            + text);
    });
}

QWidget* overlay(const QWidget* window)
{
    return window->findChild<LoadingWd*>();
}

QStringList column(const QString& path, const QString& statement, const QVariantList& values)
{
    QStringList read;
    {
        // The inner block destroys the query and the handle before removeDatabase runs, because Qt
        // warns and breaks queries when a connection is removed while still in use. The fixed name
        // is then free for the next call.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("inspect"));
        db.setDatabaseName(path);
        if (db.open()) {
            QSqlQuery query(db);
            query.prepare(statement);
            for (const QVariant& value : values)
                query.addBindValue(value);
            if (query.exec()) {
                while (query.next())
                    read.append(query.value(0).toString());
            }
        }
    }
    QSqlDatabase::removeDatabase(QStringLiteral("inspect"));
    return read;
}

ProcessLock::ProcessLock(const QString& path, const QByteArray& begin)
{
    m_process.start(QStringLiteral("sqlite3"), { path });
    if (!m_process.waitForStarted())
        return;
    m_process.write(begin + ";\nSELECT 'held';\n");
    QByteArray said;
    QElapsedTimer timer;
    timer.start();
    // Output may arrive in pieces, so it is gathered until the marker is complete, the ten seconds
    // are over or a wait fails.
    while (!said.contains("held") && timer.elapsed() < 10000 && m_process.waitForReadyRead(10000))
        said += m_process.readAllStandardOutput();
    m_held = said.contains("held");
}

ProcessLock::~ProcessLock()
{
    release();
}

void ProcessLock::release()
{
    if (m_process.state() == QProcess::NotRunning)
        return;
    // ROLLBACK gives the lock back, and closing the input lets sqlite3 reach its end and exit.
    // After that the destructor's own call returns early.
    m_process.write("ROLLBACK;\n");
    m_process.closeWriteChannel();
    m_process.waitForFinished(10000);
    m_held = false;
}

} // namespace AccountTestSupport
