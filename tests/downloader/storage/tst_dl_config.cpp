/*
 * Checks that settings read, default, limit, seal and announce themselves as expected, and that
 * language names and error texts come out right. Most tests write a raw row through Database and
 * read it through a Config getter, or call a Config setter and look at the raw row. One Database
 * and one Config are shared by the whole run and rows outlive the test that wrote them, so a test
 * first clears or sets the rows it depends on. Tests that need hooks build a Config of their own
 * on the same database, which leaves the shared one without them.
 */
#include "downloader/storage/Config.h"
#include "downloader/storage/Database.h"
#include "downloader/storage/LanguageTables.h"
#include "downloader/storage/NetworkErrorCode.h"
#include "tests/fakes/TestEnvironment.h"

#include <QLocale>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTranslator>
#include <QtTest>

#include <functional>

namespace {

using BoolGetter = bool (Config::*)();
using BoolSetter = void (Config::*)(bool);

} // namespace

// Qt Test carries column values in a QVariant, so the member pointer types must be declared as
// metatypes before addColumn and QFETCH can use them. The macro has to stand outside any
// namespace.
Q_DECLARE_METATYPE(BoolGetter)
Q_DECLARE_METATYPE(BoolSetter)

class TestConfig : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs these slots in the order declared here: initTestCase once, init before each
    // test and again before each data row. A slot ending in _data fills the table for the slot of
    // the same name without the ending.
    void initTestCase();
    void init();
    void flags_data();
    void flags();
    void maxDownloadTasks_data();
    void maxDownloadTasks();
    void downloadQualityDefault_data();
    void downloadQualityDefault();
    void subtitleFormat_data();
    void subtitleFormat();
    void subtitleLanguageFollowsSystem_data();
    void subtitleLanguageFollowsSystem();
    void audioTrackNames();
    void languageTables();
    void languageNamesInTheInterfaceLanguage_data();
    void languageNamesInTheInterfaceLanguage();
    void showAdult();
    void downloadTipThreeTimes();
    void firstInstall();
    void newFilePath();
    void sealedValues();
    void genericSlots();
    void settersNotify();
    void quitSequence();
    void errorTexts_data();
    void errorTexts();
    void translatedErrorText();

private:
    void clear(const QString& key);
    // Both pointers are borrowed from the singletons in initTestCase and are not deleted here.
    Database* m_db = nullptr;
    Config* m_config = nullptr;
};

void TestConfig::initTestCase()
{
    m_db = Database::instance();
    // Writes made during the file's check are held until it is over: the rows read here are
    // those written.
    m_db->waitUntilChecked();
    m_config = Config::instance();
}

// subtitleLanguageFollowsSystem changes the process-wide default locale. Setting it back before
// each row keeps that change from reaching later tests.
void TestConfig::init()
{
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
}

// Removes the row itself, which is not the same as storing an empty value: hasConfig and
// hasShowAdult are tested on a row that is really gone.
void TestConfig::clear(const QString& key)
{
    m_db->exec("DELETE FROM config WHERE param = ?", { key });
}

