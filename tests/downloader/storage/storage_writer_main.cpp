// Opens the database file given as the argument and writes library rows and settings without end,
// printing "ready" once the insert thread has written rows. The crash test kills it mid-write.
#include "downloader/storage/Database.h"

#include <QCoreApplication>
#include <QTextStream>
#include <QThread>

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    if (argc < 2)
        return 2;
    Database database(QString::fromLocal8Bit(argv[1]), QStringLiteral("writer_"));
    database.open();
    QTextStream out(stdout);
    bool ready = false;
    for (qint64 n = 0;; ++n) {
        database.libraryInsertQueued(QString(), QString(), 720, 0, 0, QStringLiteral("Clip %1").arg(n), n * 1000,
            QStringLiteral("mp4"), QString(), 18, 1, QStringLiteral("video/clip%1.mp4").arg(n), QStringLiteral("00:10"),
            QStringLiteral("https://media.example/%1.mp4").arg(n), QStringLiteral("https://site.example/%1").arg(n), 0, 3,
            QString());
        database.setConfig(QStringLiteral("writer_counter"), QString::number(n));
        database.exec(QStringLiteral("UPDATE library SET filesize = filesize + 1"));
        // Ready once rows are being written by the insert thread.
        if (!ready && n >= 20 && database.getLastInsertTime() > 0) {
            ready = true;
            out << "ready" << Qt::endl;
        }
        if (n % 50 == 0)
            QThread::msleep(1);
    }
}
