/*
 * Builds the button from its form class and forwards the text and the start and stop of the
 * spinning to two child widgets of that form.
 */
#include "converter/widgets/LoadingButton.h"

#include "common/widgets/StdLoading.h"
#include "ui_LoadingButton.h"

LoadingButton::LoadingButton(QWidget* parent)
    : QPushButton(parent)
    , m_ui(std::make_unique<Ui::LoadingButton>())
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("LoadingButton"));
    m_ui->setupUi(this);
    // The spinner exists once setupUi has run, so this call must come after it.
    m_ui->widgetLoading->enableImageMode();
}

LoadingButton::~LoadingButton() = default;

void LoadingButton::setText(const QString& text)
{
    m_ui->lblText->setText(text);
}

void LoadingButton::startLoading()
{
    m_ui->widgetLoading->start();
}

void LoadingButton::stopLoading()
{
    m_ui->widgetLoading->stop();
}

StdLoading* LoadingButton::spinner() const
{
    return m_ui->widgetLoading;
}

QLabel* LoadingButton::textLabel() const
{
    return m_ui->lblText;
}
