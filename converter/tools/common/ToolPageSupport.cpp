/*
 * Offers the common steps of a tool page as free functions that keep no state of their own:
 * folders are remembered in StoragePath and finished rows in Database. Chosen or dropped paths go
 * to startAddOperation, which either hands them to the run under way or starts a worker on its own
 * thread. The worker's results come back to the page by signals, and its end closes the progress
 * dialog, calls the page and lists the refused files.
 */
#include "converter/tools/common/ToolPageSupport.h"

#include "common/widgets/BaseDialog.h"
#include "common/widgets/ModalRunner.h"
#include "converter/app/StoragePath.h"
#include "converter/app/SupportedFormats.h"
#include "converter/app/Utils.h"
#include "converter/app/ui/DialogUtils.h"
#include "converter/tools/common/AVFileParseWorker.h"
#include "converter/tools/common/AddFileDialog.h"
#include "converter/tools/common/AddFileFailedDialog.h"
#include "converter/tools/common/AddFileMenu.h"
#include "converter/tools/common/FinishedWd.h"
#include "converter/tools/common/MessageDialog.h"
#include "converter/tools/common/StdDeleteFileQuestionDialog.h"
#include "converter/widgets/StdButton.h"

#include <QCoreApplication>
#include <QDropEvent>
#include <QFile>
#include <QFileInfo>
#include <QMimeData>
#include <QPushButton>
#include <QThread>
#include <QUrl>

