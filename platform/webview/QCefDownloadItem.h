#pragma once

#include <QPointer>
#include <QString>

#include <functional>
#include <memory>

class QWidget;
class WebDownloadBackend;

// A download a page started, as the view's download hooks see it. The page never chooses where
// the file goes: start() with an empty path asks the user through the save dialog, and a name the
// page suggests is cleaned before it is offered.
class QCefDownloadItem final
{
public:
    // Asks for the target file, starting from the suggested path; an empty answer cancels.
    using SaveDialog = std::function<QString(QWidget* parent, const QString& suggestedPath)>;
    // Replaces the save dialog (tests); an empty function restores QFileDialog.
    static void setSaveDialog(SaveDialog dialog);

    // A bare file name made from outside text: no folders, no "..", no control characters, at
    // most NAME_MAX bytes of UTF-8 with the extension kept; "download" when nothing is left.
    static QString safeFileName(const QString& name);

    QCefDownloadItem(std::shared_ptr<WebDownloadBackend> item, QWidget* dialogParent);

    quint32 id() const { return m_id; }
    QString url() const;
    QString suggestedFileName() const;
    QString fullPath() const;
    QString mimeType() const;
    // -1 while the size is unknown.
    int percentComplete() const;
    qint64 totalBytes() const;
    qint64 receivedBytes() const;
    bool isInProgress() const;
    bool isComplete() const;
    // Cancelled, or interrupted for good: either way the download has ended without the file.
    bool isCanceled() const;

    // With an empty path the save dialog asks (useDialog) or the file goes to the download folder
    // under a name that overwrites nothing. A path names the target file itself.
    void start(const QString& path, bool useDialog = true);
    void pause();
    void resume();
    void cancel();

private:
    void accept(const QString& target);
    // Whether the engine still has the download.
    bool isAlive() const;

    std::shared_ptr<WebDownloadBackend> m_item;
    QPointer<QWidget> m_dialogParent;
    quint32 m_id = 0;
    QString m_suggestedName;
};
