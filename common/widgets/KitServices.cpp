/*
 * Keeps the kit's shared settings in one State object and offers small text and colour helpers.
 * The deliverable fills the state through the setters, and the widgets read it through the
 * matching getters. Integer settings go to the installed reader and writer, or to a table in
 * memory while there are none. A getter called before its setter returns an empty text, zero or
 * null.
 */
#include "common/widgets/KitServices.h"

#include <QFontMetrics>
#include <QHash>
#include <QPointer>
#include <QRegularExpression>
#include <QWidget>
#include <cmath>

namespace {

struct State
{
    QHash<QString, QString> themeColors;
    QString accountsNormal;
    QString accountsHover;
    QHash<QString, int> memorySettings;
    KitServices::IntSettingReader settingReader;
    KitServices::IntSettingWriter settingWriter;
    // Does not own the window; QPointer turns null by itself when the window is destroyed.
    QPointer<QWidget> mainWindow;
};

State& state()
{
    // Built on the first call, so it is ready even for code that runs during static
    // initialisation.
    static State s;
    return s;
}

} // namespace

namespace KitServices {

QString themeColor(const QString& key)
{
    return state().themeColors.value(key);
}

void setThemeColors(const QHash<QString, QString>& colors)
{
    // Replaces the whole table: a key absent from the new one reads as empty afterwards.
    state().themeColors = colors;
}

QString appTheme()
{
    return themeColor(QStringLiteral("appTheme"));
}

QString appButton()
{
    return themeColor(QStringLiteral("appButton"));
}

QString appButtonText()
{
    return themeColor(QStringLiteral("appButtonText"));
}

QString badge()
{
    return themeColor(QStringLiteral("badge"));
}

int textWidth(const QString& text, const QFont& font)
{
    return QFontMetrics(font).horizontalAdvance(text);
}

QString elideMiddle(const QString& text, const QFont& font, int width)
{
    return QFontMetrics(font).elidedText(text, Qt::ElideMiddle, width);
}

QColor colorFromRgba(const QString& text)
{
    // The colour parts take digits only, so a sign or a percentage does not match. Alpha may be
    // written 1, 0.5 or .5.
    static const QRegularExpression pattern(QStringLiteral(
        "^\\s*rgba\\(\\s*(\\d+)\\s*,\\s*(\\d+)\\s*,\\s*(\\d+)\\s*,\\s*(\\d*\\.?\\d+)\\s*\\)\\s*$"));
    const QRegularExpressionMatch match = pattern.match(text);
    if (!match.hasMatch())
        return {};
    const int r = match.captured(1).toInt();
    const int g = match.captured(2).toInt();
    const int b = match.captured(3).toInt();
    const double a = match.captured(4).toDouble();
    if (r > 255 || g > 255 || b > 255 || a > 1.0)
        return {};
    // Alpha is cut, not rounded: 0.5 * 255 = 127.5 becomes 127.
    return QColor(r, g, b, static_cast<int>(std::trunc(a * 255)));
}

QString accountsNormalColor()
{
    return state().accountsNormal;
}

QString accountsHoverColor()
{
    return state().accountsHover;
}

void setAccountsStyleColors(const QString& normalColor, const QString& hoverColor)
{
    state().accountsNormal = normalColor;
    state().accountsHover = hoverColor;
}

int intSetting(const QString& key)
{
    if (state().settingReader)
        return state().settingReader(key);
    return state().memorySettings.value(key, 0);
}

void setIntSetting(const QString& key, int value)
{
    if (state().settingWriter) {
        state().settingWriter(key, value);
        return;
    }
    state().memorySettings.insert(key, value);
}

void installIntSettingStore(IntSettingReader reader, IntSettingWriter writer)
{
    // Values already held in memory are not copied to the new store. Reader and writer are checked
    // separately, so install both or neither: with a reader alone, writes go to memory and reads
    // do not see them.
    state().settingReader = std::move(reader);
    state().settingWriter = std::move(writer);
}

QWidget* mainWindow()
{
    return state().mainWindow.data();
}

void setMainWindow(QWidget* window)
{
    state().mainWindow = window;
}

} // namespace KitServices
