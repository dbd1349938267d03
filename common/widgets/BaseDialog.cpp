/*
 * Builds a frameless dialog out of nested widgets: a central widget that paints the shadow band,
 * and inside it a caption over a content frame. margin() is the value the layout, the sizing and
 * the caption hit tests share; it drops to 0 when nothing composites, and applyShadowState() then
 * brings layout and style in line. Moving and resizing are done by hand: a press records the
 * starting state, each move applies it through dragTo() or resizeTo(), and a release or loss of
 * focus ends it. HARLUNE_KIT_CONVERTER selects other images, colours and effect handling.
 */
#include "common/widgets/BaseDialog.h"

#include "common/core/Teardown.h"
#include "common/widgets/CompositorWatch.h"

#include <QCursor>
#include <QEvent>
#include <QDebug>
#include <QFrame>
#include <QGraphicsDropShadowEffect>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QVBoxLayout>

namespace {

// Passed as the caption's maximum width, so that only its height is pinned.
constexpr int MaxSize = 16777215;

#if defined(HARLUNE_KIT_CONVERTER)
constexpr char LogoImage[] = ":/image/app_logo@2x.png";
constexpr char CaptionCloseImage[] = ":/image/nav_close.png";
constexpr char CloseButtonStyle[]
    = "QPushButton#mainCaptionCloseBtn { border: 0; background-color: rgba(255, 255, 255, 0);}"
      "QPushButton#mainCaptionCloseBtn:hover { background-color: #FF5555;}";
// The cursor zones along the left and top edges are as wide as the band in the converter.
constexpr int LeftCursorZone = 20;
constexpr int TopCursorZone = 20;
#else
constexpr char LogoImage[] = ":/image/logo@2x.png";
constexpr char CaptionCloseImage[] = ":/image/close.png";
constexpr char CloseButtonStyle[]
    = "QPushButton#mainCaptionCloseBtn { border: 0; background-color: rgba(255, 255, 255, 0);}"
      "QPushButton#mainCaptionCloseBtn:hover { background-color: rgb(255, 0, 0);}";
constexpr int LeftCursorZone = 12;
constexpr int TopCursorZone = 12;
#endif
// These zones only choose the cursor shape; whether a press starts a resize is decided by
// resizeDirectionAt(), which goes by ShadowMargin.
constexpr int RightCursorZone = 15;
constexpr int BottomCursorZone = 15;

// Bit flags, so that a corner is the sum of its two edges: right and bottom give 3, left and top
// give 12. 0 means no edge.
enum ResizeEdge
{
    RightEdge = 1,
    BottomEdge = 2,
    LeftEdge = 4,
    TopEdge = 8
};

// Sets the caption logo as the label is first shown: a window that hides its caption never
// decodes it.
class LogoOnShow final : public QObject
{
public:
    // The filter is a child of the label it watches, so it goes with the label even if that is
    // never shown.
    explicit LogoOnShow(QLabel* logo)
        : QObject(logo)
    {
        logo->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show) {
            auto* logo = static_cast<QLabel*>(watched);
            logo->removeEventFilter(this);
            logo->setPixmap(QPixmap(QString::fromLatin1(LogoImage)));
            // Deferred, because this object is still running its own eventFilter().
            deleteLater();
        }
        // The event is passed on, so the label still handles its own show.
        return false;
    }
};

} // namespace

