/*
 * Wires the shared controls of a list page when it is built, then switches its two tabs, clears
 * its lists and sets the output folder on request. The static functions need no instance: they ask
 * for paths and feed them to addFilesAsync, whose worker reports files while it runs and ends in
 * finishAdd. The folder settings live in StoragePath and the finished rows in Database, so both
 * outlast the page. A new output folder comes back through StoragePath's signal, and that signal
 * refreshes the path field.
 */
#include "converter/tools/common/ToolPageChrome.h"

#include "common/widgets/BaseDialog.h"
#include "common/widgets/ModalRunner.h"
#include "converter/app/StoragePath.h"
#include "converter/app/SupportedFormats.h"
#include "converter/app/Utils.h"
#include "converter/app/ui/DialogUtils.h"
#include "converter/app/ui/PathEditElider.h"
#include "converter/tools/common/AddFileDialog.h"
#include "converter/tools/common/AddFileFailedDialog.h"
#include "converter/tools/common/AddFileMenu.h"
#include "converter/tools/common/FinishedWd.h"
#include "converter/tools/common/MessageDialog.h"
#include "converter/tools/common/QuestionDialog.h"
#include "converter/tools/common/StdDeleteFileQuestionDialog.h"
#include "converter/widgets/StdButton.h"

#include <QButtonGroup>
#include <QCoreApplication>
#include <QDropEvent>
#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QThread>
#include <QUrl>

namespace {

const QString BadgeColour = QStringLiteral("#FF5555");
// Qt takes x, y, width and height, so this is an 8 by 8 square covering x 19 to 26 and y 4 to 11.
const QRect BadgeRect(19, 4, 8, 8);
constexpr int BadgeRightOffset = 20;

} // namespace

// The page becomes the parent, so this object goes away with it. The caller must fill in every
// pointer of Widgets, because they are used without a null test.
ToolPageChrome::ToolPageChrome(const Widgets& widgets, Database::ConvertType type)
    : QObject(widgets.page)
    , m_w(widgets)
    , m_type(type)
{
    // The group only keeps one of the two buttons checked; it does not swap the pages. Whoever
    // handles a tab click must call showProcessingPage or showFinishedPage.
    auto* tabs = new QButtonGroup(m_w.page);
    tabs->setExclusive(true);
    m_w.btnProcessing->setCheckable(true);
    m_w.btnFinished->setCheckable(true);
    tabs->addButton(m_w.btnProcessing);
    tabs->addButton(m_w.btnFinished);
    m_w.btnProcessing->setChecked(true);
    showProcessingPage();

    for (QObject* watched : { static_cast<QObject*>(m_w.btnChangeFolder),
             static_cast<QObject*>(m_w.btnOpenFolder), static_cast<QObject*>(m_w.btnClearList) })
        watched->installEventFilter(this);
    PathEditElider::showPath(m_w.pathEdit, StoragePath::instance()->storagePath());
    m_w.btnChangeFolder->setStyleSheet(toolTipButtonStyleSheet());
    m_w.btnOpenFolder->setStyleSheet(toolTipButtonStyleSheet());
    retranslate();

    QLineEdit* edit = m_w.pathEdit;
    // The field itself is the context object, so the connection ends with it and the captured
    // pointer is not used after that.
    connect(StoragePath::instance(), &StoragePath::sStoragePathChanged, edit,
        [edit](const QString& folder) { PathEditElider::showPath(edit, folder); });
    connect(Database::instance(), &Database::sConvertHistoryItemAdded, this,
        [this](const Database::ConvertHistoryItem& item) {
            // The type is read from the Finished page when a row arrives, not when the connection
            // is made, so it follows the setConvertType call at the end of this constructor.
            if (item.convert_type == m_w.pageFinished->convertType())
                setFinishedBadge(true);
        });
    connect(m_w.btnChangeFolder, &QPushButton::clicked, this, &ToolPageChrome::chooseOutputFolder);
    connect(m_w.btnOpenFolder, &QPushButton::clicked, this,
        [] { openLocalFile(StoragePath::instance()->storagePath()); });
    m_w.pageFinished->setConvertType(type);
}

void ToolPageChrome::retranslate()
{
    m_w.btnChangeFolder->setToolTip(toolTipHtml(tr("Change Folder")));
    m_w.btnOpenFolder->setToolTip(toolTipHtml(tr("Open Folder")));
    // Both buttons show only an icon. Emptying their texts on each call also removes what a
    // retranslated form may have put there, so call this after the form's own retranslation.
    m_w.btnChangeFolder->setText(QString());
    m_w.btnOpenFolder->setText(QString());
}

