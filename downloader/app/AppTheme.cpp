/*
 * Looks up theme values by name in themeJson(). Each getter passes its key as a literal, which
 * must match the theme document letter for letter. Nothing is cached here, so a getter called
 * before loadSkinAndSiteConfig() has filled the store gives an empty text or zeros, and the same
 * call gives the real value afterwards.
 */
#include "downloader/app/AppTheme.h"

#include "downloader/app/EditionResources.h"

AppTheme* AppTheme::instance()
{
    // The object holds no data of its own, and is not deleted, so callers may keep the pointer.
    static AppTheme* const theme = new AppTheme;
    return theme;
}

QString AppTheme::colour(const char* key)
{
    return jsonText(themeJson(), QLatin1String(key));
}

// Builds the four keys by adding a channel letter to the prefix: "appTheme" reads appThemeR,
// appThemeG, appThemeB and appThemeA. A missing or fractional channel becomes 0 through jsonInt(),
// so a theme without the A key gives alpha 0, which Qt draws as fully transparent. The numbers are
// passed on as stored, without a check against 0 to 255.
void AppTheme::rgba(const char* prefix, int& r, int& g, int& b, int& a)
{
    const QString base = QLatin1String(prefix);
    r = jsonInt(themeJson(), base + QLatin1Char('R'));
    g = jsonInt(themeJson(), base + QLatin1Char('G'));
    b = jsonInt(themeJson(), base + QLatin1Char('B'));
    a = jsonInt(themeJson(), base + QLatin1Char('A'));
}

QString AppTheme::appTheme() const { return colour("appTheme"); }
void AppTheme::appThemeRgba(int& r, int& g, int& b, int& a) const { rgba("appTheme", r, g, b, a); }
QString AppTheme::appButton() const { return colour("appButton"); }
QString AppTheme::appButtonHover() const { return colour("appButtonHover"); }
QString AppTheme::appGradientButtonBegin() const { return colour("appGradientButtonBegin"); }
QString AppTheme::appGradientButtonEnd() const { return colour("appGradientButtonEnd"); }
QString AppTheme::appGradientButtonHoverBegin() const { return colour("appGradientButtonHoverBegin"); }
QString AppTheme::appGradientButtonHoverEnd() const { return colour("appGradientButtonHoverEnd"); }
QString AppTheme::appButtonShadow() const { return colour("appButtonShadow"); }
void AppTheme::appButtonShadowRgba(int& r, int& g, int& b, int& a) const { rgba("appButtonShadow", r, g, b, a); }
QString AppTheme::appButtonText() const { return colour("appButtonText"); }
QString AppTheme::appButtonLight() const { return colour("appButtonLight"); }
QString AppTheme::sliderHandle() const { return colour("sliderHandle"); }
QString AppTheme::appMenuActive() const { return colour("appMenuActive"); }
QString AppTheme::appSubmenuActive() const { return colour("appSubmenuActive"); }
QString AppTheme::menuHelpTranslate() const { return colour("menuHelpTranslate"); }
QString AppTheme::menuHelpTranslateHover() const { return colour("menuHelpTranslateHover"); }
QString AppTheme::navGradientBegin() const { return colour("navGradientBegin"); }
QString AppTheme::navGradientEnd() const { return colour("navGradientEnd"); }
QString AppTheme::navSearchEditBack() const { return colour("navSearchEditBack"); }
QString AppTheme::navSearchEditText() const { return colour("navSearchEditText"); }
QString AppTheme::navPasteButton() const { return colour("navPasteButton"); }
QString AppTheme::navPasteButtonHover() const { return colour("navPasteButtonHover"); }
QString AppTheme::navPasteButtonText() const { return colour("navPasteButtonText"); }
QString AppTheme::badge() const { return colour("badge"); }
QString AppTheme::howToDownloadBack() const { return colour("howToDownloadBack"); }
