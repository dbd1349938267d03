/*
 * Builds a captionless popup whose four buttons share one path: a click slot hands its signal to
 * choose(), which hides the popup, emits the signal and closes the popup if it still exists.
 * Losing the focus closes it as well, so the constructor takes the focus at once. placeFor() is
 * static and works from the sizes alone.
 */
#include "converter/tools/common/FinishedMenu.h"
#include "ui_FinishedMenu.h"

#include "common/core/Teardown.h"

#include <QPointer>

FinishedMenu::FinishedMenu(QWidget* parent)
    : BaseDialog(parent, true)
    , m_ui(std::make_unique<Ui::FinishedMenu>())
{
    setCaptionHeight(0);
    setCaptionVisible(false);
    m_ui->setupUi(contentFrame());
    fitToContent();
    setBorderRadius(6);
    setFocus();
    connect(m_ui->finishedMenuPlayBtn, &QPushButton::clicked, this, &FinishedMenu::onPlayClicked);
    connect(m_ui->finishedMenuRenameBtn, &QPushButton::clicked, this, &FinishedMenu::onRenameClicked);
    connect(m_ui->finishedMenuDeleteBtn, &QPushButton::clicked, this, &FinishedMenu::onDeleteClicked);
    connect(
        m_ui->finishedMenuFileLocationBtn, &QPushButton::clicked, this, &FinishedMenu::onFileLocationClicked);
}

FinishedMenu::~FinishedMenu()
{
    Teardown::detach(this);
}

QPoint FinishedMenu::placeFor(const QPoint& anchor, const QSize& popupSize, const QRect& available)
{
    // With an anchor at x 1000 the corner starts at 991; a popup 200 wide in an area whose right()
    // is 1100 would end at 1191, so x becomes 900.
    QPoint topLeft = anchor - QPoint(9, 9);
    if (topLeft.x() + popupSize.width() > available.right())
        topLeft.setX(available.right() - popupSize.width());
    if (topLeft.y() + popupSize.height() > available.bottom())
        topLeft.setY(available.bottom() - popupSize.height());
    return topLeft;
}

void FinishedMenu::choose(void (FinishedMenu::*signal)())
{
    // The row may run a nested loop meanwhile, in which this popup can be closed and deleted.
    QPointer<FinishedMenu> self(this);
    // Hidden before the signal, so the popup is off the screen while the receivers run.
    hide();
    emit(this->*signal)();
    if (self)
        close();
}

void FinishedMenu::onPlayClicked()
{
    choose(&FinishedMenu::sPlay);
}

void FinishedMenu::onFileLocationClicked()
{
    choose(&FinishedMenu::sFileLocation);
}

void FinishedMenu::onDeleteClicked()
{
    choose(&FinishedMenu::sDelete);
}

void FinishedMenu::onRenameClicked()
{
    choose(&FinishedMenu::sRename);
}

void FinishedMenu::focusOutEvent(QFocusEvent* event)
{
    BaseDialog::focusOutEvent(event);
    close();
}