// Ties each key to its getter and setter and to the exact texts kept in the database. Those texts
// differ from key to key, so changing one would alter the meaning of rows already stored.
void TestConfig::flags_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<BoolGetter>("getter");
    QTest::addColumn<BoolSetter>("setter");
    // Read on a missing row, then the texts stored for true and for false.
    QTest::addColumn<bool>("missing");
    // Where one of the two texts is empty, it stands for the same answer as a missing row. For
    // example, filter_duplicate_file is true when missing and stores true as "", while
    // auto_sys_startup is false when missing and stores false as "".
    QTest::addColumn<QString>("trueText");
    QTest::addColumn<QString>("falseText");
    QTest::newRow("filter duplicates") << "filter_duplicate_file" << &Config::getFilterDuplicateFile
                                       << &Config::setFilterDuplicateFile << true << "" << "no";
    QTest::newRow("lyrics file") << "save_lyrics_local" << &Config::getSaveLyricsLocal << &Config::setSaveLyricsLocal
                                 << true << "" << "no";
    QTest::newRow("lyrics tag") << "save_lyrics_tag" << &Config::getSaveLyricsTag << &Config::setSaveLyricsTag << true
                                << "" << "no";
    // False is "noSkip" here, not the "no" of the rows above.
    QTest::newRow("skip downloaded") << "skip_downloaded_new" << &Config::getSkipDownloadedNew
                                     << &Config::setSkipDownloadedNew << true << "" << "noSkip";
    // The stored digit is the reverse of the answer: "0" is read as true and "1" as false.
    QTest::newRow("hide subtitles") << "settings_is_hide_download_subtitles"
                                    << &Config::getSettingsIsHideDownloadSubtitles
                                    << &Config::setSettingsIsHideDownloadSubtitles << true << "0" << "1";
    QTest::newRow("resume") << "resume_download" << &Config::getResumeDownload << &Config::setResumeDownload << false
                            << "1" << "0";
    QTest::newRow("notification") << "settings_show_notification_when_downloaded"
                                  << &Config::getSettingsShowNotificationWhenDownloaded
                                  << &Config::setSettingsShowNotificationWhenDownloaded << true << "1" << "0";
    QTest::newRow("tray") << "settings_use_system_tray_when_close" << &Config::getSettingsUseSystemTrayWhenClose
                          << &Config::setSettingsUseSystemTrayWhenClose << false << "1" << "0";
    QTest::newRow("start with system") << "auto_sys_startup" << &Config::getAutoSysStartup
                                       << &Config::setAutoSysStartup << false << "yes" << "";
    QTest::newRow("no auto clipboard") << "pasteurl_noautoclipboard" << &Config::getPasteurlNoautoclipboard
                                       << &Config::setPasteurlNoautoclipboard << false << "yes" << "";
    QTest::newRow("search tooltip") << "first_time_show_search_how_to_download_tooltip"
                                    << &Config::getFirstTimeShowSearchHowToDownloadTooltip
                                    << &Config::setFirstTimeShowSearchHowToDownloadTooltip << true << "1" << "0";
    QTest::newRow("search subtitles") << "search_is_download_subtitles" << &Config::getSearchIsDownloadSubtitles
                                      << &Config::setSearchIsDownloadSubtitles << false << "1" << "0";
    QTest::newRow("remember login") << "member_remember_login" << &Config::getMemberRememberLogin
                                    << &Config::setMemberRememberLogin << false << "1" << "0";
    QTest::newRow("yt tip") << "yt_tip" << &Config::getYtTip << &Config::setYtTip << false << "1" << "0";
}

// Takes one flag through four states: missing row, empty value, false, true. Both writes are
// checked twice, as raw text and through the getter, so a setter and getter that agree with each
// other but use the wrong text still fail.
void TestConfig::flags()
{
    QFETCH(QString, key);
    QFETCH(BoolGetter, getter);
    QFETCH(BoolSetter, setter);
    QFETCH(bool, missing);
    QFETCH(QString, trueText);
    QFETCH(QString, falseText);

    // An earlier run or test may have left a row, which would hide the default.
    clear(key);
    QCOMPARE((m_config->*getter)(), missing);
    // An empty value reads like a missing row.
    m_db->setConfig(key, QString());
    QCOMPARE((m_config->*getter)(), missing);

    (m_config->*setter)(false);
    // QString compares a null and an empty string as equal, so the rows that expect "" do not
    // depend on which of the two getConfig returns.
    QCOMPARE(m_db->getConfig(key), falseText);
    QCOMPARE((m_config->*getter)(), false);
    (m_config->*setter)(true);
    QCOMPARE(m_db->getConfig(key), trueText);
    QCOMPARE((m_config->*getter)(), true);
}