// The shadow choice is fixed here. With shadow false, margin() stays 0, compositor changes are not
// followed for the band, and the mouse handlers skip moving, resizing and maximising.
BaseDialog::BaseDialog(QWidget* parent, bool shadow)
    : QDialog(parent)
    , m_shadow(shadow)
{
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
    setAttribute(Qt::WA_TranslucentBackground);

    auto* dialogLayout = new QVBoxLayout(this);
    dialogLayout->setSpacing(0);
    dialogLayout->setContentsMargins(0, 0, 0, 0);

    m_centralWidget = new QWidget(this);
    m_centralWidget->setObjectName(QStringLiteral("mainCentralWidget"));
    dialogLayout->addWidget(m_centralWidget);

    m_centralLayout = new QVBoxLayout(m_centralWidget);
    m_centralLayout->setSpacing(0);
    const int m = margin();
    m_centralLayout->setContentsMargins(m, m, m, m);

    m_captionTitle = new QLabel(m_centralWidget);
    m_captionTitle->setObjectName(QStringLiteral("mainCaptionTitle"));
    m_captionTitle->setMinimumSize(0, m_captionHeight);
    m_captionTitle->setMaximumSize(MaxSize, m_captionHeight);
    // Starts the title to the right of the logo. With a caption height of 36 the logo is 24 wide
    // and begins at 10, the layout's left margin, so it ends at 34 and the text starts at 40.
    m_captionTitle->setIndent(m_captionHeight * 2 / 3 + 16);
    m_centralLayout->addWidget(m_captionTitle);

    m_captionLogo = new QLabel(m_captionTitle);
    new LogoOnShow(m_captionLogo);
    m_captionLogo->setScaledContents(true);
    m_captionLogo->setMaximumSize(m_captionHeight * 2 / 3, m_captionHeight * 2 / 3);

    m_captionCloseBtn = new QPushButton(m_captionTitle);
    m_captionCloseBtn->setObjectName(QStringLiteral("mainCaptionCloseBtn"));
    m_captionCloseBtn->setMaximumSize(m_captionHeight * 2 / 3, m_captionHeight * 2 / 3);
    QIcon closeIcon;
    closeIcon.addFile(QStringLiteral(":/image/close.png"), QSize(), QIcon::Normal, QIcon::Off);
    m_captionCloseBtn->setIcon(closeIcon);
    m_captionCloseBtn->setStyleSheet(QString::fromLatin1(CloseButtonStyle));
    connect(m_captionCloseBtn, &QPushButton::clicked, this, &BaseDialog::onCaptionCloseBtnClick);

    // The layout sits on the title label itself, so logo and button lie over the text's own
    // widget; the stretch pushes the button to the right end.
    auto* captionLayout = new QHBoxLayout(m_captionTitle);
    captionLayout->setContentsMargins(10, 0, 6, 0);
    captionLayout->setSpacing(0);
    captionLayout->setDirection(QBoxLayout::LeftToRight);
    captionLayout->addWidget(m_captionLogo);
    captionLayout->addStretch();
    captionLayout->addWidget(m_captionCloseBtn);

    m_contentFrame = new QFrame(m_centralWidget);
    m_contentFrame->setObjectName(QStringLiteral("baseMainFrame"));
    m_contentFrame->setFrameShape(QFrame::NoFrame);
    m_centralLayout->addWidget(m_contentFrame);

    setStyleSheet(QStringLiteral("QWidget#mainCentralWidget{border-width: %1px; border-image: "
                                 "url(:/image/main_window_shadow.png) %1; }")
                      .arg(ShadowMargin));
    // setStyleSheet() replaces the whole sheet, so each further rule is appended to what is
    // already there.
    setStyleSheet(
        styleSheet() + QStringLiteral("QFrame#baseMainFrame{ background-color: #FFFFFF; border: 0; }"));
    // Without a compositor the shadow band would show black: the dialog is drawn without it.
    setStyleSheet(styleSheet()
        + QStringLiteral("QWidget#mainCentralWidget[flat=\"true\"]{ border-width: 0px; border-image: none; }"));

#if defined(HARLUNE_KIT_CONVERTER)
    m_shadowEffect = new QGraphicsDropShadowEffect(this);
#endif
    if (m_shadow) {
        applyShadowState();
        connect(CompositorWatch::instance(), &CompositorWatch::sChanged, this, &BaseDialog::applyShadowState);
    }
}

