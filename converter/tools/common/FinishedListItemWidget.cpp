/*
 * Shows one record of the conversion history and carries out the actions on its file.
 * setHistoryItem supplies the path, record id and conversion type that the later actions work
 * from. The buttons, the popup menu and the Delete key share the same slots. Renaming and deleting
 * touch the disk first and the database only once that has succeeded, so a failure leaves the
 * record pointing at the existing file. The delete question runs an event loop of its own, during
 * which the row may be destroyed.
 */
#include "converter/tools/common/FinishedListItemWidget.h"
#include "ui_FinishedListItemWidget.h"

#include "common/core/Teardown.h"
#include "common/widgets/ModalRunner.h"
#include "converter/app/SupportedFormats.h"
#include "converter/app/Utils.h"
#include "converter/app/ui/DialogUtils.h"
#include "converter/tools/common/AddToOtherMenu.h"
#include "converter/tools/common/FinishedMenu.h"
#include "converter/tools/common/MessageDialog.h"
#include "converter/tools/common/OutputFile.h"
#include "converter/tools/common/SharedIcons.h"
#include "converter/tools/common/StdDeleteFileQuestionDialog.h"

#include <QAbstractScrollArea>
#include <QContextMenuEvent>
#include <QDebug>
#include <QFileInfo>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QScreen>
#include <QScrollBar>
#include <QTextDocument>

namespace {

// Lower case and without a dot, the form isVideo brings the format label into before looking it
// up.
const QStringList VideoSuffixes { QStringLiteral("mp4"), QStringLiteral("avi"), QStringLiteral("mkv"),
    QStringLiteral("mov"), QStringLiteral("wmv"), QStringLiteral("webm"), QStringLiteral("mpeg"),
    QStringLiteral("mpg"), QStringLiteral("ts"), QStringLiteral("rmvb"), QStringLiteral("3gp"),
    QStringLiteral("m4v"), QStringLiteral("vob"), QStringLiteral("ogv"), QStringLiteral("f4v") };

void setPictures(StdButton* button, const char* normal, const char* hover)
{
    button->setNormalPixmap(QPixmap(QString::fromLatin1(normal)));
    button->setHoverPixmap(QPixmap(QString::fromLatin1(hover)));
    button->setPressedPixmap(QPixmap(QString::fromLatin1(normal)));
    button->setStyleSheet(toolTipButtonStyleSheet());
}

QRect availableArea()
{
    // Without any screen the result is an empty rectangle instead of a null access.
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect();
}

} // namespace

FinishedListItemWidget::FinishedListItemWidget(QWidget* parent)
    : QWidget(parent)
    , m_ui(std::make_unique<Ui::FinishedListItemWidget>())
{
    m_ui->setupUi(this);
    SharedIcons::set(m_ui->btnPlay, QStringLiteral(":/image/downloaded_play.png"));
    SharedIcons::set(m_ui->btnRename, QStringLiteral(":/image/rename@2x.png"));
    SharedIcons::set(m_ui->btnShowAddToOtherMneu, QStringLiteral(":/image/add_file_18x18@2x.png"));
    SharedIcons::set(m_ui->btnOpenFileLocation, QStringLiteral(":/image/folder_18x18@2x.png"));
    SharedIcons::set(m_ui->btnShowMenu, QStringLiteral(":/image/more_18x18@2x.png"));
    // Whether this field is hidden is also the row's rename state, which isRenaming reads.
    m_ui->lineEditRename->hide();
    // enterEvent shows it while the pointer is over the row, except on picture rows.
    m_ui->btnPlay->hide();

    setPictures(
        m_ui->btnOpenFileLocation, ":/image/folder_18x18@2x.png", ":/image/folder_18x18.hover@2x.png");
    setPictures(m_ui->btnRename, ":/image/rename@2x.png", ":/image/rename.hover@2x.png");
    setPictures(m_ui->btnShowMenu, ":/image/more_18x18@2x.png", ":/image/more_18x18.hover@2x.png");
    setPictures(
        m_ui->btnShowAddToOtherMneu, ":/image/add_file_18x18@2x.png", ":/image/add_file_18x18.hover@2x.png");

    connect(m_ui->btnPlay, &QPushButton::clicked, this, &FinishedListItemWidget::onBtnPlayClicked);
    connect(m_ui->thumbnail, &StdLabel::sClicked, this, &FinishedListItemWidget::onPreviewImage);
    connect(m_ui->btnRename, &QPushButton::clicked, this, &FinishedListItemWidget::onBtnRenameClicked);
    connect(m_ui->lineEditRename, &QLineEdit::editingFinished, this, &FinishedListItemWidget::onRenameDone);
    connect(
        m_ui->btnOpenFileLocation, &QPushButton::clicked, this, &FinishedListItemWidget::onOpenOutputFile);
    connect(m_ui->btnShowMenu, &QPushButton::clicked, this, &FinishedListItemWidget::onBtnShowMenuClicked);
    connect(m_ui->btnShowAddToOtherMneu, &QPushButton::clicked, this,
        &FinishedListItemWidget::onShowAddToOtherMenu);
}