// Stored values that must be accepted or refused on reading. A refused one gives 1, whatever made
// it unusable.
void TestConfig::maxDownloadTasks_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<int>("read");
    QTest::newRow("missing") << QString() << 1;
    QTest::newRow("zero") << "0" << 1;
    // Too large a value falls back to 1 when read and is not cut to 6. The setter behaves
    // differently: it turns 9 into 6.
    QTest::newRow("seven") << "7" << 1;
    QTest::newRow("negative") << "-3" << 1;
    QTest::newRow("text") << "many" << 1;
    QTest::newRow("six") << "6" << 6;
    QTest::newRow("three") << "3" << 3;
}

void TestConfig::maxDownloadTasks()
{
    QFETCH(QString, stored);
    QFETCH(int, read);
    m_db->setConfig("settings_max_download_tasks", stored);
    QCOMPARE(m_config->getSettingsMaxDownloadTasks(), read);

    // Created after the direct write above, so it records only what the setter emits.
    QSignalSpy changed(m_config, &Config::sSettingMaxDownloadTasksChange);
    m_config->setSettingsMaxDownloadTasks(9);
    QCOMPARE(m_db->getConfig("settings_max_download_tasks"), QStringLiteral("6"));
    // The signal carries the limited value, not the 9 passed in. takeFirst also removes the
    // record, so the next takeFirst sees the emission for -2.
    QCOMPARE(changed.takeFirst().at(0).toInt(), 6);
    m_config->setSettingsMaxDownloadTasks(-2);
    QCOMPARE(changed.takeFirst().at(0).toInt(), 1);
    QCOMPARE(m_config->getSettingsMaxDownloadTasks(), 1);
}

// Without a usable stored quality the answer depends on the stored format: 320 for mp3, 8640 for
// mp4 and 0 for other formats.
void TestConfig::downloadQualityDefault_data()
{
    QTest::addColumn<QString>("quality");
    QTest::addColumn<QString>("format");
    QTest::addColumn<int>("read");
    QTest::newRow("mp3") << QString() << "mp3" << 320;
    QTest::newRow("mp4") << QString() << "mp4" << 8640;
    // The format is matched by case, so "MP4" counts as an unknown format and gives 0.
    QTest::newRow("upper case") << QString() << "MP4" << 0;
    QTest::newRow("other format") << QString() << "m4a" << 0;
    QTest::newRow("not a number") << "best" << "mp3" << 320;
    // A stored number wins over the default and is not checked against the format: 1080 stays 1080
    // even with mp3.
    QTest::newRow("stored") << "1080" << "mp3" << 1080;
}

// Both rows are written each time because the getter combines them; a format left from the
// previous row would change the default.
void TestConfig::downloadQualityDefault()
{
    QFETCH(QString, quality);
    QFETCH(QString, format);
    QFETCH(int, read);
    m_db->setConfig("settings_download_quality", quality);
    m_db->setConfig("settings_download_format", format);
    QCOMPARE(m_config->getSettingsDownloadQuality(), read);
}

// "srt" has to match exactly. Upper case, another format and an empty value all read as vtt.
void TestConfig::subtitleFormat_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("read");
    QTest::newRow("srt") << "srt" << "srt";
    QTest::newRow("vtt") << "vtt" << "vtt";
    QTest::newRow("upper case") << "SRT" << "vtt";
    QTest::newRow("other") << "ass" << "vtt";
    QTest::newRow("missing") << QString() << "vtt";
}

void TestConfig::subtitleFormat()
{
    QFETCH(QString, stored);
    QFETCH(QString, read);
    m_db->setConfig("settings_subtitle_format", stored);
    QCOMPARE(m_config->getSettingsSubtitleFormat(), read);
}

