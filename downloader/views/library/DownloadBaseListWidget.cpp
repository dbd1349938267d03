#include "downloader/views/library/DownloadBaseListWidget.h"

#include "common/core/Teardown.h"
#include "downloader/views/library/CustomScrollBar.h"

#include <QWheelEvent>

DownloadBaseListWidget::DownloadBaseListWidget(QWidget* parent)
    : QListWidget(parent)
    , m_scrollBar(new CustomScrollBar(this))
{
    setVerticalScrollBar(m_scrollBar);
    connect(m_scrollBar, &CustomScrollBar::sSliderMoving, this, &DownloadBaseListWidget::onScrollSliderMoving);
    connect(m_scrollBar, &QScrollBar::valueChanged, this, &DownloadBaseListWidget::sValueChanged);
}

DownloadBaseListWidget::~DownloadBaseListWidget()
{
    Teardown::detach(this);
}

void DownloadBaseListWidget::appendBlankItems(int count)
{
    if (count <= 0)
        return;
    m_appending = true;
    insertItems(this->count(), QStringList(QVector<QString>(count).toList()));
    m_appending = false;
}

void DownloadBaseListWidget::updateEditorGeometries()
{
    if (!m_appending)
        QListWidget::updateEditorGeometries();
}

void DownloadBaseListWidget::wheelEvent(QWheelEvent* event)
{
    const QScrollBar* bar = verticalScrollBar();
    // The maximum first: a list without a scroll range stands at both ends and asks for more below.
    if (bar->value() == bar->maximum())
        emit sScrollBarMax();
    else if (bar->value() == bar->minimum())
        emit sScrollBarMin();
    QListWidget::wheelEvent(event);
}

void DownloadBaseListWidget::onScrollSliderMoving()
{
    QScrollBar* bar = verticalScrollBar();
    const int maximum = bar->maximum();
    const int minimum = bar->minimum();
    const int value = bar->value();
    // Pinning the value after the page swapped a row keeps the next tick at the same end.
    if (value == maximum) {
        emit sScrollBarMax();
        bar->setValue(maximum);
    } else if (value == minimum) {
        emit sScrollBarMin();
        bar->setValue(minimum);
    }
}
