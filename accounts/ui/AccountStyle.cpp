/*
 * Builds style sheet texts from the configured colours, sets the password eye's images and turns
 * colour texts into hex. The colours are read at each call, so a sheet already applied keeps its
 * old ones until it is built and set again.
 */
#include "accounts/ui/AccountStyle.h"

#include "accounts/core/AccountServiceConfig.h"
#include "common/widgets/StdIconHoverButton.h"

#include <QColor>
#include <QRegularExpression>

namespace AccountStyle {

QString focusBorder()
{
    return QStringLiteral("QLineEdit:focus { border: 1px solid %1; }")
        .arg(AccountServiceConfig::instance().normal_color);
}

QString primaryButton(const QString& objectName)
{
    const AccountServiceConfig& style = AccountServiceConfig::instance();
    // The three-argument arg() replaces in one pass, so a percent marker inside a value is not
    // expanded, and both %1 places get the name.
    return QStringLiteral("QPushButton#%1 { border: 0; background: %2; border-radius: 4px; font-size: 16px; "
                          "color: white; }QPushButton#%1:hover { background: %3; }")
        .arg(objectName, style.normal_color, style.hover_color);
}

QString closeButton()
{
    return QStringLiteral("border:0px;border-image:url(%1)").arg(QStringLiteral(":/image/nav_close.png"));
}

void setPasswordEyeImages(StdIconHoverButton* eye)
{
    eye->setNormalPixmap(QPixmap(QStringLiteral(":/image/pwd_normal@2x.png")));
    eye->setHoverPixmap(QPixmap(QStringLiteral(":/image/pwd_normal_active@2x.png")));
    eye->setCheckedPixmap(QPixmap(QStringLiteral(":/image/pwd_open@2x.png")));
    eye->setCheckedHoverPixmap(QPixmap(QStringLiteral(":/image/pwd_open_active@2x.png")));
}

// Text that neither QColor nor the pattern understands, or with a part out of range, comes back
// unchanged.
QString portableColor(const QString& color)
{
    static const QRegularExpression functional(QStringLiteral(
        "^\\s*rgba?\\(\\s*(\\d+)\\s*,\\s*(\\d+)\\s*,\\s*(\\d+)\\s*(?:,\\s*(\\d*\\.?\\d+)\\s*)?\\)\\s*$"));
    QColor parsed(color.trimmed());
    const QRegularExpressionMatch match = functional.match(color);
    if (match.hasMatch()) {
        const int r = match.captured(1).toInt();
        const int g = match.captured(2).toInt();
        const int b = match.captured(3).toInt();
        const double a = match.captured(4).isEmpty() ? 1.0 : match.captured(4).toDouble();
        if (r > 255 || g > 255 || b > 255 || a > 1.0)
            return color;
        // The alpha fraction is scaled to 0..255: 0.5 gives 127.5, rounded to 128.
        parsed = QColor(r, g, b, qRound(a * 255));
    }
    if (!parsed.isValid())
        return color;
    // Qt's eight-digit form puts alpha first: "rgba(255, 0, 0, 0.5)" becomes "#80ff0000", while an
    // opaque red is "#ff0000".
    return parsed.name(parsed.alpha() == 255 ? QColor::HexRgb : QColor::HexArgb);
}

} // namespace AccountStyle
