// A scriptable stand-in for libSpindrel.so with the same exports: it records every call with its
// arguments, answers with scripted results (or fresh ids), keeps the callbacks the host registers
// so a test can fire them, and never does any work. Controlled through the fakeSpindrel* exports.
// It compiles against the engine's own header, so its exports keep the real signatures.

#include "spindrel/SpindrelApi.h"

#include <chrono>
#include <cstdint>
#include <cstring>
#include <deque>
#include <map>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <utility>
#include <vector>

// The exports are called by their plain C names, so they need extern "C" to stay unmangled, and
// default visibility keeps them visible even in a build that hides symbols.
#define FAKE_EXPORT extern "C" __attribute__((visibility("default")))

namespace {

// Guards the globals below. It is not recursive, and record() and result() take it themselves, so
// nothing may call them while holding it.
std::mutex g_mutex;
std::vector<std::string> g_calls;
// Backs the pointer that fakeSpindrelCalls() returns, which would dangle if the text were a local.
std::string g_callText;
std::map<std::string, std::deque<int>> g_results;
// Keyed by the setter's name. The callbacks have different signatures, so they are kept as void*
// and have to be cast back to the setter's own type before use.
std::map<std::string, void*> g_callbacks;
std::set<std::pair<std::string, std::string>> g_loginCookies;
// One counter for all exports, so fresh ids start at 1 and do not repeat between, say, a download
// and a search.
int g_lastId = 0;
// Replies that the next parse or search sends at once, before its call has even returned.
std::map<std::string, std::pair<int, std::string>> g_immediate;

// Building a std::string from null is undefined, and the marker lets the log tell a null argument
// from an empty one.
std::string text(const char* s)
{
    return s ? std::string(s) : std::string("<null>");
}

// Logs a call as name(a|b): pauseDownload(7), or setProxyServer(host|<null>) when the second
// argument is null. Arguments must convert to std::string, so numbers and flags go through num()
// first, and a bool shows as 0 or 1.
template <typename... Args>
void record(const char* name, const Args&... args)
{
    std::string call = name;
    call += '(';
    bool first = true;
    const std::vector<std::string> parts{std::string(args)...};
    for (const std::string& a : parts) {
        if (!first)
            call += '|';
        call += a;
        first = false;
    }
    call += ')';
    // Locked only for the append; the line has been put together from the caller's own arguments
    // before.
    std::lock_guard<std::mutex> lock(g_mutex);
    g_calls.push_back(call);
}

// The scripted result of `name`, else a fresh id (or 0 for non-id results).
int result(const char* name, bool id)
{
    std::lock_guard<std::mutex> lock(g_mutex);
    auto it = g_results.find(name);
    if (it != g_results.end() && !it->second.empty()) {
        const int value = it->second.front();
        // The last value stays in the queue so that it repeats: a script of 5, 7 gives 5, 7, 7 and
        // so on.
        if (it->second.size() > 1)
            it->second.pop_front();
        return value;
    }
    return id ? ++g_lastId : 0;
}

std::string num(long long n)
{
    return std::to_string(n);
}

void keepCallback(const char* setter, void* callback)
{
    // Logs only whether a callback was given, as its address would differ between runs. This has
    // to come before the lock below, since record() takes the same mutex.
    record(setter, callback ? std::string("set") : std::string("null"));
    std::lock_guard<std::mutex> lock(g_mutex);
    g_callbacks[setter] = callback;
}

// When a reply is scripted for `name`, fires `setter`'s callback with it from another thread and
// returns only after a pause, so the reply overtakes the return of the call that issued `id`.
void replyAtOnce(const char* name, const char* setter, int id)
{
    // Reply and callback are copied out under the lock and used after it is released, because the
    // callback runs host code that may call an export and so need the mutex.
    std::pair<int, std::string> reply;
    void* callback = nullptr;
    {
        std::lock_guard<std::mutex> lock(g_mutex);
        auto it = g_immediate.find(name);
        if (it == g_immediate.end())
            return;
        reply = it->second;
        // A scripted reply serves one call, and it is used up even when no callback has been
        // registered.
        g_immediate.erase(it);
        callback = g_callbacks[setter];
    }
    if (!callback)
        return;
    // Captures by value, as the thread may outlive this frame. The reply text lives as long as the
    // lambda, so the callback must copy what it wants to keep.
    std::thread([callback, id, reply] {
        reinterpret_cast<SpindrelReplyCallback>(callback)(id, reply.first, reply.second.c_str());
    }).detach();
    // Gives the callback time to reach the host while the host does not yet know the id it
    // carries.
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
}

} // namespace

// Consulted by parseUtubedlUrl and search only. A second reply set before the first is used
// replaces it.
FAKE_EXPORT void fakeSpindrelSetImmediateReply(const char* exportName, int code, const char* reply)
{
    std::lock_guard<std::mutex> lock(g_mutex);
    g_immediate[exportName] = {code, text(reply)};
}

