#include "spindrel/HttpTransfer.h"

#include "spindrel/CurlLibrary.h"
#include "spindrel/UrlText.h"

#include <QByteArray>
#include <QDebug>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <memory>
#include <strings.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace spindrel {

namespace {

constexpr int64_t kUnknownEnd = INT64_MAX;
// Every way a transfer fails to move on (a body that ends short of its range, a dropped
// connection, a server error, a stall) draws on one budget of tries, each after a longer pause
// than the one before; only bytes that really arrive give the budget back.
constexpr int kRetryBudget = 5;
constexpr std::chrono::milliseconds kFirstRetryPause(200);
// How long one connection runs before the transfer measures its rate and decides whether more
// would help; it looks again after as long while it stays alone. Every probe a held connection
// runs alone is time the other connections could have fetched in; a twentieth of a second tells
// a file worth splitting (one the connection would need over a second for) from one it ends soon.
constexpr std::chrono::milliseconds kSplitProbe(50);
// What one connection would still need alone for more to be worth their requests.
constexpr double kWorthSplittingSeconds = 1.0;
constexpr const char* kUserAgent
    = "Mozilla/5.0 (X11; Linux x86_64) AppleWebKit/537.36 (KHTML, like Gecko) Chrome/120.0 Safari/537.36";

// A connection that stays below the low speed for this long has stalled: with the tries of the
// budget, a server that gives next to nothing fails the download within about two minutes.
// Tests shorten it.
long stallSeconds()
{
    static const long seconds = [] {
        const char* text = std::getenv("SPINDREL_STALL_SECONDS");
        const long n = text ? std::strtol(text, nullptr, 10) : 0;
        return n > 0 && n <= 600 ? n : 20L;
    }();
    return seconds;
}
// Below this a transfer makes no real progress: a server that trickles a few bytes on each new
// connection and then holds it would otherwise earn the budget back with every try.
constexpr long kLowSpeedBytesPerSecond = 1024;

// Called only after a transfer or request has found the library loaded.
const CurlLibrary& curl()
{
    return *curlLibrary();
}

void applyCommonOptions(CURL* easy, const std::string& url, const ProxySettings& proxy)
{
    curl().easySetopt(easy, CURLOPT_URL, url.c_str());
    curl().easySetopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    // A transfer that began over https never follows a redirect down to plain http.
    const bool secure = url.size() >= 8 && strncasecmp(url.c_str(), "https://", 8) == 0;
    curl().easySetopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, secure ? "https" : "http,https");
    curl().easySetopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl().easySetopt(easy, CURLOPT_MAXREDIRS, 10L);
    curl().easySetopt(easy, CURLOPT_USERAGENT, kUserAgent);
    curl().easySetopt(easy, CURLOPT_CONNECTTIMEOUT, 20L);
    curl().easySetopt(easy, CURLOPT_LOW_SPEED_LIMIT, kLowSpeedBytesPerSecond);
    curl().easySetopt(easy, CURLOPT_LOW_SPEED_TIME, stallSeconds());
    curl().easySetopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl().easySetopt(easy, CURLOPT_BUFFERSIZE, 512L * 1024L);
    if (!proxy.address.empty()) {
        curl().easySetopt(easy, CURLOPT_PROXY, proxy.address.c_str());
        if (!proxy.credentials.empty())
            curl().easySetopt(easy, CURLOPT_PROXYUSERPWD, proxy.credentials.c_str());
    }
}

struct Segment
{
    int64_t pos = 0;
    int64_t end = kUnknownEnd; // exclusive
    bool active = false;
    int64_t remaining() const { return end == kUnknownEnd ? kUnknownEnd : end - pos; }
    bool complete() const { return end != kUnknownEnd && pos >= end; }
};

class Transfer;

