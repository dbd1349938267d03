#pragma once

#include <QString>

class QGraphicsDropShadowEffect;

// The edition's colours by role, from the theme document. A missing colour is an empty text, a
// missing channel 0.
class AppTheme final
{
public:
    static AppTheme* instance();

    QString appTheme() const;
    void appThemeRgba(int& r, int& g, int& b, int& a) const;
    QString appButton() const;
    QString appButtonHover() const;
    QString appGradientButtonBegin() const;
    QString appGradientButtonEnd() const;
    QString appGradientButtonHoverBegin() const;
    QString appGradientButtonHoverEnd() const;
    QString appButtonShadow() const;
    void appButtonShadowRgba(int& r, int& g, int& b, int& a) const;
    // A new drop shadow in the button-shadow colour, owned by the caller (defined with the widget
    // code, harlune_downloader_app_ui).
    QGraphicsDropShadowEffect* appButtonShadowEffect() const;
    QString appButtonText() const;
    QString appButtonLight() const;
    QString sliderHandle() const;
    QString appMenuActive() const;
    QString appSubmenuActive() const;
    QString menuHelpTranslate() const;
    QString menuHelpTranslateHover() const;
    QString navGradientBegin() const;
    QString navGradientEnd() const;
    QString navSearchEditBack() const;
    QString navSearchEditText() const;
    QString navPasteButton() const;
    QString navPasteButtonHover() const;
    QString navPasteButtonText() const;
    QString badge() const;
    QString howToDownloadBack() const;

private:
    AppTheme() = default;
    static QString colour(const char* key);
    static void rgba(const char* prefix, int& r, int& g, int& b, int& a);
};
