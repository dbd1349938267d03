/*
 * Shows one of two form pages and adds in code a red refusal line that the form does not have.
 * That line belongs to the sign-in page and is hidden at each page choice, so showLoginRefused has
 * to come after showLoginPage. Its text is outside the form's translation, so retranslate sets it
 * separately.
 */
#include "downloader/views/search/RequestLoginWd.h"

#include "common/core/Teardown.h"

#include "ui_RequestLoginWd.h"

#include <QEvent>
#include <QLabel>
#include <QVBoxLayout>

RequestLoginWd::RequestLoginWd(QWidget* parent)
    : QWidget(parent)
    , ui(std::make_unique<Ui::RequestLoginWdClass>())
{
    ui->setupUi(this);
    connect(ui->loginBtn, &QPushButton::clicked, this, &RequestLoginWd::sLogin);
    // The suite's main button: white text on the accent colour, lighter under the mouse.
    ui->loginBtn->setStyleSheet(
        QStringLiteral("QPushButton#loginBtn{border:0px;border-radius:6px;font-size:16px;font-weight:460;"
                       "color:#FFFFFF;background:rgba(185, 125, 255, 1);}"
                       "QPushButton#loginBtn:hover{background:rgba(185, 125, 255, 0.7);}"));
    m_refused = new QLabel(ui->loginPage);
    m_refused->setObjectName(QStringLiteral("loginRefusedLab"));
    m_refused->setAlignment(Qt::AlignCenter);
    m_refused->setWordWrap(true);
    m_refused->setStyleSheet(QStringLiteral("font-size: 12px; color: #FF5555; padding-top: 8px;"));
    m_refused->hide();
    // Puts the line directly below ui->widget: with that at index 2, the label goes in at 3.
    // Without a vertical box layout the label stays a child of the page but is not placed.
    if (auto* column = qobject_cast<QVBoxLayout*>(ui->loginPage->layout()))
        column->insertWidget(column->indexOf(ui->widget) + 1, m_refused);
    retranslate();
}

RequestLoginWd::~RequestLoginWd()
{
    Teardown::detach(this);
}

void RequestLoginWd::showLoginPage(bool login)
{
    ui->stackedWidget->setCurrentWidget(login ? ui->loginPage : ui->noAccessPage);
    m_refused->hide();
}

void RequestLoginWd::showLoginRefused()
{
    m_refused->show();
}

bool RequestLoginWd::isLoginRefusedShown() const
{
    // Asks relative to this widget, so the answer holds even while the whole widget is hidden;
    // with the no-access page in front it is false.
    return m_refused->isVisibleTo(this);
}

void RequestLoginWd::retranslate()
{
    m_refused->setText(tr("This sign-in page was not opened: it is not a page of the site you searched."));
}

void RequestLoginWd::setNoAccessText(const QString& first, const QString& second)
{
    ui->label_5->setText(first);
    ui->label_6->setText(second);
    ui->label_6->show();
}

void RequestLoginWd::setSearchAgainHintVisible(bool visible)
{
    ui->mixcloudLab->setVisible(visible);
}

void RequestLoginWd::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) {
        ui->retranslateUi(this);
        retranslate();
    } else {
        QWidget::changeEvent(event);
    }
}