// Runs at construction, on each compositor change and after setBorderRadius() has installed an
// effect. Flat means that a band was asked for and had to be dropped; a dialog made without a
// shadow also has margin 0 but is not flat.
void BaseDialog::applyShadowState()
{
    const int m = margin();
    m_centralLayout->setContentsMargins(m, m, m, m);
    const bool flat = m_shadow && m == 0;
    if (m_centralWidget->property("flat").toBool() != flat) {
        m_centralWidget->setProperty("flat", flat);
        // A changed dynamic property does not by itself make Qt match the style sheet's
        // [flat="true"] selector again; polishing anew does.
        m_centralWidget->style()->unpolish(m_centralWidget);
        m_centralWidget->style()->polish(m_centralWidget);
        m_centralWidget->update();
    }
#if defined(HARLUNE_KIT_CONVERTER)
    QGraphicsEffect* effect = m_centralWidget->graphicsEffect();
#else
    // Looks where setBorderRadius() puts the effect: on the dialog here, on the central widget in
    // the converter.
    QGraphicsEffect* effect = graphicsEffect();
#endif
    if (effect)
        effect->setEnabled(!flat);
}

BaseDialog::~BaseDialog()
{
    Teardown::detach(this);
}

// Worked out on each call and not stored, since compositing can start or stop while the dialog is
// open. Don't keep the result across such a change.
int BaseDialog::margin() const
{
    return m_shadow && CompositorWatch::instance()->isCompositing() ? ShadowMargin : 0;
}

// Without mouse tracking a widget gets move events only while a button is down, and the pointer is
// mostly over a child, so the children need it too for the cursor to change at the edges. Only
// children that exist now are reached: call this after the content has been built.
void BaseDialog::setResizable(bool on)
{
    m_resizable = on;
    setMouseTracking(on);
    const auto descendants = findChildren<QWidget*>();
    for (QWidget* widget : descendants)
        widget->setMouseTracking(on);
}

void BaseDialog::setMovable(bool on)
{
    m_movable = on;
}

void BaseDialog::setMaximizeOnDoubleClick(bool on)
{
    m_maximizeOnDoubleClick = on;
}

void BaseDialog::setKeyCloseEnabled(bool on)
{
    m_keyCloseEnabled = on;
}

// The height is stored even while the caption is hidden, because the press and double-click zones
// use it; the widgets are adjusted only if the caption is visible. A height of 30 gives a logo and
// button of 20, a button icon of 10 and a text indent of 36.
void BaseDialog::setCaptionHeight(int height)
{
    m_captionHeight = height;
    if (!m_captionVisible)
        return;
#if defined(HARLUNE_KIT_CONVERTER)
    setCaptionStyle();
#endif
    const int logoSide = height * 2 / 3;
    m_captionTitle->setMinimumSize(0, height);
    m_captionTitle->setMaximumSize(MaxSize, height);
    m_captionTitle->setIndent(logoSide + 16);
    m_captionLogo->setMinimumSize(logoSide, logoSide);
    m_captionLogo->setMaximumSize(logoSide, logoSide);
    m_captionCloseBtn->setIcon(QIcon(QString::fromLatin1(CaptionCloseImage)));
    m_captionCloseBtn->setIconSize(QSize(height / 3, height / 3));
    m_captionCloseBtn->setMinimumSize(logoSide, logoSide);
    m_captionCloseBtn->setMaximumSize(logoSide, logoSide);
}

void BaseDialog::setCaptionTitle(const QString& title)
{
    m_captionTitle->setText(title);
}

// setBorderRadius() reads this flag to decide which widgets get rounded corners, so set the
// visibility first.
void BaseDialog::setCaptionVisible(bool visible)
{
    m_captionVisible = visible;
    m_captionTitle->setVisible(visible);
}

