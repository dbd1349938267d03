/*
 * Turns the text rows of the config table into typed settings and back. The accessors rest on
 * value() and setValue(), which hand a row straight to the Database, apart from a few rows that
 * have their own Database calls. A row carries no type, so a getter and its setter must agree on
 * how a flag, a number or "not set" is spelled, and the small helpers near the top fix those
 * spellings. Three account keys pass through the SecretStore on the way in and out. Where a setter
 * also calls a hook or emits a signal, it does so after the write, so a listener that reads back
 * gets the new value.
 */
#include "downloader/storage/Config.h"

#include "common/core/ConfigTable.h"
#include "downloader/app/AppInfo.h"
#include "downloader/storage/ConfigKeys.h"
#include "downloader/storage/Database.h"
#include "downloader/storage/LanguageTables.h"
#include "platform/system/SecretStore.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDebug>
#include <QStandardPaths>

namespace {

// Marks a value sealed with the per-user secret store.
const QString kSealedMarker = QStringLiteral("sealed:v1:");

// Doubles as the fallback of getSettingsMaxDownloadTasks for a missing or out-of-range row.
constexpr int kMinTasks = 1;
constexpr int kMaxTasks = 6;

} // namespace

Config* Config::instance()
{
    // Built on the first call, which the language makes safe against a race between threads, and
    // never deleted, so the pointer stays valid while other static objects are destroyed.
    static Config* const s_instance = new Config(Database::instance());
    return s_instance;
}

// Keeps the pointer without owning it or checking it: the database must be non-null and outlive
// this object. No row is read here.
Config::Config(Database* database, QObject* parent)
    : QObject(parent)
    , m_database(database)
{
}

// Replaces the whole set, so a hook left empty in the argument is dropped even if it was bound
// before.
void Config::setHooks(const Hooks& hooks)
{
    m_hooks = hooks;
}

// Decides how the by-name slots treat a key. A key whose typed accessors use protectedValue and
// setProtectedValue must be listed here too, or getConfigValue would hand out its sealed text and
// setConfigKeyValue would write it in clear.
bool Config::isProtectedKey(const QString& key)
{
    return key == ConfigKeys::UserInfo || key == ConfigKeys::MemberRememberLoginPwd || key == ConfigKeys::AccountToken;
}

bool Config::isReadableByName(const QString& key)
{
    return !isProtectedKey(key);
}

QString Config::value(const QString& key)
{
    return m_database->getConfig(key);
}

void Config::setValue(const QString& key, const QString& value)
{
    m_database->setConfig(key, value);
}

QString Config::protectedValue(const QString& key)
{
    const QString stored = value(key);
    // A row without the marker is returned as it stands, so a value stored as plain text can still
    // be read; it becomes sealed the next time it is set.
    if (!stored.startsWith(kSealedMarker))
        return stored;
    // Drops the ten characters of "sealed:v1:" so that only the sealed part reaches the store.
    return SecretStore().unprotectText(stored.mid(kSealedMarker.size()));
}

void Config::setProtectedValue(const QString& key, const QString& text)
{
    // An empty text is stored as an empty row without sealing, which is how a secret is cleared;
    // protectedValue then returns it through its no-marker branch.
    if (text.isEmpty()) {
        setValue(key, QString());
        return;
    }
    // An empty result counts as failure. The row is then blanked, so the previous secret does not
    // stay behind as if it were the new one.
    const QString sealed = SecretStore().protectText(text);
    // Without a usable key nothing is stored rather than the secret in clear.
    setValue(key, sealed.isEmpty() ? QString() : kSealedMarker + sealed);
}

bool Config::isOne(const QString& key)
{
    return ConfigTable::isOn(value(key));
}

// For flags that are on by default: just the exact text "0" is off, so an empty value reads as
// true.
bool Config::isNotZero(const QString& key)
{
    return value(key) != QLatin1String("0");
}

