/*
 * Shows an icon and a text whose look depends on the selected flag and on the pointer. Images are
 * kept as paths and text colours as two prepared style sheets, and each change of state switches
 * both together. A press only emits sClicked; the look stays until the owner answers with
 * setChecked. Hover events leave a selected button's look alone.
 */
#include "common/widgets/ImageButton.h"

#include "ui_ImageButton.h"

#include <QPixmap>

ImageButton::ImageButton(QWidget* parent)
    : QWidget(parent)
    , m_ui(std::make_unique<Ui::image_buttonClass>())
{
    m_ui->setupUi(this);
    setMouseTracking(true);
    m_ui->icon->setScaledContents(true);
    m_ui->horizontalLayout->setSpacing(8);
    m_ui->horizontalLayout->setContentsMargins(0, 0, 0, 0);
    m_ui->icon->setFixedSize(16, 16);
    setTextColors(QStringLiteral("#797979"), QStringLiteral("#1C8DFC"), QStringLiteral("#1C8DFC"));
}

// Defined here because unique_ptr needs the complete Ui class to delete it, and the header only
// declares that class.
ImageButton::~ImageButton() = default;

QLabel* ImageButton::iconLabel() const
{
    return m_ui->icon;
}

QLabel* ImageButton::textLabel() const
{
    return m_ui->text;
}

void ImageButton::showImage(const QString& path)
{
    m_shownImage = path;
    m_ui->icon->setPixmap(QPixmap(path));
}

void ImageButton::setPixmaps(const QString& normal, const QString& hover, const QString& selected)
{
    m_normalImage = normal;
    m_hoverImage = hover;
    m_selectedImage = selected;
    // Shows the normal image even on a selected button, so call setChecked afterwards to bring the
    // selected one back. setTextColors does the same with the style.
    showImage(m_normalImage);
}

void ImageButton::setText(const QString& text)
{
    m_ui->text->setText(text);
}

// Hovered text takes the selected colour; the hover colour is accepted but not used.
void ImageButton::setTextColors(const QString& normal, const QString& /*hover*/, const QString& selected)
{
    m_normalStyle
        = QStringLiteral("QLabel{font-weight:460;font-size: 14px;;line-height: 16px;color:%1}").arg(normal)
        + QStringLiteral("QLabel:hover{font-weight:460;font-size: 14px;;line-height: 16px;color:%1}")
              .arg(selected);
    m_selectedStyle
        = QStringLiteral("QLabel{font-weight:460;font-size: 14px;line-height: 16px;;color:%1}").arg(selected);
    setStyleSheet(m_normalStyle);
}

void ImageButton::setChecked(bool checked)
{
    // Sets the look without regard to the pointer: a button unselected while hovered looks normal
    // until the pointer leaves and enters again.
    m_selected = checked;
    setStyleSheet(checked ? m_selectedStyle : m_normalStyle);
    showImage(checked ? m_selectedImage : m_normalImage);
}

void ImageButton::setIconSize(int width, int height)
{
    m_ui->icon->setFixedSize(width, height);
}

void ImageButton::setLayoutMargins(int left, int top, int right, int bottom)
{
    m_ui->horizontalLayout->setContentsMargins(left, top, right, bottom);
}

void ImageButton::setLayoutSpacing(int spacing)
{
    m_ui->horizontalLayout->setSpacing(spacing);
}

void ImageButton::enterEvent(QEvent* event)
{
    setCursor(Qt::PointingHandCursor);
    if (!m_selected) {
        showImage(m_hoverImage);
        // The :hover rule in the normal style works only over a label itself; switching the sheet
        // colours the text wherever the pointer is on the button.
        setStyleSheet(m_selectedStyle);
    }
    QWidget::enterEvent(event);
}

void ImageButton::leaveEvent(QEvent* event)
{
    if (!m_selected) {
        showImage(m_normalImage);
        setStyleSheet(m_normalStyle);
    }
    setCursor(Qt::ArrowCursor);
    QWidget::leaveEvent(event);
}

void ImageButton::mousePressEvent(QMouseEvent* event)
{
    // Fires on the press, not the release, and for any mouse button. QWidget's handler then
    // ignores the event, which passes it on to the parent.
    emit sClicked();
    QWidget::mousePressEvent(event);
}