struct Connection
{
    Transfer* owner = nullptr;
    CURL* easy = nullptr;
    curl_slist* headers = nullptr;
    size_t segment = 0;
    int64_t requestStart = 0;
    bool askedRange = false;
    uint64_t failuresAtStart = 0; // the transfer's failure count when this connection began
    long status = 0;
    bool headersDone = false;
    // What the answer's Content-Range names: its first and last byte (-1 when it names none) and
    // the size of the file (-1 unknown).
    bool rangeGiven = false;
    int64_t rangeFirst = -1;
    int64_t rangeLast = -1;
    int64_t rangeTotal = -1;
    int64_t contentLength = -1;
    std::string etag;
    std::string lastModified;
    bool failed = false;      // an HTTP error status
    bool reachedEnd = false;  // stopped on purpose at the end of its part
    bool writeError = false;
    int writeErrno = 0;
};

class Transfer
{
public:
    Transfer(const TransferOptions& options, const StopSignal& stop, const TransferEvents& events)
        : m_options(options)
        , m_stop(stop)
        , m_events(events)
        , m_partPath(options.path + ".part")
        , m_recPath(options.path + ".rec")
    {
    }

    TransferResult run();

    size_t onHeader(Connection& c, const char* data, size_t size);
    size_t onWrite(Connection& c, const char* data, size_t size);
    bool answersWhatWasAsked(const Connection& c) const;

private:
    bool loadResumeState();
    void saveResumeState();
    bool openPart(bool truncate);
    void startFresh();
    void addConnection(size_t segment);
    void removeConnection(Connection* c);
    void planSplit();
    void splitLargest();
    void startIdleSegments();
    void report(bool parts);
    bool countFailure(const Connection& c);
    bool allComplete() const;
    int64_t downloaded() const;

    const TransferOptions& m_options;
    const StopSignal& m_stop;
    const TransferEvents& m_events;
    const std::string m_partPath;
    const std::string m_recPath;

    CURLM* m_multi = nullptr;
    int m_fd = -1;
    std::vector<Segment> m_segments;
    std::vector<std::unique_ptr<Connection>> m_connections;
    int64_t m_total = -1;
    bool m_rangesKnown = false;
    bool m_rangesSupported = false;
    bool m_resumed = false;
    bool m_began = false;
    bool m_splitPlanned = false;
    std::chrono::steady_clock::time_point m_splitCheckAt;
    // Where and when the first connection's data began, for its rate.
    std::chrono::steady_clock::time_point m_splitFrom;
    int64_t m_splitFromPos = 0;
    bool m_restartAll = false;
    int m_restarts = 0;
    // Failures counted since the transfer last made real progress and in all, what had arrived
    // then and when, and when the next try may start.
    int m_failuresInARow = 0;
    uint64_t m_failures = 0;
    int64_t m_progressMark = 0;
    std::chrono::steady_clock::time_point m_progressAt = std::chrono::steady_clock::now();
    std::chrono::steady_clock::time_point m_retryAt;
    std::string m_etag;
    std::string m_lastModified;
    int m_httpError = 0;
    int m_openErrno = 0;
    int64_t m_lastReportBytes = 0;
    std::chrono::steady_clock::time_point m_lastReport;
    int m_reportTick = 0;
};

size_t headerCallback(char* data, size_t size, size_t count, void* user)
{
    auto* c = static_cast<Connection*>(user);
    return c->owner->onHeader(*c, data, size * count);
}

size_t writeCallback(char* data, size_t size, size_t count, void* user)
{
    auto* c = static_cast<Connection*>(user);
    return c->owner->onWrite(*c, data, size * count);
}

std::string headerValue(const std::string& line, const char* name)
{
    const size_t n = std::strlen(name);
    if (line.size() <= n || strncasecmp(line.c_str(), name, n) != 0)
        return {};
    std::string value = line.substr(n);
    const size_t first = value.find_first_not_of(" \t");
    const size_t last = value.find_last_not_of(" \t\r\n");
    return first == std::string::npos ? std::string() : value.substr(first, last - first + 1);
}

// "bytes 100-199/1000": the first and last byte, left at -1 unless both are there in order.
void parseByteRange(const std::string& value, int64_t& first, int64_t& last)
{
    if (strncasecmp(value.c_str(), "bytes", 5) != 0)
        return;
    const char* p = value.c_str() + 5;
    while (*p == ' ' || *p == '=')
        ++p;
    if (*p < '0' || *p > '9')
        return;
    char* dash = nullptr;
    const long long from = std::strtoll(p, &dash, 10);
    if (*dash != '-' || dash[1] < '0' || dash[1] > '9')
        return;
    const long long to = std::strtoll(dash + 1, nullptr, 10);
    if (to >= from) {
        first = from;
        last = to;
    }
}