int Config::integer(const QString& key)
{
    // toInt gives 0 for empty, non-numeric or overflowing text, so callers cannot tell a stored 0
    // from a row that was never written.
    return value(key).toInt();
}

// Needed for times in seconds: a value above 2147483647 does not fit a 32-bit int, and integer()
// would turn it into 0.
qint64 Config::integer64(const QString& key)
{
    return value(key).toLongLong();
}

// Writes the form that isOne, isNotZero and the comparison in getSearchIsDownloadSubtitles read.
// These differ in what they make of an empty row, so the reader, not this setter, fixes the
// default.
void Config::setFlag(const QString& key, bool on)
{
    setValue(key, ConfigTable::switchText(on));
}

bool Config::isYes(const QString& key)
{
    return value(key) == QLatin1String("yes");
}

// Off is stored as empty text rather than "no", so switching off puts the setting back to its
// unset state.
void Config::setYes(const QString& key, bool on)
{
    setValue(key, on ? QStringLiteral("yes") : QString());
}

bool Config::isEmptyValue(const QString& key)
{
    return value(key).isEmpty();
}

// Stores true as empty text, which makes true the default of an unwritten row. The false text may
// be anything but empty: isEmptyValue looks at emptiness alone, so "no" and "noSkip" work alike.
void Config::setEmptyMeansTrue(const QString& key, bool on, const QString& falseText)
{
    setValue(key, on ? QString() : falseText);
}

// Generic slots.

void Config::readConfigKey(const QString& key)
{
    // The answer comes through the signal, not a return value. A sealed key still gets an answer,
    // with empty text.
    emit configValueChanged(key, getConfigValue(key));
}

void Config::setConfigKeyValue(const QString& key, const QString& value)
{
    // The key picks the path, so a caller that writes by name need not know which settings are
    // sealed.
    if (isProtectedKey(key))
        setProtectedValue(key, value);
    else
        setValue(key, value);
    qDebug() << "key:" << key;
}

QString Config::getConfigValue(const QString& key)
{
    // Empty text is also what an unset row gives, so the caller cannot tell a refusal from a
    // missing value.
    if (!isReadableByName(key))
        return QString();
    return value(key);
}

// Procedures.

void Config::initFirstTimeInstall()
{
    // Zero means that no install time is stored. The time is written before the event is sent, so
    // "new_user" goes out on the first run alone, while "total_user" goes out on each call.
    if (getFirstTimeInstall() == 0) {
        setValue(ConfigKeys::FirstTimeInstall, QString::number(QDateTime::currentSecsSinceEpoch()));
        if (m_hooks.sendEvent)
            m_hooks.sendEvent(QStringLiteral("new_user"));
    }
    if (m_hooks.sendEvent)
        m_hooks.sendEvent(QStringLiteral("total_user"));
}

// Asking counts as showing, so call it just when the tip is about to appear. Stored counts 0, 1
// and 2 return true and become 1, 2 and 3; at 3 the answer is false, which makes three showings.
bool Config::canShowDownloadTip()
{
    const int shown = m_database->getDownloadTipShowNum();
    if (shown > 2)
        return false;
    m_database->setDownloadTipShowNum(shown + 1);
    return true;
}

void Config::setUpgradeSuccessDialog(bool show, int buildNumber)
{
    // Both rows are written whatever the flag, so turning the dialog off also replaces the stored
    // build number.
    setFlag(ConfigKeys::VersionUpgradeSuccessDialog, show);
    setValue(ConfigKeys::VersionBeforeUpgrade, QString::number(buildNumber));
}

bool Config::skipDiskFullTip() const
{
    return true;
}

// Tells whether a choice was ever stored. getShowAdult cannot answer that, since it returns true
// both for an empty row and for "1".
bool Config::hasShowAdult()
{
    return m_database->hasConfig(ConfigKeys::ShowAdult);
}

