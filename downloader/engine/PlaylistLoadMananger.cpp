/*
 * Lists are loaded one after another: start() registers a loader under a number and sets one going
 * only if none runs, and onLoadPageFinish() or stopForFileId() starts the next. m_mutex guards
 * m_loaders; the helpers take it themselves, and loadPage() is called with it released. Loaders go
 * by deleteLater(), as one may still be in the middle of emitting its signal.
 */
#include "downloader/engine/PlaylistLoadMananger.h"

#include "downloader/engine/PlaylistAutoLoad.h"

#include <QMutexLocker>

PlaylistLoadMananger* PlaylistLoadMananger::instance()
{
    static PlaylistLoadMananger* s_instance = new PlaylistLoadMananger;
    return s_instance;
}

void PlaylistLoadMananger::start(
    const QString& listUrl, bool ballAnimation, const LibraryItemPtr& row, int, const QString& format)
{
    // Loaders are compared by row, so a row already being loaded or waiting is not taken twice.
    // Without a row nothing is compared, and the same address can be queued again.
    if (row) {
        QMutexLocker locker(&m_mutex);
        for (PlaylistAutoLoad* loader : qAsConst(m_loaders)) {
            if (loader->playlistItem() == row)
                return;
        }
    }
    auto* loader = new PlaylistAutoLoad(listUrl, ballAnimation, row, this);
    loader->setFormat(format);
    connect(loader, &PlaylistAutoLoad::sLoadPageFinish, this, &PlaylistLoadMananger::onLoadPageFinish);
    {
        QMutexLocker locker(&m_mutex);
        m_loaders.insert(m_nextUuid, loader);
        loader->setUuid(m_nextUuid);
        ++m_nextUuid;
    }
    if (!hasRunningLoader()) {
        if (PlaylistAutoLoad* next = nextLoader())
            next->loadPage();
    }
}

void PlaylistLoadMananger::stopAll()
{
    QMutexLocker locker(&m_mutex);
    for (PlaylistAutoLoad* loader : qAsConst(m_loaders)) {
        // The deletion comes only later, so the loader is stopped first to ignore replies that
        // arrive until then.
        loader->stop();
        loader->deleteLater();
    }
    m_loaders.clear();
}

void PlaylistLoadMananger::deleteAll()
{
    QMutexLocker locker(&m_mutex);
    for (PlaylistAutoLoad* loader : qAsConst(m_loaders)) {
        // A page handled before the deletion then goes out with allPause set.
        loader->setPaused(true);
        loader->deleteLater();
    }
    m_loaders.clear();
}

void PlaylistLoadMananger::setAllPaused(bool paused)
{
    QMutexLocker locker(&m_mutex);
    for (PlaylistAutoLoad* loader : qAsConst(m_loaders))
        loader->setPaused(paused);
}

void PlaylistLoadMananger::stopForFileId(qint64 fileId)
{
    bool wasRunning = false;
    {
        QMutexLocker locker(&m_mutex);
        for (auto it = m_loaders.begin(); it != m_loaders.end(); ++it) {
            PlaylistAutoLoad* loader = it.value();
            if (loader->playlistItem() && loader->playlistItem()->fileId == fileId) {
                // Read before stop() clears it. Since stop() sends no finish signal, the next list
                // has to be started below.
                wasRunning = loader->isRunning();
                loader->stop();
                loader->deleteLater();
                m_loaders.erase(it);
                break;
            }
        }
    }
    // The lists waiting behind a deleted running list go on at once.
    if (wasRunning && !hasRunningLoader()) {
        if (PlaylistAutoLoad* next = nextLoader())
            next->loadPage();
    }
}

bool PlaylistLoadMananger::hasRunningLoader()
{
    QMutexLocker locker(&m_mutex);
    for (PlaylistAutoLoad* loader : qAsConst(m_loaders)) {
        if (loader->isRunning())
            return true;
    }
    return false;
}

PlaylistAutoLoad* PlaylistLoadMananger::nextLoader()
{
    QMutexLocker locker(&m_mutex);
    for (PlaylistAutoLoad* loader : qAsConst(m_loaders)) {
        if (!loader->isRunning())
            return loader;
    }
    return nullptr;
}

int PlaylistLoadMananger::loaderCount()
{
    QMutexLocker locker(&m_mutex);
    return m_loaders.size();
}

void PlaylistLoadMananger::onLoadPageFinish(int uuid)
{
    {
        QMutexLocker locker(&m_mutex);
        // The finished loader is taken out first: it no longer counts as running, so nextLoader()
        // could otherwise pick it again. take() gives null for a number already removed.
        if (PlaylistAutoLoad* loader = m_loaders.take(uuid))
            loader->deleteLater();
    }
    if (PlaylistAutoLoad* next = nextLoader())
        next->loadPage();
}