size_t Transfer::onHeader(Connection& c, const char* data, size_t size)
{
    const std::string line(data, size);
    if (line.rfind("HTTP/", 0) == 0) {
        // A new response (after a redirect, or the final one).
        c.status = std::strtol(line.c_str() + line.find(' '), nullptr, 10);
        c.rangeGiven = false;
        c.rangeFirst = c.rangeLast = c.rangeTotal = c.contentLength = -1;
        c.etag.clear();
        c.lastModified.clear();
        return size;
    }
    if (line != "\r\n" && line != "\n") {
        std::string v;
        if (!(v = headerValue(line, "content-range:")).empty()) {
            c.rangeGiven = true;
            const size_t slash = v.find('/');
            if (slash != std::string::npos && v[slash + 1] != '*')
                c.rangeTotal = std::strtoll(v.c_str() + slash + 1, nullptr, 10);
            parseByteRange(v, c.rangeFirst, c.rangeLast);
        } else if (!(v = headerValue(line, "content-length:")).empty()) {
            c.contentLength = std::strtoll(v.c_str(), nullptr, 10);
        } else if (!(v = headerValue(line, "etag:")).empty()) {
            c.etag = v;
        } else if (!(v = headerValue(line, "last-modified:")).empty()) {
            c.lastModified = v;
        }
        return size;
    }
    // An interim answer (100 Continue, 103 Early Hints) comes before the real one on the same
    // connection; a redirect is followed by libcurl, or its body comes with headersDone unset.
    if (c.status < 200 || (c.status >= 300 && c.status < 400))
        return size;
    c.headersDone = true;
    Segment& seg = m_segments[c.segment];
    if (c.status == 416 && c.requestStart > 0) {
        m_restartAll = true; // the partial data no longer fits the file
        return 0;
    }
    if (c.status >= 400) {
        c.failed = true;
        m_httpError = int(c.status);
        return 0;
    }
    if (c.status == 206 && c.rangeGiven && !answersWhatWasAsked(c)) {
        // Bytes from elsewhere in the file would be written where the asked ones belong. Start
        // over with the whole file, as for a file that changed; a server that never answers
        // rightly runs out of restarts.
        m_restartAll = true;
        return 0;
    }
    if (c.status == 206 && c.rangeTotal > 0) {
        if (m_total > 0 && c.rangeTotal != m_total) {
            m_restartAll = true; // the file changed under us
            return 0;
        }
        if (!m_rangesKnown) {
            m_rangesKnown = m_rangesSupported = true;
            m_total = c.rangeTotal;
            if (seg.end == kUnknownEnd)
                seg.end = m_total;
            if (::ftruncate(m_fd, m_total) != 0) {
                c.writeError = true;
                c.writeErrno = errno;
                return 0;
            }
            m_etag = c.etag;
            m_lastModified = c.lastModified;
            m_splitPlanned = true;
            m_splitFrom = std::chrono::steady_clock::now();
            m_splitFromPos = seg.pos;
            m_splitCheckAt = m_splitFrom + kSplitProbe;
        }
    } else if (c.status == 200 || c.status == 206) {
        if (c.requestStart > 0 || (m_rangesKnown && m_rangesSupported && m_segments.size() > 1)) {
            // Asked for a range, got the whole file: the server's file changed or it ignores
            // ranges. Start over with one connection.
            m_restartAll = true;
            return 0;
        }
        if (!m_rangesKnown || !m_rangesSupported) {
            m_rangesKnown = true;
            m_rangesSupported = false;
            m_total = c.contentLength >= 0 ? c.contentLength : -1;
            seg.end = m_total >= 0 ? m_total : kUnknownEnd;
            m_etag = c.etag;
            m_lastModified = c.lastModified;
        }
    } else {
        c.failed = true;
        m_httpError = int(c.status);
        return 0;
    }
    if (!m_began) {
        m_began = true;
        if (m_events.began)
            m_events.began(m_resumed ? 206 : 200, m_total, m_resumed);
    }
    return size;
}

