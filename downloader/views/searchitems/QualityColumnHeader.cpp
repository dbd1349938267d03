/*
 * Lays out a 30-pixel-high header from an icon and an empty text label, and turns a language
 * change into a call of retranslate(). That method is pure virtual here and can't be called from
 * this constructor, so a subclass has to call it in its own to fill the label.
 */
#include "downloader/views/searchitems/QualityColumnHeader.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

QualityColumnHeader::QualityColumnHeader(QWidget* parent, const QString& className, int width, const QString& icon,
                                         const QString& textStyle)
    : QWidget(parent)
{
    setObjectName(className);
    resize(width, 30);
    setFixedHeight(30);
    setCursor(Qt::ArrowCursor);
    setMouseTracking(true);
    auto* outer = new QVBoxLayout(this);
    outer->setSpacing(5);
    outer->setContentsMargins(0, 0, 0, 0);
    auto* inner = new QWidget(this);
    outer->addWidget(inner);
    auto* row = new QHBoxLayout(inner);
    row->setSpacing(7);
    auto* iconLabel = new QLabel(inner);
    iconLabel->setFixedSize(16, 16);
    iconLabel->setScaledContents(true);
    iconLabel->setPixmap(QPixmap(icon));
    m_text = new QLabel(inner);
    m_text->setStyleSheet(textStyle);
    row->addWidget(iconLabel);
    row->addWidget(m_text);
    row->addStretch();
}

void QualityColumnHeader::changeEvent(QEvent* event)
{
    // A language change ends here and isn't passed on to QWidget.
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    else
        QWidget::changeEvent(event);
}
