#pragma once

#include "converter/app/Database.h"
#include "converter/tools/common/AVFileParseWorker.h"

#include <functional>

#include <QObject>
#include <QStringList>

class AddFileDialog;
class AddFileMenu;
class FinishedWd;
class QDropEvent;
class QLineEdit;
class QPushButton;
class StdButton;

// What the list pages (merger, trimmer) do alike around their own list: the Processing/Finished
// switch and its red point, the output-folder field and buttons, the hover icons of the folder and
// clear buttons, clearing the tool's history, and asking for files and folders. The page keeps its
// form; this object, a child of the page, drives the widgets it is given.
class ToolPageChrome final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY(ToolPageChrome)

public:
    struct Widgets
    {
        QWidget* page = nullptr;
        StdButton* btnProcessing = nullptr;
        StdButton* btnFinished = nullptr;
        QPushButton* btnClearList = nullptr;
        QWidget* pageProcessing = nullptr;
        FinishedWd* pageFinished = nullptr;
        QLineEdit* pathEdit = nullptr;
        QPushButton* btnChangeFolder = nullptr;
        QPushButton* btnOpenFolder = nullptr;
    };

    // Sets the widgets up and binds the Finished tab to the tool's history rows.
    ToolPageChrome(const Widgets& widgets, Database::ConvertType type);

    void showProcessingPage();
    void showFinishedPage();
    bool isProcessingShown() const;
    void setFinishedBadge(bool show);
    // The tool-tips of the folder buttons, again after a language change.
    void retranslate();

    // Asks, then deletes the tool's history rows and, when ticked, their output files. False when
    // there was nothing to clear or the question was declined.
    bool clearFinishedHistory();
    // Clear List on either tab: on Processing asks, then clearRows takes out every row and its job
    // (nothing is asked without rows); on Finished as clearFinishedHistory. False when nothing
    // changed.
    bool clearShownTab(int rowCount, const std::function<void()>& clearRows);

    // The media files (or those the filter names) chosen in the open dialog; their folder is
    // remembered for the next time.
    static QStringList askForFiles(QWidget* page, const QString& caption, const QString& filter = QString());
    // The chosen folder, remembered; empty when cancelled or, after telling the user, when empty.
    static QString askForFolder(QWidget* page, const QString& emptyMessage);
    // The local paths a drop carries, in order; the drop is accepted.
    static QStringList droppedPaths(QDropEvent* event);
    // The add menu under the add button, deleted when it closes; the caller connects its choices.
    static AddFileMenu* popupAddFileMenu(QWidget* page, QWidget* addButton);

    // One add operation: the files and folders are read by a worker (on the tool pool) while the
    // progress dialog shows; each accepted file reaches onAdded, then, once the refused files have
    // been listed, onDone runs; the dialog hides when the last operation under it ends. All run on
    // the page's thread. showPage brings the page forward (see finishAdd).
    using FileAdded = std::function<void(const AVFileParseWorker::AVFileInfo& info)>;
    static void addFilesAsync(QWidget* page, AddFileDialog* dialog, const QStringList& paths,
        const QStringList& extensions, const FileAdded& onAdded, const std::function<void()>& onDone,
        const std::function<void()>& showPage, bool videoOnly = false);

    // The end of an add operation: hides the progress dialog once no other operation runs under it
    // and lists the refused files. Files handed over from elsewhere reach a page that is not shown:
    // it is brought forward first, so the list of refused files stands over the tool it names.
    // missingTool names the program without which the unreadable files could not be read, if any.
    static void finishAdd(QWidget* page, AddFileDialog* dialog, const QStringList& unsupported,
        const QStringList& cantParse, const std::function<void()>& showPage,
        const QString& missingTool = QString());

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void chooseOutputFolder();

    Widgets m_w;
    Database::ConvertType m_type;
};