void Config::quitApplication()
{
    if (m_hooks.releaseAd)
        m_hooks.releaseAd();
    if (m_hooks.closeAllTabViews)
        m_hooks.closeAllTabViews();
    // quit() just asks the event loop to end and returns, so the engine hook below still runs
    // before the program leaves the loop.
    QCoreApplication::quit();
    if (m_hooks.terminateEngine)
        m_hooks.terminateEngine();
}

// Start-up, tips and hints.

qint64 Config::getFirstTimeInstall()
{
    return integer64(ConfigKeys::FirstTimeInstall);
}

bool Config::isFirstSetup()
{
    // Anything but the exact text "no" counts as a first setup, so the flag holds until
    // setFirstSetupDone is called.
    return value(ConfigKeys::FirstSetup) != QLatin1String("no");
}

void Config::setFirstSetupDone()
{
    setValue(ConfigKeys::FirstSetup, QStringLiteral("no"));
}

int Config::getShowSitesDownloadTip()
{
    // Goes through the Database's own accessor instead of a key, and the setter below does the
    // same; keep the two on the same route.
    return m_database->getShowSitesDownloadTip();
}

void Config::setShowSitesDownloadTip(bool show)
{
    m_database->setShowSitesDownloadTip(show ? 1 : 0);
}

int Config::getFirstTimeShowHowToDownloadTooltip()
{
    return integer(ConfigKeys::FirstTimeShowHowToDownloadTooltip);
}

// Stores the count as given: raising it and comparing it with a limit are left to the caller, as
// with the other tooltip counts below.
void Config::setFirstTimeShowHowToDownloadTooltip(int count)
{
    setValue(ConfigKeys::FirstTimeShowHowToDownloadTooltip, QString::number(count));
}

int Config::getFirstTimeShowHomeHowToDownloadTooltip()
{
    return integer(ConfigKeys::FirstTimeShowHomeHowToDownloadTooltip);
}

void Config::setFirstTimeShowHomeHowToDownloadTooltip(int count)
{
    setValue(ConfigKeys::FirstTimeShowHomeHowToDownloadTooltip, QString::number(count));
}

// A switch, unlike the counts around it: the tooltip stays on until "0" is stored.
bool Config::getFirstTimeShowSearchHowToDownloadTooltip()
{
    return isNotZero(ConfigKeys::FirstTimeShowSearchHowToDownloadTooltip);
}

void Config::setFirstTimeShowSearchHowToDownloadTooltip(bool show)
{
    setFlag(ConfigKeys::FirstTimeShowSearchHowToDownloadTooltip, show);
}

int Config::getFirstTimeShowBatchDownloadTooltip()
{
    return integer(ConfigKeys::FirstTimeShowBatchDownloadTooltip);
}

void Config::setFirstTimeShowBatchDownloadTooltip(int count)
{
    setValue(ConfigKeys::FirstTimeShowBatchDownloadTooltip, QString::number(count));
}

int Config::getFirstTimeShowParseDownloadTooltip()
{
    return integer(ConfigKeys::FirstTimeShowParseDownloadTooltip);
}

void Config::setFirstTimeShowParseDownloadTooltip(int count)
{
    setValue(ConfigKeys::FirstTimeShowParseDownloadTooltip, QString::number(count));
}

int Config::getStopDownloadM3u8DontRemindMeAgain()
{
    return integer(ConfigKeys::StopDownloadM3u8DontRemindMeAgain);
}

void Config::setStopDownloadM3u8DontRemindMeAgain(int value)
{
    setValue(ConfigKeys::StopDownloadM3u8DontRemindMeAgain, QString::number(value));
}

bool Config::getYtTip()
{
    return isOne(ConfigKeys::YtTip);
}

void Config::setYtTip(bool shown)
{
    setFlag(ConfigKeys::YtTip, shown);
}

bool Config::getPathTip()
{
    return isOne(ConfigKeys::PathTip);
}

void Config::setPathTip(bool shown)
{
    setFlag(ConfigKeys::PathTip, shown);
}

