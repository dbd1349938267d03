/*
 * Builds the bubble from its form and passes the text to and from the form's label, which holds
 * the only copy kept here.
 */
#include "converter/widgets/BubbleWidget.h"

#include "ui_BubbleWidget.h"

BubbleWidget::BubbleWidget(QWidget* parent)
    : QWidget(parent)
    , m_ui(std::make_unique<Ui::BubbleWidget>())
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("BubbleWidget"));
    m_ui->setupUi(this);
}

BubbleWidget::~BubbleWidget() = default;

void BubbleWidget::setText(const QString& text)
{
    m_ui->label_text->setText(text);
}

QString BubbleWidget::text() const
{
    return m_ui->label_text->text();
}
