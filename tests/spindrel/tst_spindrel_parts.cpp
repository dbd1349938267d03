// The engine's pure parts: request keys, yt-dlp answers turned into replies, subtitles to lyrics,
// program lookup, cookie files and the site tables.

#include "spindrel/CookieFile.h"
#include "spindrel/DownloadKey.h"
#include "spindrel/IsoMedia.h"
#include "spindrel/MediaInfo.h"
#include "spindrel/SearchFilters.h"
#include "spindrel/Sites.h"
#include "spindrel/Subtitles.h"
#include "spindrel/ToolPaths.h"
#include "spindrel/UrlText.h"
#include "tests/fakes/RequiredTool.h"
#include "tests/fakes/TestEnvironment.h"
#include "tests/fakes/TestMedia.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QUrl>
#include <QUrlQuery>
#include <QtTest>

using namespace spindrel;

namespace {

// Wraps a body in an ISO media box: a four-byte big-endian size, the four-character type, then the
// body. The size counts its own eight header bytes, so a 100-byte body gives a box of size 108,
// written 00 00 00 6c. Nesting calls nests boxes, which is how the rows put a movie header inside
// a moov box.
QByteArray box(const char* type, const QByteArray& body)
{
    QByteArray out;
    const quint32 size = quint32(8 + body.size());
    // Shifts of 24, 16, 8 and 0 put the most significant byte first, whatever the byte order of
    // the machine running the test.
    for (int shift = 24; shift >= 0; shift -= 8)
        out.append(char((size >> shift) & 0xff));
    // The explicit length 4 takes the type's letters without the terminating zero, which would
    // push the body one byte along.
    return out + QByteArray(type, 4) + body;
}

// Writes the lowest `bytes` bytes of the value, most significant first; higher bytes are dropped
// without notice. bigEndian(1, 4) gives 00 00 00 01, the size field that announces a 64-bit box
// size further down.
QByteArray bigEndian(quint64 value, int bytes)
{
    QByteArray out;
    for (int i = bytes - 1; i >= 0; --i)
        out.append(char((value >> (8 * i)) & 0xff));
    return out;
}

// A movie header of version 0 (32-bit times) or 1 (64-bit), with the rest of its fields zero.
QByteArray movieHeader(int version, quint32 scale, quint64 length)
{
    // The version byte decides the layout of all that follows: it sets the width of the two times
    // and of the length, while the time scale stays four bytes wide in both.
    QByteArray body(1, char(version));
    body += QByteArray(3, '\0');
    // Creation and modification time, four bytes each in version 0 and eight in version 1. The
    // time scale therefore starts at body offset 12 or 20, and a reader that ignores the version
    // would take it from the wrong place.
    body += QByteArray(version == 1 ? 16 : 8, '\0');
    body += bigEndian(scale, 4);
    body += bigEndian(length, version == 1 ? 8 : 4);
    // The 80 zero bytes bring the body to its full length, 100 bytes for version 0 and 112 for
    // version 1, so the boxes are 108 and 120 bytes long.
    return box("mvhd", body + QByteArray(80, '\0'));
}

// Builds one entry of the "formats" list. The codec string "none" marks a missing stream, and a
// height or rate of 0 leaves its key out altogether, so the code under test meets absent keys and
// not zeros.
QJsonObject format(const QString& id, const QString& ext, const QString& vcodec, const QString& acodec, int height,
                   double abr, const QString& protocol = QStringLiteral("https"), const QString& note = QString())
{
    QJsonObject f;
    f.insert(QStringLiteral("format_id"), id);
    f.insert(QStringLiteral("ext"), ext);
    f.insert(QStringLiteral("vcodec"), vcodec);
    f.insert(QStringLiteral("acodec"), acodec);
    if (height)
        f.insert(QStringLiteral("height"), height);
    if (abr > 0)
        f.insert(QStringLiteral("abr"), abr);
    f.insert(QStringLiteral("protocol"), protocol);
    // Must keep the same pattern as cdn(), because the tests compare chosen links with what that
    // helper returns.
    f.insert(QStringLiteral("url"), QStringLiteral("https://cdn.example.com/%1.%2?sig=secret").arg(id, ext));
    f.insert(QStringLiteral("format_note"), note);
    // A made-up size that grows with the height: 720 gives 7549747 bytes. An audio entry, with
    // height 0, gets just its whole rate, so 129.5 becomes 129. The product stays within int for
    // the heights used here; from 2048 up it would overflow.
    f.insert(QStringLiteral("filesize"), 1048576 * height / 100 + int(abr));
    return f;
}

// A clip as yt-dlp describes a video site's watch page: progressive 360p, video-only 720p and
// 1080p in two containers, two audio tracks, English and French subtitles.
QJsonObject siteClip()
{
    QJsonArray formats;
    // The note carries the word "original", and this track is what the tests expect whenever no
    // other is asked for. Its rate of 129.5 is also the higher of the two.
    formats.append(format(QStringLiteral("a1"), QStringLiteral("m4a"), QStringLiteral("none"), QStringLiteral("mp4a.40.2"), 0, 129.5,
                          QStringLiteral("https"), QStringLiteral("English original (default), medium")));
    // The note begins with "Deutsch", the text that a wish for another track is matched with in
    // the download tests.
    formats.append(format(QStringLiteral("a2"), QStringLiteral("webm"), QStringLiteral("none"), QStringLiteral("opus"), 0, 60,
                          QStringLiteral("https"), QStringLiteral("Deutsch, low")));
    formats.append(format(QStringLiteral("v360"), QStringLiteral("mp4"), QStringLiteral("avc1"), QStringLiteral("mp4a.40.2"), 360, 0));
    formats.append(format(QStringLiteral("v720"), QStringLiteral("mp4"), QStringLiteral("avc1"), QStringLiteral("none"), 720, 0));
    // Listed before the mp4 of the same height, while the tests expect the mp4 as the main choice
    // and this one as its standby. Taking the first entry of a height would therefore fail.
    formats.append(format(QStringLiteral("v1080w"), QStringLiteral("webm"), QStringLiteral("vp9"), QStringLiteral("none"), 1080, 0));
    formats.append(format(QStringLiteral("v1080"), QStringLiteral("mp4"), QStringLiteral("avc1"), QStringLiteral("none"), 1080, 0));
    // A storyboard: it has a height, but both codecs are "none". It must not turn up as a fourth
    // video, nor as the lowest one when a small height is asked for.
    formats.append(format(QStringLiteral("sb"), QStringLiteral("mhtml"), QStringLiteral("none"), QStringLiteral("none"), 90, 0,
                          QStringLiteral("mhtml")));
    QJsonObject subs;
    // English offers two file types with the WebVTT one second, so a reader that takes the first
    // entry gets the wrong address. Only the second entry has a display name; the French track
    // below has none.
    subs.insert(QStringLiteral("en"), QJsonArray{QJsonObject{{QStringLiteral("ext"), QStringLiteral("json3")},
                                                             {QStringLiteral("url"), QStringLiteral("https://s.example.com/en.json3")}},
                                                 QJsonObject{{QStringLiteral("ext"), QStringLiteral("vtt")},
                                                             {QStringLiteral("url"), QStringLiteral("https://s.example.com/en.vtt")},
                                                             {QStringLiteral("name"), QStringLiteral("English")}}});
    subs.insert(QStringLiteral("fr"), QJsonArray{QJsonObject{{QStringLiteral("ext"), QStringLiteral("vtt")},
                                                             {QStringLiteral("url"), QStringLiteral("https://s.example.com/fr.vtt")}}});
    QJsonObject info;
    info.insert(QStringLiteral("_type"), QStringLiteral("video"));
    // The slash has to become a space in a file name, while the two dots stay because they are not
    // at the start: "A B: the ..clip".
    info.insert(QStringLiteral("title"), QStringLiteral("A/B: the ..clip"));
    // In seconds: 3725 = 1 * 3600 + 2 * 60 + 5, which the reply shows as 01:02:05.
    info.insert(QStringLiteral("duration"), 3725);
    info.insert(QStringLiteral("uploader"), QStringLiteral("Someone"));
    info.insert(QStringLiteral("upload_date"), QStringLiteral("20240131"));
    info.insert(QStringLiteral("view_count"), 1234);
    info.insert(QStringLiteral("thumbnail"), QStringLiteral("https://i.example.com/t.jpg"));
    info.insert(QStringLiteral("webpage_url"), QStringLiteral("https://video.example.com/watch?v=1"));
    info.insert(QStringLiteral("formats"), formats);
    info.insert(QStringLiteral("subtitles"), subs);
    return info;
}

// The address that format() gives an entry with the same id and extension, query included.
// Comparing whole addresses also shows that the query a media host needs is kept in the links.
QString cdn(const QString& id, const QString& ext)
{
    return QStringLiteral("https://cdn.example.com/%1.%2?sig=secret").arg(id, ext);
}

// Follows a dotted path of keys, such as "downloadInfo.code", and returns the object at its end. A
// missing key or a value that is no object yields an empty object, so a wrong reply shows up as a
// failed comparison with an empty string and not as a crash. Keys that contain a dot can't be
// reached.
QJsonObject at(const QJsonObject& o, const char* path)
{
    QJsonObject cur = o;
    for (const QString& key : QString::fromLatin1(path).split(QLatin1Char('.')))
        cur = cur.value(key).toObject();
    return cur;
}

} // namespace

