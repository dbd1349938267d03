/*
 * Puts an executable copy of the fake program in place and deals with it through files beside it:
 * one carries the script to it, another brings its logged runs back. The object holds just a
 * folder and a name, so the state is on disk and two objects with the same pair share it.
 */
#include "tests/fakes/FakeTool.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>

FakeTool::FakeTool(const QString& folder, const QString& name)
    : m_folder(folder)
    , m_name(name)
{
}

QString FakeTool::path() const
{
    return m_folder + QLatin1Char('/') + m_name;
}

bool FakeTool::install() const
{
    QDir().mkpath(m_folder);
    // QFile::copy() refuses to overwrite, so an earlier copy has to go first.
    QFile::remove(path());
    // A real copy (not a link) so the running fake's executable path is the installed one.
    return QFile::copy(QStringLiteral(HARLUNE_FAKE_TOOL), path())
        && QFile::setPermissions(path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

void FakeTool::script(int exitCode, const QString& stdoutText, const QString& stderrText, int sleepMs) const
{
    QFile file(path() + QStringLiteral(".fake.json"));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return;
    file.write(QJsonDocument(QJsonObject{{QStringLiteral("exitCode"), exitCode},
                                         {QStringLiteral("stdout"), stdoutText},
                                         {QStringLiteral("stderr"), stderrText},
                                         {QStringLiteral("sleepMs"), sleepMs}})
                   .toJson());
}

QList<QStringList> FakeTool::calls() const
{
    QList<QStringList> out;
    QFile file(path() + QStringLiteral(".calls.jsonl"));
    // No log file means no run yet, which gives an empty list.
    if (!file.open(QIODevice::ReadOnly))
        return out;
    const QList<QByteArray> lines = file.readAll().split('\n');
    for (const QByteArray& line : lines) {
        // The newline that ends the last record leaves an empty piece after the split.
        if (line.trimmed().isEmpty())
            continue;
        QStringList args;
        const QJsonArray argv = QJsonDocument::fromJson(line).object().value(QStringLiteral("argv")).toArray();
        for (const auto& v : argv)
            args << v.toString();
        out << args;
    }
    return out;
}