// Expected code for a system language when the user has chosen none.
void TestConfig::subtitleLanguageFollowsSystem_data()
{
    QTest::addColumn<QLocale::Language>("language");
    QTest::addColumn<QString>("code");
    QTest::newRow("english") << QLocale::English << "en";
    QTest::newRow("german") << QLocale::German << "de";
    QTest::newRow("chinese") << QLocale::Chinese << "zh";
    QTest::newRow("japanese") << QLocale::Japanese << "ja";
    QTest::newRow("bokmal") << QLocale::NorwegianBokmal << "nb";
    // A language with no Qt language tied to its table row falls back to "en", just like one that
    // is not in the table at all.
    QTest::newRow("hungarian has no tie") << QLocale::Hungarian << "en";
    QTest::newRow("belarusian has no tie") << QLocale::Belarusian << "en";
    QTest::newRow("not in the table") << QLocale::Cherokee << "en";
}

void TestConfig::subtitleLanguageFollowsSystem()
{
    QFETCH(QLocale::Language, language);
    QFETCH(QString, code);
    clear("settings_subtitle_language");
    // The getter looks at the default locale at the time of the call, so the change takes effect
    // on the Config that already exists.
    QLocale::setDefault(QLocale(language));
    QCOMPARE(m_config->getSettingsSubtitleLanguage(), code);
    // Reading must not store the derived code. Once stored, it would count as a choice and the
    // setting would stop following the system language.
    QVERIFY(!m_db->hasConfig("settings_subtitle_language"));
    // "none" is a real choice and is kept as such; it must not be taken for a missing value and
    // replaced by the system language.
    m_config->setSettingsSubtitleLanguage("none");
    QCOMPARE(m_config->getSettingsSubtitleLanguage(), QStringLiteral("none"));
}

// Goes from stored code to shown name. A missing row gives "Original Audio" as both, and an
// unknown code such as "xx" gives an empty name instead of the default.
void TestConfig::audioTrackNames()
{
    clear("settings_audiotrack_language");
    QCOMPARE(m_config->getSettingsAudiotrackLanguage(), QStringLiteral("Original Audio"));
    QCOMPARE(m_config->getSettingsAudiotrackLanguageName(), QStringLiteral("Original Audio"));
    m_config->setSettingsAudiotrackLanguage("ja");
    QCOMPARE(m_config->getSettingsAudiotrackLanguageName(), QStringLiteral("Japanese"));
    m_config->setSettingsAudiotrackLanguage("es");
    // Shows that the audio table is the one used, because the subtitle table calls the same code
    // "Spanish, Castilian".
    QCOMPARE(m_config->getSettingsAudiotrackLanguageName(), QStringLiteral("Spanish"));
    m_config->setSettingsAudiotrackLanguage("xx");
    QCOMPARE(m_config->getSettingsAudiotrackLanguageName(), QString());

    // The paste setting has a row of its own: it still reads as the default although the other
    // setting now holds "xx".
    clear("settings_paste_audiotrack_language");
    QCOMPARE(m_config->getSettingsPasteAudiotrackLanguageName(), QStringLiteral("Original Audio"));
    m_config->setSettingsPasteAudiotrackLanguage("de");
    QCOMPARE(m_config->getSettingsPasteAudiotrackLanguageName(), QStringLiteral("German"));
}

