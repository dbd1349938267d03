#pragma once

#include <QJsonObject>
#include <QString>

#include <functional>

// Where the edition's web services and pages are: the URL document of the resource file, replaced
// by the remote client configuration: the one kept from the last answer at start, the fresh one
// as soon as the service answers. The backend base, the site-browser page server, the
// configuration endpoint and its cipher key are deployment settings. Getters only read and may run
// on any thread.
class AppUrl final
{
public:
    static constexpr int FetchTimeoutMs = 3000;
    // Nothing waits for the request made at start, so a slow service may take this long.
    static constexpr int BackgroundFetchTimeoutMs = 30000;

    static AppUrl* instance();

    // Where the stored interface language comes from; start-up binds the language file. Without
    // one the language is English.
    static void setLanguageSource(std::function<QString()> source);

    QString pageServer() const;
    QString about() const;
    QString productPage() const;
    QString downloadPage() const;
    QString downloadFileUrl() const;
    QString upgradeJson() const;
    QString jsServerDirectory() const;
    QString sitesDefaultUrl() const;
    QString argProductName() const;
    QString argPlatformNameWin() const;
    QString shareFacebook() const;
    QString shareTwitter() const;
    QString shareYoutube() const;
    QString supportEmail() const;
    QString contactUs() const;
    QString productTabUrl() const;
    QString oemApiServer() const;
    QString oemJsServer() const;

    int argSite() const;
    int argProduct() const;
    int argPlatformWin() const;

    bool useOemSitePage() const;
    bool useSysBrowseOemSitePage() const;
    bool showProductTab() const;

    // Backend endpoints: the backend base (the OEM server for OEM editions) and the stored path.
    QString getAdvertisement() const;
    QString getOnlineSearch() const;
    QString downloadRecord() const;
    QString addFeedback() const;
    QString homeSitesData() const;
    QString registerUser() const;
    QString resetPassword() const;
    QString login() const;
    QString getUserInfo() const;
    QString forgetPasswordEmail() const;
    QString setPassword() const;
    QString changeEmail() const;
    QString checkEmail() const;

    // The page for the interface language ("<key>_<code>"), else the plain key.
    QString oemHelpCenterPage() const;
    QString oemProductPage() const;
    QString oemProductsRecommendPage() const;

    QJsonObject homePageAd() const;
    QJsonObject downloadedAd() const;
    QJsonObject fixDialogProgress() const;
    QJsonObject fixDialogCompleted() const;

    QString sitesPageServer() const;
    // The stored interface language, "en" when none is stored.
    QString uiLanguage() const;
    // "" for English and simplified Chinese, else "/<code>" in lower case.
    QString languagePathSegment() const;

    // The configuration service's address for this program.
    QString clientConfigUrl() const;
    // Asks the configuration service (POST, at most FetchTimeoutMs) and applies its reply. True
    // when a reply arrived and, if it carried a configuration, that configuration was applied.
    bool fetchClientConfig();
    // The same request without waiting: the answer is applied when it comes and, when it carried
    // a configuration, kept in `storeFile` for the next start. Returns at once.
    void requestClientConfig(const QString& storeFile);
    // Applies the answer kept by the last start's request, if any; false when there is none or it
    // does not decipher.
    bool applyStoredClientConfig(const QString& storeFile);
    // Applies a reply body: a "data" text that deciphers to a JSON object replaces the URL
    // document. False, with the document kept, when "data" does not decipher to one; true when
    // there is no "data" (nothing to apply) or it was applied.
    bool decodeServerData(const QString& body);

private:
    AppUrl() = default;
    QString backend(const char* key) const;
    QString byLanguage(const char* key) const;
};
