/*
 * Builds one tab header by hand, with an icon, an elided title and a close button, and turns raw
 * mouse, hover and resize events into signals for its owner. The full title and the text to show
 * are kept apart, so each resize, title change or language change can work out the visible text
 * again from them. The children are created in the constructor, and the other methods rely on them
 * without null checks.
 */
#include "downloader/browser/TabHeaderBtnWd.h"

#include "common/core/Teardown.h"
#include "downloader/app/TextFormat.h"

#include <QEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>

TabHeaderBtnWd::TabHeaderBtnWd(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("TabHeaderBtnWd"));
    resize(150, 38);
    setCursor(Qt::PointingHandCursor);

    m_titleLabel = new QLabel(this);
    m_titleLabel->setObjectName(QStringLiteral("tabtitleLab"));
    m_titleLabel->setGeometry(20, 3, 81, 30);
    m_titleLabel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_titleLabel->setIndent(4);

    m_iconLabel = new QLabel(this);
    m_iconLabel->setObjectName(QStringLiteral("tabIconLab"));
    m_iconLabel->setGeometry(5, 3, 16, 30);

    m_closeButton = new QPushButton(this);
    m_closeButton->setObjectName(QStringLiteral("tabCloseBtn"));
    m_closeButton->setGeometry(120, 8, 20, 20);
    m_closeButton->setCursor(Qt::PointingHandCursor);
    m_closeButton->setIcon(QIcon(QStringLiteral(":/image/sites_tabs_close@2x.png")));
    m_closeButton->setIconSize(QSize(10, 10));
    retranslateUi();

    // The header disappears at once, before the strip takes it out.
    connect(m_closeButton, &QPushButton::clicked, this, &QWidget::hide);
    // This close is the signal declared by the class, which hides QWidget::close(); the click is
    // passed on to the owner, and Qt does not close the widget.
    connect(m_closeButton, &QPushButton::clicked, this, &TabHeaderBtnWd::close);
    m_closeButton->setToolTip(smallTextHtml(tr("Close")));
}

TabHeaderBtnWd::~TabHeaderBtnWd()
{
    Teardown::detach(this);
}

void TabHeaderBtnWd::retranslateUi()
{
    m_titleLabel->setText(tr("TextLabel"));
}

void TabHeaderBtnWd::onLanguageChangedNotify()
{
    // This writes the sample text into the label, so setTitle has to run after it to bring the
    // real title back.
    retranslateUi();
    setTitle(m_title);
}

void TabHeaderBtnWd::setTitle(QString title)
{
    // m_title keeps an empty title empty, so a later language change translates the shown "All
    // Sites" again.
    m_title = title == QLatin1String("Title") ? QStringLiteral("All Sites") : title;
    m_shownTitle = title.isEmpty() ? tr("All Sites") : m_title;
    setToolTip(smallTextHtml(m_shownTitle));
    elideTitle();
    m_closeButton->setToolTip(smallTextHtml(tr("Close")));
}

void TabHeaderBtnWd::elideTitle()
{
    // Elided at its end to what the label has beside its indent, so a narrowed tab keeps a
    // readable start of its title instead of a cut.
    // In the font its style sheet gives it, which a label not yet shown has not taken.
    m_titleLabel->ensurePolished();
    // With the label at its first width of 81 and the indent of 4, 77 pixels are left for text.
    const int room = m_titleLabel->width() - m_titleLabel->indent();
    m_titleLabel->setText(elideRight(m_shownTitle, m_titleLabel->font(), room));
}

void TabHeaderBtnWd::setIcon(QIcon icon)
{
    if (icon.isNull())
        m_iconLabel->clear();
    else
        m_iconLabel->setPixmap(icon.pixmap(16, 16, QIcon::Normal, QIcon::Off));
}

void TabHeaderBtnWd::enterEvent(QEvent* event)
{
    QWidget::enterEvent(event);
    emit hover();
}

void TabHeaderBtnWd::leaveEvent(QEvent* event)
{
    QWidget::leaveEvent(event);
    emit leave();
}

void TabHeaderBtnWd::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        setTitle(m_title);
    else
        QWidget::changeEvent(event);
}

void TabHeaderBtnWd::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    QRect close = m_closeButton->geometry();
    // The button stays 5 pixels from the right edge and the title takes what is left. At width 150
    // the button covers 125 to 144, and the title runs from 20 to 124.
    close.moveRight(width() - 1 - 5);
    m_closeButton->setGeometry(close);
    QRect title = m_titleLabel->geometry();
    title.setRight(close.left() - 1);
    m_titleLabel->setGeometry(title);
    elideTitle();
    // The icon ends at x 20, so it is hidden once the close button would come nearer than 22,
    // which happens below a width of 47.
    m_iconLabel->setVisible(close.left() >= 22);
}

void TabHeaderBtnWd::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        m_pressed = true;
    QWidget::mousePressEvent(event);
}

void TabHeaderBtnWd::mouseReleaseEvent(QMouseEvent* event)
{
    // Read before the base handler and cleared before the signal, so a slot on clicked() finds the
    // press already finished.
    const bool wasPressed = m_pressed;
    QWidget::mouseReleaseEvent(event);
    m_pressed = false;
    if (wasPressed)
        emit clicked();
}