// Guards the two tables, which other code addresses by index and by code. Moving, adding or
// dropping a row shows up here.
void TestConfig::languageTables()
{
    QCOMPARE(LanguageTables::nameOfCode(subtitleLanguageTable, "es"), QStringLiteral("Spanish, Castilian"));
    QCOMPARE(LanguageTables::nameOfCode(audioTrackLanguageTable, "es"), QStringLiteral("Spanish"));
    QCOMPARE(LanguageTables::codeAt(subtitleLanguageTable, 0), QStringLiteral("none"));
    QCOMPARE(LanguageTables::codeAt(audioTrackLanguageTable, 0), QStringLiteral("Original Audio"));
    // Index 184 is the last row. The calls below step just outside at both ends, -1 and 185, and
    // must get an empty string.
    QCOMPARE(LanguageTables::codeAt(subtitleLanguageTable, 184), QStringLiteral("zu"));
    QCOMPARE(LanguageTables::codeAt(subtitleLanguageTable, -1), QString());
    QCOMPARE(LanguageTables::codeAt(subtitleLanguageTable, 185), QString());
    QCOMPARE(LanguageTables::indexOfCode(subtitleLanguageTable, "en"), 1);

    // No code twice, no Qt language twice, and 56 rows without one; the tables differ in two rows.
    QSet<QString> codes;
    // A set drops duplicates, so its size shows whether a value came twice. With 185 rows, 56
    // untied ones leave 129, and 129 distinct languages means none is repeated.
    QSet<int> languages;
    int untied = 0;
    int differing = 0;
    for (int i = 0; i < kLanguageRowCount; ++i) {
        codes.insert(subtitleLanguageTable[i].code);
        if (subtitleLanguageTable[i].qtLanguage == 0)
            ++untied;
        else
            languages.insert(subtitleLanguageTable[i].qtLanguage);
        // The same index must mean the same Qt language in both tables.
        QCOMPARE(subtitleLanguageTable[i].qtLanguage, audioTrackLanguageTable[i].qtLanguage);
        if (qstrcmp(subtitleLanguageTable[i].name, audioTrackLanguageTable[i].name) != 0)
            ++differing;
    }
    QCOMPARE(codes.size(), kLanguageRowCount);
    QCOMPARE(languages.size(), 129);
    QCOMPARE(untied, 56);
    QCOMPARE(differing, 2);
}

// A missing row reads as true, yet hasShowAdult is false. That difference lets a caller tell the
// default from a choice the user made.
void TestConfig::showAdult()
{
    clear("show_adult");
    QVERIFY(m_config->getShowAdult());
    QVERIFY(!m_config->hasShowAdult());
    QSignalSpy changed(m_config, &Config::sHideHomeAdultChange);
    m_config->setShowAdult(false);
    QCOMPARE(changed.count(), 1);
    QVERIFY(!m_config->getShowAdult());
    QVERIFY(m_config->hasShowAdult());
}

// Asking is what counts: each true answer moves the stored number up by one. From 0, three calls
// bring it to 3, and the fourth and fifth answer false and leave it there.
void TestConfig::downloadTipThreeTimes()
{
    m_db->setConfig("DownloadTipShowNum", "0");
    QList<bool> answers;
    for (int i = 0; i < 5; ++i)
        answers.append(m_config->canShowDownloadTip());
    QCOMPARE(answers, (QList<bool> { true, true, true, false, false }));
    QCOMPARE(m_db->getConfig("DownloadTipShowNum"), QStringLiteral("3"));
    QVERIFY(m_config->skipDiskFullTip());
}

void TestConfig::firstInstall()
{
    // Declared before config because the hook keeps a reference to it; locals go in reverse order,
    // so the list outlives the hook.
    QStringList events;
    Config config(m_db);
    Config::Hooks hooks;
    hooks.sendEvent = [&events](const QString& name) { events.append(name); };
    config.setHooks(hooks);
    clear("first_time_install");
    // Taken before the call, in whole seconds, so the comparison also holds when both fall in the
    // same second.
    const qint64 before = QDateTime::currentSecsSinceEpoch();
    config.initFirstTimeInstall();
    QVERIFY(config.getFirstTimeInstall() >= before);
    config.initFirstTimeInstall();
    // The first call sends both events. The second finds the install time already stored and sends
    // only total_user.
    QCOMPARE(events, (QStringList { "new_user", "total_user", "total_user" }));

    // Times after 2038 stay whole.
    config.setLargeDownloadTipTime(4102444800LL);
    // The value is beyond 2147483647, the largest signed 32-bit number, so it would be damaged if
    // any step between setter and getter used an int.
    QCOMPARE(config.getLargeDownloadTipTime(), 4102444800LL);
}

// Unlike the subtitle language, this default is written to the database by the first read, so it
// stays the same afterwards until a new path is set.
void TestConfig::newFilePath()
{
    clear("newFilePath");
    const QString expected = QStandardPaths::writableLocation(QStandardPaths::DownloadLocation) + "/Glimmeret";
    QCOMPARE(m_config->getNewFilePath(), expected);
    QCOMPARE(m_db->getConfig("newFilePath"), expected);
    m_config->setNewFilePath("/media/elsewhere");
    QCOMPARE(m_config->getNewFilePath(), QStringLiteral("/media/elsewhere"));
}

