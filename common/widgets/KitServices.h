#pragma once

#include <QColor>
#include <QFont>
#include <QHash>
#include <QString>
#include <functional>

class QWidget;

// What the kit needs of the deliverable that compiles it: the downloader's theme colours, text
// measuring helpers, its tip counters and main window, and the accounts library's style colours.
// These are minimal stand-ins; each deliverable installs its real services through the setters.
namespace KitServices {

// Theme colours of the edition (texts usable in style sheets); empty when the key is unknown.
QString themeColor(const QString& key);
void setThemeColors(const QHash<QString, QString>& colors);
QString appTheme();
QString appButton();
QString appButtonText();
QString badge();

// Horizontal advance of text in font, in pixels.
int textWidth(const QString& text, const QFont& font);
// Text shortened in the middle with an ellipsis to fit width; a text that fits comes back whole.
QString elideMiddle(const QString& text, const QFont& font, int width);
// "rgba(r, g, b, a)" with a from 0 to 1; anything else gives an invalid colour.
QColor colorFromRgba(const QString& text);

// The accounts library's style colours ("normal_color", "hover_color"); empty until set.
QString accountsNormalColor();
QString accountsHoverColor();
void setAccountsStyleColors(const QString& normalColor, const QString& hoverColor);

// Integer settings of the downloader, read by key (0 when missing). Until the downloader installs
// its settings store the values live in memory.
int intSetting(const QString& key);
void setIntSetting(const QString& key, int value);
using IntSettingReader = std::function<int(const QString&)>;
using IntSettingWriter = std::function<void(const QString&, int)>;
void installIntSettingStore(IntSettingReader reader, IntSettingWriter writer);

// The deliverable's main window, the parent of tips; null until set, and null again once it is gone.
QWidget* mainWindow();
void setMainWindow(QWidget* window);

} // namespace KitServices
