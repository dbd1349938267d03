#pragma once

#include <QListWidget>

class CustomScrollBar;

// The list under every list of download rows. It tells its page when the user pushes against its
// top or bottom end, by wheel or by holding the scroll bar's handle there; pages that keep only a
// window of their records in the list slide or grow that window then.
class DownloadBaseListWidget final : public QListWidget
{
    Q_OBJECT
    Q_DISABLE_COPY(DownloadBaseListWidget)

public:
    explicit DownloadBaseListWidget(QWidget* parent = nullptr);

    CustomScrollBar* customScrollBar() const { return m_scrollBar; }

signals:
    void sScrollBarMax();
    void sScrollBarMin();
    void sValueChanged(int value);

public slots:
    void onScrollSliderMoving();

protected:
    void wheelEvent(QWheelEvent* event) override;

private:
    CustomScrollBar* m_scrollBar;
};