FinishedListItemWidget::~FinishedListItemWidget()
{
    Teardown::detach(this);
}

void FinishedListItemWidget::setHistoryItem(const Database::ConvertHistoryItem& item)
{
    m_historyId = item.id;
    m_convertType = item.convert_type;
    setFilePath(item.dest_path);

    m_ui->thumbnail->setPixmap(item.thumbnail);
    m_ui->lblResolution->setText(item.resolution);
    m_ui->videoDuration->setText(formatDuration(static_cast<int>(item.duration)));
    const QFileInfo info(item.dest_path);
    // The label doubles as data: isVideo and isAudio read the suffix back from it. Only the part
    // after the last dot counts, so "a.b.mp4" gives "MP4".
    m_ui->lblFormat->setText(info.suffix().toUpper());
    // The size is read from disk now, not taken from the record; a file that is gone gives 0.
    m_ui->lblFileSize->setText(formatFileSize(info.size(), false));

    // What is hidden here is not shown again by a later call, so a row should not be reused for a
    // record of another type.
    if (isPictureRow())
        m_ui->videoDuration->hide();
    if (m_convertType == Database::ToGif)
        m_ui->btnShowAddToOtherMneu->hide();
}

QString FinishedListItemWidget::fileName() const
{
    // Only the last suffix goes: "trip.v2.mp4" gives "trip.v2".
    return QFileInfo(m_filePath).completeBaseName();
}

void FinishedListItemWidget::setAddToOtherVisible(bool visible)
{
    m_ui->widget_4->setVisible(visible);
}

bool FinishedListItemWidget::isVideo() const
{
    return VideoSuffixes.contains(m_ui->lblFormat->text().toLower());
}

bool FinishedListItemWidget::isAudio() const
{
    return supportedAudioExtensions().contains(m_ui->lblFormat->text().toLower());
}

bool FinishedListItemWidget::isRenaming() const
{
    // Asks for the explicit hidden flag instead of visibility, so the answer stays right while the
    // whole row or its tab is not on screen.
    return !m_ui->lineEditRename->isHidden();
}

bool FinishedListItemWidget::isPictureRow() const
{
    return m_convertType == Database::ImageConverter || m_convertType == Database::ToGif;
}

// Changes only what the row shows and remembers; neither the disk nor the database is touched. The
// name is cut to the current width, so a row 800 wide leaves it 460, and resizeEvent calls this
// again to fit it anew.
void FinishedListItemWidget::setFilePath(const QString& path)
{
    const QString base = QFileInfo(path).completeBaseName();
    m_ui->lblFileName->setText(elideRight(base, m_ui->lblFileName->font(), width() - NameMargin));
    // Converting to rich text escapes the name, so one containing "<b>" appears literally, and
    // keeps the tip on one line.
    m_ui->lblFileName->setToolTip(Qt::convertFromPlainText(base, Qt::WhiteSpaceNoWrap));
    m_filePath = path;
}

void FinishedListItemWidget::showMessage(const QString& text)
{
    MessageDialog::information(text, window());
}

bool FinishedListItemWidget::fileExists()
{
    // Checked at the moment of each action, since the file can be moved or deleted outside the
    // program while the row is shown.
    if (QFileInfo::exists(m_filePath))
        return true;
    showMessage(tr("File does not exist"));
    return false;
}

void FinishedListItemWidget::onBtnRemoveItemClicked()
{
    emit sRemoveItem(this);
}

