/*
 * Routes the folder dialog and the toasts through two replaceable functions held in statics. An
 * empty function means the real widget runs, so setting an empty one restores the default.
 */
#include "downloader/views/searchitems/rows/SearchRowSeams.h"

#include "common/widgets/AutoCloseFailedBox.h"
#include "common/widgets/AutoCloseMessageBox.h"

#include <QFileDialog>

namespace SearchRowSeams {

namespace {

FolderChooser& folderChooser()
{
    // Built on first call, which makes it usable whatever the order of static initialisation.
    static FolderChooser chooser;
    return chooser;
}

Toast& toast()
{
    static Toast value;
    return value;
}

} // namespace

void setFolderChooser(FolderChooser chooser)
{
    folderChooser() = std::move(chooser);
}

void setToast(Toast value)
{
    toast() = std::move(value);
}

QString chooseFolder(QWidget* parent, const QString& title, const QString& startFolder)
{
    if (folderChooser())
        return folderChooser()(parent, title, startFolder);
    return QFileDialog::getExistingDirectory(parent, title, startFolder, QFileDialog::ShowDirsOnly);
}

void showToast(QWidget* parent, bool success, const QString& text, const QRect& area)
{
    if (toast()) {
        // The replacement gets no parent, only the outcome, the text and the area.
        toast()(success, text, area);
        return;
    }
    if (success)
        AutoCloseMessageBox::showMessage(text, area, parent, 0, 0, false, true);
    else
        AutoCloseFailedBox::showMessage(text, area, parent, true);
}

} // namespace SearchRowSeams