// Qt Test runs each private slot as a test, and a slot ending in _data fills the table for the
// slot of the same name, which then runs once per row. Columns are looked up by their text name,
// so renaming one means changing its QFETCH or QTEST too. The class has no fields: each test
// builds its own input and none depends on another having run.
class TestSpindrelParts : public QObject
{
    Q_OBJECT

private slots:
    // Runs once, before the first test. The two programs are needed by
    // realFilesAreReadFromTheirHeader, which makes and probes real media; the header rows before
    // it build their bytes by hand.
    void initTestCase() { HARLUNE_REQUIRE_PROGRAMS(QStringLiteral("ffmpeg"), QStringLiteral("ffprobe")); }
    // A key is one line: the address, then quality, type, subtitle language and file id, each
    // introduced by a double quote, its name and a star. The rows cover how quality words become
    // numbers and which texts are refused. In refused rows the columns after "ok" are only
    // fillers, as the test stops before it reads them.
    void downloadKey_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<QString>("url");
        QTest::addColumn<QString>("type");
        QTest::addColumn<int>("quality");
        QTest::addColumn<QString>("fileId");
        QTest::addColumn<QString>("track");
        // A trailing "k" on the quality is dropped: "320k" becomes 320. The address keeps its own
        // query, equals sign and all.
        QTest::newRow("music 320k") << "https://s.example/w?v=1\"quality*320k\"type*music\"subtitleLan*none\"param*77"
                                    << true << "https://s.example/w?v=1" << "music" << 320 << "77" << "";
        // "medium" means 720 for a video. The part after the file id is split off at
        // "#audiotrack:", which leaves "5" as the id and "Deutsch" as the track.
        QTest::newRow("video words") << "https://s.example/a\"quality*medium\"type*video\"subtitleLan*en\"param*5#audiotrack:Deutsch"
                                     << true << "https://s.example/a" << "video" << 720 << "5" << "Deutsch";
        // Quality words are matched without regard to case, and "High" means 320 for music. The
        // address is a bare "u", so the parser itself does not insist on a web address.
        QTest::newRow("high music") << "u\"quality*High\"type*music\"subtitleLan*none\"param*1" << true << "u" << "music"
                                    << 320 << "1" << "";
        // A word the parser has no number for still gives a usable video quality, 1080, and does
        // not make the key invalid.
        QTest::newRow("unknown word video") << "u\"quality*best\"type*video\"subtitleLan*none\"param*1" << true << "u"
                                            << "video" << 1080 << "1" << "";
        // The quote is the separator between fields, so one inside the address makes the text
        // ambiguous and the whole key is refused.
        QTest::newRow("quote in url refused") << "https://s.example/\"x\"quality*1\"type*music\"subtitleLan*none\"param*1"
                                              << false << "" << "" << 0 << "" << "";
        // The markers have a fixed order, quality before type, so the same fields swapped round
        // are no key.
        QTest::newRow("markers out of order") << "u\"type*music\"quality*1\"subtitleLan*none\"param*1" << false << "" << ""
                                              << 0 << "" << "";
        // The file id must be digits to its end; anything after them, other than the audio track
        // part, refuses the key.
        QTest::newRow("file id not a number") << "u\"quality*1\"type*music\"subtitleLan*none\"param*1;rm" << false << ""
                                              << "" << 0 << "" << "";
        QTest::newRow("plain url") << "https://s.example/w" << false << "" << "" << 0 << "" << "";
    }
    void downloadKey()
    {
        QFETCH(QString, text);
        QFETCH(bool, ok);
        DownloadKey key;
        QCOMPARE(DownloadKey::parse(text.toStdString(), key), ok);
        // After a refusal only the return value is specified here; what parse() left in the key is
        // not looked at.
        if (!ok)
            return;
        QTEST(QString::fromStdString(key.url), "url");
        QTEST(QString::fromStdString(key.type), "type");
        QTEST(key.qualityNumber(), "quality");
        QTEST(QString::fromStdString(key.fileId), "fileId");
        QTEST(QString::fromStdString(key.audioTrack), "track");
    }

    // Checks the whole reply for a pasted address against siteClip(): one video per height from
    // high to low, the audio tracks, one subtitle per language and the page's details in display
    // form.
    void parseReplyGroupsFormatsByHeight()
    {
        const QJsonObject reply = mediainfo::parseReply(siteClip(), QStringLiteral("https://video.example.com/watch?v=1"));
        // "0000" is the code of success; the failure tests further down expect other codes in the
        // same place.
        QCOMPARE(at(reply, "code").value(QLatin1String("error")).toString(), QStringLiteral("0000"));
        const QJsonObject data = reply.value(QLatin1String("data")).toObject();
        const QJsonArray videos = data.value(QLatin1String("videos")).toArray();
        QCOMPARE(videos.size(), 3); // 1080, 720, 360; the storyboard is no video
        const QJsonObject top = videos.at(0).toObject();
        QCOMPARE(top.value(QLatin1String("formatNote")).toString(), QStringLiteral("1080p"));
        // Of the two 1080 entries the mp4 becomes the video itself and the webm goes into its
        // standby list, although the webm comes first in the input.
        QCOMPARE(top.value(QLatin1String("url")).toString(), cdn(QStringLiteral("v1080"), QStringLiteral("mp4")));
        QCOMPARE(top.value(QLatin1String("standby_items")).toArray().at(0).toObject().value(QLatin1String("url")).toString(),
                 cdn(QStringLiteral("v1080w"), QStringLiteral("webm")));
        QCOMPARE(top.value(QLatin1String("hd")).toBool(), true);
        // A video-only format says it has no sound and names the track to merge with it, here the
        // original one.
        QCOMPARE(top.value(QLatin1String("audio_exist")).toBool(), false);
        QCOMPARE(top.value(QLatin1String("orgin_audio_url")).toString(), cdn(QStringLiteral("a1"), QStringLiteral("m4a")));
        const QJsonObject low = videos.at(2).toObject();
        QCOMPARE(low.value(QLatin1String("formatNote")).toString(), QStringLiteral("360p"));
        QCOMPARE(low.value(QLatin1String("audio_exist")).toBool(), true);
        // The 360 clip carries its own sound, so no separate track is named; an address here would
        // contradict audio_exist.
        QCOMPARE(low.value(QLatin1String("orgin_audio_url")).toString(), QString());

        const QJsonArray audios = data.value(QLatin1String("audios")).toArray();
        QCOMPARE(audios.size(), 2);
        // The label is the rounded rate, 129.5 to 130. Cutting off the fraction would give 129k.
        QCOMPARE(audios.at(0).toObject().value(QLatin1String("formatNote")).toString(), QStringLiteral("130k"));
        QVERIFY(audios.at(0).toObject().value(QLatin1String("format_note")).toString().contains(QLatin1String("original")));
        const QJsonArray subs = data.value(QLatin1String("subtitles")).toArray();
        QCOMPARE(subs.size(), 2);
        // The WebVTT entry wins over the json3 entry listed before it, and the name stored in that
        // entry becomes the display name.
        QCOMPARE(subs.at(0).toObject().value(QLatin1String("url")).toString(), QStringLiteral("https://s.example.com/en.vtt"));
        QCOMPARE(subs.at(0).toObject().value(QLatin1String("showname")).toString(), QStringLiteral("English"));
        const QJsonObject info = data.value(QLatin1String("info")).toObject();
        QCOMPARE(info.value(QLatin1String("duration")).toString(), QStringLiteral("01:02:05"));
        // The date arrives as eight digits, 20240131, and leaves with dashes between year, month
        // and day.
        QCOMPARE(info.value(QLatin1String("publishedAt")).toString(), QStringLiteral("2024-01-31"));
        QCOMPARE(data.value(QLatin1String("meta")).toObject().value(QLatin1String("artist")).toString(), QStringLiteral("Someone"));
    }

    // In these rows kind 1 is music, 2 video and 4 an image. The expected "bit" tells what the
    // item holds: 1 for an audio link alone, 2 for a video link alone, 3 for both, which have to
    // be merged, and 4 for an image. A row's bit and its two links must therefore agree.
    void downloadItemChoosesTheWantedQuality_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("quality");
        QTest::addColumn<QString>("track");
        QTest::addColumn<int>("bit");
        QTest::addColumn<QString>("videoLink");
        QTest::addColumn<QString>("audioLink");
        QTest::addColumn<QString>("ext");
        // The 720 format has no sound, so the original track comes along as a second link and the
        // bit is 3.
        QTest::newRow("video 720 merges the original audio")
            << 2 << 720 << "" << 3 << cdn(QStringLiteral("v720"), QStringLiteral("mp4"))
            << cdn(QStringLiteral("a1"), QStringLiteral("m4a")) << "mp4";
        // No format is 480 high, so the nearest one below is taken, 360, and not the nearest
        // above. It has sound, so the audio link stays empty.
        QTest::newRow("video 480 takes the 360 clip with sound")
            << 2 << 480 << "" << 2 << cdn(QStringLiteral("v360"), QStringLiteral("mp4")) << "" << "mp4";
        QTest::newRow("video 4k takes the best there is")
            << 2 << 2160 << "" << 3 << cdn(QStringLiteral("v1080"), QStringLiteral("mp4"))
            << cdn(QStringLiteral("a1"), QStringLiteral("m4a")) << "mp4";
        // With nothing at or below 144 the rule of the nearest lower height has no answer, and the
        // lowest format, 360, is taken. The storyboard's 90 must not count, though it would fit
        // under 144.
        QTest::newRow("video below every height takes the lowest")
            << 2 << 144 << "" << 2 << cdn(QStringLiteral("v360"), QStringLiteral("mp4")) << "" << "mp4";
        // The wanted track is found through its note, "Deutsch, low", and replaces the original
        // one. The item stays an mp4 even though this track is a webm.
        QTest::newRow("video with another track") << 2 << 720 << "Deutsch" << 3 << cdn(QStringLiteral("v720"), QStringLiteral("mp4"))
                                                  << cdn(QStringLiteral("a2"), QStringLiteral("webm")) << "mp4";
        // The rates on offer are 60 and 129.5; for 128 the lowest one that is not below it is
        // 129.5. The extension is mp3 while the source is m4a, so it names the wanted result and
        // not the downloaded file.
        QTest::newRow("music 128 takes the nearest rate above")
            << 1 << 128 << "" << 1 << "" << cdn(QStringLiteral("a1"), QStringLiteral("m4a")) << "mp3";
        // No rate reaches 320, so the highest one, 129.5, has to do.
        QTest::newRow("music 320 takes the best there is")
            << 1 << 320 << "" << 1 << "" << cdn(QStringLiteral("a1"), QStringLiteral("m4a")) << "mp3";
        // A picture comes from the clip's thumbnail, so neither media link is filled.
        QTest::newRow("image takes the thumbnail") << 4 << 0 << "" << 4 << "" << "" << "jpg";
    }
    void downloadItemChoosesTheWantedQuality()
    {
        QFETCH(int, kind);
        QFETCH(int, quality);
        QFETCH(QString, track);
        // The wish carries all that the user chose. The file id comes back as "param", which ties
        // the item to its request, and French is asked for so that the subtitle can't be right
        // just by being the first.
        mediainfo::Wish wish;
        wish.kind = kind;
        wish.quality = quality;
        wish.audioTrack = track;
        wish.fileId = QStringLiteral("4711");
        wish.subtitleLanguage = QStringLiteral("fr");
        const QJsonObject item = mediainfo::downloadItem(siteClip(), QStringLiteral("https://video.example.com/watch?v=1"), wish);
        const QJsonObject info = item.value(QLatin1String("downloadInfo")).toObject();
        QCOMPARE(item.value(QLatin1String("param")).toString(), QStringLiteral("4711"));
        QTEST(info.value(QLatin1String("bit")).toInt(), "bit");
        QTEST(at(info, "video").value(QLatin1String("link")).toString(), "videoLink");
        QTEST(at(info, "audio").value(QLatin1String("link")).toString(), "audioLink");
        QTEST(item.value(QLatin1String("ext")).toString(), "ext");
        QCOMPARE(at(info, "code").value(QLatin1String("error")).toString(), QStringLiteral("0000"));
        // Names from pages never carry separators or leading dots.
        QCOMPARE(item.value(QLatin1String("name")).toString(), QStringLiteral("A B: the ..clip"));
        QCOMPARE(item.value(QLatin1String("subtitles")).toString(), QStringLiteral("https://s.example.com/fr.vtt"));
    }

    // HLS audio renditions as yt-dlp lists them: no rate, the playlist's default one marked.
    void theDefaultRenditionIsTheOriginalTrack_data()
    {
        // The renditions are listed with "de" first and "en" as the default one. Taking the first
        // in the list would fail the rows without a wanted track, and taking the default
        // regardless of the wish would fail the last row.
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("track");
        QTest::addColumn<QString>("audioLink");
        QTest::newRow("video") << 2 << "" << "https://cdn.example.com/en.m3u8";
        QTest::newRow("music") << 1 << "" << "https://cdn.example.com/en.m3u8";
        QTest::newRow("video, another track") << 2 << "Deutsch" << "https://cdn.example.com/de.m3u8";
    }
    void theDefaultRenditionIsTheOriginalTrack()
    {
        QFETCH(int, kind);
        QFETCH(QString, track);
        QJsonArray formats;
        // Neither entry gets an "abr", so the rate can't decide between them, not even for music.
        // What is left is the default mark and the note, which holds the language's name.
        for (const QString& language : {QStringLiteral("de"), QStringLiteral("en")}) {
            QJsonObject audio{{QStringLiteral("format_id"), QString(QStringLiteral("aud-") + language)},
                              {QStringLiteral("url"), QStringLiteral("https://cdn.example.com/%1.m3u8").arg(language)},
                              {QStringLiteral("protocol"), QStringLiteral("m3u8_native")},
                              {QStringLiteral("ext"), QStringLiteral("mp4")},
                              {QStringLiteral("vcodec"), QStringLiteral("none")},
                              {QStringLiteral("acodec"), QStringLiteral("mp4a.40.2")},
                              {QStringLiteral("language"), language},
                              {QStringLiteral("format_note"),
                               language == QLatin1String("de") ? QStringLiteral("Deutsch") : QStringLiteral("English")}};
            // Only the default rendition has the key at all; the other one does not carry it as
            // false.
            if (language == QLatin1String("en"))
                audio.insert(QStringLiteral("default_track"), true);
            formats.append(audio);
        }
        // The only video has no sound, so the video rows need a rendition as well. It is 180 high,
        // far below the 1080 asked for, and is still taken as the best there is.
        formats.append(QJsonObject{{QStringLiteral("format_id"), QStringLiteral("600")},
                                   {QStringLiteral("url"), QStringLiteral("https://cdn.example.com/video.m3u8")},
                                   {QStringLiteral("protocol"), QStringLiteral("m3u8_native")},
                                   {QStringLiteral("ext"), QStringLiteral("mp4")},
                                   {QStringLiteral("vcodec"), QStringLiteral("avc1.64000d")},
                                   {QStringLiteral("acodec"), QStringLiteral("none")},
                                   {QStringLiteral("height"), 180}});
        mediainfo::Wish wish;
        wish.kind = kind;
        // The number means different things by kind: a bit rate for music, a height for video.
        wish.quality = kind == 1 ? 320 : 1080;
        wish.audioTrack = track;
        QJsonObject info;
        info.insert(QStringLiteral("formats"), formats);
        const QJsonObject item = mediainfo::downloadItem(info, QStringLiteral("https://e.example/m"), wish);
        QTEST(at(item, "downloadInfo.audio").value(QLatin1String("link")).toString(), "audioLink");
    }

    // Without a "formats" key the item still comes back as an object, with an empty extension and
    // the code 3008, so a caller has to look at the code before it uses the links.
    void downloadItemOfAPageWithoutMediaFails()
    {
        QJsonObject info;
        info.insert(QStringLiteral("title"), QStringLiteral("empty"));
        const QJsonObject item = mediainfo::downloadItem(info, QStringLiteral("https://e.example/p"), mediainfo::Wish());
        QCOMPARE(item.value(QLatin1String("ext")).toString(), QString());
        QCOMPARE(
            at(item, "downloadInfo.code").value(QLatin1String("error")).toString(), QStringLiteral("3008"));
    }

    // A format's "ext" tells what the stream holds, here mp4, but what an HLS address delivers is
    // the playlist. The protocol m3u8_native must therefore win over "ext", both in the download
    // item and in the reply for a pasted address, so that the two name the same thing.
    void streamsAreNamedByTheirManifest()
    {
        QJsonObject info;
        info.insert(QStringLiteral("formats"),
                    QJsonArray{format(QStringLiteral("h1"), QStringLiteral("mp4"), QStringLiteral("avc1"),
                                      QStringLiteral("mp4a"), 480, 0, QStringLiteral("m3u8_native"))});
        mediainfo::Wish wish;
        wish.quality = 720;
        const QJsonObject item = mediainfo::downloadItem(info, QStringLiteral("https://e.example/live"), wish);
        QCOMPARE(item.value(QLatin1String("ext")).toString(), QStringLiteral("m3u8"));
        const QJsonObject reply = mediainfo::parseReply(info, QStringLiteral("https://e.example/live"));
        QCOMPARE(reply.value(QLatin1String("data")).toObject().value(QLatin1String("videos")).toArray().at(0).toObject()
                     .value(QLatin1String("ext")).toString(),
                 QStringLiteral("m3u8"));
    }

    // searchReply takes the list, the request, the page number and the page size. Whether there is
    // a next page follows from the count the list states, 7, and not from how many entries were
    // passed in.
    void searchReplyPagesThroughAList()
    {
        QJsonArray entries;
        for (int i = 0; i < 3; ++i)
            entries.append(QJsonObject{{QStringLiteral("url"), QStringLiteral("https://v.example/watch?v=%1").arg(i)},
                                       {QStringLiteral("title"), QStringLiteral("Clip %1").arg(i)},
                                       {QStringLiteral("duration"), 61}});
        // Only web addresses may become items. A file address from a page would otherwise point
        // the program at the user's own disk.
        entries.append(QJsonObject{{QStringLiteral("url"), QStringLiteral("file:///etc/passwd")}});
        QJsonObject list{{QStringLiteral("_type"), QStringLiteral("playlist")},
                         {QStringLiteral("title"), QStringLiteral("My list")},
                         {QStringLiteral("playlist_count"), 7},
                         {QStringLiteral("entries"), entries}};
        const QString request = QStringLiteral("https://v.example/playlist?list=L");
        const QJsonObject first = mediainfo::searchReply(list, request, 1, 3);
        const QJsonObject data = first.value(QLatin1String("data")).toObject();
        QCOMPARE(data.value(QLatin1String("items")).toArray().size(), 3); // the file address is left out
        // 61 seconds become 01:01; the hours are left out when there are none, unlike the 01:02:05
        // of the longer clip.
        QCOMPARE(data.value(QLatin1String("items")).toArray().at(1).toObject().value(QLatin1String("duration")).toString(),
                 QStringLiteral("01:01"));
        QCOMPARE(data.value(QLatin1String("type")).toString(), QStringLiteral("playlist"));
        QCOMPARE(at(data, "header").value(QLatin1String("title")).toString(), QStringLiteral("My list"));
        // Page 1 of 3 items covers 3 of 7, so another page follows.
        QCOMPARE(data.value(QLatin1String("is_next_page")).toBool(), true);
        const QString next = data.value(QLatin1String("next_page")).toString();
        // The page number travels inside the next page's address, where pageOf reads it back.
        QCOMPARE(mediainfo::pageOf(next), 2);
        // Page 3 reaches up to item 9, past the 7 there are, so no further page is offered.
        // pageUrl is given an address that already carries page 2 and has to replace that number,
        // not add a second one.
        const QJsonObject third = mediainfo::searchReply(list, mediainfo::pageUrl(next, 3), 3, 3);
        QCOMPARE(third.value(QLatin1String("data")).toObject().value(QLatin1String("is_next_page")).toBool(), false);
        // The reply names the request as it was first made, without the page mark, so paging does
        // not change the address a list is known by.
        QCOMPARE(at(third, "code").value(QLatin1String("source_url")).toString(), request);
    }

    // A YouTube keyword search offers the site's filter chips: each chip's address is the same
    // search with its filter on (replacing another of its kind) or, when chosen, off.
    void youtubeSearchesOfferFilterChips_data()
    {
        // An empty status marks a request that must not offer chips at all. The expected addresses
        // are relative to the site and leave out the request's "type" parameter.
        QTest::addColumn<QString>("request");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("status");
        QTest::addColumn<QString>("address");
        const QString plain = QStringLiteral("https://www.youtube.com/results?search_query=cats&type=All");
        QTest::newRow("HD from none") << plain << "HD" << "FILTER_STATUS_AVAILABLE"
                                      << "/results?search_query=cats&sp=EgIgAQ%3D%3D";
        QTest::newRow("4K") << plain << "4K" << "FILTER_STATUS_AVAILABLE" << "/results?search_query=cats&sp=EgJwAQ%3D%3D";
        QTest::newRow("subtitles") << plain << "Subtitles/CC" << "FILTER_STATUS_AVAILABLE"
                                   << "/results?search_query=cats&sp=EgIoAQ%3D%3D";
        QTest::newRow("live") << plain << "Live" << "FILTER_STATUS_AVAILABLE" << "/results?search_query=cats&sp=EgJAAQ%3D%3D";
        QTest::newRow("today") << plain << "Today" << "FILTER_STATUS_AVAILABLE" << "/results?search_query=cats&sp=EgIIAg%3D%3D";
        QTest::newRow("this year") << plain << "This year" << "FILTER_STATUS_AVAILABLE"
                                   << "/results?search_query=cats&sp=EgIIBQ%3D%3D";
        QTest::newRow("under 4") << plain << "Under 4 minutes" << "FILTER_STATUS_AVAILABLE"
                                 << "/results?search_query=cats&sp=EgIYAQ%3D%3D";
        QTest::newRow("4 to 20") << plain << "4 - 20 minutes" << "FILTER_STATUS_AVAILABLE"
                                 << "/results?search_query=cats&sp=EgIYAw%3D%3D";
        QTest::newRow("over 20") << plain << "Over 20 minutes" << "FILTER_STATUS_AVAILABLE"
                                 << "/results?search_query=cats&sp=EgIYAg%3D%3D";
        // This month and under 4 minutes, as the site writes it.
        const QString both = QStringLiteral("https://www.youtube.com/results?search_query=cats&sp=EgQIBBgB&type=All");
        // The month chip is on, so its address turns it off and leaves the duration alone: the
        // "sp" value equals that of the "under 4" row above, where the duration was chosen from
        // nothing.
        QTest::newRow("chosen month") << both << "This month" << "FILTER_STATUS_SELECTED"
                                      << "/results?search_query=cats&sp=EgIYAQ%3D%3D";
        QTest::newRow("chosen duration") << both << "Under 4 minutes" << "FILTER_STATUS_SELECTED"
                                         << "/results?search_query=cats&sp=EgIIBA%3D%3D";
        // Only one upload date can be on at a time, so this chip takes the month's place while the
        // duration stays.
        QTest::newRow("other date replaces") << both << "This week" << "FILTER_STATUS_AVAILABLE"
                                             << "/results?search_query=cats&sp=EgQIAxgB";
        // A feature is of another kind than date and duration, so it joins the two that are
        // already on.
        QTest::newRow("feature adds") << both << "HD" << "FILTER_STATUS_AVAILABLE"
                                      << "/results?search_query=cats&sp=EgYIBBgBIAE%3D";
        const QString alone = QStringLiteral("https://www.youtube.com/results?search_query=cats&sp=EgIgAQ%3D%3D&type=All");
        // With its last filter off the address has no "sp" parameter left, not an empty one.
        QTest::newRow("last one off") << alone << "HD" << "FILTER_STATUS_SELECTED" << "/results?search_query=cats";
        // In the request a plain plus is a space and %2B a real plus. The search words must
        // survive being read and written again: the space comes back as %20, the real pluses and
        // the ampersand stay encoded, and the page mark is dropped because a changed filter starts
        // a new result list.
        QTest::newRow("signs and spaces")
            << "https://www.youtube.com/results?search_query=c%2B%2B+tips%26tricks&type=All#spindrel-page=2" << "HD"
            << "FILTER_STATUS_AVAILABLE" << "/results?search_query=c%2B%2B%20tips%26tricks&sp=EgIgAQ%3D%3D";
        // A null string for status and address, which the test recognises by its being empty.
        const QString none;
        // The chips are for the main site's search over all kinds. A Shorts search, the music
        // host, another site with the same path and a channel page each miss one of these
        // conditions.
        QTest::newRow("shorts") << "https://www.youtube.com/results?search_query=cats&type=Shorts" << "HD" << none << none;
        QTest::newRow("music") << "https://music.youtube.com/search?q=cats" << "HD" << none << none;
        QTest::newRow("other site") << "https://v.example/results?search_query=cats" << "HD" << none << none;
        QTest::newRow("a channel") << "https://www.youtube.com/@cats/videos" << "HD" << none << none;
    }
    void youtubeSearchesOfferFilterChips()
    {
        QFETCH(QString, request);
        QFETCH(QString, label);
        QFETCH(QString, status);
        QFETCH(QString, address);
        const QJsonObject list{{QStringLiteral("_type"), QStringLiteral("playlist")},
                               {QStringLiteral("entries"),
                                QJsonArray{QJsonObject{{QStringLiteral("url"), QStringLiteral("https://www.youtube.com/watch?v=1")}}}}};
        const QJsonObject data = at(mediainfo::searchReply(list, request, 1, 20), "data");
        if (status.isEmpty()) {
            // The key has to be absent, not present with an empty list.
            QVERIFY(!data.contains(QLatin1String("fit")));
            return;
        }
        const QJsonArray fit = data.value(QLatin1String("fit")).toArray();
        // Four features, four upload dates and three durations. Adding a chip means changing this
        // number.
        QCOMPARE(fit.size(), 11);
        int chosen = 0;
        QJsonObject chip;
        for (const QJsonValue& v : fit) {
            const QJsonObject o = v.toObject();
            // A comparison counts as 0 or 1, so this adds up the chosen chips over the whole list,
            // not just the one the row is about.
            chosen += o.value(QLatin1String("status")).toString() == QLatin1String("FILTER_STATUS_SELECTED");
            if (at(o, "label").value(QLatin1String("simpleText")).toString() == label)
                chip = o;
        }
        // Fails with the label in the message when no chip has that name; without this the next
        // comparison would only report an empty status.
        QVERIFY2(!chip.isEmpty(), qPrintable(label));
        QCOMPARE(chip.value(QLatin1String("status")).toString(), status);
        QCOMPARE(at(at(at(chip, "navigationEndpoint"), "commandMetadata"), "webCommandMetadata")
                     .value(QLatin1String("url")).toString(),
                 address);
        // Every filter of the request, and nothing else, shows as chosen.
        QCOMPARE(chosen, request.contains(QLatin1String("EgQIBBgB")) ? 2 : request.contains(QLatin1String("sp=")) ? 1 : 0);
    }

    // An empty channel tab or feed is an answer with no items, which the host shows as empty;
    // never the code of a page it may not see.
    void anEmptyListIsAnsweredAsEmpty_data()
    {
        QTest::addColumn<QJsonArray>("entries");
        QTest::newRow("no entries") << QJsonArray();
        // The one entry is dropped for its address, which leaves the list as empty as in the first
        // row, although its stated count is 1.
        QTest::newRow("no entry with a web address")
            << QJsonArray{QJsonObject{{QStringLiteral("url"), QStringLiteral("file:///etc/passwd")}}};
    }
    void anEmptyListIsAnsweredAsEmpty()
    {
        QFETCH(QJsonArray, entries);
        const QJsonObject list{{QStringLiteral("_type"), QStringLiteral("playlist")},
                               {QStringLiteral("title"), QStringLiteral("Shorts")},
                               {QStringLiteral("playlist_count"), entries.size()},
                               {QStringLiteral("entries"), entries}};
        const QJsonObject reply = mediainfo::searchReply(list, QStringLiteral("https://v.example/@someone/shorts"), 1, 20);
        QCOMPARE(at(reply, "code").value(QLatin1String("error")).toString(), QStringLiteral("0000"));
        QCOMPARE(at(reply, "data").value(QLatin1String("items")).toArray().size(), 0);
        // A stated count of 1 fits on a page of 20, so no next page is offered even when the entry
        // itself was left out.
        QCOMPARE(at(reply, "data").value(QLatin1String("is_next_page")).toBool(), false);
        // Pasted, it is loaded as the list it is.
        QVERIFY(mediainfo::isList(list));
        const QJsonObject item = mediainfo::listDownloadItem(list, QStringLiteral("https://v.example/@someone/shorts"),
                                                             mediainfo::Wish());
        QCOMPARE(item.value(QLatin1String("type")).toString(), QStringLiteral("playlist"));
    }

    // The result rows go by an item's kind: a photo (4) is downloaded as a picture, any other
    // media (2) as a video or an MP3, by the one-click button too.
    void searchItemsTellTheirKind_data()
    {
        QTest::addColumn<QString>("ext");
        QTest::addColumn<int>("bit");
        QTest::newRow("a clip") << "mp4" << 2;
        QTest::newRow("a song") << "mp3" << 2;
        // Here the entry gets no "ext" key at all, and the kind falls back to 2.
        QTest::newRow("nothing told yet") << "" << 2;
        // Upper case on purpose: the extension has to be compared without regard to case, or the
        // photo would be offered as a video.
        QTest::newRow("a photo") << "JPG" << 4;
    }
    void searchItemsTellTheirKind()
    {
        QFETCH(QString, ext);
        QJsonObject entry{{QStringLiteral("url"), QStringLiteral("https://v.example/watch?v=1")},
                          {QStringLiteral("title"), QStringLiteral("Clip")}};
        if (!ext.isEmpty())
            entry.insert(QStringLiteral("ext"), ext);
        const QJsonObject list{{QStringLiteral("_type"), QStringLiteral("playlist")},
                               {QStringLiteral("entries"), QJsonArray{entry}}};
        const QJsonObject reply = mediainfo::searchReply(list, QStringLiteral("https://v.example/list"), 1, 10);
        QTEST(at(reply, "data").value(QLatin1String("items")).toArray().at(0).toObject().value(QLatin1String("bit")).toInt(),
              "bit");
    }

    // Maps yt-dlp's messages to reply codes. Several rows contain words that would fit more than
    // one code, so the order in which classifyError looks for them matters; a new pattern has to
    // be tried against all the rows.
    void errorTextsBecomeReplyCodes_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("code");
        // The text also says "Sign in", but a private video has its own code, which must win over
        // the one for a needed login.
        QTest::newRow("private") << "ERROR: [youtube] x: Private video. Sign in if you've been granted access" << "100032";
        // "Not available" appears here as well, yet the mention of a login decides: 10003 and not
        // the 10005 of the region row.
        QTest::newRow("login") << "ERROR: [instagram] x: Requested content is not available, rate-limit reached or login required" << "10003";
        QTest::newRow("age") << "ERROR: Sign in to confirm your age" << "10003";
        QTest::newRow("region") << "ERROR: The uploader has not made this video available in your country" << "10005";
        // A refusal by the media host gets the same code as a clip that is blocked in the country.
        QTest::newRow("forbidden") << "ERROR: unable to download video data: HTTP Error 403: Forbidden" << "10005";
        QTest::newRow("unsupported") << "ERROR: Unsupported URL: https://example.com/"
                                     << "3008";
        QTest::newRow("no formats") << "ERROR: [generic] x: No video formats found!"
                                    << "3008";
        // The connection rows share the start "Unable to download webpage", so only the cause
        // behind it can tell them apart: 7 for a refused connection or an unreachable network, 6
        // for a host name that can't be resolved, 28 for a timeout.
        QTest::newRow("connection refused") << "ERROR: [generic] None: Unable to download webpage: <urlopen error "
                                               "[Errno 111] Connection refused> (caused by URLError(ConnectionRefusedError"
                                               "(111, 'Connection refused')))" << "7";
        QTest::newRow("network unreachable") << "ERROR: Unable to download webpage: <urlopen error [Errno 101] "
                                                "Network is unreachable>" << "7";
        QTest::newRow("unknown host") << "ERROR: [generic] None: Unable to download webpage: <urlopen error [Errno -2] "
                                         "Name or service not known>" << "6";
        QTest::newRow("no name server") << "ERROR: Unable to download webpage: <urlopen error [Errno -3] Temporary "
                                           "failure in name resolution>" << "6";
        // yt-dlp adds its request to report the issue to this message too. That text must not
        // decide, since the row below has it as well and gets another code.
        QTest::newRow("timed out") << "ERROR: [generic] None: Unable to download webpage: timed out (caused by "
                                      "TimeoutError('timed out')); please report this issue on  https://github.com/"
                                      "yt-dlp/yt-dlp/issues?q= , filling out the appropriate issue template." << "28";
        // A message that fits no known cause ends up as 3008, like a page without media.
        QTest::newRow("other") << "ERROR: [generic] x: Unable to extract title; please report this issue" << "3008";
    }
    void errorTextsBecomeReplyCodes()
    {
        QFETCH(QString, text);
        QTEST(mediainfo::classifyError(text), "code");
    }

    // For the login code the reply also says where to sign in. That address is chosen by the site
    // of the request, while source_url keeps the request itself so that it can be tried again.
    void loginReplyPointsAtTheSignInPage()
    {
        const QJsonObject reply = mediainfo::failureReply(QStringLiteral("10003"), QStringLiteral("https://www.instagram.com/p/x/"));
        QCOMPARE(at(reply, "code").value(QLatin1String("redirect_url")).toString(),
                 QStringLiteral("https://www.instagram.com/accounts/login/"));
        QCOMPARE(at(reply, "code").value(QLatin1String("source_url")).toString(), QStringLiteral("https://www.instagram.com/p/x/"));
    }

    void namesAndExtensions_data()
    {
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("name");
        QTest::newRow("separators") << "a/b\\c" << "a b c";
        // Nothing is left of a name made of dots only, so safeName can return an empty string and
        // its callers have to allow for that.
        QTest::newRow("dots only") << ".." << "";
        QTest::newRow("hidden") << "...secret" << "secret";
        // Line breaks and tabs turn into spaces and are not just removed, which would run the
        // words together.
        QTest::newRow("control") << QStringLiteral("x\ny\tz") << "x y z";
    }
    void namesAndExtensions()
    {
        QFETCH(QString, title);
        QTEST(mediainfo::safeName(title), "name");
        QCOMPARE(mediainfo::safeExtension(QStringLiteral("MP4"), QStringLiteral("bin")), QStringLiteral("mp4"));
        // An extension that is not accepted is replaced by the second argument, so a page can't
        // have its download saved as a program.
        QCOMPARE(mediainfo::safeExtension(QStringLiteral("exe"), QStringLiteral("bin")), QStringLiteral("bin"));
        QCOMPARE(mediainfo::safeExtension(QStringLiteral("mp4/../x"), QStringLiteral("mp4")), QStringLiteral("mp4"));
        // The limit counts bytes, not characters. This letter takes two bytes in UTF-8, so 300 of
        // them are 600 bytes, far over what file systems commonly allow for one name.
        QVERIFY(mediainfo::safeName(QString(300, QChar(0x00E9))).toUtf8().size() <= 240);
    }

    void lyricsFromSubtitles_data()
    {
        QTest::addColumn<QString>("subtitle");
        QTest::addColumn<QString>("lyrics");
        // Covers both WebVTT time forms, with and without hours. Settings after the end time are
        // ignored, tags are removed, &amp; is decoded, and the lines of one cue are joined with a
        // space. Only the start time is kept, in hundredths: 01:03.250 gives [01:03.25].
        QTest::newRow("webvtt") << "WEBVTT\n\n00:00:01.000 --> 00:00:02.500 align:start\nHello <b>world</b> &amp; you\n\n"
                                   "01:03.250 --> 01:05.000\nSecond\nline\n"
                                << "[00:01.00]Hello world & you\n[01:03.25]Second line\n";
        // Lyrics times have no hours, so these are counted into the minutes: 1:00:02,340 becomes
        // 60:02.34. SubRip's comma, carriage returns and cue number must not reach the output.
        QTest::newRow("subrip over an hour") << "1\r\n01:00:02,340 --> 01:00:04,000\r\nLate\r\n\r\n"
                                             << "[60:02.34]Late\n";
        // Live captions repeat the previous line in the next cue. A cue with the same text as the
        // one before it is dropped, and the line keeps the time of its first appearance.
        QTest::newRow("rolling captions repeat once")
            << "WEBVTT\n\n00:01.000 --> 00:02.000\nsame\n\n00:02.000 --> 00:03.000\nsame\n\n00:03.000 --> 00:04.000\nnext\n"
            << "[00:01.00]same\n[00:03.00]next\n";
    }
    void lyricsFromSubtitles()
    {
        QFETCH(QString, subtitle);
        QTEST(QString::fromStdString(subtitles::toLyrics(subtitle.toStdString())), "lyrics");
    }

    // The kind is told from the content alone, as no file name is passed.
    void subtitleKinds()
    {
        // The three bytes in front are a UTF-8 byte order mark, which must not hide the WEBVTT
        // signature.
        QCOMPARE(subtitles::detect("\xEF\xBB\xBFWEBVTT\n\n"), subtitles::Kind::WebVtt);
        QCOMPARE(subtitles::detect("1\n00:00:01,000 --> 00:00:02,000\nx\n"), subtitles::Kind::SubRip);
        QCOMPARE(subtitles::detect("[ti:x]\n[00:01.00]la\n"), subtitles::Kind::Lyrics);
        // TTML is a subtitle format too, but none that is told apart here; it is reported as
        // Other.
        QCOMPARE(subtitles::detect("<tt xmlns=\"http://www.w3.org/ns/ttml\"></tt>"), subtitles::Kind::Other);
    }

    // locate() takes the program's name, the program folder, the user's setting and the search
    // path. The tools are created from the lowest rank to the highest, so each step shows the new
    // one winning over those that are already there. Reordering the steps would leave the ranking
    // untested.
    void programsComeFromTheProgramFolderThenTheSettingThenPath()
    {
        QTemporaryDir dir;
        for (const char* sub : {"app", "chosen", "bin1", "bin2"})
            QDir(dir.path()).mkpath(QLatin1String(sub));
        auto makeTool = [&](const QString& folder) {
            QFile f(dir.path() + QLatin1Char('/') + folder + QStringLiteral("/yt-dlp"));
            f.open(QIODevice::WriteOnly);
            f.write("#!/bin/sh\n");
            f.close();
            // The execute permission is part of what makes the file a program; it is not set by
            // writing the file.
            f.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        };
        const std::string root = dir.path().toStdString();
        // The first folder has no tool and the second entry is relative, so the search has to pass
        // over both to reach bin2.
        const std::string path = root + "/bin1:relative:" + root + "/bin2";
        makeTool(QStringLiteral("bin2"));
        QCOMPARE(tools::locate("yt-dlp", root + "/app", "", path), root + "/bin2/yt-dlp");
        makeTool(QStringLiteral("chosen"));
        QCOMPARE(tools::locate("yt-dlp", root + "/app", root + "/chosen", path), root + "/chosen/yt-dlp");
        // The setting may name the program itself as well as the folder it is in.
        QCOMPARE(tools::locate("yt-dlp", root + "/app", root + "/chosen/yt-dlp", path), root + "/chosen/yt-dlp");
        makeTool(QStringLiteral("app"));
        QCOMPARE(tools::locate("yt-dlp", root + "/app", root + "/chosen", path), root + "/app/yt-dlp");
        // Nothing fits: two folders that don't exist and a search path with only a relative entry.
        // The answer is an empty string, which callers have to check for.
        QCOMPARE(tools::locate("yt-dlp", root + "/none", root + "/missing", "bin1"), std::string());
    }

    // Turns the text of a Cookie header into the tab-separated file yt-dlp reads.
    void cookiesBecomeANetscapeFile()
    {
        // Spaces around names and values are trimmed. A part without an equals sign, one without a
        // name and one with a tab in its value are left out; the tab separates the fields of the
        // file, so keeping it would shift the columns of that line.
        const std::string text = CookieFile::netscapeText("SID=abc; theme = dark ;novalue; =x; bad=a\tb",
                                                          "https://www.youtube.com/watch?v=1");
        QCOMPARE(QString::fromStdString(text),
                 QStringLiteral("# Netscape HTTP Cookie File\n"
                                ".youtube.com\tTRUE\t/\tTRUE\t0\tSID\tabc\n"
                                ".youtube.com\tTRUE\t/\tTRUE\t0\ttheme\tdark\n"));
        CookieFile file("a=b", "http://example.com/");
        QVERIFY(!file.path().empty());
        // The file holds login cookies, so no other user of the machine may read it. Masking with
        // the group and other read bits must leave nothing.
        QCOMPARE(QFile::permissions(QString::fromStdString(file.path())) & (QFile::ReadOther | QFile::ReadGroup),
                 QFile::Permissions());
    }

    // Where the browser would send each cookie, also for an address on another host of the site
    // (a download from its media host): a domain cookie goes to its domain, a host-only one to its
    // host; one whose scope the text does not say goes to the site, as it always has.
    void cookieFileKeepsEachCookiesScope_data()
    {
        QTest::addColumn<QString>("cookies");
        QTest::addColumn<QString>("url");
        QTest::addColumn<QStringList>("lines");
        // A $Domain part belongs to the cookie just before it. A leading dot makes that a domain
        // cookie, which goes to all hosts of the domain; without the dot it is bound to that one
        // host.
        const QString both = QStringLiteral("SID=d; $Domain=.example.com; PREF=h; $Domain=www.example.com");
        QTest::newRow("the page's host") << both << QStringLiteral("https://www.example.com/watch")
                                         << QStringList({ QStringLiteral(".example.com\tTRUE\t/\tTRUE\t0\tSID\td"),
                                                QStringLiteral("www.example.com\tFALSE\t/\tTRUE\t0\tPREF\th") });
        // The host-only cookie is left out because the media host is not the one it belongs to.
        // The address is plain http here, so the secure column turns to FALSE.
        QTest::newRow("another host of the site")
            << both << QStringLiteral("http://media.example.com/f.mp4")
            << QStringList({ QStringLiteral(".example.com\tTRUE\t/\tFALSE\t0\tSID\td") });
        // Both the attribute's name and the domain are taken without regard to case, and the
        // domain is written in lower case. The page's host equals the domain, but without the dot
        // the line still says FALSE for other hosts.
        QTest::newRow("a host-only cookie of the bare domain")
            << QStringLiteral("a=1; $domain=Example.com") << QStringLiteral("https://example.com/")
            << QStringList({ QStringLiteral("example.com\tFALSE\t/\tTRUE\t0\ta\t1") });
        // None of the three may be written for this address. The last one names a whole top-level
        // domain, and accepting it would hand the cookie to unrelated sites.
        QTest::newRow("another site's cookies")
            << QStringLiteral("a=1; $Domain=.other.com; b=2; $Domain=www.other.com; c=3; $Domain=.com")
            << QStringLiteral("https://www.example.com/") << QStringList();
        // The scope of the second cookie must not reach back to the first, which has none and so
        // goes to the whole site.
        QTest::newRow("scope not said") << QStringLiteral("a=1; b=2; $Domain=www.example.com")
                                        << QStringLiteral("https://www.example.com/")
                                        << QStringList({ QStringLiteral(".example.com\tTRUE\t/\tTRUE\t0\ta\t1"),
                                               QStringLiteral("www.example.com\tFALSE\t/\tTRUE\t0\tb\t2") });
    }
    void cookieFileKeepsEachCookiesScope()
    {
        QFETCH(QString, cookies);
        QFETCH(QString, url);
        QFETCH(QStringList, lines);
        const std::string text = CookieFile::netscapeText(cookies.toStdString(), url.toStdString());
        // The text ends with a line break; skipping empty parts keeps that from adding an empty
        // last line to the comparison.
        QStringList written = QString::fromStdString(text).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        // value(0) gives an empty string when nothing was written, so the test fails here with a
        // message instead of reading past the list's end.
        QCOMPARE(written.value(0), QStringLiteral("# Netscape HTTP Cookie File"));
        QCOMPARE(written.mid(1), lines);
    }

    // Each row gives the three answers for one address. "list" and "mixed" exclude each other in
    // these rows: an address that names both a clip and a list is mixed, one that names only a
    // list is a list.
    void siteTables_data()
    {
        QTest::addColumn<QString>("url");
        QTest::addColumn<bool>("supported");
        QTest::addColumn<bool>("list");
        QTest::addColumn<bool>("mixed");
        QTest::newRow("watch") << "https://www.youtube.com/watch?v=abc" << true << false << false;
        QTest::newRow("watch in list") << "https://www.youtube.com/watch?v=abc&list=PL1" << true << false << true;
        QTest::newRow("playlist") << "https://www.youtube.com/playlist?list=PL1" << true << true << false;
        QTest::newRow("channel") << "https://www.youtube.com/@someone/videos" << true << true << false;
        // An account page is a list, while the longer path below it, with a clip's number, is a
        // single clip. The account part alone does not decide.
        QTest::newRow("tiktok account") << "https://www.tiktok.com/@who" << true << true << false;
        QTest::newRow("tiktok clip") << "https://www.tiktok.com/@who/video/1" << true << false << false;
        QTest::newRow("soundcloud set") << "https://soundcloud.com/a/sets/b" << true << true << false;
        // The host ends in the letters of a known site but is another domain. A match must begin
        // at a dot or at the start of the host, not anywhere in it.
        QTest::newRow("lookalike host") << "https://notyoutube.com/playlist?list=1" << false << false << false;
        // A known host is not enough; the scheme has to be a web one as well.
        QTest::newRow("not http") << "ftp://youtube.com/x" << false << false << false;
    }
    void siteTables()
    {
        QFETCH(QString, url);
        QTEST(sites::isSupported(url.toStdString()), "supported");
        QTEST(sites::isListUrl(url.toStdString()), "list");
        QTEST(sites::isMixedUrl(url.toStdString()), "mixed");
    }

    // Whether a cookie shows a login depends on the site and the name together, so the same name
    // may count on one host and not on another. Subdomains such as "m." count as their site.
    void loginCookieNames()
    {
        QVERIFY(sites::isLoginCookie("www.youtube.com", "LOGIN_INFO"));
        QVERIFY(sites::isLoginCookie("m.youtube.com", "SID"));
        // A preference cookie is set for visitors without an account as well, so it says nothing
        // about a login.
        QVERIFY(!sites::isLoginCookie("www.youtube.com", "PREF"));
        QVERIFY(sites::isLoginCookie("instagram.com", "sessionid"));
        // The same trap as in the site tables: the host ends in the right letters, but a hyphen
        // stands before them and not a dot.
        QVERIFY(!sites::isLoginCookie("evil-instagram.com", "sessionid"));
        // The table is handed out as JSON text. Reading it back shows that it is valid and that
        // its first entry is a pair; text that can't be parsed would give an empty array and fail
        // the size check.
        const QJsonArray info = QJsonDocument::fromJson(QByteArray::fromStdString(sites::loginUrlInfoJson())).array();
        QVERIFY(info.size() > 10);
        QCOMPARE(info.at(0).toArray().size(), 2);
    }

    // Each row is a small file put together byte by byte. The duration is the length divided by
    // the time scale, 2500 / 1000 = 2.5 seconds, and -1 is the answer for every file that gives no
    // usable length, damaged ones included.
    void movieHeaderLengths_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<double>("seconds");
        // The explicit length of 16 is needed because the text contains zero bytes, at the first
        // of which a plain conversion would stop.
        const QByteArray ftyp = box("ftyp", QByteArray("isom\0\0\2\0isomiso2", 16));
        QTest::newRow("version 0") << ftyp + box("moov", movieHeader(0, 1000, 2500)) << 2.5;
        QByteArray wide = movieHeader(1, 90000, 90000ull * 3725);
        // A size field of 1 says that the real size follows the type as eight bytes. The header is
        // then 16 bytes long and not 8, so the size is 16 + 120 = 136.
        wide = bigEndian(1, 4) + "moov" + bigEndian(quint64(16 + wide.size()), 8) + wide;
        QTest::newRow("version 1 in a 64-bit box") << ftyp + wide << 3725.0;
        // A size of 0 means that the box runs to the end of the file. The reader also has to skip
        // the media data before it by its size, as the movie box often comes last.
        QTest::newRow("movie box last, to the end of the file")
            << ftyp + box("mdat", QByteArray(64, 'x')) + bigEndian(0, 4) + "moov" + movieHeader(0, 600, 1200) << 2.0;
        // The reader must step over the 17-byte udta box inside the movie box to find the header,
        // and must keep the fraction: 7 / 10 = 0.7.
        QTest::newRow("other boxes before the header")
            << ftyp + box("moov", box("udta", QByteArray(9, 'u')) + movieHeader(0, 10, 7)) << 0.7;
        // A length of 0 is what a fragmented file has in its header, so it means unknown and not
        // an empty clip.
        QTest::newRow("fragmented, no length") << ftyp + box("moov", movieHeader(0, 1000, 0)) << -1.0;
        // All bits set is the format's mark for an unknown length. Taken as a number it would give
        // more than 4 million seconds.
        QTest::newRow("unknown length") << ftyp + box("moov", movieHeader(0, 1000, 0xffffffffu)) << -1.0;
        // Dividing by this scale would give no finite number.
        QTest::newRow("no time scale") << ftyp + box("moov", movieHeader(0, 0, 5)) << -1.0;
        QTest::newRow("no movie box") << ftyp + box("mdat", QByteArray(32, 'x')) << -1.0;
        QByteArray longer = ftyp + box("moov", movieHeader(0, 1000, 2500));
        // Changes the last byte of the movie box's size from 0x74 to 0x7f: 127 bytes claimed where
        // 116 are left in the file.
        longer[ftyp.size() + 3] = char(0x7f);
        QTest::newRow("box longer than the file") << longer << -1.0;
        // Keeps 30 bytes of the movie box: two box headers of 8 and 14 bytes of the body, so the
        // file ends in the middle of the time scale.
        QTest::newRow("cut short") << QByteArray(ftyp + box("moov", movieHeader(0, 1000, 2500))).left(ftyp.size() + 30) << -1.0;
        // A body of 12 bytes holds the version, the flags and the two times and ends just where
        // the time scale would begin, though the box itself is complete.
        QTest::newRow("header box too small") << ftyp + box("moov", box("mvhd", QByteArray(12, '\0'))) << -1.0;
        QTest::newRow("not such a file") << QByteArray("ID3\3\0\0\0\0\0\0 an mp3 file", 23) << -1.0;
        QTest::newRow("empty") << QByteArray() << -1.0;
    }
    void movieHeaderLengths()
    {
        QFETCH(QByteArray, file);
        QFETCH(double, seconds);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("f.mp4"));
        QFile out(path);
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.write(file);
        // Closing writes out what is still buffered, so movieDuration, which opens the file by its
        // path, sees all of it.
        out.close();
        // QCOMPARE allows for the rounding of doubles, so 7 / 10 need not match 0.7 to the last
        // bit.
        QCOMPARE(iso::movieDuration(path.toStdString()), seconds);
    }

    // Files as ffmpeg writes them: the header agrees with ffprobe to the whole second.
    void realFilesAreReadFromTheirHeader()
    {
        QTemporaryDir dir;
        const QString clip = TestMedia::makeClip(dir.filePath(QStringLiteral("clip.mp4")), 3);
        const QString song = TestMedia::makeSong(dir.filePath(QStringLiteral("song.m4a")), 2);
        const QString mov = TestMedia::makeClip(dir.filePath(QStringLiteral("clip.mov")), 2);
        for (const QString& path : {clip, song, mov}) {
            // ffprobe's JSON gives the duration as a string, so it goes through toString() first;
            // asking the value for a double directly would give 0.
            const double probed
                = TestMedia::probe(path).value(QLatin1String("format")).toObject().value(QLatin1String("duration"))
                      .toString().toDouble();
            // The container's duration and the movie header may differ by a fraction of a frame or
            // an audio packet, hence the margin of a tenth of a second.
            QVERIFY2(qAbs(iso::movieDuration(path.toStdString()) - probed) < 0.1, qPrintable(path));
        }
        // An mp3 has no boxes, so the answer is -1 for a valid file too; it means "not known from
        // the header" and not "broken".
        QCOMPARE(iso::movieDuration(TestMedia::makeSong(dir.filePath(QStringLiteral("song.mp3")), 2).toStdString()),
                 -1.0);
    }

    // Queries often hold signatures that give access to a file, so they must not get into a log.
    // The rest of the message has to stay readable, including what follows the address.
    void toolMessagesLoseTheQueriesOfAddresses_data()
    {
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("logged");
        // The cut ends before the colon, which belongs to the message and not to the query. The
        // first line mentions the protocol but holds no address, so it stays as it is, and so does
        // the line break.
        QTest::newRow("signed segment")
            << "[https @ 0x5] HTTP error 403 Forbidden\nhttps://cdn.example/seg1.ts?sig=abc&exp=1: Server returned 403"
            << "[https @ 0x5] HTTP error 403 Forbidden\nhttps://cdn.example/seg1.ts: Server returned 403";
        // A fragment is cut as well, and the closing quote shows where the address ends.
        QTest::newRow("quoted, with fragment") << "Opening 'http://h/p.m3u8#t=1' for reading"
                                               << "Opening 'http://h/p.m3u8' for reading";
        QTest::newRow("no address") << "Invalid data found when processing input" << "Invalid data found when processing input";
    }
    void toolMessagesLoseTheQueriesOfAddresses()
    {
        QFETCH(QString, message);
        QTEST(QString::fromStdString(urltext::messageForLog(message.toStdString())), "logged");
    }
};

// The class is defined in this source file and not in a header, so moc's output for it has to be
// included here, after the class; without that line its slots and meta object would be missing at
// link time.
HARLUNE_TEST_GUILESS_MAIN(TestSpindrelParts)
#include "tst_spindrel_parts.moc"
