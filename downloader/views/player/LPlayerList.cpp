/*
 * Keeps the ordered list of tracks and the index of the current one, and decides which track comes
 * next. Choices end in setCurrentIndex, which moves the index and emits the signals that start
 * playback. When a track ends, mediaEnded passes a step to the worker, whose playlistOperate
 * signal brings it back to onPlaylistOperate and from there to nextMedia or preMedia. saveState
 * and restoreState carry the current track, position, mode and volume over a restart through a
 * small binary file, whose field order both must share.
 */
#include "downloader/views/player/LPlayerList.h"
#include "downloader/storage/Playlist.h"
#include "downloader/storage/StoragePath.h"
#include "downloader/views/player/PlaylistThread.h"
#include <QDataStream>
#include <QFile>
#include <QTime>
#include <QTimer>
#include <QUrl>
#include "common/core/PrivateFiles.h"



namespace {

QUrl mediaOf(const PlaylistMusicPtr& entry)
{
    return QUrl::fromLocalFile(entry->path);
}

} // namespace

LPlayerList::LPlayerList(QObject* parent)
    : QObject(parent)
    , m_stateFile(StoragePath::getCurrentMusicFile())
{
    const QTime now = QTime::currentTime();
    // Seeds from the time within the minute: 12 s and 345 ms give 12345.
    m_random.seed(static_cast<unsigned>(now.second() * 1000 + now.msec()));
    m_worker = new PlaylistThread(this);
    connect(m_worker, &PlaylistThread::playlistOperate, this, &LPlayerList::onPlaylistOperate);
    m_worker->startThread();
}

LPlayerList::~LPlayerList()
{
    stopThread();
}

// May be called more than once: the pointer is cleared at the end, and mediaEnded checks it before
// handing over a step.
void LPlayerList::stopThread()
{
    if (!m_worker)
        return;
    m_worker->stopThread();
    // The loop may sleep before its last delivery; the object goes once the loop has returned.
    m_worker->wait();
    delete m_worker;
    m_worker = nullptr;
}

// Entries must not be null, as the searches below dereference each one. The current index is left
// as it was.
void LPlayerList::setMedias(const QVector<PlaylistMusicPtr>& entries)
{
    m_entries = entries;
}

void LPlayerList::addMedia(const PlaylistMusicPtr& entry)
{
    if (entry)
        m_entries.append(entry);
}

// Unlike the overload above, this one ignores a file id that is already listed.
void LPlayerList::addMedia(qint64 fileId, const QString& title, const QString& path)
{
    if (indexOf(fileId) >= 0)
        return;
    auto entry = PlaylistMusicPtr::create();
    entry->fileId = fileId;
    entry->title = title;
    entry->path = path;
    m_entries.append(entry);
}

int LPlayerList::indexOf(qint64 fileId) const
{
    for (int i = 0; i < m_entries.size(); ++i) {
        if (m_entries.at(i)->fileId == fileId)
            return i;
    }
    return -1;
}

void LPlayerList::removeFileId(qint64 fileId)
{
    const int index = indexOf(fileId);
    if (index >= 0)
        removeMedia(index);
}

void LPlayerList::removeMedia(int index)
{
    if (index < 0 || index >= m_entries.size())
        return;
    m_entries.remove(index);
    // The index stays on the playing entry in every mode, so the state file and the next step keep
    // naming the file that plays.
    if (index < m_currentIndex) {
        // With entry 3 playing, removing entry 1 moves the index to 2, the same track; nothing is
        // emitted, so playback goes on undisturbed.
        --m_currentIndex;
        return;
    }
    if (index == m_currentIndex) {
        // Removing playing entry 2 steps to 1, the track before it; removing entry 0 keeps 0, now
        // the track that followed.
        if (m_currentIndex > 0)
            --m_currentIndex;
        nextMediaByRemove(false);
    }
}

void LPlayerList::clear()
{
    m_entries.clear();
    m_currentIndex = -1;
}

void LPlayerList::resetCurrentIndex()
{
    m_currentIndex = -1;
}

PlaylistMusicPtr LPlayerList::currentMedia() const
{
    // The index can point past the end, as after the last entry is removed, so both bounds are
    // checked.
    if (m_currentIndex < 0 || m_currentIndex >= m_entries.size())
        return {};
    return m_entries.at(m_currentIndex);
}

qint64 LPlayerList::currentFileId() const
{
    const PlaylistMusicPtr entry = currentMedia();
    return entry ? entry->fileId : -1;
}

bool LPlayerList::isCurrent(qint64 fileId) const
{
    const int index = indexOf(fileId);
    return index >= 0 && index == m_currentIndex;
}

bool LPlayerList::playFileId(qint64 fileId)
{
    const int index = indexOf(fileId);
    if (index < 0)
        return false;
    setCurrentIndex(index);
    return true;
}

int LPlayerList::playableCount() const
{
    int count = 0;
    for (const PlaylistMusicPtr& entry : m_entries) {
        if (entry->playable)
            ++count;
    }
    return count;
}