void FinishedListItemWidget::onBtnPlayClicked()
{
    if (!fileExists())
        return;
    // Without a default program the desktop opens nothing and says nothing.
    if (!openLocalFile(QFileInfo(m_filePath).absoluteFilePath()))
        showMessage(tr("No program on this computer is set to open this file. Open its folder and choose "
                       "a program for it there."));
}

void FinishedListItemWidget::onOpenOutputFile()
{
    if (fileExists())
        showInFolderOrSay(m_filePath, this);
}

void FinishedListItemWidget::onPreviewImage()
{
    // Picture rows never get the play button on hover, so a click on their thumbnail opens the
    // file instead.
    if (isPictureRow())
        onBtnPlayClicked();
}

void FinishedListItemWidget::onBtnRenameClicked()
{
    // Arms onRenameDone for the coming edit; it ignores everything after the first end of an edit
    // until this is reset.
    m_renameDone = false;
    if (!fileExists())
        return;
    m_ui->btnRename->hide();
    m_ui->lblFileName->hide();
    m_ui->lineEditRename->setText(fileName());
    m_ui->lineEditRename->show();
    // Slightly wider than the label, but at least 120: a label of 60 gives 120, one of 200 gives
    // 230.
    m_ui->lineEditRename->setFixedWidth(qMax(120, m_ui->lblFileName->width() + 30));
    // With the focus here, clicking elsewhere ends the edit too and applies the name just as Enter
    // does.
    m_ui->lineEditRename->setFocus();
}

void FinishedListItemWidget::onRenameDone()
{
    // Enter and the focus loss that follows both end the edit; only the first one counts.
    if (m_renameDone)
        return;
    // Set before the field is hidden, because hiding it takes its focus away and can emit
    // editingFinished again while this call is still running.
    m_renameDone = true;
    m_ui->lblFileName->show();
    m_ui->lineEditRename->hide();
    m_ui->btnRename->show();

    // Only Renamed leaves the switch; each other result returns with the old path kept in both the
    // row and the database.
    const OutputFile::RenameResult result = OutputFile::rename(m_filePath, m_ui->lineEditRename->text());
    switch (result.status) {
    case OutputFile::RenameStatus::Unchanged:
        return;
    case OutputFile::RenameStatus::InvalidName:
        showMessage(tr("A file name cannot contain \"..\" or any of the characters \\ / : * ? \" < > |."));
        return;
    case OutputFile::RenameStatus::Missing:
        showMessage(tr("File does not exist"));
        return;
    case OutputFile::RenameStatus::Failed:
        qDebug().noquote() << "Rename File Failed:" << m_filePath << result.newPath;
        showMessage(tr("The file could not be renamed."));
        return;
    case OutputFile::RenameStatus::Renamed:
        break;
    }
    // The file already has its new name, so the row and the record must both follow, or later
    // actions would look for the old path.
    setFilePath(result.newPath);
    Database::instance()->updateDestPath(m_historyId, result.newPath);
}

void FinishedListItemWidget::onDelete()
{
    QPointer<FinishedListItemWidget> self(this);
    // On the heap: the window may go while the question runs.
    QPointer<StdDeleteFileQuestionDialog> dialog = new StdDeleteFileQuestionDialog(window());
    // Other events are handled while the question is open. If the window goes, it takes the dialog
    // along and the pointer becomes null, which counts as not deleting the file.
    const int result = ModalRunner::exec(dialog);
    const bool alsoFile = dialog && dialog->isDeleteFileChecked();
    delete dialog;
    // The history clean-up may have removed this row meanwhile.
    if (!self || result != QDialog::Accepted)
        return;

    // A copy, so the id does not depend on the row any more once the record is being deleted.
    const int id = m_historyId;
    // The file goes first: if that fails, the record and the row stay and the user can try again.
    // When the box is not ticked, the file is left on disk and only the record is deleted.
    if (alsoFile && !OutputFile::remove(m_filePath)) {
        qDebug().noquote() << "Delete File Failed:" << m_filePath;
        showMessage(tr("The file could not be deleted."));
        return;
    }
    Database::instance()->deleteConvertHistory(id);
}

QPoint FinishedListItemWidget::shiftedForMaximized(QPoint point) const
{
    // The shift applies only when maximised: x 1000 becomes 814.
    if (window()->isMaximized())
        point.rx() -= MaximizedShift;
    return point;
}

