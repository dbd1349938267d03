#pragma once

#include "spindrel/ChildProcess.h"

#include <QJsonObject>
#include <QString>

#include <string>

// Pages, lists and searches through yt-dlp (its JSON output), and the engine's replies built
// from it: the parse reply, the search reply and the download item, each in the envelope
// {"code": {"error": "0000", ...}, "data": ...}.
namespace spindrel::mediainfo {

// Failure codes of the envelope.
extern const char* const kOk;
extern const char* const kLoginNeeded;   // the site wants a signed-in user
extern const char* const kPrivate;       // a private clip
extern const char* const kNoAccess;      // blocked in the region or forbidden
// Nothing to download on the page: a plain failure, the same code as a page that cannot be read
// (the host has no refusal or sign-in to offer for it).
extern const char* const kNoMedia;
extern const char* const kParseFailed;
extern const char* const kInternal;      // yt-dlp missing or not working
// A page that could not be fetched at all: the transfer codes (libcurl's numbers) that the
// engine's downloads report for the same failures.
extern const char* const kUnknownHost;   // the site's name does not resolve
extern const char* const kCannotConnect; // nothing takes the connection: refused or unreachable
extern const char* const kTimedOut;      // the site stopped answering

struct Fetched
{
    int httpcode = 200;     // 429 when the site limits us (the reply text is then the page to open),
                            // 404 when the page is missing
    QString error = QString::fromLatin1(kOk);
    QJsonObject info;       // yt-dlp's JSON
    QString toolFailure;    // "yt-dlp: execve: Permission denied" when yt-dlp could not start
    bool timedOut = false; // yt-dlp gave no answer within its time and was ended
    bool outOfMemory = false; // yt-dlp met its memory bound
};

// yt-dlp -J for one page (`flat` for lists and searches: the entries of one page of
// `pageSize` items).
Fetched fetch(const std::string& url, const std::string& cookies, bool flat, int page, int pageSize,
              const StopSignal& stop);
// The envelope code for yt-dlp's error text.
QString classifyError(const QString& errorText);

// The parse reply from yt-dlp's info and what earlier probes learnt; it starts no probe.
QJsonObject parseReply(const QJsonObject& info, const QString& pageUrl);
// Probes the streams yt-dlp left unknown (a bare <video> source) that no probe has learnt yet,
// and keeps what it finds for the download items and later replies of the same media.
void probeMissing(const QJsonObject& info, const StopSignal& stop);
// Whether an http(s) address names a video file itself (by its extension), of which yt-dlp's
// generic reader tells neither streams nor height.
bool isVideoFileAddress(const QString& url);
// Probes such an address unless a probe already knows it, keeping what it finds as probeMissing
// does; anything else is left alone.
void probeVideoFile(const QString& url, const StopSignal& stop);
QJsonObject searchReply(const QJsonObject& info, const QString& requestUrl, int page, int pageSize);
// `toolFailure`: the program that could not start, and why (Fetched::toolFailure).
QJsonObject failureReply(const QString& code, const QString& pageUrl, const QString& toolFailure = QString());

struct Wish
{
    int kind = 2;         // 1 music, 2 video, 4 image
    int quality = 0;      // kbit/s or lines
    QString subtitleLanguage;
    QString audioTrack;
    QString fileId;
    QString saveFolder;
};
QJsonObject downloadItem(const QJsonObject& info, const QString& pageUrl, const Wish& wish);
QJsonObject failedDownloadItem(const QString& code, const QString& pageUrl, const QString& fileId,
                               const QString& toolFailure = QString());
// A page that holds several entries, or none (a feed, a page with several clips, an empty
// channel), has no one file to download: its item says so ("type" "playlist", no "ext"), and the
// host loads it as a list.
bool isList(const QJsonObject& info);
QJsonObject listDownloadItem(const QJsonObject& info, const QString& pageUrl, const Wish& wish);

// The next-page address of a list request and the page number in an address (1 when none).
QString pageUrl(const QString& url, int page);
int pageOf(const QString& url, QString* withoutPage = nullptr);

// Helpers shared with the tests.
QString durationText(double seconds);
QString sizeText(qint64 bytes);
// Allow-listed lower-case extension, or the fallback.
QString safeExtension(const QString& ext, const QString& fallback);
// A title as a file name: no separators, no control characters, not "." or "..".
QString safeName(const QString& title);

} // namespace spindrel::mediainfo
