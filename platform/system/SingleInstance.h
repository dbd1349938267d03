#pragma once

#include <QObject>
#include <QString>

class QLocalServer;

// Keeps a program to one running copy per user. The first copy holds an advisory lock on a file
// in the user's runtime folder; the kernel drops the lock when the process ends, also after a
// crash, so a dead first copy never locks out a later start. A later copy asks the first, over a
// per-user local socket, to bring its window to the front.
class SingleInstance final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY(SingleInstance)

public:
    // `key` names the lock file and the socket, e.g. "HarluneMainProcess".
    explicit SingleInstance(const QString& key, QObject* parent = nullptr);
    ~SingleInstance() override;

    // The first call decides and later calls repeat the answer. When another copy runs, it is
    // asked to come to the front before this returns true.
    bool isSecondInstance();

    QString lockFilePath() const;

signals:
    // Another copy was started; the owner shows, raises and activates its main window.
    void sActivationRequested();

private slots:
    void onNewConnection();

private:
    enum class Role
    {
        Undecided,
        First,
        Second
    };

    bool takeLock();
    void askFirstToActivate();

    QString m_key;
    Role m_role = Role::Undecided;
    int m_lockFd = -1;
    QLocalServer* m_server = nullptr;
};
