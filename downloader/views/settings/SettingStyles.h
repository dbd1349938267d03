#pragma once

#include <QString>

// Looks the settings pages share.
namespace SettingStyles {

// Check boxes with the edition's indicator images.
QString checkBox();
// "QLabel#<name>{...}" for a page's titles and labels.
QString title(const QString& objectName, int pixelSize, const QString& colour);

} // namespace SettingStyles
