/*
 * Builds style sheet strings by filling markers in fixed templates; nothing is stored or applied
 * here.
 */
#include "downloader/views/settings/SettingStyles.h"

namespace SettingStyles {

QString checkBox()
{
    return QStringLiteral("QCheckBox { font-size: 14px; color: #101417; font-weight: 400; line-height: 16px;"
                          "color:rgba(16, 20, 23, 1);}QCheckBox::indicator{ width:16px; height:16px; } "
                          "QCheckBox::indicator:unchecked{ image: url(:/image/setting/checkbox.png); } "
                          "QCheckBox::indicator:checked{ image: url(:/image/setting/%1/checkbox_checked.png); } ")
        .arg(QStringLiteral("harlune_dl"));
}

QString title(const QString& objectName, int pixelSize, const QString& colour)
{
    // Each arg() fills the lowest marker left, so the order of calls matters: "name", 16 and
    // "#101417" give QLabel#name{font-size: 16px; ... color: #101417; }.
    return QStringLiteral("QLabel#%1{font-size: %2px; font-weight:460; line-height: 16px; color: %3; }")
        .arg(objectName)
        .arg(pixelSize)
        .arg(colour);
}

} // namespace SettingStyles