// Cuts the window to rounded corners only where nothing composites; a radius of 8 is cut with 10.
// A maximised window, a radius of 0 or a running compositor removes a mask set earlier.
void BaseDialog::applyCornerMask()
{
    // A little rounder than the card, so its smoothed edge pixels, half see-through, stay outside.
    if (m_borderRadius > 0 && !isMaximized() && !CompositorWatch::instance()->isCompositing())
        setMask(CompositorWatch::roundedRect(rect(), m_borderRadius + 2));
    else if (!mask().isEmpty())
        clearMask();
}

// Rounds the card and, with a shadow, installs the drop shadow effect. The mask is not set here:
// applyCornerMask() does that on the next resize or compositor change, from the radius stored
// below.
void BaseDialog::setBorderRadius(int radius)
{
    // Once, however often the radius goes to 0 and back: the mask follows the compositor.
    if (radius > 0)
        connect(CompositorWatch::instance(), &CompositorWatch::sChanged, this, &BaseDialog::applyCornerMask,
            Qt::UniqueConnection);
    m_borderRadius = radius;
    m_centralWidget->setAttribute(Qt::WA_TranslucentBackground);
    // Starts from the dialog's own sheet, not the central widget's, so rules from an earlier call
    // with another radius don't pile up.
    QString sheet = styleSheet();
    // With a caption the card is two widgets: the content frame gets the bottom corners and the
    // caption the top ones. Without it the frame gets all four.
    if (m_captionVisible) {
        sheet += QStringLiteral("QFrame#baseMainFrame{ border-bottom-left-radius: %1px; "
                                "border-bottom-right-radius: %1px; } ")
                     .arg(radius);
        m_captionRadiusRule = QStringLiteral("QLabel#mainCaptionTitle { border-top-left-radius: %1px; "
                                             "border-top-right-radius: %1px; } ")
                                  .arg(radius);
        applyCaptionStyleSheet();
    } else {
#if defined(HARLUNE_KIT_CONVERTER)
        sheet += QStringLiteral("QFrame#baseMainFrame{ border-radius: %1px; }").arg(radius);
#else
        sheet += QStringLiteral("QFrame#baseMainFrame{ border-radius: %1px;}").arg(radius);
#endif
    }
    m_centralWidget->setStyleSheet(sheet);

#if defined(HARLUNE_KIT_CONVERTER)
    if (m_shadow) {
        m_shadowEffect->setBlurRadius(20);
        m_shadowEffect->setColor(QColor(200, 200, 200, 255));
        m_shadowEffect->setOffset(0, 4);
        m_centralWidget->setGraphicsEffect(m_shadowEffect);
    }
    applyShadowState();
#else
    if (m_shadow) {
        // Replacing the effect deletes the previous one.
        auto* effect = new QGraphicsDropShadowEffect(this);
        effect->setBlurRadius(20);
        effect->setColor(QColor(200, 200, 200, 255));
        effect->setOffset(0, 4);
        setGraphicsEffect(effect);
    }
    // A new effect starts enabled, so it has to be switched off again here if the dialog is flat.
    applyShadowState();
#endif
}

// The label has one sheet, which setStyleSheet() replaces whole. Keeping the rules in members and
// joining them here lets the converter change the colours without losing the radius, and the other
// way round.
void BaseDialog::applyCaptionStyleSheet()
{
#if defined(HARLUNE_KIT_CONVERTER)
    m_captionTitle->setStyleSheet(m_captionColorRule + m_captionRadiusRule);
#else
    m_captionTitle->setStyleSheet(m_captionRadiusRule);
#endif
}

// Sizes the window around the content frame as it is now, so the frame must already have its
// wanted size. A frame of 400 by 300 with a caption of 36 and a margin of 10 gives a window of 420
// by 356.
void BaseDialog::fitToContent()
{
    const int m = margin();
    const int caption = m_captionVisible ? m_captionTitle->height() : 0;
    const QRect frame = m_contentFrame->geometry();
    const QRect current = geometry();
    setGeometry(current.left(), current.top(), frame.width() + 2 * m, frame.height() + caption + 2 * m);
    moveToCenter(this, false);
}

