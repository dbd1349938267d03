/*
 * Switches a card between a resting and a hover look by rewriting its style sheets and swapping
 * its pixmap on enter and leave events. The setters store the two pixmaps and the source text, and
 * the event handlers read them later, so hover and language changes depend on what was stored
 * last.
 */
#include "converter/mainwindow/HomePageBtn_2.h"

#include "converter/app/TesselTranslatorManage.h"
#include "ui_HomePageBtn_2.h"

#include <QCoreApplication>
#include <QTimer>

namespace {

const QString RestingText = QStringLiteral("font-size: 14px;color:#101417");
const QString HoverText = QStringLiteral("font-size: 14px;color:rgb(116,25,227)");

} // namespace

HomePageBtn_2::HomePageBtn_2(QWidget* parent)
    : QPushButton(parent)
    , m_ui(std::make_unique<Ui::HomePageBtn_2>())
{
    m_ui->setupUi(this);
    // After the caller has finished filling the card in.
    QTimer::singleShot(0, this, [this] {
        setStyleSheet(
            QStringLiteral("QPushButton { border:1px solid rgba(241, 244, 248, 1); background:rgba(241, 244, "
                           "248, 1); border-radius:12px; }"));
        m_ui->lblText->setStyleSheet(RestingText);
    });
}

HomePageBtn_2::~HomePageBtn_2() = default;

QLabel* HomePageBtn_2::iconLabel() const
{
    return m_ui->lblIcon;
}

QLabel* HomePageBtn_2::textLabel() const
{
    return m_ui->lblText;
}

void HomePageBtn_2::setIcons(const QPixmap& normal, const QPixmap& hover)
{
    m_normal = normal;
    m_hover = hover;
    m_ui->lblIcon->setPixmap(m_normal);
}

void HomePageBtn_2::setCardText(const QString& text)
{
    m_sourceText = text;
    m_ui->lblText->setText(text);
}

void HomePageBtn_2::setTitle(const QString& title)
{
    setCardText(title);
}

void HomePageBtn_2::applyRestingLook()
{
    setStyleSheet(
        QStringLiteral("QPushButton{border:1px solid rgba(241, 244, 248, 1);background:rgba(241, 244, 248, "
                       "1);;border-radius:12px;}"));
    m_ui->lblText->setStyleSheet(RestingText);
    // Before setIcons has been called the stored pixmap is null, and the icon label is then left
    // empty.
    m_ui->lblIcon->setPixmap(m_normal);
}

void HomePageBtn_2::enterEvent(QEvent* event)
{
    setStyleSheet(QStringLiteral(
        "QPushButton{border:1px solid rgba(116, 25, 227, 1);background:white;border-radius:12px;}"));
    m_ui->lblText->setStyleSheet(HoverText);
    m_ui->lblIcon->setPixmap(m_hover);
    QWidget::enterEvent(event);
}

void HomePageBtn_2::leaveEvent(QEvent* event)
{
    applyRestingLook();
    QWidget::leaveEvent(event);
}

void HomePageBtn_2::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) {
        // The text came from a caller, so its translation context is looked up from the text
        // itself and not taken from this class.
        const QByteArray context = TesselTranslatorManage::instance()->contextOf(m_sourceText);
        // m_sourceText stays as it was given, so going from German to French translates the source
        // text again and not the German one.
        m_ui->lblText->setText(
            QCoreApplication::translate(context.constData(), m_sourceText.toUtf8().constData()));
        return;
    }
    QPushButton::changeEvent(event);
}
