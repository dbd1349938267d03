/*
 * Imitates a check box with a push button whose image is a child label and whose text is moved
 * aside by style sheet padding. Height drives everything: a resize stores it, resizes the label
 * and rebuilds the size rule. Resizes, toggles and new caller rules all end in applyStyle(), which
 * composes the default, size and caller parts into one sheet.
 */
#include "common/widgets/StdCheckIconButton.h"

#include "common/widgets/KitFlavour.h"

#include <QHBoxLayout>
#include <QLabel>

namespace {

QString checkedImagePath()
{
    const QString edition = KitFlavour::isAccounts ? QString() : QStringLiteral("harlune_dl");
    return QStringLiteral(":/image/paste_url/%1/checkbox_checked.png").arg(edition);
}

const QString sizeRuleTemplate
    = QStringLiteral("StdCheckIconButton{ padding-left: %1px; text-align: left; font-size: %2px; } ");

} // namespace

StdCheckIconButton::StdCheckIconButton(QWidget* parent)
    : QPushButton(parent)
    , m_uncheckedPixmap(QStringLiteral(":/image/paste_url/checkbox.png"))
    , m_checkedPixmap(checkedImagePath())
    , m_style({ defaultRules(), sizeRuleTemplate })
{
    setAttribute(Qt::WA_TranslucentBackground);
    setCheckable(true);
    // Safe before the label exists, because applyStyle() needs only m_style and m_iconSize, which
    // starts at 30.
    setStyleSheet(QString());

    m_layout = new QHBoxLayout(this);
    m_layout->setContentsMargins(0, 0, 0, 0);
    m_iconLabel = new QLabel(this);
    m_iconLabel->setMinimumSize(m_iconSize, m_iconSize);
    m_iconLabel->setMaximumSize(m_iconSize, m_iconSize);
    m_iconLabel->setScaledContents(true);
    m_iconLabel->setPixmap(m_uncheckedPixmap);
    m_layout->addWidget(m_iconLabel, 0);
    // Without it the layout would centre the fixed-size image; it belongs at the left edge.
    m_layout->addStretch();

    connect(this, &QPushButton::toggled, this, &StdCheckIconButton::onToggled);
}

QString StdCheckIconButton::defaultRules()
{
    return QStringLiteral("StdCheckIconButton{border: 0; color: #707070; background-color: #fff;} "
                          "StdCheckIconButton[checked=\"true\"]{padding-bottom: 0;} "
                          "StdCheckIconButton:hover{color: #818181;} ");
}

QString StdCheckIconButton::sizeRule(int iconSize)
{
    // Integer arithmetic: a size of 30 gives 26px of padding, which is narrower than the image,
    // and an 18px font.
    return sizeRuleTemplate.arg(iconSize * 2 / 3 + 6).arg(iconSize * 3 / 5);
}

// Hides the non-virtual QWidget function, so a call through a QWidget pointer bypasses the
// composing and replaces the whole sheet.
void StdCheckIconButton::setStyleSheet(const QString& styleSheet)
{
    m_style.setCallerText(styleSheet);
    applyStyle();
}

void StdCheckIconButton::onToggled(bool checked)
{
    m_iconLabel->setPixmap(checked ? m_checkedPixmap : m_uncheckedPixmap);
    applyStyle();
}

void StdCheckIconButton::resizeEvent(QResizeEvent*)
{
    // Stored first, since both the label's limits and the size rule are derived from it.
    m_iconSize = height();
    m_iconLabel->setMinimumSize(m_iconSize, m_iconSize);
    m_iconLabel->setMaximumSize(m_iconSize, m_iconSize);
    applyStyle();
}

void StdCheckIconButton::applyStyle()
{
    // Setting the same text again still re-polishes, which re-evaluates the [checked] rule.
    QPushButton::setStyleSheet(m_style.compose(defaultRules(), sizeRule(m_iconSize)));
}
