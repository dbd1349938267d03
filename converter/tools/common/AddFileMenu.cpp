/*
 * Offers two ways to add input and reports the choice by signal. Both button slots go through
 * chooseAndClose(), which takes the signal to emit as a member pointer, so hiding, emitting and
 * closing keep one order for both.
 */
#include "converter/tools/common/AddFileMenu.h"
#include "ui_AddFileMenu.h"

#include "common/core/Teardown.h"

#include <QPointer>

AddFileMenu::AddFileMenu(QWidget* parent)
    : BaseDialog(parent, true)
    , m_ui(std::make_unique<Ui::AddFileMenu>())
{
    setCaptionHeight(0);
    setCaptionVisible(false);
    m_ui->setupUi(contentFrame());
    fitToContent();
    setBorderRadius(6);
    enableCloseOnMarginPress();
    setFocus();
    connect(m_ui->btnAddFile, &QPushButton::clicked, this, &AddFileMenu::onMenuItemAddFileClicked);
    connect(m_ui->btnAddFolder, &QPushButton::clicked, this, &AddFileMenu::onMenuItemAddFolderClicked);
}

AddFileMenu::~AddFileMenu()
{
    Teardown::detach(this);
}

QPoint AddFileMenu::placeFor(const QPoint& anchor)
{
    // The window is wider than the visible menu by its shadow band, so it is shifted left by
    // ShadowMargin to line up the visible edge.
    return anchor - QPoint(ShadowMargin, 10);
}

void AddFileMenu::onMenuItemAddFileClicked()
{
    chooseAndClose(&AddFileMenu::sMenuAddFile);
}

void AddFileMenu::onMenuItemAddFolderClicked()
{
    chooseAndClose(&AddFileMenu::sMenuAddFolder);
}

void AddFileMenu::chooseAndClose(void (AddFileMenu::*choice)())
{
    // The receiver may run a nested loop in which this menu is closed and deleted.
    QPointer<AddFileMenu> self(this);
    // Hidden before the signal, so the popup is not left on screen while the receiver works.
    hide();
    emit(this->*choice)();
    if (self)
        close();
}

void AddFileMenu::focusOutEvent(QFocusEvent* event)
{
    BaseDialog::focusOutEvent(event);
    close();
}