void FinishedListItemWidget::onBtnShowMenuClicked()
{
    // A widget's pos() is relative to its parent, so this holds only while widget_2 is the
    // button's parent. The offset opens the menu slightly inside the button.
    const QPoint point = m_ui->widget_2->mapToGlobal(m_ui->btnShowMenu->pos()) + QPoint(9, 9);
    showFinishedMenu(shiftedForMaximized(point));
}

void FinishedListItemWidget::contextMenuEvent(QContextMenuEvent* event)
{
    QWidget::contextMenuEvent(event);
    showFinishedMenu(shiftedForMaximized(event->globalPos()));
}

void FinishedListItemWidget::showFinishedMenu(const QPoint& screenPoint)
{
    auto* menu = new FinishedMenu(this);
    // A new menu is built for each opening and frees itself on closing, whether by Escape,
    // scrolling or a choice that closes it.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    showPopup(menu, FinishedMenu::placeFor(screenPoint, menu->size(), availableArea()));
    // Connecting after showing is early enough, because showPopup returns at once and the user's
    // choice arrives through the event loop later.
    connect(menu, &FinishedMenu::sPlay, this, &FinishedListItemWidget::onBtnPlayClicked);
    connect(menu, &FinishedMenu::sFileLocation, this, &FinishedListItemWidget::onOpenOutputFile);
    connect(menu, &FinishedMenu::sDelete, this, &FinishedListItemWidget::onDelete);
    connect(menu, &FinishedMenu::sRename, this, &FinishedListItemWidget::onBtnRenameClicked);
}

void FinishedListItemWidget::onShowAddToOtherMenu()
{
    auto* menu = new AddToOtherMenu(m_filePath, this);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    // The joiner takes sound files only.
    if (!isAudio())
        menu->setMergerVisible(false);
    const QPoint anchor
        = m_ui->btnShowAddToOtherMneu->mapToGlobal(QPoint(0, 0)) + m_ui->btnShowAddToOtherMneu->pos();
    showPopup(menu, FinishedMenu::placeFor(anchor, menu->size(), availableArea()));
}

void FinishedListItemWidget::showPopup(QWidget* popup, const QPoint& topLeft)
{
    // The popup is a window of its own: once the list scrolls it would point at another row, so it
    // goes, as a menu does.
    for (QWidget* above = parentWidget(); above; above = above->parentWidget()) {
        // Goes through all ancestors, as the row does not know which of them scrolls. The popup is
        // the receiver, so these connections end with it.
        if (auto* area = qobject_cast<QAbstractScrollArea*>(above)) {
            for (QScrollBar* bar : { area->verticalScrollBar(), area->horizontalScrollBar() })
                connect(bar, &QScrollBar::valueChanged, popup, &QWidget::close);
        }
    }
    // Lets eventFilter see the popup's keys before the popup does.
    popup->installEventFilter(this);
    popup->move(topLeft);
    popup->show();
    // Escape reaches the filter only if the popup has the keyboard, hence both activation and
    // focus.
    popup->activateWindow();
    popup->setFocus();
}

bool FinishedListItemWidget::eventFilter(QObject* watched, QEvent* event)
{
    // The popups' dialog base swallows Escape; here it closes them, as it closes a menu.
    if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
        if (auto* popup = qobject_cast<QWidget*>(watched)) {
            // Deletion on close is deferred, so the watched object still exists when this returns.
            // Returning true keeps the key from the popup itself.
            popup->close();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void FinishedListItemWidget::keyPressEvent(QKeyEvent* event)
{
    QWidget::keyPressEvent(event);
    if (event->key() == Qt::Key_Delete)
        onDelete();
}

void FinishedListItemWidget::enterEvent(QEvent* event)
{
    if (isPictureRow())
        m_ui->thumbnail->setCursor(Qt::PointingHandCursor);
    else
        m_ui->btnPlay->show();
    QWidget::enterEvent(event);
}

void FinishedListItemWidget::leaveEvent(QEvent* event)
{
    m_ui->btnPlay->hide();
    QWidget::leaveEvent(event);
}

void FinishedListItemWidget::resizeEvent(QResizeEvent* event)
{
    // The room for the name depends on the width, so the stored path is applied again to shorten
    // it afresh.
    setFilePath(m_filePath);
    QWidget::resizeEvent(event);
}

void FinishedListItemWidget::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) {
        m_ui->retranslateUi(this);
        return;
    }
    QWidget::changeEvent(event);
}
