#pragma once

#include <QJsonObject>
#include <QList>
#include <QString>
#include <QStringList>

// Installs the recording fake program under a given name into a folder. Its behaviour is scripted
// by "<name>.fake.json" beside it ({"exitCode", "stdout", "stderr", "sleepMs"}); each run appends
// one JSON line {"argv": [...]} to "<name>.calls.jsonl".
class FakeTool final
{
public:
    FakeTool(const QString& folder, const QString& name);

    bool install() const;
    void script(int exitCode, const QString& stdoutText = QString(), const QString& stderrText = QString(),
                int sleepMs = 0) const;

    QString path() const;
    // The argument lists of all runs so far, in order (program name excluded).
    QList<QStringList> calls() const;

private:
    QString m_folder;
    QString m_name;
};
