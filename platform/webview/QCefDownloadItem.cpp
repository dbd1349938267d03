/*
 * Carries one browser download from request to finish on top of a shared backend item. start()
 * settles the target, from the caller, a save dialog or a free name in the download folder, and
 * accept() either hands it to the backend or cancels the request. The backend item can go away at
 * any moment, so the methods check isAlive() before touching it and fall back to a neutral answer.
 */
#include "platform/webview/QCefDownloadItem.h"

#include "platform/webview/WebEngineBackend.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QStandardPaths>

#include <climits>

namespace {

// A local static, so the replacement dialog exists from its first use on, whenever setSaveDialog()
// is called. While it is empty, askForTarget() shows Qt's own dialog.
QCefDownloadItem::SaveDialog& saveDialog()
{
    static QCefDownloadItem::SaveDialog dialog;
    return dialog;
}

QString askForTarget(QWidget* parent, const QString& suggestedPath)
{
    if (saveDialog())
        return saveDialog()(parent, suggestedPath);
    return QFileDialog::getSaveFileName(parent, QFileDialog::tr("Save File"), suggestedPath);
}

QString downloadFolder()
{
    QString folder = QStandardPaths::writableLocation(QStandardPaths::DownloadLocation);
    if (folder.isEmpty())
        folder = QDir::homePath();
    return folder;
}

// The first "name (n).ext" beside the wanted one that does not exist yet.
QString freePath(const QString& folder, const QString& name)
{
    const QFileInfo wanted(QDir(folder).filePath(name));
    if (!wanted.exists())
        return wanted.absoluteFilePath();
    // Only the last dot starts the suffix, so a taken "a.tar.gz" becomes "a.tar (1).gz".
    const QString base = wanted.completeBaseName();
    const QString suffix = wanted.suffix().isEmpty() ? QString() : QLatin1Char('.') + wanted.suffix();
    for (int n = 1;; ++n) {
        const QString candidate
            = QDir(folder).filePath(QStringLiteral("%1 (%2)%3").arg(base).arg(n).arg(suffix));
        if (!QFileInfo::exists(candidate))
            return candidate;
    }
}

} // namespace

void QCefDownloadItem::setSaveDialog(SaveDialog dialog)
{
    saveDialog() = std::move(dialog);
}

// Reduces a suggested name to a single usable file name: "..\..\.bashrc" becomes "../../.bashrc",
// then ".bashrc", then "bashrc". If nothing is left, the name is "download".
QString QCefDownloadItem::safeFileName(const QString& name)
{
    QString text = name;
    text.replace(QLatin1Char('\\'), QLatin1Char('/'));
    text = text.section(QLatin1Char('/'), -1);
    QString cleaned;
    for (const QChar c : qAsConst(text)) {
        if (c.category() != QChar::Other_Control && c != QChar(0x7F))
            cleaned += c;
    }
    cleaned = cleaned.trimmed();
    // Leading dots would hide the file or climb out of the folder.
    while (cleaned.startsWith(QLatin1Char('.')))
        cleaned.remove(0, 1);
    if (cleaned.isEmpty())
        return QStringLiteral("download");

    // NAME_MAX counts bytes, not characters, so the UTF-8 form is measured. The stem is shortened
    // and the suffix kept: 300 letters "a" with ".mp4" come out as 251 letters and ".mp4", 255
    // bytes in all.
    if (cleaned.toUtf8().size() > NAME_MAX) {
        const int dot = cleaned.lastIndexOf(QLatin1Char('.'));
        QString suffix = dot > 0 ? cleaned.mid(dot) : QString();
        // An ending this long is treated as part of the name, so it is cut like the rest.
        if (suffix.toUtf8().size() > 32)
            suffix.clear();
        QString stem = suffix.isEmpty() ? cleaned : cleaned.left(dot);
        while (!stem.isEmpty() && (stem + suffix).toUtf8().size() > NAME_MAX) {
            stem.chop(1);
            // Never leave half of a surrogate pair behind.
            if (!stem.isEmpty() && QChar(stem.at(stem.size() - 1)).isHighSurrogate())
                stem.chop(1);
        }
        cleaned = stem + suffix;
    }
    return cleaned;
}

