#pragma once

#include "accounts/ui/AccountSeams.h"

#include <QProcess>
#include <QStringList>
#include <QVariantList>

class FakeAccountService;
class QString;
class QWidget;

// Shared set-up of the account window tests: a fresh store, the facade pointed at a loopback
// service, and toasts recorded instead of shown.
namespace AccountTestSupport {

// Empties the accounts store and signs the facade out.
void resetAccountState();
// Points the facade at the service, with the converter's accent colours.
void configure(const FakeAccountService& service);
// Every toast shown from now on, as "success: <text>" or "failure: <text>".
QStringList& toasts();
void recordToasts();
// The busy veil an account window lays over its form while a request runs.
QWidget* overlay(const QWidget* window);

// The first column of what the statement reads from the database file, with `values` bound in
// order, read as another program would on a connection of its own; empty when it cannot be read.
QStringList column(const QString& path, const QString& statement, const QVariantList& values = {});

// Another program, sqlite3, holding a lock on a database file (`begin` is the statement that
// takes it, "BEGIN EXCLUSIVE" or "BEGIN IMMEDIATE") until it is let go.
class ProcessLock final
{
public:
    ProcessLock(const QString& path, const QByteArray& begin);
    ~ProcessLock();
    Q_DISABLE_COPY(ProcessLock)

    bool isHeld() const { return m_held; }
    void release();

private:
    QProcess m_process;
    bool m_held = false;
};

} // namespace AccountTestSupport