// Works like fitToContent() but from a given content size. The position 0, 0 is provisional, as
// the centring below moves the window.
void BaseDialog::setContentSize(int width, int height)
{
    const int m = margin();
    const int caption = m_captionVisible ? m_captionTitle->height() : 0;
    setGeometry(0, 0, width + 2 * m, height + 2 * m + caption);
    moveToCenter(this, false);
}

QRect BaseDialog::contentRect() const
{
    const int m = margin();
    const QRect g = geometry();
    return QRect(g.left() + m, g.top() + m, m_contentFrame->width(), m_contentFrame->height());
}

// Centres over the parent, or on the first screen if there is no parent or onScreen is set. A 400
// by 300 widget over an 800 by 600 parent whose corner is at 100, 100 goes to 300, 250. A null
// widget or an empty screen list leaves everything as it is.
void BaseDialog::moveToCenter(QWidget* widget, bool onScreen)
{
    if (!widget)
        return;
    QWidget* over = widget->parentWidget();
#if defined(HARLUNE_KIT_CONVERTER)
    if (over)
        over = over->window();
#endif
    if (!over || onScreen) {
        const QList<QScreen*> screens = QGuiApplication::screens();
        if (screens.isEmpty())
            return;
        const QSize screen = screens.first()->size();
        widget->move((screen.width() - widget->width()) / 2, (screen.height() - widget->height()) / 2);
        return;
    }
    const QPoint origin = over->mapToGlobal(QPoint(0, 0));
    widget->move(origin.x() + (over->width() - widget->width()) / 2,
        origin.y() + (over->height() - widget->height()) / 2);
}

// Creates the layer on first use and keeps it for later ones. placeDimLayer() uses m_dimLayer
// without a check, so call this first or test the pointer.
QWidget* BaseDialog::ensureDimLayer()
{
    if (!m_dimLayer) {
        m_dimLayer = new QWidget(m_centralWidget);
        m_dimLayer->setObjectName(QStringLiteral("dimLayer"));
        m_dimLayer->hide();
    }
    return m_dimLayer;
}

void BaseDialog::placeDimLayer()
{
    if (isMaximized()) {
        m_dimLayer->move(0, 0);
        m_dimLayer->setFixedSize(width(), height());
    } else {
        // The inset does not depend on the shadow, only a band dropped for want of a compositor.
        const int m = m_shadow && margin() == 0 ? 0 : ShadowMargin;
        m_dimLayer->move(m, m);
        m_dimLayer->setFixedSize(width() - 2 * m, height() - 2 * m);
    }
    // Siblings added after the layer was created would otherwise lie above it and stay undimmed.
    m_dimLayer->raise();
}

#if defined(HARLUNE_KIT_CONVERTER)
void BaseDialog::showDimLayer(bool show)
{
    ensureDimLayer();
    if (show) {
        m_dimLayer->setStyleSheet(QStringLiteral("background-color: rgba(16, 20, 23, 0.5);"));
        placeDimLayer();
    }
    m_dimLayer->setVisible(show);
}

void BaseDialog::setCaptionStartColor(const QString& color)
{
    m_captionStartColor = color;
    setCaptionStyle();
}

void BaseDialog::setCaptionStopColor(const QString& color)
{
    m_captionStopColor = color;
    setCaptionStyle();
}

void BaseDialog::setCaptionTextColor(const QString& color)
{
    m_captionTextColor = color;
    setCaptionStyle();
}

// The multi-argument arg() fills the placeholders in one pass: %1 and %2 are the gradient's
// colours, %3 the font size and %4 the text colour. The font is half the caption height, so 36
// gives 18 px.
void BaseDialog::setCaptionStyle()
{
    m_captionColorRule = QStringLiteral(
        "QLabel#mainCaptionTitle {color: %4; background-color: "
        "qlineargradient(spread:pad,x1:0,y1:0,x2:1,y2:0,stop:0 %1,stop:1 %2); font-size: %3px; }")
                             .arg(m_captionStartColor, m_captionStopColor,
                                 QString::number(m_captionHeight / 2), m_captionTextColor);
    applyCaptionStyleSheet();
}

