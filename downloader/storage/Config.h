#pragma once

#include <QObject>
#include <QString>

#include <functional>

class Database;

// The downloader's typed settings. Each setting is one row of the database's config table; a
// missing row and an empty value both give the setting's default. Nothing is cached, so a value
// written by any path is seen by the next read. Passwords and the session token are kept sealed
// for this user and never logged. Calls are safe from any thread; signals are emitted on the
// calling thread after the row is written.
class Config final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY(Config)

public:
    // What settings changes and the exit sequence ask of parts that are not storage: the program
    // binds them at start-up; without a binding a step does nothing.
    struct Hooks
    {
        // The search page's default quality and subtitle language.
        std::function<void(int)> downloadDefaultQuality;
        std::function<void(const QString&)> downloadSubtitles;
        // Analytics events of the first-run bookkeeping.
        std::function<void(const QString&)> sendEvent;
        // The exit sequence: the advertisement data, the browser tabs, the engine's tasks.
        std::function<void()> releaseAd;
        std::function<void()> closeAllTabViews;
        std::function<void()> terminateEngine;
    };

    static Config* instance();
    // Settings of the given database; instance() uses Database::instance().
    explicit Config(Database* database, QObject* parent = nullptr);

    void setHooks(const Hooks& hooks);
    // Whether the generic by-name slots may read the key: every key but the sealed ones.
    static bool isReadableByName(const QString& key);
    static bool isProtectedKey(const QString& key);

    void initFirstTimeInstall();
    bool canShowDownloadTip();
    void setUpgradeSuccessDialog(bool show, int buildNumber);
    // The disk-full tip is never skipped for good: a full disk must always be told.
    bool skipDiskFullTip() const;
    bool hasShowAdult();
    void quitApplication();

    qint64 getFirstTimeInstall();
    bool isFirstSetup();
    void setFirstSetupDone();
    int getShowSitesDownloadTip();
    void setShowSitesDownloadTip(bool show);
    int getFirstTimeShowHowToDownloadTooltip();
    void setFirstTimeShowHowToDownloadTooltip(int count);
    int getFirstTimeShowHomeHowToDownloadTooltip();
    void setFirstTimeShowHomeHowToDownloadTooltip(int count);
    bool getFirstTimeShowSearchHowToDownloadTooltip();
    void setFirstTimeShowSearchHowToDownloadTooltip(bool show);
    int getFirstTimeShowBatchDownloadTooltip();
    void setFirstTimeShowBatchDownloadTooltip(int count);
    int getFirstTimeShowParseDownloadTooltip();
    void setFirstTimeShowParseDownloadTooltip(int count);
    int getStopDownloadM3u8DontRemindMeAgain();
    void setStopDownloadM3u8DontRemindMeAgain(int value);
    bool getYtTip();
    void setYtTip(bool shown);
    bool getPathTip();
    void setPathTip(bool shown);
    qint64 getLargeDownloadTipTime();
    void setLargeDownloadTipTime(qint64 seconds);
    void setDiskFullNeverShow(bool neverShow);

    QString getHomeSitesData();
    void setHomeSitesData(const QString& json);
    QString getAdData();
    void setAdData(const QString& json);

    QString getSettingsDownloadFormat();
    void setSettingsDownloadFormat(const QString& format);
    int getSettingsDownloadQuality();
    void setSettingsDownloadQuality(int quality);
    bool getSettingsIsHideDownloadSubtitles();
    void setSettingsIsHideDownloadSubtitles(bool hide);
    QString getSettingsSubtitleLanguage();
    void setSettingsSubtitleLanguage(const QString& code);
    QString getSettingsAudiotrackLanguage();
    QString getSettingsAudiotrackLanguageName();
    void setSettingsAudiotrackLanguage(const QString& code);
    QString getSettingsSubtitleFormat();
    void setSettingsSubtitleFormat(const QString& format);
    // From 1 to 6; anything else stored reads as 1.
    int getSettingsMaxDownloadTasks();
    // Stores the count brought into 1 to 6 and announces what was stored.
    void setSettingsMaxDownloadTasks(int count);
    bool getSkipDownloadedNew();
    void setSkipDownloadedNew(bool skip);
    bool getFilterDuplicateFile();
    void setFilterDuplicateFile(bool filter);
    bool getResumeDownload();
    void setResumeDownload(bool resume);
    bool getSaveLyricsLocal();
    void setSaveLyricsLocal(bool save);
    bool getSaveLyricsTag();
    void setSaveLyricsTag(bool save);
    QString getNewFilePath();
    void setNewFilePath(const QString& path);

    bool getSearchIsDownloadSubtitles();
    void setSearchIsDownloadSubtitles(bool download);
    QString getSearchSubtitleLanguage();
    void setSearchSubtitleLanguage(const QString& code);
    QString getSearchAudioTrackLanguage();
    void setSearchAudioTrackLanguage(const QString& code);

    QString getPasteurlFormat();
    void setPasteurlFormat(const QString& format);
    QString getPasteurlQuality();
    void setPasteurlQuality(const QString& quality);
    QString getPasteurlLang();
    void setPasteurlLang(const QString& code);
    bool getPasteurlNoautoclipboard();
    void setPasteurlNoautoclipboard(bool noAuto);
    QString getSettingsPasteAudiotrackLanguage();
    QString getSettingsPasteAudiotrackLanguageName();
    void setSettingsPasteAudiotrackLanguage(const QString& code);

    bool getShowAdult();
    void setShowAdult(bool show);
    bool getSettingsShowNotificationWhenDownloaded();
    void setSettingsShowNotificationWhenDownloaded(bool show);
    bool getSettingsUseSystemTrayWhenClose();
    void setSettingsUseSystemTrayWhenClose(bool use);
    bool getAutoSysStartup();
    void setAutoSysStartup(bool start);

    QString getGaClientId();
    void setGaClientId(const QString& id);
    QString getCountry();
    void setCountry(const QString& country);
    QString getCity();
    void setCity(const QString& city);
    QString getLastOpentime();
    void setLastOpentime(const QString& time);

    QString getMemberName();
    void setMemberName(const QString& name);
    QString getUserInfo();
    void setUserInfo(const QString& json);
    bool getMemberRememberLogin();
    void setMemberRememberLogin(bool remember);
    QString getMemberRememberLoginAccount();
    void setMemberRememberLoginAccount(const QString& email);
    QString getMemberRememberLoginPwd();
    void setMemberRememberLoginPwd(const QString& password);
    QString getAccountEmail();
    void setAccountEmail(const QString& email);
    QString getAccountToken();
    void setAccountToken(const QString& token);
    QString getRegisterEmail();
    void setRegisterEmail(const QString& email);
    QString getRegisterPwdNotice();
    void setRegisterPwdNotice(const QString& notice);