// Seconds, or 0 if no time was stored.
qint64 Config::getLargeDownloadTipTime()
{
    return integer64(ConfigKeys::LargeDownloadTipTime);
}

void Config::setLargeDownloadTipTime(qint64 seconds)
{
    setValue(ConfigKeys::LargeDownloadTipTime, QString::number(seconds));
}

void Config::setDiskFullNeverShow(bool neverShow)
{
    setYes(ConfigKeys::DiskFullNeverShow, neverShow);
}

// Cached remote data.

QString Config::getHomeSitesData()
{
    return value(ConfigKeys::HomeSitesData);
}

void Config::setHomeSitesData(const QString& json)
{
    setValue(ConfigKeys::HomeSitesData, json);
}

QString Config::getAdData()
{
    return value(ConfigKeys::AdData);
}

void Config::setAdData(const QString& json)
{
    setValue(ConfigKeys::AdData, json);
}

// Download choices.

QString Config::getSettingsDownloadFormat()
{
    const QString format = value(ConfigKeys::SettingsDownloadFormat);
    if (!format.isEmpty())
        return format;
    // The default is worked out on each read and not stored, so it follows useMP4() until the user
    // picks a format.
    return AppInfo::instance()->useMP4() ? QStringLiteral("mp4") : QStringLiteral("mp3");
}

void Config::setSettingsDownloadFormat(const QString& format)
{
    setValue(ConfigKeys::SettingsDownloadFormat, format);
    // Emitted even if the format did not change. With no quality stored, a new format also moves
    // the default quality, for example from 320 for mp3 to 8640 for mp4.
    emit sSettingDownloadFormatChanged();
}

int Config::getSettingsDownloadQuality()
{
    const int quality = integer(ConfigKeys::SettingsDownloadQuality);
    // Zero stands for "not chosen". The default then depends on the format in force; the
    // comparison is case-sensitive, and a format other than mp3 or mp4 gives 0.
    if (quality != 0)
        return quality;
    const QString format = getSettingsDownloadFormat();
    if (format == QLatin1String("mp3"))
        return 320;
    if (format == QLatin1String("mp4"))
        return 8640;
    return 0;
}

void Config::setSettingsDownloadQuality(int quality)
{
    // Storing 0 brings back the default that depends on the format, though the hook below receives
    // the plain 0.
    setValue(ConfigKeys::SettingsDownloadQuality, QString::number(quality));
    if (m_hooks.downloadDefaultQuality)
        m_hooks.downloadDefaultQuality(quality);
    emit sSettingDownloadQualityChanged();
}

bool Config::getSettingsIsHideDownloadSubtitles()
{
    // The row holds the opposite of its name: "0" means hide and "1" means show. An empty row
    // converts to 0, so hiding is the default.
    return integer(ConfigKeys::SettingsIsHideDownloadSubtitles) == 0;
}

void Config::setSettingsIsHideDownloadSubtitles(bool hide)
{
    setValue(ConfigKeys::SettingsIsHideDownloadSubtitles, hide ? QStringLiteral("0") : QStringLiteral("1"));
}

QString Config::getSettingsSubtitleLanguage()
{
    const QString code = value(ConfigKeys::SettingsSubtitleLanguage);
    if (!code.isEmpty())
        return code;
    // Looked up on each read, so an unset language follows the system language.
    return LanguageTables::systemLanguageCode(subtitleLanguageTable);
}

void Config::setSettingsSubtitleLanguage(const QString& code)
{
    setValue(ConfigKeys::SettingsSubtitleLanguage, code);
    // Passes on the code as given: an empty code reaches the hook as empty, not as the system
    // language.
    if (m_hooks.downloadSubtitles)
        m_hooks.downloadSubtitles(code);
}

QString Config::getSettingsAudiotrackLanguage()
{
    const QString code = value(ConfigKeys::SettingsAudiotrackLanguage);
    return code.isEmpty() ? QStringLiteral("Original Audio") : code;
}

