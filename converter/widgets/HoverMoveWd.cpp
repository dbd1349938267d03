/*
 * Combines two independent jobs: a hover animation of the widget's position and a background
 * picture decoded off the GUI thread. A file name waits in m_pictureFile, becomes a future in
 * m_decoding and ends as a pixmap in m_background. The pool delivers a QImage, and the pixmap is
 * made on the GUI thread.
 */
#include "converter/widgets/HoverMoveWd.h"

#include <QImageReader>
#include <QMouseEvent>
#include <QPainter>
#include <QPropertyAnimation>
#include <QStyleOption>
#include <QThreadPool>

#include <memory>

HoverMoveWd::HoverMoveWd(QWidget* parent)
    : QWidget(parent)
{
}

void HoverMoveWd::animate()
{
    if (!m_restPosition.isNull() && m_animation && m_animation->state() == QAbstractAnimation::Running)
        m_animation->stop();
    if (m_restPosition.isNull())
        m_restPosition = pos();
    // For a rest position of (10, 20) the hover target is (10, 17). The animation starts from the
    // current position, so leaving halfway reverses without a jump.
    const QPoint target = m_hovered ? m_restPosition + QPoint(0, -3) : m_restPosition;
    auto* animation = new QPropertyAnimation(this, "pos", this);
    animation->setDuration(100);
    animation->setStartValue(pos());
    animation->setEndValue(target);
    m_animation = animation;
    // The animation deletes itself when it stops; m_animation is a QPointer and then turns null.
    animation->start(QAbstractAnimation::DeleteWhenStopped);
}

void HoverMoveWd::enterEvent(QEvent* event)
{
    m_hovered = true;
    animate();
    QWidget::enterEvent(event);
}

void HoverMoveWd::leaveEvent(QEvent* event)
{
    m_hovered = false;
    animate();
    QWidget::leaveEvent(event);
}

void HoverMoveWd::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        emit sClicked();
    QWidget::mousePressEvent(event);
}

void HoverMoveWd::setBackgroundPicture(const QString& fileName)
{
    m_pictureFile = fileName;
    // Dropping the future does not wait for a decoding under way; that task still finishes, and
    // its result is discarded.
    m_decoding = {};
    m_background = QPixmap();
    if (isVisible())
        startDecoding();
    update();
}

void HoverMoveWd::startDecoding()
{
    if (m_pictureFile.isEmpty())
        return;
    // The promise is shared because the pool's task must be copyable and a promise is not. The
    // task captures no pointer to the card, which may be gone before decoding ends.
    auto decoded = std::make_shared<std::promise<QImage>>();
    m_decoding = decoded->get_future().share();
    QThreadPool::globalInstance()->start([decoded, fileName = m_pictureFile] {
        QImage image = QImageReader(fileName).read();
        // The format a pixmap keeps it in, so that turning it into one on the GUI thread is free.
        if (image.hasAlphaChannel())
            image = std::move(image).convertToFormat(QImage::Format_ARGB32_Premultiplied);
        // Reached for an unreadable file too, with a null image, so the waiting paint goes on and
        // draws no picture.
        decoded->set_value(std::move(image));
    });
    // An empty name marks the job as handed over, so later shows and paints do not decode again.
    m_pictureFile.clear();
}

void HoverMoveWd::showEvent(QShowEvent* event)
{
    startDecoding();
    QWidget::showEvent(event);
}

QPixmap HoverMoveWd::backgroundPicture()
{
    startDecoding();
    if (m_decoding.valid()) {
        m_background = QPixmap::fromImage(m_decoding.get());
        // Clearing the future makes the conversion happen once; later paints reuse m_background.
        m_decoding = {};
    }
    return m_background;
}

void HoverMoveWd::paintEvent(QPaintEvent*)
{
    QStyleOption option;
    option.initFrom(this);
    QPainter painter(this);
    // A plain QWidget subclass that paints itself must draw this primitive for its style sheet
    // background to appear.
    style()->drawPrimitive(QStyle::PE_Widget, &option, &painter, this);
    const QPixmap background = backgroundPicture();
    if (!background.isNull()) {
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawPixmap(rect(), background);
    }
}