void BaseDialog::enableCloseOnMarginPress()
{
    m_closeOnMarginPress = true;
}
#else
// With transparent the alpha is 0: nothing darkens, but the layer still lies over the content and
// receives the clicks meant for it.
void BaseDialog::showDimLayer(bool show, bool transparent)
{
    ensureDimLayer();
    if (show) {
        m_dimLayer->setStyleSheet(
            QStringLiteral("background-color: rgba(16, 20, 23, %1); border-radius: %2px;")
                .arg(QString::number(transparent ? 0.0 : 0.5, 'g'), QString::number(0)));
        placeDimLayer();
    }
    m_dimLayer->setVisible(show);
}
#endif

// Toggles between the two states, going by isMaximized().
void BaseDialog::maximizedOrNormalWindow()
{
    if (!isMaximized()) {
        // A maximised window fills the screen's available area, so no shadow band is left around
        // the card.
        m_centralLayout->setContentsMargins(0, 0, 0, 0);
        // Must be taken before showMaximized(), which changes the geometry; the restoring branch
        // below goes back to it.
        m_normalGeometry = geometry();
        showMaximized();
        // Maximises on the screen under the mouse pointer, with the primary screen as fallback if
        // the pointer is on none.
        QScreen* screen = QGuiApplication::screenAt(QCursor::pos());
        if (!screen)
            screen = QGuiApplication::primaryScreen();
        if (screen)
            setGeometry(screen->availableGeometry());
        // Setting a geometry drops the maximised state; keep it, so that the next call restores.
        if (!isMaximized())
            setWindowState(windowState() | Qt::WindowMaximized);
        // The resize may have come before the state changed; the layer goes by the state.
        if (m_dimLayer && m_dimLayer->isVisible())
            placeDimLayer();
#if !defined(HARLUNE_KIT_CONVERTER)
        emit windowShowState(true);
#endif
        return;
    }
    // Asked again and not remembered from before, since compositing may have changed while the
    // window was maximised.
    const int m = margin();
    m_centralLayout->setContentsMargins(m, m, m, m);
    showNormal();
    // Without a window manager nothing else puts the window back where it was.
    if (m_normalGeometry.isValid())
        setGeometry(m_normalGeometry);
    // Comes after the state and geometry are restored, because the layer's inset and size depend
    // on both.
    if (m_dimLayer && m_dimLayer->isVisible())
        placeDimLayer();
#if defined(HARLUNE_KIT_CONVERTER)
    if (geometry().y() < 0)
        move(geometry().x(), 0);
#else
    emit windowShowState(false);
#endif
}

void BaseDialog::minimizedWindow()
{
    showMinimized();
}

void BaseDialog::onCaptionCloseBtnClick()
{
    close();
}

// Takes a global point and returns the ResizeEdge flags, or 0 away from the edges. With a band of
// 10 and a 500 px wide window at x 0, 0 to 9 is left and 490 to 499 is right. The corners are
// tested first, as a corner point also passes the tests for its single edges. The band is
// ShadowMargin even when margin() is 0, so the dialog can still be resized without a compositor.
int BaseDialog::resizeDirectionAt(const QPoint& p) const
{
    const QRect g = geometry();
    const int m = ShadowMargin;
    const bool right = p.x() > g.right() - m;
    const bool left = p.x() < g.left() + m;
    const bool bottom = p.y() > g.bottom() - m;
    const bool top = p.y() < g.top() + m;
    if (right && bottom)
        return RightEdge | BottomEdge;
    if (left && top)
        return LeftEdge | TopEdge;
    if (right && top)
        return RightEdge | TopEdge;
    if (left && bottom)
        return LeftEdge | BottomEdge;
    if (right)
        return RightEdge;
    if (bottom)
        return BottomEdge;
    if (left)
        return LeftEdge;
    if (top)
        return TopEdge;
    return 0;
}