// A range must begin at the asked byte and lie within the file. It may end early (the rest is
// asked for again) or late (only what was asked is written); the answer to a request without a
// range must be the whole file, as there is nothing to ask for again.
bool Transfer::answersWhatWasAsked(const Connection& c) const
{
    if (c.rangeFirst != c.requestStart || (c.rangeTotal > 0 && c.rangeLast >= c.rangeTotal))
        return false;
    return c.askedRange || (c.rangeTotal > 0 && c.rangeLast == c.rangeTotal - 1);
}

size_t Transfer::onWrite(Connection& c, const char* data, size_t size)
{
    if (!c.headersDone) {
        // The body of a redirect libcurl does not follow (no Location, or one it may not take)
        // is the server's page about it, not the file.
        c.failed = true;
        m_httpError = int(c.status);
        return 0;
    }
    Segment& seg = m_segments[c.segment];
    size_t take = size;
    if (seg.end != kUnknownEnd)
        take = size_t(std::max<int64_t>(0, std::min<int64_t>(int64_t(size), seg.end - seg.pos)));
    size_t written = 0;
    while (written < take) {
        const ssize_t n = ::pwrite(m_fd, data + written, take - written, seg.pos + int64_t(written));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            c.writeError = true;
            c.writeErrno = n < 0 ? errno : ENOSPC;
            seg.pos += int64_t(written);
            return 0;
        }
        written += size_t(n);
    }
    seg.pos += int64_t(take);
    if (take < size) {
        c.reachedEnd = true; // the rest belongs to another connection
        return take;
    }
    return size;
}

bool Transfer::openPart(bool truncate)
{
    if (m_fd >= 0)
        ::close(m_fd);
    // Partial data is private until it is the finished file; one left by an older version with a
    // wider mode is narrowed too.
    m_fd = ::open(m_partPath.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | (truncate ? O_TRUNC : 0), 0600);
    m_openErrno = m_fd >= 0 ? 0 : errno;
    if (m_fd >= 0)
        ::fchmod(m_fd, 0600);
    return m_fd >= 0;
}

bool Transfer::loadResumeState()
{
    QFile rec(QString::fromStdString(m_recPath));
    if (!rec.open(QIODevice::ReadOnly) || ::access(m_partPath.c_str(), R_OK | W_OK) != 0)
        return false;
    const QJsonObject o = QJsonDocument::fromJson(rec.readAll()).object();
    const int64_t total = int64_t(o.value(QLatin1String("total")).toDouble(-1));
    const QJsonArray parts = o.value(QLatin1String("segments")).toArray();
    if (total <= 0 || parts.isEmpty())
        return false;
    std::vector<Segment> segments;
    for (const QJsonValue& v : parts) {
        const QJsonArray p = v.toArray();
        Segment s;
        s.pos = int64_t(p.at(0).toDouble(-1));
        s.end = int64_t(p.at(1).toDouble(-1));
        if (s.pos < 0 || s.end > total || s.pos > s.end)
            return false;
        segments.push_back(s);
    }
    if (!openPart(false))
        return false;
    m_segments = segments;
    m_total = total;
    m_etag = o.value(QLatin1String("etag")).toString().toStdString();
    m_lastModified = o.value(QLatin1String("lastModified")).toString().toStdString();
    m_rangesKnown = m_rangesSupported = true;
    m_resumed = true;
    return true;
}

void Transfer::saveResumeState()
{
    if (!m_rangesSupported || m_total <= 0)
        return;
    QJsonArray parts;
    for (const Segment& s : m_segments)
        if (!s.complete())
            parts.append(QJsonArray{double(s.pos), double(s.end)});
    QJsonObject o;
    o.insert(QLatin1String("total"), double(m_total));
    o.insert(QLatin1String("etag"), QString::fromStdString(m_etag));
    o.insert(QLatin1String("lastModified"), QString::fromStdString(m_lastModified));
    o.insert(QLatin1String("segments"), parts);
    QSaveFile file(QString::fromStdString(m_recPath));
    if (file.open(QIODevice::WriteOnly)) {
        file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        file.write(QJsonDocument(o).toJson(QJsonDocument::Compact));
        file.commit();
    }
}

