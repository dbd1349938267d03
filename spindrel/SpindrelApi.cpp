// The exported C functions: each turns its arguments into engine work and returns at once.

#include "spindrel/SpindrelApi.h"
#include "spindrel/CookieFile.h"
#include "spindrel/DownloadKey.h"
#include "spindrel/DownloadTask.h"
#include "spindrel/Engine.h"
#include "spindrel/History.h"
#include "spindrel/HttpTransfer.h"
#include "spindrel/MediaInfo.h"
#include "spindrel/MediaTools.h"
#include "spindrel/Reports.h"
#include "spindrel/Sites.h"
#include "spindrel/Subtitles.h"
#include "spindrel/ToolPaths.h"
#include "spindrel/UrlText.h"
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>
#include <QStandardPaths>
#include <QUrl>
#include <QUrlQuery>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <future>
#include "common/core/PrivateFiles.h"




using namespace spindrel;

namespace {

// Used both to fetch a page of results and to build its reply; the two have to agree, or the reply
// would count its pages differently from the fetch.
constexpr int kSearchPageSize = 30;
// Limits history and web suggestions together, not each of them.
constexpr size_t kMaxSuggestions = 10;
constexpr const char* kDefaultSuggestUrl = "https://suggestqueries.google.com/complete/search?client=firefox&ds=yt&q=";

// Host strings may be null, from which a std::string must not be built; null becomes empty. The
// copy also lets a task body use the text after the host has freed its own.
std::string str(const char* s)
{
    return s ? std::string(s) : std::string();
}

QString qstr(const std::string& s)
{
    return QString::fromStdString(s);
}

std::string json(const QJsonObject& o)
{
    return QJsonDocument(o).toJson(QJsonDocument::Compact).toStdString();
}

// Starts `body` as a task of its own and returns its id; its reports wait for this return.
int startTask(Task::Kind kind, std::function<void(Task&)> body)
{
    Engine& engine = Engine::instance();
    auto task = std::make_shared<Task>(engine.nextId(), kind);
    // Batch parses go through an engine entry of their own, apart from the other kinds, which is
    // what clearBatchParse works on.
    if (kind == Task::Kind::BatchParse)
        engine.enqueueBatchParse(task, std::move(body));
    else
        engine.start(task, std::move(body));
    // Comes after the task is handed over, since it opens the gate that holds reports back;
    // without it the task's reports would go on waiting.
    task->markIssued();
    return task->id();
}

// Drops the markers and the page number from an address. Parsing one page needs only the base that
// pageOf fills in; search calls pageOf itself because it needs the number as well.
std::string pageAddress(const std::string& url)
{
    QString base;
    mediainfo::pageOf(qstr(urltext::withoutMarkers(url)), &base);
    return base.toStdString();
}

void writeEngineVersion(const std::string& ytdlp, const std::string& version)
{
    const QString path = QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation)
        + QStringLiteral("/.tessel/version3.json");
    // The downloader's own state: private like the rest of its data.
    PrivateFiles::ensureFolder(QFileInfo(path).absolutePath());
    PrivateFiles::ensureFile(path);
    QJsonObject root;
    // The old content is read first so that other entries in the file survive. A missing, empty or
    // unreadable document gives an empty object, and the file then starts again with this one
    // entry.
    QFile existing(path);
    if (existing.open(QIODevice::ReadOnly))
        root = QJsonDocument::fromJson(existing.readAll()).object();
    existing.close();
    QUrl url = QUrl::fromLocalFile(qstr(ytdlp));
    QUrlQuery query;
    query.addQueryItem(QStringLiteral("v"), qstr(version));
    url.setQuery(query);
    QJsonObject entry;
    entry.insert(QStringLiteral("url"), url.toString());
    entry.insert(QStringLiteral("version"), qstr(version));
    entry.insert(QStringLiteral("path"), qstr(ytdlp));
    root.insert(QStringLiteral("pelmora3-3.13"), entry);
    // QSaveFile writes to a temporary file and puts it in place on commit, so a failed write
    // leaves the former content whole.
    QSaveFile file(path);
    if (file.open(QIODevice::WriteOnly)) {
        file.write(QJsonDocument(root).toJson());
        file.commit();
    }
}

