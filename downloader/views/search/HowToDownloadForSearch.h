#pragma once

#include <QFrame>
#include <QPoint>

#include <memory>

namespace Ui {
class HowToDownloadForSearch;
}

// The search page's first-time guide: a transparent frame over the whole page with one bubble
// that explains the one-click download with the current format and quality. Dismissed either
// way, it is not offered again.
class HowToDownloadForSearch final : public QFrame
{
    Q_OBJECT
    Q_DISABLE_COPY(HowToDownloadForSearch)

public:
    explicit HowToDownloadForSearch(QWidget* parent = nullptr);
    ~HowToDownloadForSearch() override;

    // A point in the coordinates of the bubble's parent.
    void moveTipTo(QPoint point);
    void updateTipText();
    QString tipText() const;

signals:
    void sOpenSettings();

public slots:
    void closeDialog();
    void gotoSettings();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    std::unique_ptr<Ui::HowToDownloadForSearch> m_ui;
};