void Transfer::startFresh()
{
    for (auto& c : m_connections)
        removeConnection(c.get());
    m_connections.clear();
    m_segments.assign(1, Segment());
    m_total = -1;
    m_rangesKnown = m_rangesSupported = false;
    m_resumed = false;
    m_splitPlanned = false;
    m_restartAll = false;
    ::unlink(m_recPath.c_str());
}

void Transfer::addConnection(size_t segment)
{
    auto c = std::make_unique<Connection>();
    c->owner = this;
    c->segment = segment;
    c->easy = curl().easyInit();
    Segment& seg = m_segments[segment];
    seg.active = true;
    c->requestStart = seg.pos;
    c->failuresAtStart = m_failures;
    applyCommonOptions(c->easy, m_options.url, m_options.proxy);
    if (!m_options.cookieFile.empty())
        curl().easySetopt(c->easy, CURLOPT_COOKIEFILE, m_options.cookieFile.c_str());
    // A fresh download asks for "0-" so the answer tells whether ranges work, without an extra
    // request; a server that ignores it simply sends the whole file.
    const bool askRange = !(m_rangesKnown && !m_rangesSupported);
    c->askedRange = askRange;
    if (askRange) {
        std::string range = "Range: bytes=" + std::to_string(seg.pos) + "-";
        if (seg.end != kUnknownEnd)
            range += std::to_string(seg.end - 1);
        c->headers = curl().slistAppend(c->headers, range.c_str());
        if (seg.pos > 0 && (!m_etag.empty() || !m_lastModified.empty())) {
            const bool strong = !m_etag.empty() && m_etag.rfind("W/", 0) != 0;
            const std::string validator = strong ? m_etag : m_lastModified;
            if (!validator.empty())
                c->headers = curl().slistAppend(c->headers, ("If-Range: " + validator).c_str());
        }
        curl().easySetopt(c->easy, CURLOPT_HTTPHEADER, c->headers);
    }
    curl().easySetopt(c->easy, CURLOPT_HEADERFUNCTION, headerCallback);
    curl().easySetopt(c->easy, CURLOPT_HEADERDATA, c.get());
    curl().easySetopt(c->easy, CURLOPT_WRITEFUNCTION, writeCallback);
    curl().easySetopt(c->easy, CURLOPT_WRITEDATA, c.get());
    curl().easySetopt(c->easy, CURLOPT_PRIVATE, c.get());
    curl().multiAddHandle(m_multi, c->easy);
    m_connections.push_back(std::move(c));
}

void Transfer::removeConnection(Connection* c)
{
    if (!c->easy)
        return;
    curl().multiRemoveHandle(m_multi, c->easy);
    curl().easyCleanup(c->easy);
    curl().slistFreeAll(c->headers);
    c->easy = nullptr;
    c->headers = nullptr;
    if (c->segment < m_segments.size())
        m_segments[c->segment].active = false;
}

int activeCount(const std::vector<std::unique_ptr<Connection>>& connections)
{
    return int(std::count_if(connections.begin(), connections.end(), [](const auto& c) { return c->easy; }));
}

void Transfer::planSplit()
{
    m_splitPlanned = false;
    if (!m_rangesSupported || m_total <= 0 || m_segments.size() != 1 || !m_segments[0].active)
        return;
    // The first connection's rate decides: a file it finishes soon alone is left to it (on a fast
    // link more connections only add requests and scattered writes); otherwise as many as would
    // end the rest within about one probe time at that rate each, up to the cap. A server that
    // holds every connection to a rate gets the most connections soonest.
    const auto now = std::chrono::steady_clock::now();
    const double elapsed = std::chrono::duration<double>(now - m_splitFrom).count();
    const int64_t pos = m_segments[0].pos;
    const int64_t left = m_total - pos;
    const double rate = elapsed > 0 ? double(pos - m_splitFromPos) / elapsed : 0;
    const double alone = rate > 0 ? double(left) / rate : kWorthSplittingSeconds * 1e6;
    if (alone < kWorthSplittingSeconds) {
        // Still alone next time: the rate may fall.
        m_splitPlanned = true;
        m_splitCheckAt = now + kSplitProbe;
        return;
    }
    const double probe = std::chrono::duration<double>(kSplitProbe).count();
    const int64_t wanted = int64_t(std::ceil(alone / probe));
    const int64_t n = std::min<int64_t>({wanted, m_options.maxConnections, left / m_options.minSegment});
    if (n < 2)
        return;
    // The rest in equal shares, the first connection going on with its own.
    const int64_t share = left / n;
    m_segments[0].end = pos + share;
    for (int64_t i = 1; i < n; ++i) {
        Segment s;
        s.pos = pos + i * share;
        s.end = i == n - 1 ? m_total : pos + (i + 1) * share;
        m_segments.push_back(s);
    }
    for (size_t i = 1; i < m_segments.size(); ++i)
        addConnection(i);
}