// Gives the log with one call per line, in order. The text is rebuilt on each call, so a caller
// has to copy it before asking again.
FAKE_EXPORT const char* fakeSpindrelCalls()
{
    std::lock_guard<std::mutex> lock(g_mutex);
    g_callText.clear();
    for (const std::string& c : g_calls)
        g_callText += c + '\n';
    return g_callText.c_str();
}

// Forgets the log only: scripted results, callbacks, login cookies and the id counter carry on.
FAKE_EXPORT void fakeSpindrelClearCalls()
{
    std::lock_guard<std::mutex> lock(g_mutex);
    g_calls.clear();
}

// Results of `name` from now on: each call takes the next one; the last repeats. An empty list
// goes back to fresh ids.
FAKE_EXPORT void fakeSpindrelSetResults(const char* name, const int* values, int count)
{
    // Replaces whatever is left of an earlier script instead of adding to it.
    std::lock_guard<std::mutex> lock(g_mutex);
    g_results[name].assign(values, values + count);
}

// Adds one pair that isLoginCookiesTagMatched() will then accept; both parts must match exactly.
FAKE_EXPORT void fakeSpindrelSetLoginCookie(const char* host, const char* cookieName)
{
    std::lock_guard<std::mutex> lock(g_mutex);
    g_loginCookies.insert({text(host), text(cookieName)});
}

// The callback the host registered through the setter `setterName`, or null.
FAKE_EXPORT void* fakeSpindrelCallback(const char* setterName)
{
    std::lock_guard<std::mutex> lock(g_mutex);
    auto it = g_callbacks.find(setterName);
    return it == g_callbacks.end() ? nullptr : it->second;
}

FAKE_EXPORT int downloadFile(const char* url, char* savePath, bool flag, int flags, int quality, const char* extra)
{
    // The buffer is the caller's, of the agreed size: the engine may write into all of it.
    const std::string path
        = savePath ? std::string(savePath, strnlen(savePath, SPINDREL_SAVE_PATH_SIZE)) : "<null>";
    // Touches the last byte of the agreed size, so a smaller buffer is overrun here, where a
    // memory checker can notice. The path for the log was copied before this.
    if (savePath)
        savePath[SPINDREL_SAVE_PATH_SIZE - 1] = '\0';
    record("downloadFile", text(url), path, num(flag), num(flags), num(quality), text(extra));
    return result("downloadFile", true);
}