QString Config::getSettingsAudiotrackLanguageName()
{
    // Works on the effective code, so an unset choice is looked up as "Original Audio" and not as
    // empty text.
    return LanguageTables::nameOfCode(audioTrackLanguageTable, getSettingsAudiotrackLanguage());
}

void Config::setSettingsAudiotrackLanguage(const QString& code)
{
    setValue(ConfigKeys::SettingsAudiotrackLanguage, code);
}

QString Config::getSettingsSubtitleFormat()
{
    const QString format = value(ConfigKeys::SettingsSubtitleFormat);
    // The setter does not check its argument, so this is where other texts are turned away: a
    // stored "ass" or "VTT" reads as "vtt".
    if (format == QLatin1String("vtt") || format == QLatin1String("srt"))
        return format;
    return QStringLiteral("vtt");
}

void Config::setSettingsSubtitleFormat(const QString& format)
{
    setValue(ConfigKeys::SettingsSubtitleFormat, format);
}

int Config::getSettingsMaxDownloadTasks()
{
    const int count = integer(ConfigKeys::SettingsMaxDownloadTasks);
    // Out-of-range rows are not clamped to the nearer end: a stored 9 reads as 1, whereas setting
    // 9 stores 6.
    return (count >= kMinTasks && count <= kMaxTasks) ? count : kMinTasks;
}

void Config::setSettingsMaxDownloadTasks(int count)
{
    const int stored = qBound(kMinTasks, count, kMaxTasks);
    setValue(ConfigKeys::SettingsMaxDownloadTasks, QString::number(stored));
    emit sSettingMaxDownloadTasksChange(stored);
}

bool Config::getSkipDownloadedNew()
{
    return isEmptyValue(ConfigKeys::SkipDownloadedNew);
}

void Config::setSkipDownloadedNew(bool skip)
{
    // True is stored as empty text, so skipping is on until "noSkip" is written.
    setEmptyMeansTrue(ConfigKeys::SkipDownloadedNew, skip, QStringLiteral("noSkip"));
    emit sSkipDownloadChange();
}

bool Config::getFilterDuplicateFile()
{
    return isEmptyValue(ConfigKeys::FilterDuplicateFile);
}

void Config::setFilterDuplicateFile(bool filter)
{
    setEmptyMeansTrue(ConfigKeys::FilterDuplicateFile, filter, QStringLiteral("no"));
}

bool Config::getResumeDownload()
{
    return isOne(ConfigKeys::ResumeDownload);
}

void Config::setResumeDownload(bool resume)
{
    setFlag(ConfigKeys::ResumeDownload, resume);
}

bool Config::getSaveLyricsLocal()
{
    return isEmptyValue(ConfigKeys::SaveLyricsLocal);
}

void Config::setSaveLyricsLocal(bool save)
{
    setEmptyMeansTrue(ConfigKeys::SaveLyricsLocal, save, QStringLiteral("no"));
}

bool Config::getSaveLyricsTag()
{
    return isEmptyValue(ConfigKeys::SaveLyricsTag);
}

void Config::setSaveLyricsTag(bool save)
{
    setEmptyMeansTrue(ConfigKeys::SaveLyricsTag, save, QStringLiteral("no"));
}

QString Config::getNewFilePath()
{
    // This getter can write: the first read without a path stores the default, so a later change
    // of the system's download folder does not move it. Setting an empty path brings the default
    // back on the next read. The folder itself is not created here.
    QString path = getConfigValue(ConfigKeys::NewFilePath);
    if (path.isEmpty()) {
        path = QStandardPaths::writableLocation(QStandardPaths::DownloadLocation) + QStringLiteral("/Glimmeret");
        setConfigKeyValue(ConfigKeys::NewFilePath, path);
    }
    return path;
}

void Config::setNewFilePath(const QString& path)
{
    setConfigKeyValue(ConfigKeys::NewFilePath, path);
}

