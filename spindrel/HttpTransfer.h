#pragma once

#include "spindrel/ChildProcess.h"
#include "spindrel/Engine.h"

#include <cstdint>
#include <functional>
#include <string>

namespace spindrel {

struct TransferOptions
{
    std::string url;
    // Data goes to path + ".part", resume state to path + ".rec"; an unfinished transfer leaves
    // the partial data only together with its resume state.
    std::string path;
    int maxConnections = 8;
    int64_t minSegment = 2 * 1024 * 1024;
    ProxySettings proxy;
    std::string cookieFile; // Netscape cookie file, or empty
};

struct TransferEvents
{
    // The server answered with data: the HTTP code, the size (-1 unknown) and whether the
    // transfer goes on from earlier partial data.
    std::function<void(int code, int64_t total, bool resumed)> began;
    // threadIdx -1 is the whole file; others one part of it.
    std::function<void(int threadIdx, int64_t total, int64_t block, int64_t done, int speed)> progress;
    std::function<void(int threadIdx)> partDone;
};

struct TransferResult
{
    // 0 success; an HTTP status >= 400 or that of a redirect that was not followed, a libcurl
    // code, or fileErrorCode() when the file fails
    int code = 0;
    int64_t total = -1;
    bool began = false;
    bool stopped = false;
};

// One file over HTTP(S) with libcurl. When the server allows ranges the file is fetched over
// several connections at once, and a connection that ends early hands half of the largest part
// still to come to a new one. Partial data and the parts still missing are kept beside the file,
// so a pause, a dropped connection or a restart of the program goes on where it stopped (the
// server's ETag or Last-Modified must still match). Only http and https, also after redirects.
TransferResult httpTransfer(const TransferOptions& options, const StopSignal& stop, const TransferEvents& events);

// The engine's code for a file that could not be written, by errno: a full disk, a folder that
// refuses the file, or 98 for anything else.
int fileErrorCode(int err);

// Removes the partial data and resume state of a path.
void removeTransferState(const std::string& path);

// The mode a file made by this process gets by default (0666 less the umask): a finished file
// is the user's, whatever mode its partial data had.
unsigned ordinaryFileMode();

// A plain request (GET, or POST with a JSON body) whose answer is read whole: the HTTP status
// (0 when none came) and the body.
struct SimpleReply
{
    int status = 0;
    int code = 0; // libcurl's code: why there is no status
    std::string body;
};
SimpleReply httpRequest(const std::string& url, const std::string& body, bool post, int timeoutMs,
                        const ProxySettings& proxy, const StopSignal* stop = nullptr);

} // namespace spindrel