void BaseDialog::updateCursor(const QPoint& p)
{
    // The corners are those of the resize zones; the single edges have cursor zones of their own.
    const QRect g = geometry();
    const int direction = resizeDirectionAt(p);
    Qt::CursorShape shape = Qt::ArrowCursor;
    if (direction == (RightEdge | BottomEdge) || direction == (LeftEdge | TopEdge))
        shape = Qt::SizeFDiagCursor;
    else if (direction == (RightEdge | TopEdge) || direction == (LeftEdge | BottomEdge))
        shape = Qt::SizeBDiagCursor;
    else if (p.x() > g.right() - RightCursorZone)
        shape = Qt::SizeHorCursor;
    else if (p.y() > g.bottom() - BottomCursorZone)
        shape = Qt::SizeVerCursor;
    else if (p.x() < g.left() + LeftCursorZone)
        shape = Qt::SizeHorCursor;
    else if (p.y() < g.top() + TopCursorZone)
        shape = Qt::SizeVerCursor;
    // Set on every move, so the arrow comes back once the pointer leaves the edges.
    setCursor(shape);
}

// Works from the geometry and pointer position saved at the press, not from the current ones, so
// that clamped steps don't add up during a long drag.
void BaseDialog::resizeTo(const QPoint& p)
{
    const QPoint d = p - m_pressPoint;
    const int minWidth = m_contentFrame->minimumWidth() + 2 * ShadowMargin;
    const int minHeight = m_contentFrame->minimumHeight() + 2 * ShadowMargin;
    QRect r = m_pressGeometry;
    if (m_resizeDirection & RightEdge)
        r.setWidth(m_pressGeometry.width() + d.x());
    if (m_resizeDirection & BottomEdge)
        r.setHeight(m_pressGeometry.height() + d.y());
    // Moving the left edge must leave the right one where it is, so the edge itself is held back
    // at the minimum width. With left 100, right 499 and a minimum of 300, a drag of 150 would put
    // left at 250 and leave a width of 250; left becomes 200 instead. The top edge works the same
    // way against the bottom.
    if (m_resizeDirection & LeftEdge) {
        int left = m_pressGeometry.left() + d.x();
        if (r.right() - left + 1 < minWidth)
            left = r.right() - minWidth + 1;
        r.setLeft(left);
    }
    if (m_resizeDirection & TopEdge) {
        int top = m_pressGeometry.top() + d.y();
        if (r.bottom() - top + 1 < minHeight)
            top = r.bottom() - minHeight + 1;
        r.setTop(top);
    }
    if (m_resizeDirection != 0)
        setGeometry(r);
}

// Moves the window so that the pointer keeps its place on it, within limits that leave part of it
// reachable. With an available bottom of 1039, y stops at 989. The screen widths are summed as if
// side by side, so two of 1920 stop x at 3790. A y of -60 becomes -40. There is no limit to the
// left.
void BaseDialog::dragTo(const QPoint& p)
{
    QPoint q = p - m_dragOffset;
    const QScreen* primary = QGuiApplication::primaryScreen();
    const QRect available = primary ? primary->availableGeometry() : QRect();
    int screensWidth = 0;
    const auto screens = QGuiApplication::screens();
    for (const QScreen* screen : screens)
        screensWidth += screen->geometry().width();
    if (q.y() + 50 > available.bottom())
        q.setY(available.bottom() - 50);
    if (q.x() + 50 >= screensWidth)
        q.setX(screensWidth - 50);
    if (q.y() + 50 < 1)
        q.setY(-40);
    move(q);
    // The window system may place the window elsewhere; keep the offset consistent with where it is.
    m_dragOffset = (q + m_dragOffset) - pos();
}