// Search panels.

bool Config::getSearchIsDownloadSubtitles()
{
    return integer(ConfigKeys::SearchIsDownloadSubtitles) == 1;
}

void Config::setSearchIsDownloadSubtitles(bool download)
{
    setFlag(ConfigKeys::SearchIsDownloadSubtitles, download);
}

QString Config::getSearchSubtitleLanguage()
{
    // No fallback, unlike getSettingsSubtitleLanguage: the caller must handle empty text.
    return value(ConfigKeys::SearchSubtitleLanguage);
}

void Config::setSearchSubtitleLanguage(const QString& code)
{
    setValue(ConfigKeys::SearchSubtitleLanguage, code);
}

QString Config::getSearchAudioTrackLanguage()
{
    return value(ConfigKeys::SearchAudioTrackLanguage);
}

void Config::setSearchAudioTrackLanguage(const QString& code)
{
    setValue(ConfigKeys::SearchAudioTrackLanguage, code);
}

// Paste dialog.

QString Config::getPasteurlFormat()
{
    const QString format = value(ConfigKeys::PasteurlFormat);
    if (!format.isEmpty())
        return format;
    // Upper case here, lower case in getSettingsDownloadFormat, so the two results cannot be
    // compared directly.
    return AppInfo::instance()->useMP4() ? QStringLiteral("MP4") : QStringLiteral("MP3");
}

void Config::setPasteurlFormat(const QString& format)
{
    setValue(ConfigKeys::PasteurlFormat, format);
}

QString Config::getPasteurlQuality()
{
    return value(ConfigKeys::PasteurlQuality);
}

void Config::setPasteurlQuality(const QString& quality)
{
    setValue(ConfigKeys::PasteurlQuality, quality);
}

QString Config::getPasteurlLang()
{
    return value(ConfigKeys::PasteurlLang);
}

void Config::setPasteurlLang(const QString& code)
{
    setValue(ConfigKeys::PasteurlLang, code);
}

bool Config::getPasteurlNoautoclipboard()
{
    return isYes(ConfigKeys::PasteurlNoautoclipboard);
}

void Config::setPasteurlNoautoclipboard(bool noAuto)
{
    setYes(ConfigKeys::PasteurlNoautoclipboard, noAuto);
}

QString Config::getSettingsPasteAudiotrackLanguage()
{
    // Has its own row, so it does not follow the choice made in getSettingsAudiotrackLanguage.
    const QString code = value(ConfigKeys::SettingsPasteAudiotrackLanguage);
    return code.isEmpty() ? QStringLiteral("Original Audio") : code;
}

QString Config::getSettingsPasteAudiotrackLanguageName()
{
    return LanguageTables::nameOfCode(audioTrackLanguageTable, getSettingsPasteAudiotrackLanguage());
}

void Config::setSettingsPasteAudiotrackLanguage(const QString& code)
{
    setValue(ConfigKeys::SettingsPasteAudiotrackLanguage, code);
}

// Program behaviour.

bool Config::getShowAdult()
{
    const QString stored = value(ConfigKeys::ShowAdult);
    // An empty row means show; a stored text other than "1" means hide.
    return stored.isEmpty() || stored == QLatin1String("1");
}

void Config::setShowAdult(bool show)
{
    setFlag(ConfigKeys::ShowAdult, show);
    // Carries no value, so a listener has to call getShowAdult, which sees the row just written.
    emit sHideHomeAdultChange();
}

bool Config::getSettingsShowNotificationWhenDownloaded()
{
    return isNotZero(ConfigKeys::SettingsShowNotificationWhenDownloaded);
}

void Config::setSettingsShowNotificationWhenDownloaded(bool show)
{
    setFlag(ConfigKeys::SettingsShowNotificationWhenDownloaded, show);
}

bool Config::getSettingsUseSystemTrayWhenClose()
{
    return isOne(ConfigKeys::SettingsUseSystemTrayWhenClose);
}

