/*
 * Builds the window's title bar and turns its button clicks into signals, leaving the window
 * actions to whoever is connected. State comes back the other way: onMaximizedChanged picks
 * between the maximise and restore buttons, and updateAccountButtons reads the login state from
 * UserManager and picks between the login and user buttons. The bar keeps no copy of either state,
 * so what it shows is as fresh as the last of these calls.
 */
#include "converter/mainwindow/TitleBar.h"

#include "accounts/User.h"
#include "accounts/UserManager.h"
#include "common/core/Teardown.h"
#include "converter/app/Utils.h"
#include "converter/widgets/StdButton.h"
#include "ui_TitleBar.h"

#include <QCoreApplication>
#include <QEvent>

TitleBar::TitleBar(QWidget* parent)
    : QWidget(parent)
    , m_ui(std::make_unique<Ui::TitleBar>())
{
    m_ui->setupUi(this);
    // Needs setupUi to have run, since the icon table copies the button pointers that setupUi
    // fills in.
    setupButtonIcons();

    // The bar starts as for a window that is not maximised, and the user button stays hidden until
    // updateAccountButtons finds a login.
    m_ui->btnUser->hide();
    m_ui->btnMax->show();
    m_ui->btnRestore->hide();

    m_ui->btnMin->setToolTip(toolTipHtml(tr("Minimize")));
    m_ui->btnMax->setToolTip(toolTipHtml(tr("Maximize")));
    m_ui->btnRestore->setToolTip(toolTipHtml(tr("Restore")));
    m_ui->btnClose->setToolTip(toolTipHtml(tr("Close")));

    const QString version = QCoreApplication::applicationVersion();
    const QString name = QCoreApplication::applicationName();
    m_ui->label_version->setText(version);
    m_ui->label_appName->setText(name);
    m_ui->label_appName_v->setText(name);
    m_ui->label_version_v->setText(version);

    m_ui->label->setPixmap(QPixmap(QStringLiteral(":/image/logo_%1.png").arg(QStringLiteral("harlune"))));
    m_ui->label->setScaledContents(true);

    connect(m_ui->btnMax, &QPushButton::clicked, this, &TitleBar::sBtnMaxClicked);
    connect(m_ui->btnRestore, &QPushButton::clicked, this, &TitleBar::sBtnRestoreClicked);
    connect(m_ui->btnClose, &QPushButton::clicked, this, &TitleBar::sBtnCloseClicked);
    connect(m_ui->btnMin, &QPushButton::clicked, this, &TitleBar::sBtnMinClicked);
    connect(m_ui->btnUser, &QPushButton::clicked, this, &TitleBar::sBtnUserInfoClicked);
    connect(m_ui->btnFeedback, &QPushButton::clicked, this, &TitleBar::sBtnFeedbackClicked);
    connect(m_ui->btnLogin, &QPushButton::clicked, this, &TitleBar::sLogin);
    connect(m_ui->btnOption, &QPushButton::clicked, this, &TitleBar::popupOptionMenu);
}

TitleBar::~TitleBar()
{
    // Runs while m_ui and the child widgets still exist: members go after this body, and the
    // children later still, in the QWidget base.
    Teardown::detach(this);
}

StdButton* TitleBar::button(const QString& objectName) const
{
    // The search goes through nested children too and gives null when no StdButton has that name.
    return findChild<StdButton*>(objectName);
}

void TitleBar::setupButtonIcons()
{
    const struct
    {
        StdButton* button;
        const char* normal;
        const char* hover;
    } icons[] = {
        { m_ui->btnFeedback, ":/image/nav_feedback@2x.png", ":/image/nav_feedback_hover_main@2x.png" },
        { m_ui->btnOption, ":/image/nav_option@2x.png", ":/image/nav_option_hover_main@2x.png" },
        { m_ui->btnMin, ":/image/nav_min@2x.png", ":/image/nav_min_hover_main@2x.png" },
        { m_ui->btnMax, ":/image/nav_max@2x.png", ":/image/nav_max_hover_main@2x.png" },
        { m_ui->btnRestore, ":/image/nav_restore@2x.png", ":/image/nav_restore_hover_main@2x.png" },
        { m_ui->btnClose, ":/image/nav_close@2x.png", ":/image/nav_close_hover_main@2x.png" },
    };
    for (const auto& icon : icons) {
        const QPixmap hover(QString::fromLatin1(icon.hover));
        icon.button->setNormalPixmap(QPixmap(QString::fromLatin1(icon.normal)));
        icon.button->setHoverPixmap(hover);
        icon.button->setPressedPixmap(hover);
    }
}

void TitleBar::showMaximizeButton()
{
    m_ui->btnMax->show();
    m_ui->btnRestore->hide();
}

void TitleBar::showRestoreButton()
{
    m_ui->btnMax->hide();
    m_ui->btnRestore->show();
}

// A click on either button only emits its signal; the swap waits for this call, so the bar follows
// the reported state and not the click.
void TitleBar::onMaximizedChanged(bool bMaximized)
{
    if (bMaximized)
        showRestoreButton();
    else
        showMaximizeButton();
}

void TitleBar::updateAccountButtons()
{
    const bool signedIn = UserManager::Instance()->isLogin();
    m_ui->btnLogin->setVisible(!signedIn);
    m_ui->btnUser->setVisible(signedIn);
}

// For a button at (800, 10) that is 20 high, bottomLeft is (800, 29), as QRect counts the last row
// inside, and the offset makes it (660, 59) before the mapping to the screen.
void TitleBar::popupOptionMenu()
{
    // The corner is taken in the button's parent but mapped from the window's origin.
    const QPoint corner = m_ui->btnOption->geometry().bottomLeft() + QPoint(-140, 30);
    emit sBtnOptionClicked(window()->mapToGlobal(corner));
}

void TitleBar::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) {
        m_ui->retranslateUi(this);
        m_ui->btnRestore->setToolTip(toolTipHtml(tr("Restore")));
        return;
    }
    QWidget::changeEvent(event);
}