void Transfer::splitLargest()
{
    if (!m_rangesSupported || m_total <= 0 || activeCount(m_connections) >= m_options.maxConnections)
        return;
    size_t best = m_segments.size();
    int64_t bestRemaining = 2 * m_options.minSegment;
    for (size_t i = 0; i < m_segments.size(); ++i) {
        if (m_segments[i].active && m_segments[i].remaining() > bestRemaining) {
            best = i;
            bestRemaining = m_segments[i].remaining();
        }
    }
    if (best == m_segments.size())
        return;
    Segment fresh;
    fresh.pos = m_segments[best].pos + bestRemaining / 2;
    fresh.end = m_segments[best].end;
    m_segments[best].end = fresh.pos;
    m_segments.push_back(fresh);
    addConnection(m_segments.size() - 1);
}

void Transfer::startIdleSegments()
{
    const auto now = std::chrono::steady_clock::now();
    for (size_t i = 0; i < m_segments.size(); ++i) {
        if (activeCount(m_connections) >= m_options.maxConnections)
            return;
        Segment& s = m_segments[i];
        if (!s.active && !s.complete() && now >= m_retryAt)
            addConnection(i);
    }
}

// False once the budget is spent. Connections that were under way when a failure was counted
// mostly fail from the same cause (a server gone for a moment): theirs counts as that one.
bool Transfer::countFailure(const Connection& c)
{
    const int64_t held = downloaded();
    const auto now = std::chrono::steady_clock::now();
    const double seconds = std::chrono::duration<double>(now - m_progressAt).count();
    if (held > m_progressMark && double(held - m_progressMark) >= double(kLowSpeedBytesPerSecond) * seconds) {
        m_progressMark = held;
        m_progressAt = now;
        m_failuresInARow = 0;
    }
    if (m_failuresInARow > 0 && c.failuresAtStart != m_failures)
        return true;
    if (++m_failuresInARow > kRetryBudget)
        return false;
    ++m_failures;
    m_retryAt = now + kFirstRetryPause * (1 << (m_failuresInARow - 1));
    return true;
}

bool Transfer::allComplete() const
{
    return std::all_of(m_segments.begin(), m_segments.end(), [](const Segment& s) { return s.complete(); });
}

int64_t Transfer::downloaded() const
{
    if (!m_rangesSupported)
        return m_segments.empty() ? 0 : m_segments[0].pos;
    int64_t missing = 0;
    for (const Segment& s : m_segments)
        missing += s.end - s.pos;
    return m_total - missing;
}

void Transfer::report(bool parts)
{
    if (!m_events.progress)
        return;
    const auto now = std::chrono::steady_clock::now();
    const double seconds = std::chrono::duration<double>(now - m_lastReport).count();
    const int64_t done = downloaded();
    const int speed = seconds > 0 ? int(std::min<double>(INT_MAX, double(done - m_lastReportBytes) / seconds)) : 0;
    m_lastReport = now;
    m_lastReportBytes = done;
    if (parts) {
        for (size_t i = 0; i < m_segments.size(); ++i) {
            const Segment& s = m_segments[i];
            if (!s.active)
                continue;
            const int64_t block = s.end == kUnknownEnd ? -1 : s.end;
            m_events.progress(int(i), m_total, block, s.pos, 0);
        }
    }
    m_events.progress(-1, m_total, m_total, done, std::max(0, speed));
}

