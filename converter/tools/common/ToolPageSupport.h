#pragma once

#include "converter/app/Database.h"

#include <QStringList>

#include <functional>

class AVFileParseWorker;
class AddFileDialog;
class FinishedWd;
class QDropEvent;
class QEvent;
class QObject;
class QPushButton;
class QWidget;
class StdButton;

// The steps that every tool page takes alike: choosing files and folders to add, running an add
// operation on its worker thread under the progress dialog, reporting refused files, clearing the
// Finished tab, the output folder buttons and the Finished tab's red dot.
namespace ToolPageSupport {

// Media files chosen in the file dialog; their folder becomes the last add-file folder. Empty when
// cancelled.
QStringList chooseMediaFiles(QWidget* page);
// A folder chosen for adding, or empty: when cancelled, or when it holds nothing (then the user is
// told so). It becomes the last add-file folder.
QString chooseMediaFolder(QWidget* page);
// The add-file pop-up under the page's "+ Add Files" button.
void popupAddFileMenu(QWidget* page, QPushButton* addFilesButton, const std::function<void()>& addFiles,
    const std::function<void()>& addFolder);
// The local paths of a drop, in order; the drop is accepted.
QStringList droppedPaths(QDropEvent* event);

// Starts one add operation, or hands the paths to the one going on under the dialog: the worker
// has the paths probed on the tool pool while the progress dialog shows; accepted files reach
// onFileAdded one by one, in order, on the page's thread, and at the end of the last operation the
// dialog hides; each operation then lists its refused files and runs finished.
void startAddOperation(QObject* page, AddFileDialog* dialog, const QStringList& paths,
    const QStringList& extensions, const std::function<void(AVFileParseWorker*)>& connectFileAdded,
    const std::function<void()>& finished);
// missingTool names the program without which the unreadable files could not be read, if any.
void showRefusedFiles(QWidget* window, const QStringList& unsupported, const QStringList& cantParse,
    const QString& missingTool = QString());

// Asks, then deletes every history row of the type (and, when ticked, their output files).
void clearFinishedList(QWidget* window, FinishedWd* finished, Database::ConvertType type);
// Lets the user pick a new output folder; a folder that cannot be written is refused with a warning.
void chooseOutputFolder(QWidget* page);
// The hover pictures of the output folder buttons and the clear button.
void updateButtonHover(QObject* watched, QEvent* event, QPushButton* openFolder, QPushButton* changeFolder,
    QPushButton* clearList);
// The Finished tab's red dot.
void setFinishedBadge(StdButton* finishedButton, bool show);

} // namespace ToolPageSupport
