#pragma once

#include <QDialog>
#include <QPixmap>
#include <QPoint>
#include <QRect>
#include <QString>
#include <QTimer>

#include <memory>

namespace Ui {
class HowToDownloadForSites10;
}

class QLabel;

// The site browser's guide: a modal, frameless layer over the main window's content with three
// numbered steps. Dismissed, the panel becomes one picture that shrinks every 10 ms toward the
// browser's help button and then closes and deletes the guide. While it exists the updater holds
// back the result of an update check.
class HowToDownloadForSites10 final : public QDialog
{
    Q_OBJECT
    Q_DISABLE_COPY(HowToDownloadForSites10)

public:
    static constexpr int TickMs = 10;
    // A closing picture narrower than this ends the guide.
    static constexpr int EndWidth = 25;

    explicit HowToDownloadForSites10(QWidget* parent);
    ~HowToDownloadForSites10() override;

    // Global screen coordinates; only the top-left corner counts.
    void setAnchorRect(const QRect& rect);
    void setStep1Text(const QString& text);
    void setStep2Text(const QString& text);
    void setStep3Text(const QString& text);

    QLabel* closingPicture() const { return m_closingPicture; }
    QPoint anchorPoint() const { return m_anchor; }
    bool isClosing() const { return m_timer.isActive(); }

public slots:
    void onGotItClicked();
    void onCloseClicked();
    void onTimeout();

protected:
    void showEvent(QShowEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void startClosing();

    std::unique_ptr<Ui::HowToDownloadForSites10> m_ui;
    QPixmap m_backdrop;
    QLabel* m_closingPicture = nullptr;
    QTimer m_timer;
    QPoint m_anchor;
};
