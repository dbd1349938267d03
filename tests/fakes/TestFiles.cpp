#include "tests/fakes/TestFiles.h"

#include <QCryptographicHash>
#include <QFile>
#include <QtTest>

namespace TestFiles {

QByteArray md5Of(const QString& path)
{
    QFile f(path);
    // An unreadable file gets a value of its own, so comparing two of them never passes.
    if (!f.open(QIODevice::ReadOnly))
        return "unreadable: " + QFile::encodeName(path);
    return QCryptographicHash::hash(f.readAll(), QCryptographicHash::Md5);
}

QByteArray readFile(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void writeFile(const QString& path, const QByteArray& content)
{
    QFile f(path);
    QVERIFY2(f.open(QIODevice::WriteOnly), qPrintable(path));
    f.write(content);
}

QByteArray randomBytes(int size, quint32 seed)
{
    QByteArray data(size, Qt::Uninitialized);
    quint32 x = seed;
    for (char& c : data) {
        x = x * 1664525 + 1013904223;
        c = char(x >> 24);
    }
    return data;
}

} // namespace TestFiles