void BaseDialog::mousePressEvent(QMouseEvent* event)
{
    if (!m_shadow) {
        QWidget::mousePressEvent(event);
        return;
    }
    const QPoint p = event->globalPos();
    const QRect g = geometry();
#if defined(HARLUNE_KIT_CONVERTER)
    // Comes before the resize test, so a press on the band closes the dialog even if it is
    // resizable. With margin() 0 no point inside the window meets the condition.
    if (m_closeOnMarginPress) {
        const int m = margin();
        if (p.x() < g.left() + m || p.x() > g.right() - m || p.y() > g.bottom() - m || p.y() < g.top() + m) {
            event->accept();
            QWidget::mousePressEvent(event);
            close();
            return;
        }
    }
#endif
    // A resize wins over a drag: the top edge lies in both zones, and only one of the two may
    // start.
    bool startedResize = false;
    if (m_resizable && event->button() == Qt::LeftButton) {
        const int direction = resizeDirectionAt(p);
        if (direction != 0) {
            m_resizing = true;
            m_pressPoint = p;
            m_pressGeometry = g;
            m_resizeDirection = direction;
            startedResize = true;
        }
    }
    if (!startedResize && m_movable && !isMaximized() && event->button() == Qt::LeftButton
        && event->pos().y() < m_captionHeight + margin()) {
        m_dragging = true;
        // The pointer's distance from the window's corner; dragTo() subtracts it from the pointer
        // to get the new position.
        m_dragOffset = p - g.topLeft();
    }
    event->accept();
    QWidget::mousePressEvent(event);
}

void BaseDialog::mouseMoveEvent(QMouseEvent* event)
{
    if (!m_shadow) {
        QWidget::mouseMoveEvent(event);
        return;
    }
    const QPoint p = event->globalPos();
    // A press at the edge of a maximised window can set m_resizing; this test keeps the window
    // from being resized then.
    if (m_resizable && !isMaximized()) {
        updateCursor(p);
        if (m_resizing)
            resizeTo(p);
    }
    if (m_movable && m_dragging)
        dragTo(p);
    event->accept();
    QWidget::mouseMoveEvent(event);
}

// The release of any button ends both; m_resizeDirection may keep its value, as it is read only
// while m_resizing is set.
void BaseDialog::mouseReleaseEvent(QMouseEvent* event)
{
    m_dragging = false;
    m_resizing = false;
    event->accept();
    QWidget::mouseReleaseEvent(event);
}

void BaseDialog::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (!m_shadow || !m_maximizeOnDoubleClick)
        return;
    // A maximised window has no margin above its caption. With a caption of 36 and a margin of 10
    // the zone is 36 px high when maximised and 46 otherwise.
    const int zone = isMaximized() ? m_captionHeight : m_captionHeight + margin();
    if (event->pos().y() < zone)
        maximizedOrNormalWindow();
}

// QDialog rejects on Escape and clicks the default button on Return or Enter. With key closing off
// these keys stop here; others still reach QDialog.
void BaseDialog::keyPressEvent(QKeyEvent* event)
{
    if (!m_keyCloseEnabled) {
        switch (event->key()) {
        case Qt::Key_Escape:
        case Qt::Key_Return:
        case Qt::Key_Enter:
            return;
        default:
            break;
        }
    }
    QDialog::keyPressEvent(event);
}

// If focus goes in the middle of a drag, the release may not arrive here, and the next move would
// carry the drag on.
void BaseDialog::focusOutEvent(QFocusEvent* event)
{
    m_resizing = false;
    m_dragging = false;
    QWidget::focusOutEvent(event);
}

void BaseDialog::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
#if defined(HARLUNE_KIT_DOWNLOADER)
    qDebug("BaseDialog::resizeEvent");
#endif
    // The layer was sized when it was shown; a window resized under it leaves it behind otherwise.
    if (m_dimLayer && m_dimLayer->isVisible())
        placeDimLayer();
    // The mask is cut from rect(), so it has to be made again for each new size.
    applyCornerMask();
}