// Looks at the text only and touches no file: the path has to start with "/" and contain no
// "/../". Media functions put it behind "file:", where a relative path would depend on the
// process's working folder.
bool absolutePath(const std::string& path)
{
    return !path.empty() && path.front() == '/' && path.find("/../") == std::string::npos;
}

// Parses the page on the task's thread and answers with its download item: a failed item when
// the page is no web address or has nothing to download, "429" when the site refuses for now.
void replyDownloadItem(Task& task, const std::string& page, const std::string& cookieText,
                       const mediainfo::Wish& wish)
{
    auto& callback = Engine::instance().callbacks.remoteRequest;
    if (!urltext::isHttpUrl(page)) {
        // The code is 200 although the item is a failed one: the request was answered, and the
        // failure stands in the item together with the file id the host asked with.
        reports::reply(task, callback, 200,
                       json(mediainfo::failedDownloadItem(QString::fromLatin1(mediainfo::kNoMedia), qstr(page),
                                                          wish.fileId)));
        return;
    }
    Engine::instance().rememberCookies(page, cookieText);
    // Not a search, so page 1 with a single entry is enough; search passes true with its own page
    // and size.
    const mediainfo::Fetched fetched = mediainfo::fetch(page, cookieText, false, 1, 1, task.stop());
    // A stopped fetch may have come back with any error, so this test precedes the use of its
    // result; otherwise a cancelled task would be answered as a failed one.
    if (task.stopRequested())
        return;
    // The page's own answer tells the user more than a failed parse: "not found", "try later".
    if (fetched.httpcode == 429 || fetched.httpcode == 404) {
        reports::reply(task, callback, fetched.httpcode, std::to_string(fetched.httpcode));
        return;
    }
    // The error is tested first because the info is only used for a good fetch. A list page
    // becomes a list item unless the wish is of kind 4, the image kind, which gets a single item
    // even from a list.
    QJsonObject item;
    if (fetched.error != QLatin1String(mediainfo::kOk))
        item = mediainfo::failedDownloadItem(fetched.error, qstr(page), wish.fileId, fetched.toolFailure);
    else if (mediainfo::isList(fetched.info) && wish.kind != 4)
        item = mediainfo::listDownloadItem(fetched.info, qstr(page), wish);
    else
        item = mediainfo::downloadItem(fetched.info, qstr(page), wish);
    reports::reply(task, callback, 200, json(item));
}

} // namespace