void LPlayerList::setCurrentIndex(int index)
{
    // A negative index asks for the saved track instead, which is shown through currentMediaShow
    // without being started.
    if (index < 0) {
        restoreState();
        return;
    }
    if (index >= m_entries.size())
        return;
    m_currentIndex = index;
    const PlaylistMusicPtr entry = m_entries.at(index);
    emit currentMediaChanged(entry->fileId, mediaOf(entry), entry->title);
    emit sUpdatePlayerThumbnail(entry->fileId);
    emit sPlayMusic(entry->fileId);
}

void LPlayerList::restoreState()
{
    qint32 fileId = 0;
    qint32 position = 0;
    qint32 duration = 0;
    qint32 mode = 0;
    qint32 volume = 0;
    QFile file(m_stateFile);
    if (file.open(QIODevice::ReadOnly)) {
        QDataStream in(&file);
        // A short file leaves the unread fields at 0.
        in >> fileId;
        // A stream's error status stays set, so once one field is cut off every later one becomes
        // 0 as well.
        if (in.status() != QDataStream::Ok)
            fileId = 0;
        in >> position;
        if (in.status() != QDataStream::Ok)
            position = 0;
        in >> duration;
        if (in.status() != QDataStream::Ok)
            duration = 0;
        in >> mode;
        if (in.status() != QDataStream::Ok)
            mode = 0;
        in >> volume;
        if (in.status() != QDataStream::Ok)
            volume = 0;
    }
    if (mode < Sequential || mode > Single)
        mode = Sequential;
    // Set before the track is looked up, so the mode returns even when the saved file is no longer
    // listed.
    m_mode = static_cast<PlaybackMode>(mode);
    // Zero also stands for a missing field, so it becomes a middle volume.
    if (volume == 0)
        volume = 50;
    if (fileId < 0)
        return;
    const int index = indexOf(fileId);
    if (index < 0)
        return;
    m_currentIndex = index;
    const PlaylistMusicPtr entry = m_entries.at(index);
    emit currentMediaShow(mediaOf(entry), entry->title, position, duration, mode, volume);
    emit sUpdatePlayerThumbnail(entry->fileId);
    QTimer::singleShot(3000, this, &LPlayerList::onNotifyMusicPlayState);
}

void LPlayerList::onNotifyMusicPlayState()
{
    // Looked up again when the timer fires, as the list may have changed in those three seconds.
    const PlaylistMusicPtr entry = currentMedia();
    if (entry)
        Playlist::instance()->setMediaState(entry->fileId, Playlist::Paused);
}

void LPlayerList::saveState(qint64 position, qint64 duration, int volume)
{
    const PlaylistMusicPtr entry = currentMedia();
    // Without a current track the previous state file stays untouched.
    if (!entry)
        return;
    PrivateFiles::ensureFile(m_stateFile);
    QFile file(m_stateFile);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return;
    QDataStream out(&file);
    // Five 32-bit values in the order restoreState reads them.
    out << static_cast<qint32>(entry->fileId) << static_cast<qint32>(position) << static_cast<qint32>(duration)
        << static_cast<qint32>(m_mode) << static_cast<qint32>(volume);
}

void LPlayerList::setPlaybackMode(PlaybackMode mode)
{
    m_mode = mode;
    emit playbackModeChanged(mode);
}

// The list must not be empty, or the modulo divides by zero; callers check first. The current
// track can be drawn again.
int LPlayerList::randomIndex()
{
    return static_cast<int>(m_random() % static_cast<unsigned>(m_entries.size()));
}

void LPlayerList::nextMedia(bool manual)
{
    const int count = m_entries.size();
    if (count == 0)
        return;
    // In Single mode a track that ends repeats, while a manual step moves on. The other step
    // wraps: with 4 entries, 3 leads to 0, and an unset index of -1 also starts at 0.
    if (m_mode == Random)
        setCurrentIndex(randomIndex());
    else if (m_mode == Single && !manual)
        setCurrentIndex(qMax(m_currentIndex, 0));
    else
        setCurrentIndex((m_currentIndex + 1) % count);
}

void LPlayerList::preMedia(bool manual)
{
    const int count = m_entries.size();
    // With fewer than two entries there is nothing to go back to.
    if (count < 2)
        return;
    m_backward = true;
    if (m_mode == Random)
        setCurrentIndex(randomIndex());
    else if (m_mode == Single && !manual)
        setCurrentIndex(qMax(m_currentIndex, 0));
    else
        setCurrentIndex(qMax(m_currentIndex - 1, 0) % count);
}

void LPlayerList::nextMediaByRemove(bool manual)
{
    const int count = m_entries.size();
    if (count == 0)
        return;
    // The index was already adjusted by removeMedia, so outside Random mode a non-manual call
    // plays the entry it now names.
    if (m_mode == Random)
        setCurrentIndex(randomIndex());
    else if (m_mode == Single && manual)
        setCurrentIndex((m_currentIndex + 1) % count);
    else
        setCurrentIndex(qMax(m_currentIndex, 0) % count);
}

void LPlayerList::mediaEnded()
{
    // With no playable entry no step is queued, which keeps the list from cycling through files
    // that cannot play.
    if (playableCount() > 0 && m_worker)
        m_worker->addOperate(m_backward ? StepBackward : StepForward);
}

void LPlayerList::onPlaylistOperate(int op)
{
    if (op == StepForward)
        nextMedia(false);
    else if (op == StepBackward)
        preMedia(false);
}