public slots:
    void readConfigKey(const QString& key);
    // Writes the row; only the key is logged.
    void setConfigKeyValue(const QString& key, const QString& value);
    // The stored text; empty for a sealed key.
    QString getConfigValue(const QString& key);

signals:
    void configValueChanged(const QString& key, const QString& value);
    void sHideHomeAdultChange();
    void sSettingMaxDownloadTasksChange(int nCount);
    void sSettingDownloadFormatChanged();
    void sSettingDownloadQualityChanged();
    void sSkipDownloadChange();
    // Asks views to lay out their ad banners again.
    void sShowAdWidget();

private:
    QString value(const QString& key);
    void setValue(const QString& key, const QString& value);
    QString protectedValue(const QString& key);
    void setProtectedValue(const QString& key, const QString& value);
    // "1"/"0" flags read three ways, and the other stored forms.
    bool isOne(const QString& key);
    bool isNotZero(const QString& key);
    int integer(const QString& key);
    qint64 integer64(const QString& key);
    void setFlag(const QString& key, bool on);
    bool isYes(const QString& key);
    void setYes(const QString& key, bool on);
    bool isEmptyValue(const QString& key);
    void setEmptyMeansTrue(const QString& key, bool on, const QString& falseText);

    Database* const m_database;
    Hooks m_hooks;
};