extern "C" {

int downloadFile(const char* url, char* savePath, bool flag, int flags, int quality, const char* extra)
{
    (void)extra;
    DownloadRequest request;
    request.url = str(url);
    // The buffer is the caller's, of the documented size: never read past it.
    if (savePath) {
        // strnlen stops at the documented size. A buffer without a terminator in that range is not
        // cut short but ignored, and the request then goes out with an empty save path.
        const size_t length = strnlen(savePath, SPINDREL_SAVE_PATH_SIZE);
        if (length < SPINDREL_SAVE_PATH_SIZE)
            request.savePath.assign(savePath, length);
    }
    request.media = flag;
    request.flags = flags;
    request.quality = quality;
    Engine& engine = Engine::instance();
    auto task = std::make_shared<DownloadTask>(engine.nextId(), request);
    engine.enqueueDownload(task);
    // As in startTask, the reports of a queued download wait until its id is about to be returned,
    // so the host can match the first one to this call.
    task->markIssued();
    return task->id();
}

void pauseDownload(int callbackId)
{
    Engine::instance().pause(callbackId);
}

void goonDownload(int callbackId)
{
    Engine::instance().resume(callbackId);
}

void cancelDownoad(int callbackId)
{
    Engine::instance().cancel(callbackId);
}

int stopDownload(int callbackId)
{
    return Engine::instance().stop(callbackId);
}

int terminationAll(void)
{
    Engine::instance().terminateAll();
    return 0;
}

int unzipfile(const char* archive, const char* folder)
{
    // The engine unpacks and runs no downloaded code.
    (void)archive;
    (void)folder;
    qInfo() << "[Spindrel] unpacking archives is not offered";
    return -1;
}

void checkUpdateYoutbueDl(const char* path)
{
    (void)path;
    startTask(Task::Kind::Other, [](Task& task) {
        const std::string ytdlp = tools::ytdlp();
        std::string version;
        if (!ytdlp.empty()) {
            // --ignore-config keeps a user's yt-dlp settings from changing what is printed. The
            // run is limited to 30 seconds and ends early when the task is stopped.
            const ChildResult r = ChildProcess::run(ytdlp, {"--ignore-config", "--version"}, {}, 30000, &task.stop(),
                                                    {}, tools::kYtdlpMemoryLimit);
            // A failed run leaves the version empty, so a yt-dlp that is there but does not work
            // is treated like a missing one and nothing is written.
            if (r.exitCode == 0)
                version = QString::fromStdString(r.out).trimmed().toStdString();
        }
        if (version.empty()) {
            qWarning() << "[Spindrel] no working yt-dlp: install the yt-dlp package or set its path";
        } else {
            qInfo().noquote() << "[Spindrel] yt-dlp" << qstr(version) << "at" << qstr(ytdlp)
                              << "- updates come with the system's packages or a newer yt-dlp set in the settings";
            writeEngineVersion(ytdlp, version);
        }
        // The sign-in table is sent whether or not yt-dlp was found. The text is a temporary that
        // ends with the call, so the host has to copy what it wants to keep.
        task.report([] {
            if (auto cb = Engine::instance().callbacks.sitesLoginUrlInfo.load())
                cb(sites::loginUrlInfoJson().c_str());
        });
    });
}

int parseUtubedlUrl(const char* url, const char* cookies)
{
    const std::string page = pageAddress(str(url));
    const std::string cookieText = str(cookies);
    Engine::instance().rememberCookies(page, cookieText);
    // The body takes its own copies, because the host's pointers need not outlive this call.
    return startTask(Task::Kind::Parse, [page, cookieText](Task& task) {
        auto& callback = Engine::instance().callbacks.parse;
        if (!urltext::isHttpUrl(page)) {
            reports::reply(task, callback, 200,
                           json(mediainfo::failureReply(QString::fromLatin1(mediainfo::kNoMedia), qstr(page))));
            return;
        }
        // A link to a video file is read by ffprobe while yt-dlp runs: the reply then names its
        // height without waiting longer than yt-dlp does.
        std::future<void> early;
        if (mediainfo::isVideoFileAddress(qstr(page)))
            early = std::async(
                std::launch::async, [&page, &task] { mediainfo::probeVideoFile(qstr(page), task.stop()); });
        const mediainfo::Fetched fetched = mediainfo::fetch(page, cookieText, false, 1, 1, task.stop());
        // The probe holds references to `page` and `task`, so it has to end before the body can
        // return. This is why the wait stands ahead of the stop test and of every return below it.
        if (early.valid())
            early.wait();
        if (task.stopRequested())
            return;
        // Tested before the error, so that being refused for now does not reach the host as a page
        // without media. The text that goes with the code is the page's address.
        if (fetched.httpcode == 429) {
            reports::reply(task, callback, 429, page);
            return;
        }
        const bool ok = fetched.error == QLatin1String(mediainfo::kOk);
        const QJsonObject reply
            = ok ? mediainfo::parseReply(fetched.info, qstr(page))
                 : mediainfo::failureReply(fetched.error, qstr(page), fetched.toolFailure);
        reports::reply(task, callback, 200, json(reply));
        // The reply does not wait for ffprobe: the download the user picks from it will.
        if (ok)
            mediainfo::probeMissing(fetched.info, task.stop());
    });
}

int requestFromRemoteWwebServer(const char* text, const char* cookies)
{
    const std::string request = str(text);
    const std::string cookieText = str(cookies);
    return startTask(Task::Kind::BatchParse, [request, cookieText](Task& task) {
        DownloadKey key;
        // Only text that parses as a download key is acted on; a plain address is answered with
        // 400 and nothing is fetched.
        if (!DownloadKey::parse(request, key)) {
            qInfo() << "[Spindrel] refused a download request that is not a download key";
            reports::reply(task, Engine::instance().callbacks.remoteRequest, 400, mediainfo::kParseFailed);
            return;
        }
        const std::string page = pageAddress(key.url);
        mediainfo::Wish wish;
        // "music" becomes 1, "image" 4, and any other type 2, so an unknown type is handled as a
        // video.
        wish.kind = key.type == "music" ? 1 : key.type == "image" ? 4 : 2;
        wish.quality = key.qualityNumber();
        wish.subtitleLanguage = qstr(key.subtitleLanguage);
        wish.audioTrack = qstr(key.audioTrack);
        wish.fileId = qstr(key.fileId);
        replyDownloadItem(task, page, cookieText, wish);
    });
}

void setProxyServer(const char* address, const char* credentials)
{
    // Null arguments become empty strings, so calling with two nulls replaces an earlier proxy
    // with empty settings.
    ProxySettings proxy;
    proxy.address = str(address);
    proxy.credentials = str(credentials);
    Engine::instance().setProxy(proxy);
}

int search(const char* url, const char* cookies)
{
    const std::string request = urltext::withoutMarkers(str(url));
    const std::string cookieText = str(cookies);
    return startTask(Task::Kind::Search, [request, cookieText](Task& task) {
        auto& callback = Engine::instance().callbacks.searchResult;
        QString base;
        // The page number comes out of the address and `base` is what remains. yt-dlp is given the
        // base and the number apart, while the reply is built from the full request.
        const int page = mediainfo::pageOf(qstr(request), &base);
        if (!urltext::isHttpUrl(base.toStdString())) {
            reports::reply(task, callback, 200,
                           json(mediainfo::failureReply(QString::fromLatin1(mediainfo::kNoMedia), base)));
            return;
        }
        Engine::instance().rememberCookies(base.toStdString(), cookieText);
        const mediainfo::Fetched fetched
            = mediainfo::fetch(base.toStdString(), cookieText, true, page, kSearchPageSize, task.stop());
        // Has to come before the result is looked at, since a stopped search is given no reply at
        // all, not even a failure.
        if (task.stopRequested())
            return;
        if (fetched.httpcode == 429) {
            reports::reply(task, callback, 429, base.toStdString());
            return;
        }
        // A page without media and a page that cannot be read share one code; a search whose
        // yt-dlp gave no answer in time, or met its memory bound, is told apart from both, as a
        // search that could not run.
        const QString error = fetched.timedOut ? QString::fromLatin1(mediainfo::kTimedOut)
            : fetched.outOfMemory              ? QString::fromLatin1(mediainfo::kInternal)
                                               : fetched.error;
        const QJsonObject reply = error == QLatin1String(mediainfo::kOk)
            ? mediainfo::searchReply(fetched.info, qstr(request), page, kSearchPageSize)
            : mediainfo::failureReply(error, base);
        reports::reply(task, callback, 200, json(reply));
    });
}

int associate(const char* text)
{
    const std::string typed = str(text);
    return startTask(Task::Kind::Other, [typed](Task& task) {
        // The user's own history comes first; the web only fills what is left. With 7 matches from
        // history, at most 3 suggestions are added.
        std::vector<std::string> suggestions = history::matching(typed, kMaxSuggestions);
        // Runs of white space shrink to one blank and the ends are trimmed. Text of blanks alone
        // therefore causes no request, and history alone answers.
        const QString query = QString::fromStdString(typed).simplified();
        if (!query.isEmpty()) {
            // Unset and empty differ: without the variable the default address is used, while an
            // empty value turns the web lookup off. The query is appended as it stands, so a
            // configured address has to end where the search text belongs.
            const char* configured = std::getenv("SPINDREL_SUGGEST_URL");
            const std::string endpoint = configured ? configured : kDefaultSuggestUrl;
            if (!endpoint.empty()) {
                const std::string address = endpoint + QUrl::toPercentEncoding(query).toStdString();
                // Five seconds at most, as the user is still typing.
                const SimpleReply reply = httpRequest(address, {}, false, 5000, Engine::instance().proxy(), &task.stop());
                // The usual answer: ["typed", ["suggestion", ...], ...].
                const QJsonArray answer = QJsonDocument::fromJson(QByteArray::fromStdString(reply.body)).array();
                // Anything but the expected shape costs only the web's share: a body that is no
                // JSON array gives an empty one, its second element is then undefined, and the
                // loop has nothing to go through.
                for (const QJsonValue& v : answer.at(1).toArray()) {
                    const std::string s = v.toString().toStdString();
                    // Elements that are not strings arrive as empty text and are skipped, as are
                    // those history already gave.
                    if (!s.empty() && suggestions.size() < kMaxSuggestions
                        && std::find(suggestions.begin(), suggestions.end(), s) == suggestions.end())
                        suggestions.push_back(s);
                }
            }
        }
        reports::text(task, Engine::instance().callbacks.associate, history::toJson(suggestions));
    });
}

int associateHistory(void)
{
    return startTask(Task::Kind::Other, [](Task& task) {
        reports::text(task, Engine::instance().callbacks.associateHistory, history::toJson(history::load()));
    });
}

void saveAssociateHistory(const char* text)
{
    // Done within the call, without a task or a callback; the next associate or associateHistory
    // reads the history anew.
    history::add(str(text));
}

void eraseAssociateHistory(const char* text)
{
    history::erase(str(text));
}

int setDownloadTask(int n)
{
    Engine::instance().setMaxDownloads(n);
    // Returns the number the engine now holds rather than `n`, so the host sees which limit is in
    // force.
    return Engine::instance().maxDownloads();
}

int parseUrl(int kind, const char* url, int quality, const char* subtitleFormat, const char* subtitleLanguage,
             const char* saveFolder, const char* cookies, bool flag, const char* fileId)
{
    (void)subtitleFormat;
    (void)flag;
    const std::string page = pageAddress(str(url));
    mediainfo::Wish wish;
    // Any kind other than 1 is taken as 2. Kind 4 cannot arise here, so a list page yields a list
    // item on this path.
    wish.kind = kind == 1 ? 1 : 2;
    wish.quality = quality;
    wish.subtitleLanguage = qstr(str(subtitleLanguage));
    wish.saveFolder = qstr(str(saveFolder));
    // The reply echoes the whole text; a track named after the file id is the one to download.
    wish.fileId = qstr(str(fileId));
    // The marker is 12 characters long, hence the offset: in "abc#audiotrack:en" it starts at 3,
    // and the text from 15 on is "en". Without the marker the track stays unset.
    const int track = wish.fileId.indexOf(QLatin1String("#audiotrack:"));
    if (track >= 0)
        wish.audioTrack = wish.fileId.mid(track + 12);
    const std::string cookieText = str(cookies);
    return startTask(Task::Kind::BatchParse, [page, wish, cookieText](Task& task) {
        replyDownloadItem(task, page, cookieText, wish);
    });
}

int rsaEncrypt(const char* input, char* output, int outputSize)
{
    // No key is configured for these; the downloader never calls them.
    (void)input;
    (void)output;
    (void)outputSize;
    return -1;
}

int rsaDecrypt(const char* input, char* output, int outputSize)
{
    (void)input;
    (void)output;
    (void)outputSize;
    return -1;
}

int performRemoteUrl(const char* url, const char* body, bool post)
{
    const std::string address = str(url);
    const std::string payload = str(body);
    return startTask(Task::Kind::Other, [address, payload, post](Task& task) {
        const SimpleReply reply = httpRequest(address, payload, post, 30000, Engine::instance().proxy(), &task.stop());
        // Every success code is reported as 200, so 204 becomes 200, while 404 stays 404. The host
        // can compare with one number.
        const int code = reply.status >= 200 && reply.status < 300 ? 200 : reply.status;
        reports::reply(task, Engine::instance().callbacks.performRemoteUrl, code, reply.body);
    });
}

int getMediaDuration(const char* path)
{
    const std::string file = str(path);
    // Answers directly, not through a callback. A refused path and an unknown duration both give
    // 0.
    return absolutePath(file) ? media::durationSeconds(file) : 0;
}

bool isSearchlistUrl(const char* url)
{
    return sites::isListUrl(str(url));
}

bool isSearchMixedUlr(const char* url)
{
    return sites::isMixedUrl(str(url));
}

bool isUrlInSupportedSites(const char* url)
{
    return sites::isSupported(str(url));
}

int convertSubtitleToLyrics(const char* input, const char* output)
{
    const std::string in = str(input);
    const std::string out = str(output);
    return startTask(Task::Kind::Other, [in, out](Task& task) {
        std::string text;
        // The order matters: the input is read only after both paths have passed, and the output
        // is opened, which empties it, only after the read succeeded. A missing input therefore
        // leaves an existing output as it was.
        bool ok = absolutePath(in) && absolutePath(out) && subtitles::readFile(in, text);
        if (ok) {
            std::ofstream file(out, std::ios::binary | std::ios::trunc);
            file << subtitles::toLyrics(text);
            ok = bool(file);
        }
        // An empty path tells the host that the conversion failed; otherwise it gets back the
        // output path it passed in.
        reports::text(task, Engine::instance().callbacks.subtitleToLyrics, ok ? out : std::string());
    });
}

int convertVideoToMp3(const char* input, const char* output, int kbps)
{
    const std::string in = str(input);
    const std::string out = str(output);
    return startTask(Task::Kind::Other, [in, out, kbps](Task& task) {
        bool ok = false;
        if (absolutePath(in) && absolutePath(out)) {
            // Kept as a double although it is whole seconds, so that the division below is not
            // done in integers.
            const double duration = media::durationSeconds(in);
            // Zero or less means the default of 192; other rates are brought into 32 to 320, so 8
            // becomes 32 and 500 becomes 320.
            const int rate = kbps > 0 ? std::clamp(kbps, 32, 320) : 192;
            // The protocol whitelist keeps ffmpeg on local files even when the input refers to
            // other addresses. "-vn" drops pictures, and "-f mp3" sets the format whatever the
            // output's name ends in.
            const ChildResult r = media::runFfmpeg(
                {"-protocol_whitelist", "file", "-i", "file:" + in, "-vn", "-c:a", "libmp3lame", "-b:a",
                 std::to_string(rate) + "k", "-f", "mp3", "file:" + out},
                &task.stop(), [&](int64_t, double seconds) {
                    // 30 of 120 seconds give 25. The duration is in whole seconds, so the end can
                    // overshoot: 10.4 of 10 gives 104, which is cut to 100. With an unknown
                    // duration each report says 0 rather than dividing by zero.
                    const int percent = duration > 0 ? std::clamp(int(seconds * 100 / duration), 0, 100) : 0;
                    reports::convertProgress(task, SPINDREL_MUSIC, percent);
                });
            ok = r.exitCode == 0;
        }
        reports::text(task, Engine::instance().callbacks.videoToMp3, ok ? out : std::string());
    });
}

bool isLoginCookiesTagMatched(const char* host, const char* cookieName)
{
    return sites::isLoginCookie(str(host), str(cookieName));
}

// Writes a tagged copy beside the file and then renames it over the original, since ffmpeg cannot
// write to the file it is reading. True only when both steps worked. All of it happens within the
// call, so the caller waits for ffmpeg.
bool setMediaMetadatas(const char* path, const char* metaJson)
{
    const std::string file = str(path);
    if (!absolutePath(file))
        return false;
    const QJsonObject meta = QJsonDocument::fromJson(QByteArray(metaJson ? metaJson : "")).object();
    // "-map 0" takes all streams of the input instead of one per kind, and "-c copy" passes them
    // on without encoding them again, so the quality stays the same.
    std::vector<std::string> args = {"-protocol_whitelist", "file", "-i", "file:" + file, "-map", "0", "-c", "copy"};
    for (const char* key : {"title", "artist", "album", "track"}) {
        // Only JSON strings count: a track number has to come as "3", because the number 3 reads
        // as empty text and is skipped. Null or invalid JSON gives no tags, yet the file is still
        // rewritten.
        const QString value = meta.value(QLatin1String(key)).toString();
        if (!value.isEmpty())
            args.insert(args.end(), {"-metadata", std::string(key) + "=" + value.toStdString()});
    }
    // In the same folder, so the rename stays within one file system and replaces the file in a
    // single step.
    const std::string temp = file + ".meta";
    const std::string ext = QFileInfo(qstr(file)).suffix().toLower().toStdString();
    // The temporary name ends in ".meta", from which ffmpeg cannot tell a format, so it is named
    // outright. Other file types are turned down here, before anything is written.
    if (ext == "mp3")
        args.insert(args.end(), {"-id3v2_version", "3", "-f", "mp3"});
    else if (ext == "m4a" || ext == "mp4")
        args.insert(args.end(), {"-f", "mp4"});
    else
        return false;
    args.push_back("file:" + temp);
    // Runs without a stop signal or time limit, so nothing ends it early from this side.
    const ChildResult r = media::runFfmpeg(args, nullptr, {});
    // The rename is tried only after ffmpeg succeeded. If either step fails, the temporary file is
    // removed and the original is still the untouched one.
    if (r.exitCode != 0 || std::rename(temp.c_str(), file.c_str()) != 0) {
        std::remove(temp.c_str());
        return false;
    }
    return true;
}

int clearBatchParse(void)
{
    return Engine::instance().clearBatchParse();
}

void setDownloadingCallback(SpindrelDownloadingCallback callback)
{
    // The callback slots are atomics that the reports load at the moment they call, so a new
    // pointer counts from the next load on. Null switches the callback off. The setters below work
    // the same way.
    Engine::instance().callbacks.downloading = callback;
}

void setDownloadBeginCallback(SpindrelDownloadBeginCallback callback)
{
    Engine::instance().callbacks.downloadBegin = callback;
}

void setDownloadDoneCallback(SpindrelDownloadDoneCallback callback)
{
    Engine::instance().callbacks.downloadDone = callback;
}

void setDownloadOperateStateCallback(SpindrelOperateStateCallback callback)
{
    Engine::instance().callbacks.operateState = callback;
}

void setParseUtubedlUrlCallback(SpindrelReplyCallback callback)
{
    Engine::instance().callbacks.parse = callback;
}

void setRequestFromRemoteWwebServerCallback(SpindrelReplyCallback callback)
{
    // Serves two calls, requestFromRemoteWwebServer and parseUrl; the host tells their replies
    // apart by the task id.
    Engine::instance().callbacks.remoteRequest = callback;
}

void setSearchResultCallback(SpindrelReplyCallback callback)
{
    Engine::instance().callbacks.searchResult = callback;
}

void setAssociateCallback(SpindrelTextCallback callback)
{
    Engine::instance().callbacks.associate = callback;
}

void setAssociateHistoryCallback(SpindrelTextCallback callback)
{
    Engine::instance().callbacks.associateHistory = callback;
}

void setPerformRemoteUrlCallback(SpindrelReplyCallback callback)
{
    Engine::instance().callbacks.performRemoteUrl = callback;
}

void setConvertProgressCallback(SpindrelConvertProgressCallback callback)
{
    Engine::instance().callbacks.convertProgress = callback;
}

void setConvertSubtitleToLyricsCallback(SpindrelTextCallback callback)
{
    Engine::instance().callbacks.subtitleToLyrics = callback;
}

void setConvertVideoToMp3Callback(SpindrelTextCallback callback)
{
    Engine::instance().callbacks.videoToMp3 = callback;
}

void setSitesLoginUrlInfoCallback(SpindrelSitesLoginCallback callback)
{
    // Filled by checkUpdateYoutbueDl. Unlike the task reports, this callback is given no id, only
    // the JSON text, so it has to be set before that call for the table to arrive.
    Engine::instance().callbacks.sitesLoginUrlInfo = callback;
}

} // extern "C"
