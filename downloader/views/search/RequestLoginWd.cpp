#include "RequestLoginWd.h"

#include "ui_RequestLoginWd.h"

#include <QEvent>

RequestLoginWd::RequestLoginWd(QWidget* parent)
    : QWidget(parent)
    , ui(std::make_unique<Ui::RequestLoginWdClass>())
{
    ui->setupUi(this);
    connect(ui->loginBtn, &QPushButton::clicked, this, &RequestLoginWd::sLogin);
}

RequestLoginWd::~RequestLoginWd() = default;

void RequestLoginWd::showLoginPage(bool login)
{
    ui->stackedWidget->setCurrentWidget(login ? ui->loginPage : ui->noAccessPage);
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
    if (event->type() == QEvent::LanguageChange)
        ui->retranslateUi(this);
    else
        QWidget::changeEvent(event);
}