namespace ToolPageSupport {

namespace {

const QString BadgeColour = QStringLiteral("#FF5555");
const QRect BadgeRect(19, 4, 8, 8);
constexpr int BadgeOffset = 20;

} // namespace

QStringList chooseMediaFiles(QWidget* page)
{
    StoragePath* storage = StoragePath::instance();
    // A free function has no tr(), so the context is named by hand; translations must be listed
    // under "ToolPageSupport" to be found.
    const QStringList files = selectFiles(page, QCoreApplication::translate("ToolPageSupport", "Select files"), storage->lastAddFileDir(), mediaFileFilter());
    if (!files.isEmpty())
        storage->setLastAddFileDir(QFileInfo(files.first()).absolutePath());
    return files;
}

QString chooseMediaFolder(QWidget* page)
{
    StoragePath* storage = StoragePath::instance();
    const QString folder = selectDirectory(page, QString(), storage->lastAddFileDir());
    if (folder.isEmpty())
        return QString();
    // The folder is stored only after this test, so a refused one does not become the starting
    // point of the next dialog.
    if (isDirEmpty(folder)) {
        MessageDialog::information(QCoreApplication::translate("ToolPageSupport", "This folder has no supported audio or video."), page->window());
        return QString();
    }
    storage->setLastAddFileDir(folder);
    return folder;
}

void popupAddFileMenu(QWidget* page, QPushButton* addFilesButton, const std::function<void()>& addFiles,
    const std::function<void()>& addFolder)
{
    // The menu is placed in screen coordinates, hence the mapping of the button's lower left
    // corner.
    const QPoint anchor = addFilesButton->mapToGlobal(addFilesButton->rect().bottomLeft());
    auto* menu = new AddFileMenu(page);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->move(AddFileMenu::placeFor(anchor));
    menu->show();
    menu->setFocus();
    // Connecting after show() loses nothing, because a choice can arrive only once control is back
    // in the event loop. The page is the context, so the callbacks end with it, and the menu frees
    // itself on closing.
    QObject::connect(menu, &AddFileMenu::sMenuAddFile, page, addFiles);
    QObject::connect(menu, &AddFileMenu::sMenuAddFolder, page, addFolder);
}

QStringList droppedPaths(QDropEvent* event)
{
    QStringList paths;
    const QList<QUrl> urls = event->mimeData()->urls();
    for (const QUrl& url : urls)
        paths << url.toLocalFile();
    // Tells the drag source that the drop was taken with the action it proposed.
    event->acceptProposedAction();
    return paths;
}

// connectFileAdded receives the new worker and must make its connections at once, before the
// thread starts. Both callbacks are called without a test, so neither may be empty.
void startAddOperation(QObject* page, AddFileDialog* dialog, const QStringList& paths,
    const QStringList& extensions, const std::function<void(AVFileParseWorker*)>& connectFileAdded,
    const std::function<void()>& finished)
{
    // When the dialog takes the paths into a run under way, no worker is made and the two
    // callbacks of this call are not used.
    if (dialog->joinRun(paths))
        return;
    auto* worker = new AVFileParseWorker;
    // The thread and the worker free themselves on this thread once the run is over.
    QThread* thread = worker->createThread();
    connectFileAdded(worker);
    dialog->runStarted(worker, true);

    // Modality is set before show() because Qt does not apply a change of it to a window that is
    // already visible.
    dialog->setModal(true);
    BaseDialog::moveToCenter(dialog, false);
    dialog->show();
    dialog->setCancelDelegate(worker);
    QObject::connect(worker, &AVFileParseWorker::sProgressUpdated, dialog, &AddFileDialog::setFileNameAndProgress);
    QObject::connect(worker, &AVFileParseWorker::sFinished, page,
        [dialog, finished](
            const QStringList& unsupported, const QStringList& cantParse, const QString& missingTool) {
            // The order matters to the page: the progress dialog is hidden first if no run is
            // left, then finished runs, and only then does the list of refused files open. That
            // list does not block, so finished never waits for the user.
            if (dialog->runEnded())
                dialog->hide();
            finished();
            showRefusedFiles(dialog->parentWidget(), unsupported, cantParse, missingTool);
        });

    worker->setNameFilters(extensions);
    worker->setFiles(paths);
    thread->start();
}

void showRefusedFiles(
    QWidget* window, const QStringList& unsupported, const QStringList& cantParse, const QString& missingTool)
{
    if (unsupported.isEmpty() && cantParse.isEmpty())
        return;
    // Created on the heap because show() returns at once; a local dialog would be destroyed before
    // the user could read it. It deletes itself on closing.
    auto* failed = new AddFileFailedDialog(window);
    failed->setAttribute(Qt::WA_DeleteOnClose);
    failed->setModal(true);
    failed->setTitle(QCoreApplication::translate("ToolPageSupport", "Add file"));
    failed->setFailedFiles(unsupported, cantParse);
    failed->setMissingTool(missingTool);
    failed->show();
}

// The finished widget is only asked whether it is empty, and its rows are not touched here. The
// type must be the one that widget shows, or other rows are deleted than those the user sees.
void clearFinishedList(QWidget* window, FinishedWd* finished, Database::ConvertType type)
{
    if (finished->isEmpty())
        return;
    StdDeleteFileQuestionDialog question(window);
    question.setText(QCoreApplication::translate("ToolPageSupport", "Do you really want to delete the list?"));
    if (ModalRunner::exec(&question) != QDialog::Accepted)
        return;
    Database* database = Database::instance();
    if (question.isDeleteFileChecked()) {
        // The output paths exist only in these rows, so they are fetched before the rows are
        // deleted.
        const QList<Database::ConvertHistoryItem> history = database->selectConvertHistory(type);
        for (const Database::ConvertHistoryItem& record : history)
            QFile::remove(record.dest_path);
    }
    database->deleteConvertHistoryByType(type);
}

void chooseOutputFolder(QWidget* page)
{
    StoragePath* storage = StoragePath::instance();
    const QString folder = selectDirectory(page, QString(), storage->storagePath());
    if (folder.isEmpty())
        return;
    // True stands for a refused folder here, so the stored output folder stays unchanged.
    if (checkDirWritable(folder, page, QCoreApplication::applicationName()))
        return;
    storage->setStoragePath(folder);
}

// Meant to be called from an event filter, which must still pass the event on itself. A null
// button matches no watched object, so a page lacking one of the three can pass null for it.
void updateButtonHover(QObject* watched, QEvent* event, QPushButton* openFolder, QPushButton* changeFolder,
    QPushButton* clearList)
{
    const bool enter = event->type() == QEvent::Enter;
    // Past this test the event is either Enter or Leave, so a false enter means Leave and brings
    // back the normal picture.
    if (!enter && event->type() != QEvent::Leave)
        return;
    if (watched == openFolder) {
        openFolder->setIcon(QIcon(enter ? QStringLiteral(":/image/center.bottom.selectfolder.hover.png")
                                        : QStringLiteral(":/image/center.bottom.selectfolder.png")));
    } else if (watched == changeFolder) {
        changeFolder->setIcon(QIcon(enter ? QStringLiteral(":/image/change_folder_hover.png")
                                          : QStringLiteral(":/image/change_folder.png")));
    } else if (watched == clearList && clearList->isEnabled()) {
        clearList->setIcon(QIcon(enter ? QStringLiteral(":/image/center.top.clearlist.hover.png")
                                       : QStringLiteral(":/image/center.top.clearlist.png")));
    }
}

void setFinishedBadge(StdButton* finishedButton, bool show)
{
    finishedButton->setRedPointOffset(BadgeOffset);
    finishedButton->setRedPoint(show, BadgeColour, BadgeRect);
}

} // namespace ToolPageSupport