// Compares the raw row with the getter's answer: the row must not contain the clear text, while
// the getter must return it whole.
void TestConfig::sealedValues()
{
    // Both kinds of quote are included so that the round trip also covers characters that matter
    // in SQL and JSON.
    const QString token = "tok-3f9a'quoted\"";
    m_config->setAccountToken(token);
    const QString stored = m_db->getConfig("account_token");
    QVERIFY(!stored.isEmpty());
    QVERIFY(!stored.contains("tok-3f9a"));
    QCOMPARE(m_config->getAccountToken(), token);

    // A value written in clear by an older version reads as it is, and is sealed at the next write.
    m_db->setConfig("member_remember_login_pwd", "old-secret");
    QCOMPARE(m_config->getMemberRememberLoginPwd(), QStringLiteral("old-secret"));
    // Reading and writing back the same value is enough to turn a clear row into a sealed one.
    m_config->setMemberRememberLoginPwd(m_config->getMemberRememberLoginPwd());
    QVERIFY(!m_db->getConfig("member_remember_login_pwd").contains("old-secret"));
    QCOMPARE(m_config->getMemberRememberLoginPwd(), QStringLiteral("old-secret"));

    // A damaged value reads as empty.
    m_db->setConfig("user_info", stored.left(stored.size() - 4));
    // The row holds the sealed token short of its last four characters. The getter must give
    // nothing, not a part of the value or the raw text.
    QCOMPARE(m_config->getUserInfo(), QString());
    m_config->setUserInfo(QString());
    // An empty value is stored as empty and not sealed, so the row still looks unset.
    QCOMPARE(m_db->getConfig("user_info"), QString());

    // The by-name slots seal too, but never read a sealed key.
    m_config->setConfigKeyValue("account_token", "by-name");
    QVERIFY(!m_db->getConfig("account_token").contains("by-name"));
    QCOMPARE(m_config->getAccountToken(), QStringLiteral("by-name"));
    // Empty although the row has a value, as the line above shows. Code that reads by name cannot
    // tell a sealed key from one never written.
    QCOMPARE(m_config->getConfigValue("account_token"), QString());
    QVERIFY(!Config::isReadableByName("user_info"));
    QVERIFY(Config::isReadableByName("country"));
}

void TestConfig::genericSlots()
{
    QSignalSpy changed(m_config, &Config::configValueChanged);
    // Called by name through the meta-object, so a renamed slot or changed parameter type still
    // compiles but makes invokeMethod return false.
    QVERIFY(QMetaObject::invokeMethod(
        m_config, "setConfigKeyValue", Q_ARG(QString, "cache/clear_web_cache_flag"), Q_ARG(QString, "1")));
    QVERIFY(QMetaObject::invokeMethod(m_config, "readConfigKey", Q_ARG(QString, "cache/clear_web_cache_flag")));
    // The write and the read together give a single signal, carrying the key and its value.
    QCOMPARE(changed.count(), 1);
    QCOMPARE(changed.first(), (QVariantList { "cache/clear_web_cache_flag", "1" }));
    m_config->setCountry("Portugal");
    QCOMPARE(m_config->getCountry(), QStringLiteral("Portugal"));
    // Values with quotes are stored exactly.
    m_config->setHomeSitesData("{\"name\": \"it's\"}");
    QCOMPARE(m_config->getHomeSitesData(), QStringLiteral("{\"name\": \"it's\"}"));
    QCOMPARE(m_config->getConfigValue("never-written"), QString());
}

