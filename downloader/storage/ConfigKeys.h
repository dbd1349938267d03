/*
 * Gives the rows one shared set of names, so that the typed accessors, the sealing check and the
 * by-name slots of Config meet on the same row. The quoted text is what existing tables hold:
 * change it and the saved value is no longer found, so the setting falls back to its default. The
 * constants are built at compile time and turn into a QString where a call asks for one.
 */
#pragma once

#include <QLatin1String>

// Keys of the rows of the downloader database's config table.
namespace ConfigKeys {

constexpr QLatin1String DbVersion("dbversion");
// Spelling styles differ from row to row; keep them as they are, since the text must match rows
// already stored.
constexpr QLatin1String CurLocationId("CurLocationId");
constexpr QLatin1String ClearWebCacheFlag("cache/clear_web_cache_flag");

// Seconds since 1970, written once; 0 or empty means not yet recorded.
constexpr QLatin1String FirstTimeInstall("first_time_install");
constexpr QLatin1String FirstSetup("first_setup");
constexpr QLatin1String VersionUpgradeSuccessDialog("version_upgrade_success_dialog");
constexpr QLatin1String VersionBeforeUpgrade("version_before_upgrade");
constexpr QLatin1String DownloadTipShowNum("DownloadTipShowNum");
constexpr QLatin1String ShowSitesDownloadTip("show_sites_download_tip");
constexpr QLatin1String FirstTimeShowHowToDownloadTooltip("first_time_show_how_to_download_tooltip");
constexpr QLatin1String FirstTimeShowHomeHowToDownloadTooltip("first_time_show_home_how_to_download_tooltip");
// Holds a switch, while the similar tooltip rows around it hold counts.
constexpr QLatin1String FirstTimeShowSearchHowToDownloadTooltip("first_time_show_search_how_to_download_tooltip");
constexpr QLatin1String FirstTimeShowBatchDownloadTooltip("first_time_show_batch_download_tooltip");
constexpr QLatin1String FirstTimeShowParseDownloadTooltip("first_time_show_parse_download_tooltip");
constexpr QLatin1String StopDownloadM3u8DontRemindMeAgain("stop_download_m3u8_dont_remind_me_again");
constexpr QLatin1String YtTip("yt_tip");
constexpr QLatin1String PathTip("path_tip");
constexpr QLatin1String LargeDownloadTipTime("large_download_tip_time");
// "yes" or empty.
constexpr QLatin1String DiskFullNeverShow("disk_full_nevershow");

constexpr QLatin1String HomeSitesData("home_sites_data");
constexpr QLatin1String AdData("ad_data");

constexpr QLatin1String SettingsDownloadFormat("settings_download_format");
// A number, where 0 means a default chosen by format.
constexpr QLatin1String SettingsDownloadQuality("settings_download_quality");
// Inverted: "0" hides and "1" shows.
constexpr QLatin1String SettingsIsHideDownloadSubtitles("settings_is_hide_download_subtitles");
constexpr QLatin1String SettingsSubtitleLanguage("settings_subtitle_language");
constexpr QLatin1String SettingsAudiotrackLanguage("settings_audiotrack_language");
constexpr QLatin1String SettingsSubtitleFormat("settings_subtitle_format");
constexpr QLatin1String SettingsMaxDownloadTasks("settings_max_download_tasks");
// Empty means skip; "noSkip" turns it off.
constexpr QLatin1String SkipDownloadedNew("skip_downloaded_new");
// Empty means on and "no" means off, as in the two lyrics rows below.
constexpr QLatin1String FilterDuplicateFile("filter_duplicate_file");
constexpr QLatin1String ResumeDownload("resume_download");
constexpr QLatin1String SaveLyricsLocal("save_lyrics_local");
constexpr QLatin1String SaveLyricsTag("save_lyrics_tag");
constexpr QLatin1String NewFilePath("newFilePath");

constexpr QLatin1String SearchIsDownloadSubtitles("search_is_download_subtitles");
constexpr QLatin1String SearchSubtitleLanguage("search_subtitle_language");
// The capitals belong to the stored name.
constexpr QLatin1String SearchAudioTrackLanguage("search_AudioTrack_language");

constexpr QLatin1String PasteurlFormat("pasteurl_format");
// Kept as free text, unlike the numeric quality row of the settings.
constexpr QLatin1String PasteurlQuality("pasteurl_quality");
constexpr QLatin1String PasteurlLang("pasteurl_lang");
constexpr QLatin1String PasteurlNoautoclipboard("pasteurl_noautoclipboard");
constexpr QLatin1String SettingsPasteAudiotrackLanguage("settings_paste_audiotrack_language");

// Three states matter: no row, "1" and "0".
constexpr QLatin1String ShowAdult("show_adult");
constexpr QLatin1String SettingsShowNotificationWhenDownloaded("settings_show_notification_when_downloaded");
constexpr QLatin1String SettingsUseSystemTrayWhenClose("settings_use_system_tray_when_close");
constexpr QLatin1String AutoSysStartup("auto_sys_startup");

constexpr QLatin1String GaClientId("ga_client_id");
constexpr QLatin1String Country("country");
constexpr QLatin1String City("city");
constexpr QLatin1String LastOpentime("lastOpentime");

constexpr QLatin1String MemberName("member_name");
// Sealed, as are the remembered password and the account token below. A new sealed key must also
// be added to Config::isProtectedKey.
constexpr QLatin1String UserInfo("user_info");
constexpr QLatin1String MemberRememberLogin("member_remember_login");
constexpr QLatin1String MemberRememberLoginAccount("member_remember_login_account");
constexpr QLatin1String MemberRememberLoginPwd("member_remember_login_pwd");
constexpr QLatin1String AccountEmail("account_email");
constexpr QLatin1String AccountToken("account_token");
constexpr QLatin1String RegisterEmail("register_email");
constexpr QLatin1String RegisterPwdNotice("register_pwd_notice");

} // namespace ConfigKeys