void ToolPageChrome::showProcessingPage()
{
    m_w.pageProcessing->show();
    m_w.pageFinished->hide();
}

// Opening the tab counts as having seen the new outputs, so the red point goes out, and an old
// search is cleared so that it does not hide rows. The tab button is not checked here.
void ToolPageChrome::showFinishedPage()
{
    m_w.pageProcessing->hide();
    m_w.pageFinished->show();
    m_w.pageFinished->clearSearch();
    setFinishedBadge(false);
}

// Reads the tab button and not the visibility of pageProcessing, which would be false whenever the
// whole page is hidden. The button must therefore agree with the page on show, or clearShownTab
// clears the other list.
bool ToolPageChrome::isProcessingShown() const
{
    return m_w.btnProcessing->isChecked();
}

void ToolPageChrome::setFinishedBadge(bool show)
{
    m_w.btnFinished->setRedPointOffset(BadgeRightOffset);
    m_w.btnFinished->setRedPoint(show, BadgeColour, BadgeRect);
}

bool ToolPageChrome::clearFinishedHistory()
{
    if (m_w.pageFinished->isEmpty())
        return false;
    StdDeleteFileQuestionDialog question(m_w.page->window());
    question.setText(tr("Do you really want to delete the list?"));
    if (ModalRunner::exec(&question) != QDialog::Accepted)
        return false;
    Database* database = Database::instance();
    if (question.isDeleteFileChecked()) {
        // The rows are read before they are deleted, since only they hold the output paths. A file
        // that is already gone makes remove return false, which does not stop the loop.
        const QList<Database::ConvertHistoryItem> history = database->selectConvertHistory(m_type);
        for (const Database::ConvertHistoryItem& record : history)
            QFile::remove(record.dest_path);
    }
    database->deleteConvertHistoryByType(m_type);
    return true;
}

// The row count serves only to skip the question for an empty list. clearRows is called without a
// test, so it must be set.
bool ToolPageChrome::clearShownTab(int rowCount, const std::function<void()>& clearRows)
{
    if (!isProcessingShown())
        return clearFinishedHistory();
    if (rowCount == 0)
        return false;
    QuestionDialog question(tr("Do you really want to delete the list?"), m_w.page->window());
    if (ModalRunner::exec(&question) != QDialog::Accepted)
        return false;
    clearRows();
    return true;
}

QStringList ToolPageChrome::askForFiles(QWidget* page, const QString& caption, const QString& filter)
{
    StoragePath* storage = StoragePath::instance();
    const QStringList files = selectFiles(
        page, caption, storage->lastAddFileDir(), filter.isEmpty() ? mediaFileFilter() : filter);
    // Only the first file decides the folder: /media/clips/a.mp4 stores /media/clips. A cancelled
    // dialog leaves the stored folder as it was.
    if (!files.isEmpty())
        storage->setLastAddFileDir(QFileInfo(files.first()).absolutePath());
    return files;
}

QString ToolPageChrome::askForFolder(QWidget* page, const QString& emptyMessage)
{
    StoragePath* storage = StoragePath::instance();
    const QString folder = selectDirectory(page, QString(), storage->lastAddFileDir());
    if (folder.isEmpty())
        return QString();
    // A refused folder gives the same empty string as a cancelled dialog and is not remembered, so
    // callers need a single test.
    if (isDirEmpty(folder)) {
        MessageDialog::information(emptyMessage, page->window());
        return QString();
    }
    storage->setLastAddFileDir(folder);
    return folder;
}

QStringList ToolPageChrome::droppedPaths(QDropEvent* event)
{
    QStringList paths;
    const QList<QUrl> urls = event->mimeData()->urls();
    for (const QUrl& url : urls)
        paths << url.toLocalFile();
    event->acceptProposedAction();
    return paths;
}

// The returned pointer is good only until the menu closes. show() does not wait for a choice, so
// the caller should connect at once and not keep the pointer.
AddFileMenu* ToolPageChrome::popupAddFileMenu(QWidget* page, QWidget* addButton)
{
    auto* menu = new AddFileMenu(page);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->move(AddFileMenu::placeFor(addButton->mapToGlobal(addButton->rect().bottomLeft())));
    menu->show();
    menu->setFocus();
    return menu;
}

