#pragma once

// The C interface of libSpindrel.so: every export the downloader's binding resolves by name, and
// the callback types it registers. Texts are zero-terminated UTF-8; ids are positive, -1 is none.
// Callbacks arrive on the engine's own threads, never before the call that returned their id has
// returned and never after that id was cancelled.

#include <stdbool.h>
#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

#define SPINDREL_EXPORT __attribute__((visibility("default")))

// The save-path buffer of downloadFile: the path and its terminating zero fit in this many bytes.
#define SPINDREL_SAVE_PATH_SIZE 2160

typedef void (*SpindrelDownloadingCallback)(int callbackId, int threadIdx, int64_t totalSize,
                                            int64_t threadBlocksize, int64_t downloadedSize, int downloadSpeed);
typedef void (*SpindrelDownloadBeginCallback)(int callbackId, int code, int64_t totalSize);
typedef void (*SpindrelDownloadDoneCallback)(int callbackId, int threadIdx);
typedef void (*SpindrelOperateStateCallback)(int callbackId, int operatecode);
// Parse, remote-request, search and remote-URL replies: an HTTP-like status and a text.
typedef void (*SpindrelReplyCallback)(int callbackId, int httpcode, const char* response);
// Suggestions, search history and finished conversions: one text.
typedef void (*SpindrelTextCallback)(int callbackId, const char* text);
typedef void (*SpindrelConvertProgressCallback)(int callbackId, int filetype, int progress);
typedef void (*SpindrelSitesLoginCallback)(const char* json);

// Download flags: what the file is and where it comes from.
enum {
    SPINDREL_MUSIC = 1, // the result is MP3 audio at `quality` kbit/s
    SPINDREL_VIDEO = 2,
    SPINDREL_HLS = 4,
    SPINDREL_DASH = 8
};

// Operate states reported for download tasks.
enum {
    SPINDREL_STATE_DOWNLOADING = 1,
    SPINDREL_STATE_PAUSED = 2,
    SPINDREL_STATE_WAITING = 8,
    SPINDREL_STATE_FAILED = 64
};

// Engine codes of failed downloads where the file could not be written (beside HTTP statuses,
// libcurl's codes and the engine's other codes).
enum {
    SPINDREL_DISK_FULL = 3009,      // no space left, or the user's quota reached
    SPINDREL_FOLDER_REFUSED = 3010  // the folder refuses the file: no permission, read-only, not a folder
};

// Engine codes of finished files that do not hold what was asked: no audio for music, no video
// stream for a video, or well short of their source's length.
enum
{
    SPINDREL_NOT_AUDIO = 3011,
    SPINDREL_NOT_VIDEO = 3012
};

SPINDREL_EXPORT int downloadFile(const char* url, char* savePath, bool flag, int flags, int quality,
                                 const char* extra);
SPINDREL_EXPORT void pauseDownload(int callbackId);
SPINDREL_EXPORT void goonDownload(int callbackId);
SPINDREL_EXPORT void cancelDownoad(int callbackId);
SPINDREL_EXPORT int stopDownload(int callbackId);
SPINDREL_EXPORT int terminationAll(void);
SPINDREL_EXPORT int unzipfile(const char* archive, const char* folder);
SPINDREL_EXPORT void checkUpdateYoutbueDl(const char* path);
SPINDREL_EXPORT int parseUtubedlUrl(const char* url, const char* cookies);
SPINDREL_EXPORT int requestFromRemoteWwebServer(const char* text, const char* cookies);
SPINDREL_EXPORT void setProxyServer(const char* address, const char* credentials);
SPINDREL_EXPORT int search(const char* url, const char* cookies);
SPINDREL_EXPORT int associate(const char* text);
SPINDREL_EXPORT int associateHistory(void);
SPINDREL_EXPORT void saveAssociateHistory(const char* text);
SPINDREL_EXPORT void eraseAssociateHistory(const char* text);
SPINDREL_EXPORT int setDownloadTask(int n);
SPINDREL_EXPORT int parseUrl(int kind, const char* url, int quality, const char* subtitleFormat,
                             const char* subtitleLanguage, const char* saveFolder, const char* cookies, bool flag,
                             const char* fileId);
SPINDREL_EXPORT int rsaEncrypt(const char* input, char* output, int outputSize);
SPINDREL_EXPORT int rsaDecrypt(const char* input, char* output, int outputSize);
SPINDREL_EXPORT int performRemoteUrl(const char* url, const char* body, bool post);
SPINDREL_EXPORT int getMediaDuration(const char* path);
SPINDREL_EXPORT bool isSearchlistUrl(const char* url);
SPINDREL_EXPORT bool isSearchMixedUlr(const char* url);
SPINDREL_EXPORT bool isUrlInSupportedSites(const char* url);
SPINDREL_EXPORT int convertSubtitleToLyrics(const char* input, const char* output);
SPINDREL_EXPORT int convertVideoToMp3(const char* input, const char* output, int kbps);
SPINDREL_EXPORT bool isLoginCookiesTagMatched(const char* host, const char* cookieName);
SPINDREL_EXPORT bool setMediaMetadatas(const char* path, const char* metaJson);
SPINDREL_EXPORT int clearBatchParse(void);

SPINDREL_EXPORT void setDownloadingCallback(SpindrelDownloadingCallback callback);
SPINDREL_EXPORT void setDownloadBeginCallback(SpindrelDownloadBeginCallback callback);
SPINDREL_EXPORT void setDownloadDoneCallback(SpindrelDownloadDoneCallback callback);
SPINDREL_EXPORT void setDownloadOperateStateCallback(SpindrelOperateStateCallback callback);
SPINDREL_EXPORT void setParseUtubedlUrlCallback(SpindrelReplyCallback callback);
SPINDREL_EXPORT void setRequestFromRemoteWwebServerCallback(SpindrelReplyCallback callback);
SPINDREL_EXPORT void setSearchResultCallback(SpindrelReplyCallback callback);
SPINDREL_EXPORT void setAssociateCallback(SpindrelTextCallback callback);
SPINDREL_EXPORT void setAssociateHistoryCallback(SpindrelTextCallback callback);
SPINDREL_EXPORT void setPerformRemoteUrlCallback(SpindrelReplyCallback callback);
SPINDREL_EXPORT void setConvertProgressCallback(SpindrelConvertProgressCallback callback);
SPINDREL_EXPORT void setConvertSubtitleToLyricsCallback(SpindrelTextCallback callback);
SPINDREL_EXPORT void setConvertVideoToMp3Callback(SpindrelTextCallback callback);
SPINDREL_EXPORT void setSitesLoginUrlInfoCallback(SpindrelSitesLoginCallback callback);

#ifdef __cplusplus
}
#endif