// Setters report changes in two ways, through hooks and through signals; each is expected once per
// call.
void TestConfig::settersNotify()
{
    QList<int> qualities;
    QStringList languages;
    Config config(m_db);
    Config::Hooks hooks;
    hooks.downloadDefaultQuality = [&qualities](int quality) { qualities.append(quality); };
    hooks.downloadSubtitles = [&languages](const QString& code) { languages.append(code); };
    config.setHooks(hooks);
    QSignalSpy quality(&config, &Config::sSettingDownloadQualityChanged);
    QSignalSpy format(&config, &Config::sSettingDownloadFormatChanged);
    QSignalSpy skip(&config, &Config::sSkipDownloadChange);
    config.setSettingsDownloadQuality(720);
    config.setSettingsSubtitleLanguage("fr");
    config.setSettingsDownloadFormat("mp4");
    config.setSkipDownloadedNew(false);
    QCOMPARE(qualities, QList<int> { 720 });
    QCOMPARE(languages, QStringList { "fr" });
    QCOMPARE(quality.count(), 1);
    QCOMPARE(format.count(), 1);
    QCOMPARE(skip.count(), 1);
    // Choosing mp4 after the quality leaves the stored 720 alone; the format matters only when no
    // quality is stored.
    QCOMPARE(config.getSettingsDownloadQuality(), 720);

    // One call fills two rows, the flag as "1" and the version number as text.
    config.setUpgradeSuccessDialog(true, 1051);
    QCOMPARE(m_db->getConfig("version_upgrade_success_dialog"), QStringLiteral("1"));
    QCOMPARE(m_db->getConfig("version_before_upgrade"), QStringLiteral("1051"));
}

// The hooks only note their names, which makes the order visible: ad first, then tabs, and the
// engine last. The comparison also relies on quitApplication returning to its caller.
void TestConfig::quitSequence()
{
    QStringList steps;
    Config config(m_db);
    Config::Hooks hooks;
    hooks.releaseAd = [&steps] { steps.append("ad"); };
    hooks.closeAllTabViews = [&steps] { steps.append("tabs"); };
    hooks.terminateEngine = [&steps] { steps.append("engine"); };
    config.setHooks(hooks);
    config.quitApplication();
    QCOMPARE(steps, (QStringList { "ad", "tabs", "engine" }));
}

void TestConfig::errorTexts_data()
{
    // The text for a failed download, and for the status a page answered before any file was known.
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("pageText");
    QTest::newRow("403") << 403 << "HTTP ACCESS FORBIDDEN" << "HTTP ACCESS FORBIDDEN";
    // The one row where the two texts differ: a missing page is not a missing file.
    QTest::newRow("404") << 404 << "HTTP FILE NOT FOUND" << "PAGE NOT FOUND";
    QTest::newRow("429") << 429 << "TOO MANY REQUESTS, TRY AGAIN LATER" << "TOO MANY REQUESTS, TRY AGAIN LATER";
    QTest::newRow("92") << 92 << "HTTP2 STREAM ERROY" << "HTTP2 STREAM ERROY";
    QTest::newRow("3006") << 3006 << "INTENEL ERROR" << "INTENEL ERROR";
    QTest::newRow("98") << 98 << "OPEN FILE ERROR" << "OPEN FILE ERROR";
    QTest::newRow("disk full") << 3009 << "DISK FULL" << "DISK FULL";
    QTest::newRow("folder refused") << 3010 << "FOLDER NOT WRITABLE" << "FOLDER NOT WRITABLE";
    QTest::newRow("1") << 1 << "UNSUPPORTED PROTOCOL" << "UNSUPPORTED PROTOCOL";
    QTest::newRow("503") << 503 << "HTTP CANNOT GET SERVICE" << "HTTP CANNOT GET SERVICE";
    // This code and the three below have no text of their own and share "UNKNOWN"; that includes
    // 200, zero and negative numbers.
    QTest::newRow("97") << 97 << "UNKNOWN" << "UNKNOWN";
    QTest::newRow("0") << 0 << "UNKNOWN" << "UNKNOWN";
    QTest::newRow("200") << 200 << "UNKNOWN" << "UNKNOWN";
    QTest::newRow("negative") << -7 << "UNKNOWN" << "UNKNOWN";
}

