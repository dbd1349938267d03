/*
 * A bare page widget: it takes a default size and a translated title, and passes its resizes
 * straight on to QWidget.
 */
#include "downloader/browser/EraseWatermarkWd.h"

#include <QCoreApplication>

EraseWatermarkWd::EraseWatermarkWd(QWidget* parent)
    : QWidget(parent)
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("EraseWatermarkWdClass"));
    resize(600, 400);
    setWindowTitle(QCoreApplication::translate("EraseWatermarkWdClass", "EraseWatermarkWd"));
}

void EraseWatermarkWd::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
}