// Returns as soon as the thread is started, so the lambda below holds copies of onDone and
// showPage. The dialog is captured as a plain pointer and must outlive the run. onDone may be
// empty, while onAdded must be callable.
void ToolPageChrome::addFilesAsync(QWidget* page, AddFileDialog* dialog, const QStringList& paths,
    const QStringList& extensions, const FileAdded& onAdded, const std::function<void()>& onDone,
    const std::function<void()>& showPage, bool videoOnly)
{
    auto* worker = new AVFileParseWorker;
    // The thread and the worker free themselves on this thread once the run is over.
    QThread* thread = worker->createThread();
    connect(worker, &AVFileParseWorker::sFileAdded, page, onAdded);
    // The trimmer takes a file added alone straight to trimming, so each operation stays apart.
    dialog->runStarted(worker, false);

    dialog->setModal(true);
    BaseDialog::moveToCenter(dialog, false);
    dialog->show();
    dialog->setCancelDelegate(worker);
    connect(worker, &AVFileParseWorker::sProgressUpdated, dialog, &AddFileDialog::setFileNameAndProgress);
    // With the page as context, the lambda runs on the page's thread and is dropped if the page
    // goes first. finishAdd waits for the user to close the list of refused files, so onDone comes
    // after that.
    connect(worker, &AVFileParseWorker::sFinished, page,
        [page, dialog, onDone, showPage](
            const QStringList& unsupported, const QStringList& cantParse, const QString& missingTool) {
            finishAdd(page, dialog, unsupported, cantParse, showPage, missingTool);
            if (onDone)
                onDone();
        });

    // Filters, files and the video-only choice are handed over before the thread starts, and the
    // signals are connected by then, so no early result is missed.
    worker->setNameFilters(extensions);
    worker->setFiles(paths);
    if (videoOnly)
        worker->setVideoOnly();
    thread->start();
}

void ToolPageChrome::finishAdd(QWidget* page, AddFileDialog* dialog, const QStringList& unsupported,
    const QStringList& cantParse, const std::function<void()>& showPage, const QString& missingTool)
{
    if (dialog->runEnded())
        dialog->hide();
    // The missing tool is only extra detail for the list: without a refused file nothing is shown,
    // even if a tool is named.
    if (unsupported.isEmpty() && cantParse.isEmpty())
        return;
    if (!page->isVisible() && showPage)
        showPage();
    AddFileFailedDialog failed(page->window());
    failed.setTitle(tr("Add file"));
    failed.setFailedFiles(unsupported, cantParse);
    failed.setMissingTool(missingTool);
    ModalRunner::exec(&failed);
}

void ToolPageChrome::chooseOutputFolder()
{
    StoragePath* storage = StoragePath::instance();
    const QString folder = selectDirectory(m_w.page, QString(), storage->storagePath());
    if (folder.isEmpty())
        return;
    // Despite the name, a true result means that the folder was refused, and the old one stays.
    if (checkDirWritable(folder, m_w.page, QCoreApplication::applicationName()))
        return;
    storage->setStoragePath(folder);
}

// Swaps icons on Enter and Leave only, and still passes the event on, so the buttons handle it as
// usual. A disabled clear button keeps the icon it has.
bool ToolPageChrome::eventFilter(QObject* watched, QEvent* event)
{
    const bool enter = event->type() == QEvent::Enter;
    if (enter || event->type() == QEvent::Leave) {
        if (watched == m_w.btnOpenFolder) {
            m_w.btnOpenFolder->setIcon(
                QIcon(enter ? QStringLiteral(":/image/center.bottom.selectfolder.hover.png")
                            : QStringLiteral(":/image/center.bottom.selectfolder.png")));
        } else if (watched == m_w.btnChangeFolder) {
            m_w.btnChangeFolder->setIcon(QIcon(enter ? QStringLiteral(":/image/change_folder_hover.png")
                                                     : QStringLiteral(":/image/change_folder.png")));
        } else if (watched == m_w.btnClearList && m_w.btnClearList->isEnabled()) {
            m_w.btnClearList->setIcon(QIcon(enter ? QStringLiteral(":/image/center.top.clearlist.hover.png")
                                                  : QStringLiteral(":/image/center.top.clearlist.png")));
        }
    }
    return QObject::eventFilter(watched, event);
}