void Config::setSettingsUseSystemTrayWhenClose(bool use)
{
    setFlag(ConfigKeys::SettingsUseSystemTrayWhenClose, use);
}

bool Config::getAutoSysStartup()
{
    return isYes(ConfigKeys::AutoSysStartup);
}

// Records the choice and does nothing else; registering the program with the system is not done by
// this call.
void Config::setAutoSysStartup(bool start)
{
    setYes(ConfigKeys::AutoSysStartup, start);
}

// Analytics and location.

QString Config::getGaClientId()
{
    return value(ConfigKeys::GaClientId);
}

void Config::setGaClientId(const QString& id)
{
    setValue(ConfigKeys::GaClientId, id);
}

QString Config::getCountry()
{
    return getConfigValue(ConfigKeys::Country);
}

void Config::setCountry(const QString& country)
{
    // Takes the by-name route, so the key appears in the debug log but the country does not.
    setConfigKeyValue(ConfigKeys::Country, country);
}

QString Config::getCity()
{
    return getConfigValue(ConfigKeys::City);
}

void Config::setCity(const QString& city)
{
    setConfigKeyValue(ConfigKeys::City, city);
}

QString Config::getLastOpentime()
{
    return getConfigValue(ConfigKeys::LastOpentime);
}

void Config::setLastOpentime(const QString& time)
{
    setConfigKeyValue(ConfigKeys::LastOpentime, time);
}

// Account.

QString Config::getMemberName()
{
    return value(ConfigKeys::MemberName);
}

void Config::setMemberName(const QString& name)
{
    setValue(ConfigKeys::MemberName, name);
}

QString Config::getUserInfo()
{
    // Must not go through getConfigValue, which returns empty text for this key.
    return protectedValue(ConfigKeys::UserInfo);
}

void Config::setUserInfo(const QString& json)
{
    setProtectedValue(ConfigKeys::UserInfo, json);
}

bool Config::getMemberRememberLogin()
{
    return isOne(ConfigKeys::MemberRememberLogin);
}

// Changes the flag alone: the remembered account and password rows keep their values until their
// own setters are called.
void Config::setMemberRememberLogin(bool remember)
{
    setFlag(ConfigKeys::MemberRememberLogin, remember);
}

QString Config::getMemberRememberLoginAccount()
{
    return value(ConfigKeys::MemberRememberLoginAccount);
}

void Config::setMemberRememberLoginAccount(const QString& email)
{
    setValue(ConfigKeys::MemberRememberLoginAccount, email);
}

QString Config::getMemberRememberLoginPwd()
{
    return protectedValue(ConfigKeys::MemberRememberLoginPwd);
}

void Config::setMemberRememberLoginPwd(const QString& password)
{
    // An empty password blanks the row, which is the way to forget it.
    setProtectedValue(ConfigKeys::MemberRememberLoginPwd, password);
}

QString Config::getAccountEmail()
{
    return value(ConfigKeys::AccountEmail);
}

void Config::setAccountEmail(const QString& email)
{
    setValue(ConfigKeys::AccountEmail, email);
}

QString Config::getAccountToken()
{
    return protectedValue(ConfigKeys::AccountToken);
}

void Config::setAccountToken(const QString& token)
{
    setProtectedValue(ConfigKeys::AccountToken, token);
}

QString Config::getRegisterEmail()
{
    return value(ConfigKeys::RegisterEmail);
}

void Config::setRegisterEmail(const QString& email)
{
    // A separate row from the one behind setAccountEmail; writing one leaves the other unchanged.
    setValue(ConfigKeys::RegisterEmail, email);
}

QString Config::getRegisterPwdNotice()
{
    return value(ConfigKeys::RegisterPwdNotice);
}

void Config::setRegisterPwdNotice(const QString& notice)
{
    setValue(ConfigKeys::RegisterPwdNotice, notice);
}