// The id and suggested name are copied now, so they remain after the backend item is gone.
// isAlive() reads m_item, which therefore has to be initialised before them.
QCefDownloadItem::QCefDownloadItem(std::shared_ptr<WebDownloadBackend> item, QWidget* dialogParent)
    : m_item(std::move(item))
    , m_dialogParent(dialogParent)
    , m_id(isAlive() ? m_item->id() : 0)
    , m_suggestedName(isAlive() ? m_item->fileName() : QString())
{
}

bool QCefDownloadItem::isAlive() const
{
    return m_item && m_item->isAlive();
}

QString QCefDownloadItem::url() const
{
    return isAlive() ? m_item->url().toString() : QString();
}

QString QCefDownloadItem::suggestedFileName() const
{
    return m_suggestedName;
}

QString QCefDownloadItem::fullPath() const
{
    // Until the request is accepted no target has been settled, so there is no path to report.
    if (!isAlive() || m_item->state() == WebDownloadBackend::Requested)
        return QString();
    return QDir(m_item->directory()).filePath(m_item->fileName());
}

QString QCefDownloadItem::mimeType() const
{
    return isAlive() ? m_item->mimeType() : QString();
}

int QCefDownloadItem::percentComplete() const
{
    if (!isAlive())
        return -1;
    if (m_item->state() == WebDownloadBackend::Completed)
        return 100;
    const qint64 total = m_item->totalBytes();
    // Rounded down, so 999 of 1000 bytes is 99; -1 means the total is not known.
    return total > 0 ? int(m_item->receivedBytes() * 100 / total) : -1;
}

qint64 QCefDownloadItem::totalBytes() const
{
    return isAlive() ? m_item->totalBytes() : 0;
}

qint64 QCefDownloadItem::receivedBytes() const
{
    return isAlive() ? m_item->receivedBytes() : 0;
}

bool QCefDownloadItem::isInProgress() const
{
    return isAlive() && m_item->state() == WebDownloadBackend::InProgress;
}

bool QCefDownloadItem::isComplete() const
{
    return isAlive() && m_item->state() == WebDownloadBackend::Completed;
}

bool QCefDownloadItem::isCanceled() const
{
    if (!isAlive())
        return true;
    const auto state = m_item->state();
    // An interrupted download counts as canceled, as does one whose backend item is gone, so
    // cancel() leaves both alone.
    return state == WebDownloadBackend::Cancelled || state == WebDownloadBackend::Interrupted;
}

void QCefDownloadItem::start(const QString& path, bool useDialog)
{
    // Only a request still waiting for its answer can be started; a second call after it was
    // accepted or canceled does nothing.
    if (!isAlive() || m_item->state() != WebDownloadBackend::Requested)
        return;
    const QString name = safeFileName(m_suggestedName);
    QString target = path;
    if (target.isEmpty() && useDialog) {
        target = askForTarget(m_dialogParent, freePath(downloadFolder(), name));
        // The dialog may have run a nested event loop in which the request went away.
        if (!isAlive())
            return;
        // An empty answer means the dialog was dismissed; the request is canceled so that it does
        // not stay pending.
        if (target.isEmpty()) {
            m_item->cancel();
            return;
        }
    } else if (target.isEmpty()) {
        target = freePath(downloadFolder(), name);
    }
    accept(target);
}

void QCefDownloadItem::accept(const QString& target)
{
    const QFileInfo info(target);
    // A target ending in a slash has no file name, and a missing folder is not created; both
    // cancel the download.
    if (info.fileName().isEmpty() || !QDir(info.absolutePath()).exists()) {
        m_item->cancel();
        return;
    }
    m_item->accept(info.absolutePath(), info.fileName());
}

void QCefDownloadItem::pause()
{
    if (isAlive())
        m_item->pause();
}

void QCefDownloadItem::resume()
{
    if (isAlive())
        m_item->resume();
}

void QCefDownloadItem::cancel()
{
    if (isAlive() && !isComplete() && !isCanceled())
        m_item->cancel();
}
