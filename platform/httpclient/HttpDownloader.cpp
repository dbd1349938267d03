/*
 * Transfers one URL into one file and reports the end by sFinished or sFailed. start() goes
 * straight to fetch(), or through a HEAD in probe() when a partial file may be continued. During
 * the GET, openTarget() decides once per answer whether to append or truncate, onReadyRead()
 * writes, and onFetchFinished() judges the result, following redirects by issuing the request
 * again. m_reply holds the request in flight, m_offset and m_announced describe the file, and
 * m_done marks the end.
 */
#include "platform/httpclient/HttpDownloader.h"

#include <QFile>
#include <QFileInfo>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>

namespace AeaQt {

namespace {

const QFileDevice::Permissions kPrivateFile = QFileDevice::ReadOwner | QFileDevice::WriteOwner;

QNetworkRequest makeRequest(const QUrl& url)
{
    // Qt must not follow redirects itself, or takeRedirect() would never see them and could not
    // apply its rules.
    QNetworkRequest request(url);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    return request;
}

int statusOf(const QNetworkReply* reply)
{
    // Without an HTTP answer, as after a failed connection, the attribute is empty and this gives
    // 0, which no status test here accepts.
    return reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
}

// "bytes 100-199/1000": the first byte and the whole length (-1 for "*" or an unreadable value).
bool parseContentRange(const QByteArray& value, qint64* first, qint64* whole)
{
    const QByteArray text = value.trimmed();
    if (!text.startsWith("bytes "))
        return false;
    const int dash = text.indexOf('-');
    const int slash = text.indexOf('/');
    if (dash < 0 || slash < dash)
        return false;
    bool ok = false;
    *first = text.mid(6, dash - 6).trimmed().toLongLong(&ok);
    if (!ok)
        return false;
    bool wholeOk = false;
    *whole = text.mid(slash + 1).trimmed().toLongLong(&wholeOk);
    if (!wholeOk)
        *whole = -1;
    return true;
}

// Counted over the life of the object, HEAD and GET together: ten redirects are followed and the
// eleventh is refused.
constexpr int MaxRedirects = 10;

} // namespace

HttpDownloader::HttpDownloader(QNetworkAccessManager* manager, const QUrl& url, const QString& filePath,
                               bool resume, QObject* parent)
    : QObject(parent)
    , m_manager(manager)
    , m_url(url)
    , m_filePath(filePath)
    , m_resume(resume)
    , m_file(filePath)
{
}

HttpDownloader::~HttpDownloader()
{
    m_done = true;
    dropReply();
}

void HttpDownloader::start()
{
    // A missing file has size 0 and so is fetched from the start, just like one with resume off.
    const qint64 partial = m_resume ? QFileInfo(m_filePath).size() : 0;
    if (partial > 0)
        probe(partial);
    else
        fetch(0, QByteArray());
}

void HttpDownloader::abort()
{
    m_done = true;
    dropReply();
    m_file.close();
}

void HttpDownloader::probe(qint64 partialSize)
{
    QNetworkRequest request = makeRequest(m_url);
    m_reply = m_manager->head(request);
    connect(m_reply, &QNetworkReply::finished, this, [this, partialSize] { onProbeFinished(partialSize); });
}

void HttpDownloader::onProbeFinished(qint64 partialSize)
{
    QNetworkReply* reply = m_reply;
    // Cleared before a new request may be stored in it. The reply itself stays usable here,
    // because deleteLater() waits for the event loop.
    m_reply = nullptr;
    reply->deleteLater();
    QString refusal;
    if (takeRedirect(reply, &refusal)) {
        probe(partialSize);
        return;
    }
    if (!refusal.isEmpty()) {
        fail(refusal);
        return;
    }
    // A HEAD that fails or is refused does not end the transfer; it only leaves the length
    // unknown, and the GET decides.
    const bool answered = reply->error() == QNetworkReply::NoError && statusOf(reply) / 100 == 2;
    const QVariant length = reply->header(QNetworkRequest::ContentLengthHeader);
    const qint64 whole = answered && length.isValid() ? length.toLongLong() : -1;
    if (whole < 0) {
        // Nothing to judge the partial file by: fetch it whole.
        fetch(0, QByteArray());
        return;
    }
    m_announced = whole;
    if (partialSize == whole) {
        // This path never passes openTarget(), which otherwise sets the permissions.
        QFile::setPermissions(m_filePath, kPrivateFile);
        m_done = true;
        emit sProgress(whole, whole);
        emit sFinished(m_filePath);
        return;
    }
    const bool ranges = reply->rawHeader("Accept-Ranges").toLower().contains("bytes");
    if (partialSize > whole || !ranges) {
        fetch(0, QByteArray());
        return;
    }
    // A weak tag may not guard a range, so only a strong one or the modification date is sent.
    QByteArray validator = reply->rawHeader("ETag").trimmed();
    if (validator.startsWith("W/"))
        validator.clear();
    // With neither header the validator stays empty, and fetch() then sends the range without
    // "If-Range".
    if (validator.isEmpty())
        validator = reply->rawHeader("Last-Modified").trimmed();
    fetch(partialSize, validator);
}

void HttpDownloader::fetch(qint64 offset, const QByteArray& validator)
{
    m_offset = offset;
    m_validator = validator;
    // Each answer has to choose its target anew, also after a redirect or a restart.
    m_opened = false;
    QNetworkRequest request = makeRequest(m_url);
    if (offset > 0) {
        // An offset of 300 asks for "bytes=300-", all from byte 300 on. With "If-Range", a server
        // whose file has changed sends the whole of it with status 200.
        request.setRawHeader("Range", "bytes=" + QByteArray::number(offset) + '-');
        if (!validator.isEmpty())
            request.setRawHeader("If-Range", validator);
    }
    m_reply = m_manager->get(request);
    connect(m_reply, &QNetworkReply::readyRead, this, &HttpDownloader::onReadyRead);
    connect(m_reply, &QNetworkReply::downloadProgress, this, &HttpDownloader::onDownloadProgress);
    connect(m_reply, &QNetworkReply::finished, this, &HttpDownloader::onFetchFinished);
}

// Decides from the answer's status where its body goes. Only a successful answer touches the file.
bool HttpDownloader::openTarget(QNetworkReply* reply)
{
    if (m_opened)
        return true;
    const int status = statusOf(reply);
    // Bodies of redirects and error pages stop here and never reach the file.
    if (status / 100 != 2)
        return false;
    bool append = false;
    if (status == 206 && m_offset > 0) {
        qint64 first = -1;
        qint64 whole = -1;
        // With 300 bytes on disk, "bytes 300-999/1000" is appended and the whole is 1000. An
        // answer starting elsewhere would leave a gap or an overlap. The error is stored before
        // abort(), because that finishes the reply and onFetchFinished() reports what it finds.
        if (!parseContentRange(reply->rawHeader("Content-Range"), &first, &whole) || first != m_offset) {
            m_writeError = QStringLiteral("The server answered with another part of the file");
            reply->abort();
            return false;
        }
        if (whole >= 0)
            m_announced = whole;
        m_wholeFromRange = whole >= 0;
        append = true;
    } else {
        // The whole body: the server ignored the range or the file changed. Its length comes with
        // the progress reports (the headers may still hold those of a redirect).
        m_offset = 0;
        m_announced = -1;
        m_wholeFromRange = false;
    }
    const QIODevice::OpenMode mode = append ? (QIODevice::WriteOnly | QIODevice::Append)
                                            : (QIODevice::WriteOnly | QIODevice::Truncate);
    if (!m_file.open(mode)) {
        m_writeError = m_file.errorString();
        reply->abort();
        return false;
    }
    // What this kit fetches (an installer and its signature) is the user's alone.
    m_file.setPermissions(kPrivateFile);
    m_opened = true;
    return true;
}

void HttpDownloader::onReadyRead()
{
    if (!m_reply || !openTarget(m_reply)) {
        // The refused body is read and thrown away. m_reply is tested again because an abort in
        // openTarget() can already have led onFetchFinished() to clear it.
        if (m_reply)
            m_reply->readAll();
        return;
    }
    const QByteArray data = m_reply->readAll();
    // A short count or -1 means the data did not get to the file, for example on a full disk.
    if (m_file.write(data) != data.size()) {
        m_writeError = m_file.errorString();
        m_reply->abort();
    }
}

void HttpDownloader::onDownloadProgress(qint64 received, qint64 total)
{
    // Keeps the byte counts of redirect and error bodies out of the progress.
    if (!m_opened)
        return;
    // A range's stated whole stands: a body that runs past it must not redefine the file.
    if (total >= 0 && !m_wholeFromRange)
        m_announced = m_offset + total;
    // The reply counts only its own body: with 300 bytes kept, 200 of 700 received are reported as
    // 500 of 1000.
    emit sProgress(m_offset + received, m_announced);
}

void HttpDownloader::onFetchFinished()
{
    QNetworkReply* reply = m_reply;
    if (!reply || m_done)
        return;
    // Bytes still buffered when the reply finishes are written now, before the size is judged.
    if (m_writeError.isEmpty() && reply->error() == QNetworkReply::NoError && reply->bytesAvailable() > 0)
        onReadyRead();
    m_reply = nullptr;
    reply->deleteLater();
    const int status = statusOf(reply);
    // Comes first, since after our own abort() the reply's error would only say that the operation
    // was cancelled.
    if (!m_writeError.isEmpty()) {
        fail(m_writeError);
        return;
    }
    QString refusal;
    if (takeRedirect(reply, &refusal)) {
        // A redirect never reached the file, so the same offset and validator still hold for the
        // new address.
        fetch(m_offset, m_validator);
        return;
    }
    if (!refusal.isEmpty()) {
        fail(refusal);
        return;
    }
    // Must precede the general error test, because Qt reports a 416 as a reply error too.
    if (status == 416 && m_offset > 0 && !m_restarted) {
        // The file on the server is shorter than ours now: start over once.
        m_restarted = true;
        fetch(0, QByteArray());
        return;
    }
    if (reply->error() != QNetworkReply::NoError) {
        fail(reply->errorString());
        return;
    }
    if (status / 100 != 2) {
        fail(QStringLiteral("Unexpected HTTP status %1").arg(status));
        return;
    }
    // An empty body brings no readyRead: the file is opened (and emptied) only here.
    if (!openTarget(reply)) {
        fail(m_writeError.isEmpty() ? QStringLiteral("Cannot write %1").arg(m_filePath) : m_writeError);
        return;
    }
    // Closing flushes what QFile still buffers; before that the size on disk could come out too
    // small.
    m_file.close();
    const qint64 size = QFileInfo(m_filePath).size();
    // With 1000 announced, 900 bytes are too few and 1100 too many. An unknown length of -1 skips
    // both tests.
    if (m_announced >= 0 && size < m_announced) {
        fail(QStringLiteral("The transfer ended after %1 of %2 bytes").arg(size).arg(m_announced));
        return;
    }
    if (m_announced >= 0 && size > m_announced) {
        fail(QStringLiteral("The server sent %1 bytes for a file of %2").arg(size).arg(m_announced));
        return;
    }
    m_done = true;
    emit sFinished(m_filePath);
}

// There are three outcomes: true for a redirect to follow, false with an empty refusal for any
// other answer, and false with a text for a redirect that is turned down. Callers must therefore
// check the refusal too.
bool HttpDownloader::takeRedirect(QNetworkReply* reply, QString* refusal)
{
    const int status = statusOf(reply);
    const QByteArray location = reply->rawHeader("Location");
    if (!(status == 301 || status == 302 || status == 303 || status == 307 || status == 308) || location.isEmpty())
        return false;
    // Location may be relative, so it is resolved against the address that answered.
    const QUrl target = reply->url().resolved(QUrl::fromEncoded(location));
    const QString scheme = target.scheme().toLower();
    const bool web = scheme == QLatin1String("http") || scheme == QLatin1String("https");
    if (!web || (m_url.scheme().toLower() == QLatin1String("https") && scheme != QLatin1String("https"))) {
        *refusal = QStringLiteral("Refused a redirect to a less safe address");
        return false;
    }
    if (++m_redirects > MaxRedirects) {
        *refusal = QStringLiteral("Too many redirects");
        return false;
    }
    // Later requests use the new address, so the GET after a redirected HEAD goes there directly.
    m_url = target;
    return true;
}

void HttpDownloader::fail(const QString& error)
{
    // The file is closed but not removed, so a later attempt with resume on can continue from it.
    m_file.close();
    m_done = true;
    emit sFailed(error);
}

void HttpDownloader::dropReply()
{
    if (!m_reply)
        return;
    QNetworkReply* reply = m_reply;
    m_reply = nullptr;
    // Disconnected before the abort, whose finished signal would otherwise run the handlers and
    // report a failure for a transfer ended on purpose.
    reply->disconnect(this);
    reply->abort();
    reply->deleteLater();
}

} // namespace AeaQt