void TestConfig::errorTexts()
{
    QFETCH(int, code);
    QFETCH(QString, text);
    QFETCH(QString, pageText);
    QCOMPARE(NetworkErrorCode::instance()->errorText(code), text);
    QCOMPARE(NetworkErrorCode::instance()->pageErrorText(code), pageText);
}

namespace {

// Acts as a catalogue with a single entry, so the translation test needs no catalogue file.
class OneTextTranslator final : public QTranslator
{
public:
    QString translate(const char* context, const char* sourceText, const char*, int) const override
    {
        // Both must match, since the same English text may occur in another context with another
        // translation.
        if (qstrcmp(context, "NetworkErrorCode") == 0 && qstrcmp(sourceText, "HTTP FILE NOT FOUND") == 0)
            return QStringLiteral("HTTP DATEI NICHT GEFUNDEN");
        // A null string tells Qt that there is no translation here, so it goes on to the next
        // translator and finally to the source text.
        return QString();
    }
    // A QTranslator with no file loaded reports itself as empty, and installTranslator then
    // returns false. This one has an entry without a file, so it must say otherwise.
    bool isEmpty() const override { return false; }
};

} // namespace

// The first column picks the table: true for audio tracks, false for subtitles.
void TestConfig::languageNamesInTheInterfaceLanguage_data()
{
    QTest::addColumn<bool>("audio");
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("ui");
    QTest::addColumn<QString>("shown");
    QTest::newRow("English in German") << false << "en" << "de" << "Englisch";
    // French writes language names in lower case, so the first letter has to be raised to get
    // this.
    QTest::newRow("English in French, with a capital") << false << "en" << "fr" << "Anglais";
    QTest::newRow("English in Japanese") << false << "en" << "ja" << QString::fromUtf8("英語");
    QTest::newRow("Spanish in simplified Chinese") << true << "es" << "zh-cn" << QString::fromUtf8("西班牙语");
    // English keeps the table's own names.
    QTest::newRow("English interface") << false << "es" << "en" << "Spanish, Castilian";
    QTest::newRow("empty is English") << true << "es" << "" << "Spanish";
    // No language: its catalogue's words (none installed here).
    QTest::newRow("no subtitles") << false << "none" << "de" << "None";
    QTest::newRow("original track") << true << "Original Audio" << "de" << "Original Audio";
}

void TestConfig::languageNamesInTheInterfaceLanguage()
{
    QFETCH(bool, audio);
    QFETCH(QString, code);
    QFETCH(QString, ui);
    QFETCH(QString, shown);
    const LanguageRow* table = audio ? audioTrackLanguageTable : subtitleLanguageTable;
    const int index = LanguageTables::indexOfCode(table, code);
    // An unknown code would give a negative index; stopping here keeps it out of shownName.
    QVERIFY(index >= 0);
    QCOMPARE(LanguageTables::shownName(table, index, ui), shown);
    // The row count is one past the last index, and must give an empty name in any interface
    // language.
    QCOMPARE(LanguageTables::shownName(table, kLanguageRowCount, ui), QString());
}

void TestConfig::translatedErrorText()
{
    OneTextTranslator translator;
    QCoreApplication::installTranslator(&translator);
    const QString translated = NetworkErrorCode::instance()->errorText(404);
    // Removed before the comparisons, because QCOMPARE leaves the function on failure and the last
    // check needs the catalogue gone.
    QCoreApplication::removeTranslator(&translator);
    QCOMPARE(translated, QStringLiteral("HTTP DATEI NICHT GEFUNDEN"));
    // The same singleton answers in English again, so the text is looked up at each call and not
    // kept from the first.
    QCOMPARE(NetworkErrorCode::instance()->errorText(404), QStringLiteral("HTTP FILE NOT FOUND"));
}

// The generated moc file has to be included after this because the Q_OBJECT class is defined in a
// source file, not in a header.
HARLUNE_TEST_GUILESS_MAIN(TestConfig)
#include "tst_dl_config.moc"