TransferResult Transfer::run()
{
    TransferResult result;
    if (!curlLibrary()) {
        result.code = CURLE_FAILED_INIT;
        return result;
    }
    m_multi = curl().multiInit();
    if (!loadResumeState()) {
        startFresh();
        if (!openPart(true)) {
            curl().multiCleanup(m_multi);
            result.code = fileErrorCode(m_openErrno);
            return result;
        }
    }
    m_lastReport = std::chrono::steady_clock::now();
    m_lastReportBytes = downloaded();
    startIdleSegments();

    auto lastSave = std::chrono::steady_clock::now();
    int failCode = 0;
    for (;;) {
        if (m_stop.requested()) {
            result.stopped = true;
            break;
        }
        int running = 0;
        curl().multiPerform(m_multi, &running);
        int pending = 0;
        while (CURLMsg* msg = curl().multiInfoRead(m_multi, &pending)) {
            if (msg->msg != CURLMSG_DONE)
                continue;
            Connection* c = nullptr;
            curl().easyGetinfo(msg->easy_handle, CURLINFO_PRIVATE, reinterpret_cast<char**>(&c));
            const CURLcode code = msg->data.result;
            const size_t index = c->segment;
            const bool fileError = c->writeError;
            const int fileErrno = c->writeErrno;
            // An answer that ended without one libcurl followed or this transfer took: a redirect
            // without a body to refuse, which is no more the file than one with a body.
            const bool unfollowed = code == CURLE_OK && !c->headersDone && !c->failed;
            if (unfollowed)
                m_httpError = int(c->status);
            const bool httpFailed = c->failed || unfollowed;
            removeConnection(c);
            Segment& seg = m_segments[index];
            if (m_restartAll)
                continue;
            if (fileError) {
                failCode = fileErrorCode(fileErrno);
                break;
            }
            if (code == CURLE_OK && seg.end == kUnknownEnd && !httpFailed)
                seg.end = seg.pos; // an answer without a length ends with the connection
            if (seg.complete()) {
                if (m_events.partDone)
                    m_events.partDone(int(index));
                splitLargest();
                continue;
            }
            // A refusal before any data is the answer; a server error may pass.
            const bool serverError = httpFailed && m_httpError >= 500;
            if (httpFailed && !serverError && !m_began) {
                failCode = m_httpError;
                break;
            }
            // A scheme libcurl will not speak and a chain of redirects too long are the same on
            // every try.
            if (code == CURLE_UNSUPPORTED_PROTOCOL || code == CURLE_TOO_MANY_REDIRECTS) {
                failCode = int(code);
                break;
            }
            if (!countFailure(*c)) {
                // A body that ended short of its range came with no error of its own.
                failCode = httpFailed ? m_httpError : code != CURLE_OK ? int(code) : int(CURLE_PARTIAL_FILE);
                break;
            }
            if (!m_rangesSupported) {
                // Without ranges the only way on is from the start.
                seg.pos = 0;
                m_began = false;
            }
        }
        if (failCode)
            break;
        if (m_restartAll) {
            if (++m_restarts > 2) {
                failCode = CURLE_RANGE_ERROR;
                break;
            }
            startFresh();
            m_rangesKnown = true; // ask for the whole file, no ranges
            if (!openPart(true)) {
                failCode = fileErrorCode(m_openErrno);
                break;
            }
        }
        if (m_splitPlanned && std::chrono::steady_clock::now() >= m_splitCheckAt)
            planSplit();
        if (m_segments.size() && allComplete() && activeCount(m_connections) == 0)
            break;
        startIdleSegments();

        const auto now = std::chrono::steady_clock::now();
        if (now - m_lastReport >= std::chrono::milliseconds(500)) {
            report(++m_reportTick % 4 == 0);
        }
        if (now - lastSave >= std::chrono::seconds(2)) {
            saveResumeState();
            lastSave = now;
        }
        curl().multiPoll(m_multi, nullptr, 0, 100, nullptr);
    }

    for (auto& c : m_connections)
        removeConnection(c.get());
    curl().multiCleanup(m_multi);
    result.began = m_began;
    result.total = m_total;
    if (result.stopped || failCode) {
        saveResumeState();
        ::close(m_fd);
        // Without a resume state no later try can go on from the partial data (it starts over),
        // so it does not stay behind.
        if (!m_rangesSupported || m_total <= 0)
            ::unlink(m_partPath.c_str());
        result.code = failCode;
        return result;
    }
    report(false);
    const int64_t size = m_rangesSupported ? m_total : downloaded();
    if (m_total < 0)
        result.total = size;
    ::ftruncate(m_fd, size);
    // The finished file is the user's, with the mode any file they make gets.
    ::fchmod(m_fd, mode_t(ordinaryFileMode()));
    ::close(m_fd);
    if (::rename(m_partPath.c_str(), m_options.path.c_str()) != 0) {
        result.code = fileErrorCode(errno);
        return result;
    }
    ::unlink(m_recPath.c_str());
    return result;
}

