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
    ~DownloadBaseListWidget() override;

    CustomScrollBar* customScrollBar() const { return m_scrollBar; }
    // Adds blank items below every other. The row widgets above them stay where they are, so they
    // are not placed again, which costs a layout of the whole list per insertion; the view's next
    // layout places them as ever.
    void appendBlankItems(int count);

signals:
    void sScrollBarMax();
    void sScrollBarMin();
    void sValueChanged(int value);

public slots:
    void onScrollSliderMoving();

protected:
    void wheelEvent(QWheelEvent* event) override;
    void updateEditorGeometries() override;

private:
    CustomScrollBar* m_scrollBar;
    bool m_appending = false;
};
