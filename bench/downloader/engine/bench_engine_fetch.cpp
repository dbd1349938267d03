// One download through the engine in a process of its own, as curl and aria2c run: loads
// libSpindrel.so through the downloader's binding, fetches the address into the path as a media
// download and exits with 0 once the engine reports the whole file done (1 on failure). Started by
// bench_engine, so that process start is counted on every side alike.
#include "bench/support/BenchCore.h"
#include "downloader/engine/Spindrel.h"

#include <QCoreApplication>

#include <cstdio>

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: bench_engine_fetch URL PATH\n");
        return 2;
    }
    Spindrel::setEnginePath(QStringLiteral(HARLUNE_BIN_DIR_TEXT "/libSpindrel.so"));
    Spindrel* engine = Spindrel::instance();
    if (!engine->isLoaded())
        return 1;
    int finishedId = 0;
    int failedId = 0;
    QObject::connect(engine, &Spindrel::sDownloadDone, &app, [&](int id, int threadIdx) {
        if (threadIdx == -1)
            finishedId = id;
    });
    QObject::connect(engine, &Spindrel::sDownloadOperateState, &app, [&](int id, int state) {
        if (state == 64)
            failedId = id;
    });
    // A media download (its connections) of no kind: the files are random bytes, which a video
    // download would check for a video stream and fail.
    const int id = engine->downloadFile(
        QString::fromLocal8Bit(argv[1]), QString::fromLocal8Bit(argv[2]), QString(), true, 0, 0);
    const bool ended = BenchSupport::spinUntil([&] { return finishedId == id || failedId == id; }, 600000);
    engine->terminationAll();
    return ended && finishedId == id ? 0 : 1;
}
