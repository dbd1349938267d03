#pragma once

#include <QImage>
#include <QPixmap>
#include <QPoint>
#include <QPointer>
#include <QPropertyAnimation>
#include <QWidget>

#include <future>

// A styled card that rises by 3 pixels while the mouse is over it and reports left clicks. Its
// rest position is taken at the first hover and kept.
class HoverMoveWd final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY(HoverMoveWd)

public:
    explicit HoverMoveWd(QWidget* parent = nullptr);

    bool isHovered() const { return m_hovered; }
    QPoint restPosition() const { return m_restPosition; }
    QPropertyAnimation* animation() const { return m_animation; }

    // Draws the picture in `fileName` stretched over the card, as a style-sheet border image
    // would. It is decoded on the thread pool from the card's first show on (or from this call on
    // if it is shown already) and taken by the first paint, which waits for it only if it is not
    // done yet: building the page does not decode it, and the decoding does not compete with what
    // the start-up does before the window is shown (loading the graphics driver).
    void setBackgroundPicture(const QString& fileName);
    // The background picture, waiting for its decoding if needed; null when there is none.
    QPixmap backgroundPicture();

signals:
    void sClicked();

protected:
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void animate();
    void startDecoding();

    bool m_hovered = false;
    QPoint m_restPosition;
    QPointer<QPropertyAnimation> m_animation;
    // Set and not yet being decoded.
    QString m_pictureFile;
    std::shared_future<QImage> m_decoding;
    QPixmap m_background;
};