size_t collectBody(char* data, size_t size, size_t count, void* user)
{
    static_cast<std::string*>(user)->append(data, size * count);
    return size * count;
}

int abortOnStop(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t)
{
    const auto* stop = static_cast<const StopSignal*>(user);
    return stop && stop->requested() ? 1 : 0;
}

} // namespace

TransferResult httpTransfer(const TransferOptions& options, const StopSignal& stop, const TransferEvents& events)
{
    if (!urltext::isHttpUrl(options.url)) {
        TransferResult result;
        result.code = CURLE_UNSUPPORTED_PROTOCOL;
        return result;
    }
    Transfer transfer(options, stop, events);
    return transfer.run();
}

int fileErrorCode(int err)
{
    switch (err) {
    case ENOSPC:
    case EDQUOT:
        return SPINDREL_DISK_FULL;
    case EACCES:
    case EPERM:
    case EROFS:
    case ENOTDIR:
    case EISDIR:
        return SPINDREL_FOLDER_REFUSED;
    default:
        return 98;
    }
}

// Read without changing the umask (umask() would, for every thread at once).
unsigned ordinaryFileMode()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (status.open(QIODevice::ReadOnly)) {
        for (QByteArray line = status.readLine(); !line.isEmpty(); line = status.readLine()) {
            if (line.startsWith("Umask:")) {
                bool ok = false;
                const uint mask = line.mid(6).trimmed().toUInt(&ok, 8);
                if (ok)
                    return 0666 & ~mask;
            }
        }
    }
    return 0644;
}

void removeTransferState(const std::string& path)
{
    ::unlink((path + ".part").c_str());
    ::unlink((path + ".rec").c_str());
}

SimpleReply httpRequest(const std::string& url, const std::string& body, bool post, int timeoutMs,
                        const ProxySettings& proxy, const StopSignal* stop)
{
    SimpleReply reply;
    if (!urltext::isHttpUrl(url) || !curlLibrary())
        return reply;
    CURL* easy = curl().easyInit();
    applyCommonOptions(easy, url, proxy);
    curl_slist* headers = curl().slistAppend(nullptr, "Content-Type: application/json");
    curl().easySetopt(easy, CURLOPT_HTTPHEADER, headers);
    if (post) {
        curl().easySetopt(easy, CURLOPT_POSTFIELDS, body.c_str());
        curl().easySetopt(easy, CURLOPT_POSTFIELDSIZE, long(body.size()));
    }
    curl().easySetopt(easy, CURLOPT_TIMEOUT_MS, long(timeoutMs));
    curl().easySetopt(easy, CURLOPT_WRITEFUNCTION, collectBody);
    curl().easySetopt(easy, CURLOPT_WRITEDATA, &reply.body);
    curl().easySetopt(easy, CURLOPT_NOPROGRESS, 0L);
    curl().easySetopt(easy, CURLOPT_XFERINFOFUNCTION, abortOnStop);
    curl().easySetopt(easy, CURLOPT_XFERINFODATA, const_cast<StopSignal*>(stop));
    reply.code = int(curl().easyPerform(easy));
    long status = 0;
    curl().easyGetinfo(easy, CURLINFO_RESPONSE_CODE, &status);
    reply.status = int(status);
    curl().easyCleanup(easy);
    curl().slistFreeAll(headers);
    return reply;
}

} // namespace spindrel
