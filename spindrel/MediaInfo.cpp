/*
 * Runs yt-dlp on an address and shapes its JSON into what the program consumes. fetch starts the
 * child, takes its answer or classifies its failure; parseReply, searchReply, downloadItem and
 * listDownloadItem then build replies from the info object without running yt-dlp again. formatsOf
 * is the common step that turns yt-dlp's formats into Format values, which audioOnly and videos
 * filter and sort for the choices made later. Streams that the info leaves undescribed are asked
 * of ffprobe, and the findings are kept in a cache behind a mutex: parseReply just reads it, while
 * probeMissing, probeVideoFile and downloadItem can fill it.
 */
#include "spindrel/MediaInfo.h"

#include "spindrel/CookieFile.h"
#include "spindrel/Engine.h"
#include "spindrel/HttpTransfer.h"
#include "spindrel/MediaTools.h"
#include "spindrel/SearchFilters.h"
#include "spindrel/Sites.h"
#include "spindrel/ToolPaths.h"
#include "spindrel/UrlText.h"

#include <QDateTime>
#include <QHash>
#include <QDebug>
#include <QJsonArray>
#include <QJsonDocument>
#include <QRegularExpression>
#include <QSet>
#include <QUrl>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <mutex>
#include <unistd.h>

namespace spindrel::mediainfo {

// Statics of this file are made on the heap and never destroyed: an engine thread may still use
// them while the process exits.

const char* const kOk = "0000";
const char* const kLoginNeeded = "10003";
const char* const kPrivate = "100032";
const char* const kNoAccess = "10005";
const char* const kNoMedia = "3008";
// Shares its value with kNoMedia, so a reader of the reply cannot tell a failed parse from a page
// without media; the two names tell the cases apart in this code alone.
const char* const kParseFailed = "3008";
const char* const kInternal = "3006";
// This and the next two are libcurl's numbers for the same failures, so a page that yt-dlp could
// not reach is reported as a failed transfer would be.
const char* const kUnknownHost = "6";
const char* const kCannotConnect = "7";
const char* const kTimedOut = "28";

namespace {

// pageUrl writes this marker and the expression in pageOf reads it back; the text is spelled out
// in both places and has to stay the same.
const QString kPageMarker = QStringLiteral("#spindrel-page=");

// One downloadable rendition, normalised from a yt-dlp format. Unknown values have fixed forms
// that later code tests for: height, abr and tbr are 0, size is -1 and representation is empty.
// ext and fileExt differ for streams: an HLS format of an mp4 has ext "m3u8" and fileExt "mp4", so
// sorting can go by the media while the reply names the manifest.
struct Format
{
    QString url;
    QString ext;      // as the reply names it: "m3u8" and "mpd" for streams
    QString fileExt;  // the media's own extension
    QString note;
    QString language;
    bool original = false; // the rendition a master playlist plays unless told otherwise
    QString representation; // a DASH format's Representation in its manifest
    int height = 0;
    double abr = 0;
    double tbr = 0;
    qint64 size = -1;
    bool hasVideo = false;
    bool hasAudio = false;
};

// Reads a field as text whether yt-dlp gave a string or a number, as with view counts and track
// numbers. A fraction is cut off, so 12.9 gives "12". A missing field, null, a boolean, an array
// or an object gives an empty string, which callers take as "not known".
QString text(const QJsonObject& o, const char* key)
{
    const QJsonValue v = o.value(QLatin1String(key));
    if (v.isString())
        return v.toString();
    if (v.isDouble())
        return QString::number(qint64(v.toDouble()));
    return {};
}

// A numeric string is not converted: just a JSON number counts, and anything else gives 0, the
// "unknown" value for heights, rates, sizes and durations.
double number(const QJsonObject& o, const char* key)
{
    const QJsonValue v = o.value(QLatin1String(key));
    return v.isDouble() ? v.toDouble() : 0;
}

bool isHttp(const QString& url)
{
    return urltext::isHttpUrl(url.toStdString());
}

const QSet<QString>& audioExtensions()
{
    static const QSet<QString>& exts = *new QSet<QString> { QStringLiteral("mp3"), QStringLiteral("m4a"),
        QStringLiteral("aac"), QStringLiteral("ogg"), QStringLiteral("oga"), QStringLiteral("opus"),
        QStringLiteral("flac"), QStringLiteral("wav") };
    return exts;
}

const QSet<QString>& imageExtensions()
{
    static const QSet<QString>& exts = *new QSet<QString> { QStringLiteral("jpg"), QStringLiteral("jpeg"),
        QStringLiteral("png"), QStringLiteral("webp"), QStringLiteral("gif"), QStringLiteral("heic") };
    return exts;
}

// What ffprobe found in a stream the page's info left unknown (a bare <video> source).
struct Probed
{
    int height = 0;
    bool video = false;
    bool audio = false;
};

// What was probed in this run. Never destroyed: a parse task may still be probing while the
// process exits.
struct ProbedCache
{
    std::mutex mutex;
    QHash<QString, Probed> byUrl;
    // Enough for the media of the pages a user parses in one run; the oldest go first.
    QStringList order;
};
constexpr int kProbedKept = 256;

ProbedCache& probedCache()
{
    static ProbedCache* const cache = new ProbedCache;
    return *cache;
}

// Copies the entry out while the lock is held, so the caller keeps no reference into a hash that
// another thread may change. On a miss *out is left untouched.
bool knownProbe(const QString& url, Probed* out)
{
    ProbedCache& cache = probedCache();
    std::lock_guard<std::mutex> lock(cache.mutex);
    const auto it = cache.byUrl.constFind(url);
    if (it == cache.byUrl.constEnd())
        return false;
    *out = *it;
    return true;
}

// order holds the addresses by first insertion and must name the same keys as byUrl, or entries
// would stay for good. The 257th address pushes out the first. Probing a known address again
// replaces its value without moving it in the order.
void keepProbe(const QString& url, const Probed& p)
{
    ProbedCache& cache = probedCache();
    std::lock_guard<std::mutex> lock(cache.mutex);
    if (!cache.byUrl.contains(url)) {
        cache.order.append(url);
        if (cache.order.size() > kProbedKept)
            cache.byUrl.remove(cache.order.takeFirst());
    }
    cache.byUrl.insert(url, p);
}

// Asks ffprobe about one stream; false when it could not tell.
bool probeStream(const QString& url, Probed& p, const StopSignal* stop)
{
    const std::string ffprobe = tools::ffprobe();
    if (ffprobe.empty())
        return false;
    // The child gets 15 seconds and ends sooner when stop is requested. The address comes last,
    // after the options, and the output is limited to the two fields read below.
    const ChildResult r = ChildProcess::run(
        ffprobe,
        {"-v", "error", "-protocol_whitelist", media::networkProtocols(), "-show_entries",
         "stream=codec_type,height", "-of", "json", url.toStdString()},
        media::proxyEnvironment(Engine::instance().proxy()), 15000, stop, {}, tools::kFfprobeMemoryLimit);
    if (r.exitCode != 0)
        return false;
    const QJsonArray streams
        = QJsonDocument::fromJson(QByteArray::fromStdString(r.out)).object().value(QLatin1String("streams")).toArray();
    // An empty list is treated as a failed probe, so learnStreams does not remember it and a later
    // call can try again.
    if (streams.isEmpty())
        return false;
    for (const QJsonValue& s : streams) {
        const QJsonObject o = s.toObject();
        const QString type = text(o, "codec_type");
        // The height comes from the first video stream; later ones, such as a cover picture after
        // the film, do not change it. One audio stream anywhere is enough to set audio.
        if (type == QLatin1String("video") && !p.video) {
            p.video = true;
            p.height = std::max(p.height, int(number(o, "height")));
        }
        p.audio = p.audio || type == QLatin1String("audio");
    }
    return true;
}

// What the stream at the address holds: remembered from an earlier probe, else probed now (unless
// the work is being stopped) and remembered. False when it is not known.
bool learnStreams(const QString& url, Probed& p, const StopSignal* stop)
{
    if (knownProbe(url, &p))
        return true;
    if ((stop && stop->requested()) || !probeStream(url, p, stop))
        return false;
    keepProbe(url, p);
    return true;
}

// The larger height wins, but the stream flags are replaced: before a probe they were just guesses
// from the file extension.
void applyProbe(Format& f, const Probed& p)
{
    f.height = std::max(f.height, p.height);
    f.hasVideo = p.video;
    f.hasAudio = p.audio;
}

// Now may start ffprobe and wait for it, KnownOnly does no more than look in the cache. A reply
// that must come quickly uses the second.
enum class Probe { Now, KnownOnly };

// A format whose streams the page's info leaves unknown.
bool unknownStreams(const QJsonObject& o, const Format& f)
{
    return !o.value(QLatin1String("vcodec")).isString() && !o.value(QLatin1String("acodec")).isString()
        && f.height == 0;
}

// Turns the info's formats into a list in yt-dlp's own order, leaving out protocols that are not
// handled and addresses that are not HTTP. Sorting and choosing are left to audioOnly, videos and
// the reply builders. With Probe::Now it can block for several ffprobe runs, one after another.
QList<Format> formatsOf(const QJsonObject& info, Probe probe = Probe::Now, const StopSignal* stop = nullptr)
{
    QList<Format> out;
    QJsonArray list = info.value(QLatin1String("formats")).toArray();
    // A page with a single media address may have no formats list; the info object then has the
    // same fields itself and serves as the one format.
    if (list.isEmpty() && info.contains(QLatin1String("url")))
        list.append(info);
    int unknown = 0;
    for (const QJsonValue& v : list) {
        const QJsonObject o = v.toObject();
        const QString protocol = text(o, "protocol");
        if (protocol == QLatin1String("mhtml") || protocol == QLatin1String("f4m") || protocol == QLatin1String("ism"))
            continue;
        Format f;
        f.fileExt = text(o, "ext").toLower();
        if (protocol.startsWith(QLatin1String("m3u8"))) {
            f.url = text(o, "url");
            f.ext = QStringLiteral("m3u8");
        } else if (protocol == QLatin1String("http_dash_segments")) {
            // A DASH format is downloaded through its manifest, so its address is shared with the
            // other formats there and format_id is what tells them apart; linkOf joins the two
            // again.
            f.url = text(o, "manifest_url");
            f.ext = QStringLiteral("mpd");
            f.representation = text(o, "format_id");
        } else {
            f.url = text(o, "url");
            f.ext = f.fileExt;
        }
        if (!isHttp(f.url))
            continue;
        const QJsonValue vcodec = o.value(QLatin1String("vcodec"));
        const QJsonValue acodec = o.value(QLatin1String("acodec"));
        const bool vKnown = vcodec.isString();
        const bool aKnown = acodec.isString();
        // With no codec named, the extension decides: an "mp3" is taken as sound alone, an "mp4"
        // as video with sound. The string "none" is yt-dlp's way of saying that the stream is
        // absent, which differs from a missing or null codec.
        f.hasVideo = vKnown ? vcodec.toString() != QLatin1String("none") : !audioExtensions().contains(f.fileExt);
        f.hasAudio = aKnown ? acodec.toString() != QLatin1String("none") : true;
        f.height = int(number(o, "height"));
        f.abr = number(o, "abr");
        f.tbr = number(o, "tbr");
        f.size = qint64(number(o, "filesize"));
        // The exact size is preferred, then yt-dlp's estimate; 0 or less from both becomes -1,
        // which sizeText shows as "--" and clampInt32 turns into 0.
        if (f.size <= 0)
            f.size = qint64(number(o, "filesize_approx"));
        if (f.size <= 0)
            f.size = -1;
        f.note = text(o, "format_note");
        f.language = text(o, "language");
        f.original = o.value(QLatin1String("default_track")).toBool();
        // The counter rises with each undescribed format, whether or not a probe succeeds, so a
        // page with twenty of them costs at most three ffprobe runs. From the fourth on, the
        // guesses made above stand.
        if (unknownStreams(o, f) && ++unknown <= 3) {
            Probed p;
            if (probe == Probe::Now ? learnStreams(f.url, p, stop) : knownProbe(f.url, &p))
                applyProbe(f, p);
        }
        out.append(f);
    }
    return out;
}

// Orders two videos of the same height; the callers compare the height first. It uses fileExt and
// not ext, so an HLS rendition holding mp4 counts as mp4 here.
bool preferVideo(const Format& a, const Format& b)
{
    // mp4 first (the library keeps .mp4 files), then with sound, then the higher bit rate.
    const bool aMp4 = a.fileExt == QLatin1String("mp4");
    const bool bMp4 = b.fileExt == QLatin1String("mp4");
    if (aMp4 != bMp4)
        return aMp4;
    if (a.hasAudio != b.hasAudio)
        return a.hasAudio;
    return a.tbr > b.tbr;
}

bool preferAudio(const Format& a, const Format& b)
{
    const bool aM4a = a.fileExt == QLatin1String("m4a");
    const bool bM4a = b.fileExt == QLatin1String("m4a");
    if (std::abs(a.abr - b.abr) > 8)
        return a.abr > b.abr;
    if (aM4a != bM4a)
        return aM4a;
    return a.tbr > b.tbr;
}

// Keeps formats that have sound and no picture, in preferAudio's order. Callers rely on that
// order: the first entry is the one taken when no track, original mark or wanted rate decides.
QList<Format> audioOnly(const QList<Format>& formats)
{
    QList<Format> out;
    for (const Format& f : formats)
        if (f.hasAudio && !f.hasVideo)
            out.append(f);
    std::stable_sort(out.begin(), out.end(), preferAudio);
    return out;
}

// Sorted from the tallest down, with equal heights side by side. parseReply depends on this to
// group by height in one pass, and downloadItem to find the lowest video at the end of the list.
// Videos without sound are included.
QList<Format> videos(const QList<Format>& formats)
{
    QList<Format> out;
    for (const Format& f : formats)
        if (f.hasVideo)
            out.append(f);
    std::stable_sort(out.begin(), out.end(), [](const Format& a, const Format& b) {
        if (a.height != b.height)
            return a.height > b.height;
        return preferVideo(a, b);
    });
    return out;
}

// The address the engine downloads a format from: a DASH manifest names the Representation
// to take from it, since every format of the manifest has the same address.
QString linkOf(const Format& f)
{
    if (f.representation.isEmpty())
        return f.url;
    // Encoding keeps characters with a meaning of their own in an address out of the fragment: an
    // id "video 1" becomes "video%201".
    return f.url + QStringLiteral("#representation=") + QString::fromLatin1(QUrl::toPercentEncoding(f.representation));
}

// Picks the sound to go with a silent video. A wanted track matches as part of the note in either
// case, or as the exact language code; if none fits, the choice goes on as though no track was
// asked for. Returns an empty string when there is no separate audio, which callers read as
// "nothing to merge".
QString bestAudioUrl(const QList<Format>& audios, const QString& track = QString())
{
    if (!track.isEmpty()) {
        for (const Format& a : audios)
            if (a.note.contains(track, Qt::CaseInsensitive) || a.language == track)
                return linkOf(a);
    }
    // The original track first, when the site or the playlist names one.
    for (const Format& a : audios)
        if (a.original || a.note.contains(QLatin1String("original"), Qt::CaseInsensitive))
            return linkOf(a);
    return audios.isEmpty() ? QString() : linkOf(audios.first());
}

// Falls back to the last entry of the thumbnails list when the info names no single one. An
// address that is not HTTP is dropped, so callers need to test for emptiness alone.
QString thumbnailOf(const QJsonObject& info)
{
    QString thumb = text(info, "thumbnail");
    if (thumb.isEmpty()) {
        const QJsonArray thumbs = info.value(QLatin1String("thumbnails")).toArray();
        if (!thumbs.isEmpty())
            thumb = text(thumbs.last().toObject(), "url");
    }
    return isHttp(thumb) ? thumb : QString();
}

QString publishedOf(const QJsonObject& info)
{
    const QString date = text(info, "upload_date");
    // yt-dlp gives the day as eight characters, YYYYMMDD, which becomes YYYY-MM-DD. Text of
    // another length passes through as it is, empty included.
    if (date.size() == 8)
        return date.left(4) + QLatin1Char('-') + date.mid(4, 2) + QLatin1Char('-') + date.mid(6, 2);
    return date;
}

QJsonObject infoObject(const QJsonObject& info)
{
    QJsonObject o;
    o.insert(QStringLiteral("title"), text(info, "title"));
    o.insert(QStringLiteral("thumbnail"), thumbnailOf(info));
    o.insert(QStringLiteral("duration"), durationText(number(info, "duration")));
    o.insert(QStringLiteral("view_count"), text(info, "view_count"));
    o.insert(QStringLiteral("publishedAt"), publishedOf(info));
    return o;
}

// Builds the tags for the saved media. Music fields are preferred and the page's own serve as a
// substitute: the artist falls back to creator, then uploader, and the track name to the page
// title.
QJsonObject metaObject(const QJsonObject& info)
{
    QString artist = text(info, "artist");
    if (artist.isEmpty())
        artist = text(info, "creator");
    if (artist.isEmpty())
        artist = text(info, "uploader");
    QString title = text(info, "track");
    if (title.isEmpty())
        title = text(info, "title");
    QJsonObject meta;
    meta.insert(QStringLiteral("title"), title);
    meta.insert(QStringLiteral("artist"), artist);
    meta.insert(QStringLiteral("album"), text(info, "album"));
    meta.insert(QStringLiteral("track"), text(info, "track_number"));
    return meta;
}

// Gives one entry per language, since yt-dlp offers the same subtitles in several file types. The
// entry's "abbr" is yt-dlp's language key, which downloadItem compares with the wanted language.
QJsonArray subtitlesOf(const QJsonObject& info)
{
    QJsonArray out;
    const QJsonObject subs = info.value(QLatin1String("subtitles")).toObject();
    for (auto it = subs.begin(); it != subs.end(); ++it) {
        const QJsonArray tracks = it.value().toArray();
        QString url;
        QString name;
        for (const QJsonValue& t : tracks) {
            const QJsonObject o = t.toObject();
            if (!isHttp(text(o, "url")))
                continue;
            // The first usable track is taken so that a language without WebVTT still has an
            // address; a vtt track replaces it, and a later track of another type does not replace
            // a vtt one.
            if (url.isEmpty() || text(o, "ext") == QLatin1String("vtt")) {
                url = text(o, "url");
                name = text(o, "name");
            }
        }
        if (url.isEmpty())
            continue;
        QJsonObject s;
        s.insert(QStringLiteral("abbr"), it.key());
        s.insert(QStringLiteral("showname"), name.isEmpty() ? it.key() : name);
        s.insert(QStringLiteral("url"), url);
        out.append(s);
    }
    return out;
}

// The status part that goes into replies and download items alike. A sign-in address is filled in
// just for the two codes that signing in can help with; for the others redirect_url is present but
// empty.
QJsonObject envelope(const QString& code, const QString& sourceUrl)
{
    QJsonObject c;
    c.insert(QStringLiteral("error"), code);
    c.insert(QStringLiteral("source_url"), sourceUrl);
    if (code == QLatin1String(kLoginNeeded) || code == QLatin1String(kPrivate))
        c.insert(QStringLiteral("redirect_url"), QString::fromStdString(sites::loginUrl(sourceUrl.toStdString())));
    else
        c.insert(QStringLiteral("redirect_url"), QString());
    return c;
}

// Prefers the entry's url and turns to webpage_url when the first is a bare id or a relative
// address. An empty result makes searchReply leave the row out of a list.
QString itemUrl(const QJsonObject& entry)
{
    const QString url = text(entry, "url");
    if (isHttp(url))
        return url;
    const QString page = text(entry, "webpage_url");
    return isHttp(page) ? page : QString();
}

// Describes one row of a search, channel or playlist from a flat entry, which has little more than
// title, address and thumbnail. The fields about format and size are still inserted, as empty
// strings, because nothing is known of them until the row's own page is fetched.
QJsonObject searchItem(const QJsonObject& entry)
{
    const QString url = itemUrl(entry);
    QJsonObject item;
    item.insert(QStringLiteral("id"), text(entry, "id"));
    item.insert(QStringLiteral("title"), text(entry, "title"));
    item.insert(QStringLiteral("publishedAt"), publishedOf(entry));
    item.insert(QStringLiteral("thumbnail"), thumbnailOf(entry));
    item.insert(QStringLiteral("description"), text(entry, "description"));
    item.insert(QStringLiteral("url"), url);
    item.insert(QStringLiteral("player"), QString());
    item.insert(QStringLiteral("format"), QString());
    item.insert(QStringLiteral("duration"), durationText(number(entry, "duration")));
    item.insert(QStringLiteral("viewCount"), text(entry, "view_count"));
    QString creator = text(entry, "channel");
    if (creator.isEmpty())
        creator = text(entry, "uploader");
    item.insert(QStringLiteral("creator"), creator);
    item.insert(QStringLiteral("formatNote"), QString());
    item.insert(QStringLiteral("fileSize"), QString());
    item.insert(QStringLiteral("ext"), QString());
    const bool shortClip = url.contains(QLatin1String("/shorts/"));
    item.insert(QStringLiteral("isShort"), shortClip);
    item.insert(QStringLiteral("is_short"), shortClip);
    item.insert(QStringLiteral("isParsed"), false);
    // The kind the result rows go by: 4 a photo, 2 any other media, which the queue downloads as
    // a video or makes an MP3 of. A row of neither kind offers no one-click download.
    item.insert(QStringLiteral("bit"), imageExtensions().contains(text(entry, "ext").toLower()) ? 4 : 2);
    item.insert(QStringLiteral("download_info"),
                QJsonObject{{QStringLiteral("images"), QJsonArray()}, {QStringLiteral("videos"), QJsonArray()}});
    return item;
}

// Names the kind of list from the address, as yt-dlp's _type says "playlist" for channels and
// searches as well. The order of the tests matters: a TikTok account has "/@" in its address like
// a channel, so it has to be recognised first, and searches have to be sorted out before _type is
// consulted.
QString listType(const QJsonObject& info, const QString& url)
{
    const std::string u = url.toStdString();
    const std::string host = urltext::hostOf(u);
    if (urltext::hostInDomain(host, "tiktok.com")) {
        if (url.contains(QLatin1String("/tag/")))
            return QStringLiteral("tiktok_tag");
        if (url.contains(QLatin1String("/@")))
            return QStringLiteral("tiktok_account");
    }
    if (url.contains(QLatin1String("/@")) || url.contains(QLatin1String("/channel/")) || url.contains(QLatin1String("/c/"))
        || url.contains(QLatin1String("/user/")))
        return QStringLiteral("channel");
    if (url.contains(QLatin1String("search_query=")) || url.contains(QLatin1String("/search")))
        return QString();
    return text(info, "_type") == QLatin1String("playlist") ? QStringLiteral("playlist") : QString();
}

// A size that does not fit becomes 0, not a cut-off or negative number: 3 GiB is 3221225472 bytes,
// above INT_MAX, and gives 0. The unknown size -1 also ends up as 0.
int clampInt32(qint64 v)
{
    return v > 0 && v <= INT_MAX ? int(v) : 0;
}

// What yt-dlp (Python, and the zlib it decompresses pages with) says when an allocation fails at
// its memory bound.
bool ranOutOfMemory(const QString& err)
{
    return err.contains(QLatin1String("MemoryError")) || err.contains(QLatin1String("Unable to allocate"))
        || err.contains(QLatin1String("Cannot allocate memory")) || err.contains(QLatin1String("out of memory"));
}

} // namespace

// Gives "MM:SS", or "HH:MM:SS" from one hour on: 65 gives "01:05" and 3725 gives "01:02:05".
// Seconds are rounded before the parts are split, so 59.6 becomes "01:00" and not "00:60".
QString durationText(double seconds)
{
    // Written as a negated comparison so that NaN, for which each comparison is false, also gives
    // an empty text.
    if (!(seconds > 0))
        return QString();
    const qint64 s = qint64(std::llround(seconds));
    const QString mmss = QStringLiteral("%1:%2").arg((s / 60) % 60, 2, 10, QLatin1Char('0')).arg(s % 60, 2, 10, QLatin1Char('0'));
    return s >= 3600 ? QStringLiteral("%1:").arg(s / 3600, 2, 10, QLatin1Char('0')) + mmss : mmss;
}

// Steps by 1024 while the units are written KB, MB and GB: 1536 bytes give "1.50KB". Sizes of 0 or
// less count as unknown.
QString sizeText(qint64 bytes)
{
    if (bytes <= 0)
        return QStringLiteral("--");
    if (bytes < 1024)
        return QStringLiteral("%1B").arg(bytes);
    if (bytes < 1024 * 1024)
        return QString::number(double(bytes) / 1024.0, 'f', 2) + QStringLiteral("KB");
    if (bytes < 1024LL * 1024 * 1024)
        return QString::number(double(bytes) / 1048576.0, 'f', 2) + QStringLiteral("MB");
    return QString::number(double(bytes) / 1073741824.0, 'f', 2) + QStringLiteral("GB");
}

// Lets through just the extensions of the list, trimmed and in lower case, since the text comes
// from a web page and ends up in a file name. Anything else, such as one with a slash in it, gives
// the fallback as the caller wrote it.
QString safeExtension(const QString& ext, const QString& fallback)
{
    static const QSet<QString>& allowed
        = *new QSet<QString> { QStringLiteral("mp4"), QStringLiteral("m4a"), QStringLiteral("mp3"),
              QStringLiteral("webm"), QStringLiteral("mkv"), QStringLiteral("mov"), QStringLiteral("avi"),
              QStringLiteral("flv"), QStringLiteral("ogg"), QStringLiteral("opus"), QStringLiteral("aac"),
              QStringLiteral("flac"), QStringLiteral("wav"), QStringLiteral("jpg"), QStringLiteral("jpeg"),
              QStringLiteral("png"), QStringLiteral("webp"), QStringLiteral("gif"), QStringLiteral("m3u8"),
              QStringLiteral("mpd"), QStringLiteral("vtt"), QStringLiteral("srt"), QStringLiteral("lrc") };
    const QString e = ext.trimmed().toLower();
    return allowed.contains(e) ? e : fallback;
}

// Makes a file name from a page title. Separators and control characters become spaces, so the
// title cannot name another folder, and runs of spaces are then joined. Leading dots go, as they
// would hide the file. A title made of nothing but such characters gives an empty name, which the
// caller has to expect.
QString safeName(const QString& title)
{
    QString name;
    for (const QChar c : title) {
        if (c == QLatin1Char('/') || c == QLatin1Char('\\') || c.category() == QChar::Other_Control)
            name += QLatin1Char(' ');
        else
            name += c;
    }
    name = name.simplified();
    while (name.startsWith(QLatin1Char('.')))
        name.remove(0, 1);
    // Within NAME_MAX once the longest extension is added.
    while (name.toUtf8().size() > 240)
        name.chop(1);
    return name.trimmed();
}

// Maps yt-dlp's message to a reply code by its wording, and the first match wins, so the order is
// part of the logic. Network failures are tested first, then private videos, then sign-in, then
// refusals. A wording that matches nothing is a parse failure.
QString classifyError(const QString& errorText)
{
    const QString t = errorText;
    // Nothing of the page was read: what stopped the request is all there is to tell.
    static const QRegularExpression& unknownHost
        = *new QRegularExpression(QStringLiteral("Name or service not known|name resolution|"
                                                 "No address associated with hostname|"
                                                 "nodename nor servname|getaddrinfo failed|"
                                                 "Could not resolve host|Failed to resolve"),
            QRegularExpression::CaseInsensitiveOption);
    if (unknownHost.match(t).hasMatch())
        return QString::fromLatin1(kUnknownHost);
    static const QRegularExpression& cannotConnect
        = *new QRegularExpression(QStringLiteral("Connection refused|Network is unreachable|"
                                                 "No route to host|Host is unreachable"),
            QRegularExpression::CaseInsensitiveOption);
    if (cannotConnect.match(t).hasMatch())
        return QString::fromLatin1(kCannotConnect);
    static const QRegularExpression& timedOut
        = *new QRegularExpression(QStringLiteral("timed out"), QRegularExpression::CaseInsensitiveOption);
    if (timedOut.match(t).hasMatch())
        return QString::fromLatin1(kTimedOut);
    // Has to come before the sign-in test: yt-dlp's message for a private video also tells the
    // user to sign in, and would otherwise be reported as a mere missing login.
    if (t.contains(QLatin1String("Private video"), Qt::CaseInsensitive)
        || t.contains(QLatin1String("video is private"), Qt::CaseInsensitive))
        return QString::fromLatin1(kPrivate);
    // Also tested before the refusals, so a message that has both a 403 and advice on cookies
    // leads the user to the sign-in page.
    static const QRegularExpression& login
        = *new QRegularExpression(QStringLiteral("sign in|log in|login|cookies|members[- ]only|"
                                                 "registered users|age[- ]restricted|confirm your age"),
            QRegularExpression::CaseInsensitiveOption);
    if (login.match(t).hasMatch())
        return QString::fromLatin1(kLoginNeeded);
    static const QRegularExpression& blocked
        = *new QRegularExpression(QStringLiteral("HTTP Error 403|available in your country|"
                                                 "geo.?restrict|blocked|forbidden"),
            QRegularExpression::CaseInsensitiveOption);
    if (blocked.match(t).hasMatch())
        return QString::fromLatin1(kNoAccess);
    // A page with nothing to download on it (yt-dlp's "Unsupported URL" for any page without a
    // video) is a plain failure like any other page that cannot be read: no refusal, nothing to
    // sign in to.
    return QString::fromLatin1(kParseFailed);
}

// Strips an old marker before adding the new one, so markers do not pile up when going from page
// to page. Page 1 has no marker, and its address is therefore the same as the plain one.
QString pageUrl(const QString& url, int page)
{
    QString base;
    pageOf(url, &base);
    return page <= 1 ? base : base + kPageMarker + QString::number(page);
}

// Reads the page number back from an address made by pageUrl and, when asked, gives the address
// without the marker, which is what a site understands. No marker means page 1; "0" and a number
// too large for an int, which toInt turns into 0, give 1 too.
int pageOf(const QString& url, QString* withoutPage)
{
    static const QRegularExpression& marker
        = *new QRegularExpression(QStringLiteral("#spindrel-page=(\\d+)"));
    const QRegularExpressionMatch m = marker.match(url);
    if (withoutPage) {
        QString rest = url;
        if (m.hasMatch())
            rest.remove(m.capturedStart(), m.capturedLength());
        *withoutPage = rest;
    }
    const int page = m.hasMatch() ? m.captured(1).toInt() : 1;
    return std::max(1, page);
}

// yt-dlp names no default among the audio renditions of an HLS master playlist, which marks the
// original one DEFAULT=YES: its format is marked for the track choice.
void markDefaultRenditions(QJsonObject& info, const StopSignal& stop)
{
    QJsonArray formats = info.value(QLatin1String("formats")).toArray();
    QString manifest;
    for (const QJsonValue& v : formats) {
        const QJsonObject o = v.toObject();
        if (text(o, "protocol").startsWith(QLatin1String("m3u8")) && text(o, "vcodec") == QLatin1String("none")
            && isHttp(text(o, "manifest_url"))) {
            manifest = text(o, "manifest_url");
            // One playlist is enough to look at: the first audio-only HLS format with a manifest
            // address supplies it, and formats from other manifests are left unmarked.
            break;
        }
    }
    if (manifest.isEmpty())
        return;
    const SimpleReply playlist
        = httpRequest(manifest.toStdString(), {}, false, 10000, Engine::instance().proxy(), &stop);
    // A failed request costs just the mark: the info stays as yt-dlp gave it and the fetch still
    // succeeds.
    if (playlist.status != 200)
        return;
    static const QRegularExpression attribute(QStringLiteral("([A-Z0-9-]+)=(\"[^\"]*\"|[^,]*)"));
    QSet<QString> defaults;
    const QUrl base(manifest);
    for (const QString& line : QString::fromStdString(playlist.body).split(QLatin1Char('\n'))) {
        if (!line.startsWith(QLatin1String("#EXT-X-MEDIA:")))
            continue;
        QHash<QString, QString> attributes;
        // Matching starts at 13, the length of "#EXT-X-MEDIA:", so the tag itself is not read as a
        // name. A quoted value is taken up to its closing quote, which keeps a comma within it, as
        // in a rendition's NAME, from splitting the attribute.
        auto it = attribute.globalMatch(line.trimmed(), 13);
        while (it.hasNext()) {
            const QRegularExpressionMatch m = it.next();
            QString value = m.captured(2);
            if (value.startsWith(QLatin1Char('"')))
                value = value.mid(1, value.size() - 2);
            attributes.insert(m.captured(1), value);
        }
        if (attributes.value(QStringLiteral("TYPE")) == QLatin1String("AUDIO")
            && attributes.value(QStringLiteral("DEFAULT")) == QLatin1String("YES")
            && !attributes.value(QStringLiteral("URI")).isEmpty())
            defaults.insert(base.resolved(QUrl(attributes.value(QStringLiteral("URI")))).toString());
    }
    if (defaults.isEmpty())
        return;
    for (int i = 0; i < formats.size(); ++i) {
        // QJsonArray hands out a copy of the object, so the changed one has to be put back in the
        // array, and the array back in info afterwards; without either step the mark would be
        // lost.
        QJsonObject o = formats.at(i).toObject();
        if (defaults.contains(text(o, "url"))) {
            o.insert(QStringLiteral("default_track"), true);
            formats.replace(i, o);
        }
    }
    info.insert(QStringLiteral("formats"), formats);
}

namespace {

// How long yt-dlp has to answer for a page, a list or a search before it is ended and the request
// fails. Tests shorten it.
int answerLimitMs()
{
    static const int ms = [] {
        const char* text = std::getenv("SPINDREL_YTDLP_SECONDS");
        const long n = text ? std::strtol(text, nullptr, 10) : 0;
        // Whole seconds from 1 to 600 are accepted; text that is no number, 0, a negative or a
        // larger value gives the usual 180. The result is kept for the life of the process, so
        // changing the variable later has no effect.
        return int(n > 0 && n <= 600 ? n : 180) * 1000;
    }();
    return ms;
}

} // namespace

// Runs yt-dlp once and blocks until it has answered, failed, timed out or been stopped. flat asks
// for one page of a list with short entries, otherwise for the full info of a single page; page
// and pageSize matter for flat alone. On success info is filled and error is not set here;
// otherwise error has a reply code, with toolFailure, httpcode, timedOut or outOfMemory telling
// more.
Fetched fetch(const std::string& url, const std::string& cookies, bool flat, int page, int pageSize,
              const StopSignal& stop)
{
    Fetched result;
    const std::string ytdlp = tools::ytdlp();
    if (ytdlp.empty()) {
        // Named with why, as a yt-dlp that fails to start is.
        const std::string refused = tools::unrunnableYtdlp();
        if (refused.empty()) {
            qWarning()
                << "[Spindrel] yt-dlp could not start: not installed (not in the program folder, the set "
                   "path or PATH)";
            result.toolFailure = QStringLiteral("yt-dlp: not installed");
        } else {
            qWarning().noquote()
                << "[Spindrel] yt-dlp"
                << QStringLiteral("could not start (%1):").arg(QString::fromStdString(refused))
                << "not executable";
            result.toolFailure = QStringLiteral("yt-dlp: not executable");
        }
        result.error = QString::fromLatin1(kInternal);
        return result;
    }
    CookieFile cookieFile(cookies, url);
    // --ignore-config keeps a user's own yt-dlp settings from changing the output, and -J asks for
    // the result as one JSON document, which the parsing below depends on.
    std::vector<std::string> args = {"--ignore-config", "--no-progress", "--socket-timeout", "20", "-J"};
    if (flat) {
        // yt-dlp counts items from 1 and includes both ends of the range: page 2 with 20 a page
        // asks for "21-40".
        const int first = (page - 1) * pageSize + 1;
        args.insert(args.end(), {"--flat-playlist", "--playlist-items",
                                 std::to_string(first) + "-" + std::to_string(first + pageSize - 1)});
    } else {
        args.push_back("--no-playlist");
    }
    if (!cookieFile.path().empty())
        args.insert(args.end(), {"--cookies", cookieFile.path()});
    // The "--" ends the options, so an address that starts with a dash is not read as one.
    args.insert(args.end(), {"--", url});
    // yt-dlp prints its one JSON line well before it has closed down; the answer is taken from
    // that line, and the child is left to end on its own. It may write its cookie jar back as it
    // closes, so the cookie file goes only after it.
    QJsonDocument answer;
    const std::string cookiePath = cookieFile.release();
    const ChildResult r = ChildProcess::runUntilAnswer(
        ytdlp, args, media::proxyEnvironment(Engine::instance().proxy()), answerLimitMs(), &stop,
        [&answer](const std::string& out) {
            // Called with the output so far: as long as the JSON is incomplete, parsing fails and
            // the wait goes on. The parsed document is kept, so a long answer is not parsed a
            // second time below.
            answer = QJsonDocument::fromJson(QByteArray::fromStdString(out));
            return answer.isObject();
        },
        [cookiePath] {
            if (!cookiePath.empty())
                ::unlink(cookiePath.c_str());
        },
        30000, tools::kYtdlpMemoryLimit);
    // Tested before the other outcomes: a child ended on request would otherwise look like a
    // failure of yt-dlp and be logged as one.
    if (r.stopped) {
        result.error = QString::fromLatin1(kParseFailed);
        return result;
    }
    // The log has said which program could not start, and why; the reply says it too.
    if (!r.started) {
        result.error = QString::fromLatin1(kInternal);
        result.toolFailure = QStringLiteral("yt-dlp: ") + QString::fromStdString(r.startFailure);
        return result;
    }
    const QJsonDocument doc = r.answeredEarly ? answer : QJsonDocument::fromJson(QByteArray::fromStdString(r.out));
    // The exit code counts just when the child ran to its end. After an early answer it is not
    // known yet, and the complete JSON object is proof enough.
    if ((r.answeredEarly || r.exitCode == 0) && doc.isObject()) {
        result.info = doc.object();
        if (!flat)
            markDefaultRenditions(result.info, stop);
        return result;
    }
    const QString err = QString::fromStdString(r.err);
    QString lastError;
    // yt-dlp may print warnings and several errors; the last ERROR line is kept as the one that
    // ended the run. Without such a line, as with a Python traceback, the last 400 characters of
    // the output have to serve.
    for (const QString& line : err.split(QLatin1Char('\n')))
        if (line.startsWith(QLatin1String("ERROR:")))
            lastError = line;
    if (lastError.isEmpty())
        lastError = err.trimmed().right(400);
    // Searches the whole error output and not lastError, as the sign of a failed allocation may
    // stand on another line. It comes before classifyError, which knows no such case and would
    // report it by whatever words it found.
    if (ranOutOfMemory(err)) {
        qWarning().noquote() << "[Spindrel] yt-dlp ran out of the memory it may take ("
                             << (tools::kYtdlpMemoryLimit >> 20) << "MiB) for"
                             << QString::fromStdString(urltext::forLog(url)) << ':'
                             << QString::fromStdString(urltext::forLog(lastError.left(300).toStdString()));
        result.error = QString::fromLatin1(kParseFailed);
        result.outOfMemory = true;
        return result;
    }
    qInfo().noquote() << "[Spindrel] yt-dlp failed for" << QString::fromStdString(urltext::forLog(url)) << ':'
                      << QString::fromStdString(urltext::forLog(lastError.left(300).toStdString()));
    // Kept apart from error, since classifyError has no code of its own for these two: the caller
    // can see from httpcode that the site asked for fewer requests or that the page is gone.
    if (lastError.contains(QLatin1String("HTTP Error 429")) || lastError.contains(QLatin1String("Too Many Requests")))
        result.httpcode = 429;
    else if (lastError.contains(QLatin1String("HTTP Error 404")))
        result.httpcode = 404;
    result.timedOut = r.timedOut;
    // When the time limit ended the child, its last message may be about something else, so it is
    // not classified; the timedOut flag has the reason. kTimedOut is for a network timeout that
    // yt-dlp itself reported.
    result.error = r.timedOut ? QString::fromLatin1(kParseFailed) : classifyError(lastError);
    return result;
}

namespace {

// The code envelope of a failure, with the program that could not start when one did not.
QJsonObject failureEnvelope(const QString& code, const QString& pageUrl, const QString& toolFailure)
{
    QJsonObject c = envelope(code, pageUrl);
    if (!toolFailure.isEmpty())
        c.insert(QStringLiteral("tool_failure"), toolFailure);
    return c;
}

} // namespace

// Has the same two parts as a parse or search reply, so the reader needs no separate path for
// failures; data is an empty object instead of being left out.
QJsonObject failureReply(const QString& code, const QString& pageUrl, const QString& toolFailure)
{
    QJsonObject reply;
    reply.insert(QStringLiteral("code"), failureEnvelope(code, pageUrl, toolFailure));
    reply.insert(QStringLiteral("data"), QJsonObject());
    return reply;
}

// The returned list is dropped on purpose: the work is in filling the probe cache. A parseReply or
// downloadItem that follows for the same info finds the streams there. It may block on ffprobe, so
// it belongs on a thread that can wait.
void probeMissing(const QJsonObject& info, const StopSignal& stop)
{
    formatsOf(info, Probe::Now, &stop);
}

// Judges by the path alone, so a query such as "?name=a.mp4" does not count. The dot must come
// after the last slash: "/v1.2/clip" has a dot but no extension, and a path with neither gives -1
// > -1, which is false.
bool isVideoFileAddress(const QString& url)
{
    static const QSet<QString>& exts = *new QSet<QString> { QStringLiteral("mp4"), QStringLiteral("m4v"),
        QStringLiteral("mov"), QStringLiteral("webm"), QStringLiteral("mkv"), QStringLiteral("avi"),
        QStringLiteral("flv"), QStringLiteral("ts"), QStringLiteral("3gp"), QStringLiteral("mpg"),
        QStringLiteral("mpeg"), QStringLiteral("ogv"), QStringLiteral("wmv") };
    if (!isHttp(url))
        return false;
    const QString path = QUrl(url).path();
    const int dot = path.lastIndexOf(QLatin1Char('.'));
    return dot > path.lastIndexOf(QLatin1Char('/')) && exts.contains(path.mid(dot + 1).toLower());
}

// Needs just the address, so it can run before yt-dlp's info is there. The result is stored under
// this exact address, and formatsOf finds it if the info names the same one.
void probeVideoFile(const QString& url, const StopSignal& stop)
{
    Probed p;
    if (isVideoFileAddress(url))
        learnStreams(url, p, &stop);
}

// Builds the full answer for one page: one video row per height, the distinct audio tracks,
// subtitles and tags. It starts no child process and sends no request, so it returns at once. The
// code is "0000" as soon as there is one video or audio; a page with neither still gets its data,
// under kNoMedia.
QJsonObject parseReply(const QJsonObject& info, const QString& pageUrl)
{
    // Streams not probed yet are answered as the page's info tells them; probeMissing learns
    // them beside the reply, for the download and any later reply.
    const QList<Format> formats = formatsOf(info, Probe::KnownOnly);
    const QList<Format> audios = audioOnly(formats);
    const QList<Format> vids = videos(formats);
    const QString separateAudio = bestAudioUrl(audios);

    QJsonArray videoArray;
    // The list is sorted by height, so equal heights are neighbours. The first of each group is
    // the row shown and the rest become its standby addresses: heights 1080, 1080, 720 give two
    // rows, the first with one standby. Setting i to j steps over the group.
    for (int i = 0; i < vids.size();) {
        const Format& best = vids[i];
        QJsonArray standby;
        int j = i + 1;
        for (; j < vids.size() && vids[j].height == best.height; ++j)
            standby.append(QJsonObject{{QStringLiteral("url"), linkOf(vids[j])}});
        QJsonObject v;
        v.insert(QStringLiteral("ext"), best.ext);
        v.insert(QStringLiteral("fileSize"), sizeText(best.size));
        // A height no one has read yet is left unnamed rather than called "0p".
        v.insert(QStringLiteral("formatNote"),
            best.height > 0 ? QString(QString::number(best.height) + QLatin1Char('p')) : QString());
        v.insert(QStringLiteral("url"), linkOf(best));
        v.insert(QStringLiteral("hd"), best.height >= 720);
        v.insert(QStringLiteral("audio_exist"), best.hasAudio);
        // A silent video names the audio to merge with it, the same for each such row; one that
        // has sound leaves this empty so that nothing is merged.
        v.insert(QStringLiteral("orgin_audio_url"), best.hasAudio ? QString() : separateAudio);
        v.insert(QStringLiteral("standby_items"), standby);
        videoArray.append(v);
        i = j;
    }
    QJsonArray audioArray;
    QSet<QString> seen;
    for (const Format& a : audios) {
        const int kbps = a.abr > 0 ? int(std::lround(a.abr)) : 128;
        // Tracks count as the same when note and language match and the rate falls in the same
        // step of 16: 129 and 140 kbps both give 8, while 144 gives 9. Since audios is sorted, the
        // preferred one of a step comes first and is kept. An unknown rate is taken as 128.
        const QString key = a.note + QLatin1Char('|') + a.language + QLatin1Char('|') + QString::number(kbps / 16);
        if (seen.contains(key))
            continue;
        seen.insert(key);
        QJsonObject o;
        o.insert(QStringLiteral("ext"), a.ext);
        o.insert(QStringLiteral("fileSize"), sizeText(a.size));
        o.insert(QStringLiteral("formatNote"), QString(QString::number(kbps) + QLatin1Char('k')));
        o.insert(QStringLiteral("url"), linkOf(a));
        o.insert(QStringLiteral("hd"), kbps >= 160);
        o.insert(QStringLiteral("format_note"), a.note.isEmpty() ? a.language : a.note);
        audioArray.append(o);
    }
    QJsonObject data;
    data.insert(QStringLiteral("videos"), videoArray);
    data.insert(QStringLiteral("audios"), audioArray);
    data.insert(QStringLiteral("images"), QJsonArray());
    data.insert(QStringLiteral("subtitles"), subtitlesOf(info));
    data.insert(QStringLiteral("info"), infoObject(info));
    data.insert(QStringLiteral("meta"), metaObject(info));
    const bool any = !videoArray.isEmpty() || !audioArray.isEmpty();
    QJsonObject reply;
    reply.insert(QStringLiteral("code"), envelope(QString::fromLatin1(any ? kOk : kNoMedia), pageUrl));
    reply.insert(QStringLiteral("data"), data);
    return reply;
}

// Answers for a list, a channel or a search with one page of rows, and for a single page with one
// row plus its info. The page marker is removed first, so the addresses and filters built from
// base refer to the real page.
QJsonObject searchReply(const QJsonObject& info, const QString& requestUrl, int page, int pageSize)
{
    QString base;
    pageOf(requestUrl, &base);
    QJsonArray items;
    const bool list = info.value(QLatin1String("_type")).toString() == QLatin1String("playlist");
    if (list) {
        for (const QJsonValue& e : info.value(QLatin1String("entries")).toArray()) {
            const QJsonObject item = searchItem(e.toObject());
            if (!item.value(QLatin1String("url")).toString().isEmpty())
                items.append(item);
        }
    } else {
        QJsonObject single = info;
        // For a single page, yt-dlp's url is the media file itself. The row should lead to the
        // page, so webpage_url takes its place when there is one.
        if (!isHttp(text(single, "url")) || text(single, "webpage_url").size())
            single.insert(QStringLiteral("url"), text(info, "webpage_url"));
        items.append(searchItem(single));
    }
    const qint64 count = qint64(number(info, "playlist_count"));
    const int returned = info.value(QLatin1String("entries")).toArray().size();
    // With a known total the arithmetic decides: 45 items at 20 a page have more after page 2 (40
    // < 45) but not after page 3. Without one, a full page suggests another. returned counts the
    // raw entries, since rows dropped for want of an address would make a full page look like the
    // last.
    const bool more = list && (count > 0 ? qint64(page) * pageSize < count : returned >= pageSize);

    QJsonObject header;
    header.insert(QStringLiteral("title"), text(info, "title"));
    header.insert(QStringLiteral("videoCount"), count > 0 ? QString::number(count) : QString());
    QJsonArray cover;
    const QString thumb = thumbnailOf(info);
    if (!thumb.isEmpty())
        cover.append(QJsonObject{{QStringLiteral("url"), thumb}});
    header.insert(QStringLiteral("cover"), cover);

    QJsonObject data;
    data.insert(QStringLiteral("items"), items);
    data.insert(QStringLiteral("type"), list ? listType(info, base) : QString());
    data.insert(QStringLiteral("header"), header);
    data.insert(QStringLiteral("is_audio_exist"), !items.isEmpty());
    data.insert(QStringLiteral("is_video_exist"), !items.isEmpty());
    data.insert(QStringLiteral("is_next_page"), more);
    data.insert(QStringLiteral("nextPageToken"), more ? QString::number(page + 1) : QString());
    data.insert(QStringLiteral("next_page"), more ? mediainfo::pageUrl(base, page + 1) : QString());
    if (!list)
        data.insert(QStringLiteral("info"), infoObject(info));
    const QJsonArray fit = searchfilters::youtubeFilters(base);
    if (!fit.isEmpty())
        data.insert(QStringLiteral("fit"), fit);
    // A list without entries (an empty channel tab, a feed with no items) is an answer, not a
    // refusal: the host tells the user it is empty.
    QJsonObject code = envelope(QString::fromLatin1(items.isEmpty() && !list ? kNoMedia : kOk), base);
    code.insert(QStringLiteral("cate_id"), 1);
    QJsonObject reply;
    reply.insert(QStringLiteral("code"), code);
    reply.insert(QStringLiteral("data"), data);
    return reply;
}

// Has the shape of a download item, so a failure reaches the queue entry it belongs to: param
// returns the caller's file id, and downloadUrl keeps the page address.
QJsonObject failedDownloadItem(const QString& code, const QString& pageUrl, const QString& fileId,
                               const QString& toolFailure)
{
    QJsonObject downloadInfo;
    downloadInfo.insert(QStringLiteral("code"), failureEnvelope(code, pageUrl, toolFailure));
    QJsonObject item;
    item.insert(QStringLiteral("param"), fileId);
    item.insert(QStringLiteral("ext"), QString());
    item.insert(QStringLiteral("downloadUrl"), pageUrl);
    item.insert(QStringLiteral("downloadInfo"), downloadInfo);
    return item;
}

bool isList(const QJsonObject& info)
{
    return text(info, "_type") == QLatin1String("playlist");
}

// Stands for a whole playlist in the download queue. It has no media link, just the page address
// and the type "playlist"; the items in it need a fetch of their own.
QJsonObject listDownloadItem(const QJsonObject& info, const QString& pageUrl, const Wish& wish)
{
    QJsonObject downloadInfo;
    downloadInfo.insert(QStringLiteral("code"), envelope(QString::fromLatin1(kOk), pageUrl));
    QJsonObject item;
    item.insert(QStringLiteral("param"), wish.fileId);
    item.insert(QStringLiteral("saveLocation"), wish.saveFolder);
    item.insert(QStringLiteral("ext"), QString());
    item.insert(QStringLiteral("name"), safeName(text(info, "title")));
    item.insert(QStringLiteral("downloadUrl"), pageUrl);
    item.insert(QStringLiteral("type"), QStringLiteral("playlist"));
    item.insert(QStringLiteral("downloadInfo"), downloadInfo);
    return item;
}

// Chooses the streams for one download. wish.kind 4 takes the thumbnail, 1 the sound, and other
// values the video. "bit" in the result says what was found: 1 audio, 2 video, 3 video with
// separate audio to merge, 4 an image. It stays 0 when nothing suits, and the failed item is
// returned instead. Formats not in the cache yet may be probed here, so the call can block.
QJsonObject downloadItem(const QJsonObject& info, const QString& pageUrl, const Wish& wish)
{
    const QList<Format> formats = formatsOf(info);
    const QList<Format> audios = audioOnly(formats);
    const QList<Format> vids = videos(formats);

    QJsonObject downloadInfo;
    QString ext;
    qint64 size = -1;
    int bit = 0;
    if (wish.kind == 4) {
        const QString thumb = thumbnailOf(info);
        if (!thumb.isEmpty()) {
            bit = 4;
            ext = QStringLiteral("jpg");
            downloadInfo.insert(QStringLiteral("image"), QJsonObject{{QStringLiteral("link"), thumb}});
        }
    } else if (wish.kind == 1) {
        // The audio nearest above the wanted rate (or the best below it); a clip without a
        // separate audio stream gives its sound from the whole file.
        const Format* pick = nullptr;
        for (const Format& a : audios)
            if (a.abr >= wish.quality * 0.9 && (!pick || a.abr < pick->abr))
                pick = &a;
        if (!pick && !audios.isEmpty()) {
            // Renditions of a playlist tell no rate: the original one then.
            pick = &audios.first();
            for (const Format& a : audios)
                if (a.original) {
                    pick = &a;
                    break;
                }
        }
        // A wanted track goes before the rate, so this comes last and may replace the pick. If
        // nothing matches, the pick by rate stays.
        if (!wish.audioTrack.isEmpty()) {
            for (const Format& a : audios)
                if (a.note.contains(wish.audioTrack, Qt::CaseInsensitive) || a.language == wish.audioTrack) {
                    pick = &a;
                    break;
                }
        }
        const Format* source = pick;
        if (!source) {
            for (auto it = vids.rbegin(); it != vids.rend(); ++it)
                if (it->hasAudio)
                    source = &*it;
        }
        if (source) {
            bit = 1;
            // A stream keeps its manifest's extension, which tells that the link is a playlist and
            // not a file; for other sources the item is named mp3 whatever the source holds.
            ext = source->ext == QLatin1String("m3u8") || source->ext == QLatin1String("mpd") ? source->ext
                                                                                           : QStringLiteral("mp3");
            size = source->size;
            downloadInfo.insert(QStringLiteral("audio"),
                                QJsonObject{{QStringLiteral("link"), linkOf(*source)},
                                            {QStringLiteral("quality"), wish.quality > 0 ? wish.quality : 192}});
        }
    } else {
        const Format* pick = nullptr;
        for (const Format& v : vids) {
            // The highest height up to the wanted one, else the lowest above it.
            if (v.height <= wish.quality || wish.quality <= 0) {
                if (!pick || v.height > pick->height || (v.height == pick->height && preferVideo(v, *pick)))
                    pick = &v;
            }
        }
        if (!pick && !vids.isEmpty())
            pick = &vids.last();
        if (pick) {
            // A clip with sound at the same height is worth more than a merge.
            for (const Format& v : vids)
                if (v.height == pick->height && v.hasAudio && !pick->hasAudio && v.ext == pick->ext)
                    pick = &v;
            ext = pick->ext == QLatin1String("m3u8") || pick->ext == QLatin1String("mpd") ? pick->ext
                                                                                         : QStringLiteral("mp4");
            size = pick->size;
            bit = 2;
            downloadInfo.insert(QStringLiteral("video"), QJsonObject{{QStringLiteral("link"), linkOf(*pick)},
                                                                     {QStringLiteral("quality"), pick->height}});
            const QString audio = pick->hasAudio ? QString() : bestAudioUrl(audios, wish.audioTrack);
            if (!audio.isEmpty()) {
                bit = 3;
                downloadInfo.insert(QStringLiteral("audio"),
                                    QJsonObject{{QStringLiteral("link"), audio}, {QStringLiteral("quality"), 0}});
            }
        }
    }
    // Reached when the page has no thumbnail, sound or video for the wish; leaving here means the
    // fields below can count on a link in downloadInfo.
    if (bit == 0)
        return failedDownloadItem(QString::fromLatin1(kNoMedia), pageUrl, wish.fileId);

    downloadInfo.insert(QStringLiteral("bit"), bit);
    downloadInfo.insert(QStringLiteral("meta"), metaObject(info));
    downloadInfo.insert(QStringLiteral("code"), envelope(QString::fromLatin1(kOk), pageUrl));

    QString subtitleUrl;
    const QString lang = wish.subtitleLanguage;
    if (!lang.isEmpty() && lang != QLatin1String("none")) {
        for (const QJsonValue& s : subtitlesOf(info)) {
            const QString abbr = text(s.toObject(), "abbr");
            // An exact code wins wherever it stands in the list, as it overwrites an earlier near
            // match. Otherwise the first with the same base language is used: a wish for "pt-BR"
            // accepts "pt" or "pt-PT".
            if (abbr == lang || (subtitleUrl.isEmpty() && abbr.section(QLatin1Char('-'), 0, 0) == lang.section(QLatin1Char('-'), 0, 0)))
                subtitleUrl = text(s.toObject(), "url");
        }
    }
    QJsonObject item;
    item.insert(QStringLiteral("param"), wish.fileId);
    item.insert(QStringLiteral("saveLocation"), wish.saveFolder);
    item.insert(QStringLiteral("ext"), safeExtension(ext, QStringLiteral("mp4")));
    item.insert(QStringLiteral("name"), safeName(text(info, "title")));
    item.insert(QStringLiteral("thumbnail"), thumbnailOf(info));
    item.insert(QStringLiteral("duration"), durationText(number(info, "duration")));
    item.insert(QStringLiteral("totalSize"), clampInt32(size));
    item.insert(QStringLiteral("favicon"), QString());
    item.insert(QStringLiteral("hideThumbnails"), 0);
    item.insert(QStringLiteral("downloadUrl"), pageUrl);
    item.insert(QStringLiteral("subtitles"), subtitleUrl);
    item.insert(QStringLiteral("type"), wish.kind == 1 ? QStringLiteral("music")
                                                      : wish.kind == 4 ? QStringLiteral("image") : QStringLiteral("video"));
    item.insert(QStringLiteral("downloadInfo"), downloadInfo);
    return item;
}

} // namespace spindrel::mediainfo
