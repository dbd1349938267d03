#pragma once

#include <QStackedWidget>

// A form that names its stacked widget by this class (declared there as a container whose page method
// is addWidget) gets its pages built in place: uic gives each page its parent when it makes it and adds
// the finished page. For a plain QStackedWidget uic builds each page apart and moves it in at the end,
// and moving a built page restyles every widget in it that has a style sheet of its own.
class InPlaceStackedWidget : public QStackedWidget
{
public:
    using QStackedWidget::QStackedWidget;

    // uic sets the form's current page before it adds any page; that page becomes current when it comes.
    void setCurrentIndex(int index)
    {
        m_pendingIndex = index >= count() ? index : -1;
        QStackedWidget::setCurrentIndex(index);
    }

    int addWidget(QWidget* page)
    {
        const int index = QStackedWidget::addWidget(page);
        if (index == m_pendingIndex) {
            m_pendingIndex = -1;
            QStackedWidget::setCurrentIndex(index);
        }
        return index;
    }

private:
    int m_pendingIndex = -1;
};