// These calls only leave a line in the log. No state callback follows by itself; a test fires it
// through fakeSpindrelCallback().
FAKE_EXPORT void pauseDownload(int id) { record("pauseDownload", num(id)); }
FAKE_EXPORT void goonDownload(int id) { record("goonDownload", num(id)); }
FAKE_EXPORT void cancelDownoad(int id) { record("cancelDownoad", num(id)); }
FAKE_EXPORT int stopDownload(int id)
{
    record("stopDownload", num(id));
    return 0;
}
FAKE_EXPORT int terminationAll()
{
    record("terminationAll");
    return 0;
}
// Fails with a fixed -1; result() is not asked, so a script for this name has no effect.
FAKE_EXPORT int unzipfile(const char* a, const char* b)
{
    record("unzipfile", text(a), text(b));
    return -1;
}
FAKE_EXPORT void checkUpdateYoutbueDl(const char* path) { record("checkUpdateYoutbueDl", text(path)); }
FAKE_EXPORT int parseUtubedlUrl(const char* url, const char* cookies)
{
    record("parseUtubedlUrl", text(url), text(cookies));
    // The id is drawn before the reply is sent because the reply has to carry the same one.
    const int id = result("parseUtubedlUrl", true);
    replyAtOnce("parseUtubedlUrl", "setParseUtubedlUrlCallback", id);
    return id;
}
FAKE_EXPORT int requestFromRemoteWwebServer(const char* request, const char* cookies)
{
    record("requestFromRemoteWwebServer", text(request), text(cookies));
    return result("requestFromRemoteWwebServer", true);
}
FAKE_EXPORT void setProxyServer(const char* address, const char* credentials)
{
    record("setProxyServer", text(address), text(credentials));
}
FAKE_EXPORT int search(const char* url, const char* cookies)
{
    record("search", text(url), text(cookies));
    const int id = result("search", true);
    replyAtOnce("search", "setSearchResultCallback", id);
    return id;
}
FAKE_EXPORT int associate(const char* typed)
{
    record("associate", text(typed));
    return result("associate", true);
}
FAKE_EXPORT int associateHistory()
{
    record("associateHistory");
    return result("associateHistory", true);
}
FAKE_EXPORT void saveAssociateHistory(const char* s) { record("saveAssociateHistory", text(s)); }
FAKE_EXPORT void eraseAssociateHistory(const char* s) { record("eraseAssociateHistory", text(s)); }
FAKE_EXPORT int setDownloadTask(int n)
{
    record("setDownloadTask", num(n));
    // Echoes the number asked for, as if the engine had accepted it.
    return n;
}
FAKE_EXPORT int parseUrl(int kind, const char* url, int quality, const char* subtitleFormat,
                         const char* subtitleLanguage, const char* saveFolder, const char* cookies, bool flag,
                         const char* fileId)
{
    record("parseUrl", num(kind), text(url), num(quality), text(subtitleFormat), text(subtitleLanguage),
           text(saveFolder), text(cookies), num(flag), text(fileId));
    return result("parseUrl", true);
}
// Neither call is logged, and the output buffer is left untouched.
FAKE_EXPORT int rsaEncrypt(const char*, char*, int) { return -1; }
FAKE_EXPORT int rsaDecrypt(const char*, char*, int) { return -1; }
FAKE_EXPORT int performRemoteUrl(const char* url, const char* body, bool post)
{
    record("performRemoteUrl", text(url), text(body), num(post));
    return result("performRemoteUrl", true);
}
FAKE_EXPORT int getMediaDuration(const char* path)
{
    record("getMediaDuration", text(path));
    // Not an id: without a script the answer is 0 and the counter does not move.
    return result("getMediaDuration", false);
}
FAKE_EXPORT bool isSearchlistUrl(const char* url)
{
    record("isSearchlistUrl", text(url));
    // False unless a non-zero result is scripted.
    return result("isSearchlistUrl", false) != 0;
}
FAKE_EXPORT bool isSearchMixedUlr(const char* url)
{
    record("isSearchMixedUlr", text(url));
    return result("isSearchMixedUlr", false) != 0;
}
FAKE_EXPORT bool isUrlInSupportedSites(const char* url)
{
    record("isUrlInSupportedSites", text(url));
    return result("isUrlInSupportedSites", false) != 0;
}
FAKE_EXPORT int convertSubtitleToLyrics(const char* in, const char* out)
{
    record("convertSubtitleToLyrics", text(in), text(out));
    return result("convertSubtitleToLyrics", true);
}
FAKE_EXPORT int convertVideoToMp3(const char* in, const char* out, int kbps)
{
    record("convertVideoToMp3", text(in), text(out), num(kbps));
    return result("convertVideoToMp3", true);
}
#ifndef FAKE_SPINDREL_WITHOUT_LOGIN_TAGS
// A build with FAKE_SPINDREL_WITHOUT_LOGIN_TAGS lacks this export, which lets a host meet a
// library without it.
FAKE_EXPORT bool isLoginCookiesTagMatched(const char* host, const char* cookieName)
{
    record("isLoginCookiesTagMatched", text(host), text(cookieName));
    // Taken only after record() has returned, since that locks the same mutex.
    std::lock_guard<std::mutex> lock(g_mutex);
    return g_loginCookies.count({text(host), text(cookieName)}) > 0;
}
#endif
FAKE_EXPORT bool setMediaMetadatas(const char* path, const char* meta)
{
    record("setMediaMetadatas", text(path), text(meta));
    return false;
}
FAKE_EXPORT int clearBatchParse()
{
    record("clearBatchParse");
    return 0;
}

// Defines one exported setter. #name turns its name into the key that fakeSpindrelCallback() and
// replyAtOnce() look up, so the strings passed there must match the setter's spelling.
#define FAKE_SETTER(name, Callback)                                                                          \
    FAKE_EXPORT void name(Callback callback)                                                                 \
    {                                                                                                        \
        keepCallback(#name, reinterpret_cast<void*>(callback));                                              \
    }

FAKE_SETTER(setDownloadingCallback, SpindrelDownloadingCallback)
FAKE_SETTER(setDownloadBeginCallback, SpindrelDownloadBeginCallback)
FAKE_SETTER(setDownloadDoneCallback, SpindrelDownloadDoneCallback)
FAKE_SETTER(setDownloadOperateStateCallback, SpindrelOperateStateCallback)
FAKE_SETTER(setParseUtubedlUrlCallback, SpindrelReplyCallback)
FAKE_SETTER(setRequestFromRemoteWwebServerCallback, SpindrelReplyCallback)
FAKE_SETTER(setSearchResultCallback, SpindrelReplyCallback)
FAKE_SETTER(setAssociateCallback, SpindrelTextCallback)
FAKE_SETTER(setAssociateHistoryCallback, SpindrelTextCallback)
FAKE_SETTER(setPerformRemoteUrlCallback, SpindrelReplyCallback)
FAKE_SETTER(setConvertProgressCallback, SpindrelConvertProgressCallback)
FAKE_SETTER(setConvertSubtitleToLyricsCallback, SpindrelTextCallback)
FAKE_SETTER(setConvertVideoToMp3Callback, SpindrelTextCallback)
FAKE_SETTER(setSitesLoginUrlInfoCallback, SpindrelSitesLoginCallback)
