/*
 * Draws a navigation entry from child labels laid over a checkable push button. Toggling, entering
 * and leaving all end in showLook(), which sets icon and title colour together, so the two cannot
 * drift apart. The converter's build also keeps the untranslated title, because a language change
 * has to translate it again from the source text. The lookup that finds its translation context is
 * shared by all buttons. Child rectangles are computed when a setter runs, not on resize, so the
 * button should have its final size before setTitle() and setIcons() are called.
 */
#include "common/widgets/MenuButton.h"

#include "common/core/Teardown.h"
#include "common/widgets/KitFlavour.h"
#include "common/widgets/KitServices.h"
#include "ui_MenuButton.h"

#include <QCoreApplication>
#include <QLabel>

namespace {

MenuButton::ContextLookup& contextLookup()
{
    // Created on first use, so it can be installed or read without depending on the initialisation
    // order of other static objects.
    static MenuButton::ContextLookup lookup;
    return lookup;
}

const QString converterCheckedTitle = QStringLiteral("#101417");
const QString downloaderCheckedTitle = QStringLiteral("#FFFFFF");
const QString downloaderUncheckedTitle = QStringLiteral("#5C5C5C");

QString downloaderStyle()
{
    return QStringLiteral(
        "QPushButton{background:transparent; text-align: left; padding-left:57px; font-size: 14px; "
        "font-weight:400; color: #FFFFFF; border-radius:0px; line-height: 22px;}"
        "QPushButton QLabel{font-size:14px; font-weight:400; color: #5C5C5C;}"
        "QPushButton[checked=\" true \"] QLabel{color: #FFFFFF;}"
        "QPushButton #number{border-radius:3px; line-height: 13px; text-align: center; font-size:11px; "
        "font-weight:600; color: #FFFFFF; background:%1;}"
        "QPushButton:checked{background: %2;}"
        "QPushButton:!checked:hover{background: %3;}")
        .arg(KitServices::badge(), QStringLiteral("rgba(185, 125, 255, 1)"),
            QStringLiteral("rgba(0, 0, 0, 0.1)"));
}

} // namespace

void MenuButton::setTranslationContextLookup(ContextLookup lookup)
{
    contextLookup() = std::move(lookup);
}

MenuButton::MenuButton(QWidget* parent)
    : QPushButton(parent)
    , m_ui(std::make_unique<Ui::MenuButton>())
{
    m_ui->setupUi(this);
    // Starting geometry only: setTitle() and setIcons() later replace the title's and the icon's
    // rectangles.
    if (!KitFlavour::isConverter) {
        resize(200, 32);
        m_ui->head->setGeometry(9, 9, 14, 14);
        m_ui->title->setGeometry(30, 0, 70, 32);
    }
    setCheckable(true);
    setAutoExclusive(true);
    m_ui->head->setAttribute(Qt::WA_TranslucentBackground);
    m_ui->title->setAttribute(Qt::WA_TranslucentBackground);
    m_ui->tail->setAttribute(Qt::WA_TranslucentBackground);
    m_ui->head->setScaledContents(true);
    m_ui->tail->setScaledContents(true);
    m_ui->tail->hide();
    m_ui->number->hide();
    // The signal also fires when code checks the button or the exclusive group unchecks it, so the
    // look follows those changes as well as clicks.
    connect(this, &QPushButton::toggled, this, &MenuButton::onToggled);
    if (!KitFlavour::isConverter)
        setStyleSheet(downloaderStyle());
}

MenuButton::~MenuButton()
{
    // The destructor body runs before the members are destroyed, so m_ui is still alive during
    // this call.
    Teardown::detach(this);
}

QLabel* MenuButton::headLabel() const
{
    return m_ui->head;
}

QLabel* MenuButton::titleLabel() const
{
    return m_ui->title;
}

QLabel* MenuButton::numberLabel() const
{
    return m_ui->number;
}

QLabel* MenuButton::tailLabel() const
{
    return m_ui->tail;
}

int MenuButton::titleOffset() const
{
    return KitFlavour::isConverter ? 40 : 36;
}

void MenuButton::setTitle(const QString& title)
{
    m_ui->title->setText(title);
    // The title takes all the width right of its offset: a 200 pixel wide button outside the
    // converter gives it 164 pixels, starting at 36.
    m_ui->title->setGeometry(titleOffset(), 0, width() - titleOffset(), height());
    if (KitFlavour::isConverter)
        m_titleSource = title;
}

void MenuButton::setIcons(const QPixmap& normal, const QPixmap& checked)
{
    m_normalIcon = normal;
    m_checkedIcon = checked;
    const int x = KitFlavour::isConverter ? 12 : 11;
    // Centres the 16 pixel icon vertically; a height of 32 puts it at y 8.
    m_ui->head->setGeometry(x, (height() - 16) / 2, 16, 16);
    m_ui->head->setPixmap(isChecked() ? m_checkedIcon : m_normalIcon);
}

void MenuButton::setBadgeGeometry(const QRect& rect)
{
    m_ui->number->setGeometry(rect);
}

// Only stores the colour. The title picks it up the next time the converter's build shows the
// unchecked look, after a toggle or when the pointer leaves.
void MenuButton::setTextColor(const QString& color)
{
    m_textColor = color;
}

void MenuButton::showLook(bool checkedIcon, const QString& titleColor)
{
    m_ui->head->setPixmap(checkedIcon ? m_checkedIcon : m_normalIcon);
    // The label's own sheet takes precedence over the QLabel rules in the button's sheet, so this
    // colour is the one that shows.
    m_ui->title->setStyleSheet(QStringLiteral("color: %1;").arg(titleColor));
    // Re-applying the same sheet re-polishes, so the :checked and :hover rules are re-evaluated.
    setStyleSheet(styleSheet());
}

void MenuButton::onToggled(bool checked)
{
    m_ui->tail->setVisible(checked);
    if (KitFlavour::isConverter)
        showLook(checked, checked ? converterCheckedTitle : m_textColor);
    else
        showLook(checked, checked ? downloaderCheckedTitle : downloaderUncheckedTitle);
}

void MenuButton::enterEvent(QEvent* event)
{
    // In the converter's build hovering borrows the whole checked look; leaveEvent() takes it back
    // unless the button really is checked.
    if (KitFlavour::isConverter)
        showLook(true, converterCheckedTitle);
    else if (!isChecked())
        showLook(false, downloaderUncheckedTitle);
    QWidget::enterEvent(event);
}

void MenuButton::leaveEvent(QEvent* event)
{
    if (!isChecked())
        showLook(false, KitFlavour::isConverter ? m_textColor : downloaderUncheckedTitle);
    QWidget::leaveEvent(event);
}

void MenuButton::changeEvent(QEvent* event)
{
    if (KitFlavour::isConverter && event->type() == QEvent::LanguageChange) {
        m_ui->retranslateUi(this);
        // retranslateUi() has just put the form's own text back, so the title must be set again
        // after it. With no lookup installed the context is an empty, non-null string.
        const QByteArray context = contextLookup() ? contextLookup()(m_titleSource) : QByteArray();
        m_ui->title->setText(
            QCoreApplication::translate(context.constData(), m_titleSource.toUtf8().constData()));
        return;
    }
    QPushButton::changeEvent(event);
}
