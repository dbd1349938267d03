#include "NetworkErrorCode.h"

namespace {

struct ErrorRow
{
    int code;
    const char* text;
};

// Transfer error codes as libcurl numbers them, the engine's own codes, then HTTP statuses.
constexpr ErrorRow kErrorRows[] = {
        { 1, QT_TR_NOOP("UNSUPPORTED PROTOCOL") },
        { 2, QT_TR_NOOP("FAILED INIT") },
        { 3, QT_TR_NOOP("URL MALFORMAT") },
        { 4, QT_TR_NOOP("NOT BUILT IN") },
        { 5, QT_TR_NOOP("COULDNT RESOLVE PROXY") },
        { 6, QT_TR_NOOP("COULDNT RESOLVE HOST") },
        { 7, QT_TR_NOOP("COULDNT CONNECT") },
        { 8, QT_TR_NOOP("WEIRD SERVER REPLY") },
        { 9, QT_TR_NOOP("REMOTE ACCESS DENIED") },
        { 10, QT_TR_NOOP("FTP ACCEPT FAILED") },
        { 11, QT_TR_NOOP("FTP WEIRD PASS REPLY") },
        { 12, QT_TR_NOOP("FTP ACCEPT TIMEOUT") },
        { 13, QT_TR_NOOP("FTP WEIRD PASV REPLY") },
        { 14, QT_TR_NOOP("FTP WEIRD 227 FORMAT") },
        { 15, QT_TR_NOOP("FTP CANT GET HOST") },
        { 16, QT_TR_NOOP("HTTP2 PROBLEM") },
        { 17, QT_TR_NOOP("FTP COULDNT SET TYPE") },
        { 18, QT_TR_NOOP("PARTIAL FILE") },
        { 19, QT_TR_NOOP("FTP COULDNT RETR FILE") },
        { 20, QT_TR_NOOP("OBSOLETE20") },
        { 21, QT_TR_NOOP("QUOTE ERROR") },
        { 22, QT_TR_NOOP("HTTP RETURNED ERROR") },
        { 23, QT_TR_NOOP("WRITE ERROR") },
        { 24, QT_TR_NOOP("OBSOLETE24") },
        { 25, QT_TR_NOOP("UPLOAD FAILED") },
        { 26, QT_TR_NOOP("READ ERROR") },
        { 27, QT_TR_NOOP("OUT OF MEMORY") },
        { 28, QT_TR_NOOP("OPERATION TIMEDOUT") },
        { 29, QT_TR_NOOP("OBSOLETE29") },
        { 30, QT_TR_NOOP("FTP PORT FAILED") },
        { 31, QT_TR_NOOP("FTP COULDNT USE REST") },
        { 32, QT_TR_NOOP("OBSOLETE32") },
        { 33, QT_TR_NOOP("RANGE ERROR") },
        { 34, QT_TR_NOOP("HTTP POST ERROR") },
        { 35, QT_TR_NOOP("SSL CONNECT ERROR") },
        { 36, QT_TR_NOOP("BAD DOWNLOAD RESUME") },
        { 37, QT_TR_NOOP("FILE COULDNT READ FILE") },
        { 38, QT_TR_NOOP("LDAP CANNOT BIND") },
        { 39, QT_TR_NOOP("LDAP SEARCH FAILED") },
        { 40, QT_TR_NOOP("OBSOLETE40") },
        { 41, QT_TR_NOOP("FUNCTION NOT FOUND") },
        { 42, QT_TR_NOOP("ABORTED BY CALLBACK") },
        { 43, QT_TR_NOOP("BAD FUNCTION ARGUMENT") },
        { 44, QT_TR_NOOP("OBSOLETE44") },
        { 45, QT_TR_NOOP("INTERFACE FAILED") },
        { 46, QT_TR_NOOP("OBSOLETE46") },
        { 47, QT_TR_NOOP("TOO MANY REDIRECTS") },
        { 48, QT_TR_NOOP("UNKNOWN OPTION") },
        { 49, QT_TR_NOOP("TELNET OPTION SYNTAX") },
        { 50, QT_TR_NOOP("OBSOLETE50") },
        { 51, QT_TR_NOOP("OBSOLETE51") },
        { 52, QT_TR_NOOP("GOT NOTHING") },
        { 53, QT_TR_NOOP("SSL ENGINE NOTFOUND") },
        { 54, QT_TR_NOOP("SSL ENGINE SETFAILED") },
        { 55, QT_TR_NOOP("SEND ERROR") },
        { 56, QT_TR_NOOP("RECV ERROR") },
        { 57, QT_TR_NOOP("OBSOLETE57") },
        { 58, QT_TR_NOOP("SSL CERTPROBLEM") },
        { 59, QT_TR_NOOP("SSL CIPHER") },
        { 60, QT_TR_NOOP("PEER FAILED VERIFICATION") },
        { 61, QT_TR_NOOP("BAD CONTENT ENCODING") },
        { 62, QT_TR_NOOP("LDAP INVALID URL") },
        { 63, QT_TR_NOOP("FILESIZE EXCEEDED") },
        { 64, QT_TR_NOOP("USE SSL FAILED") },
        { 65, QT_TR_NOOP("SEND FAIL REWIND") },
        { 66, QT_TR_NOOP("SSL ENGINE INITFAILED") },
        { 67, QT_TR_NOOP("LOGIN DENIED") },
        { 68, QT_TR_NOOP("TFTP NOTFOUND") },
        { 69, QT_TR_NOOP("TFTP PERM") },
        { 70, QT_TR_NOOP("REMOTE DISK FULL") },
        { 71, QT_TR_NOOP("TFTP ILLEGAL") },
        { 72, QT_TR_NOOP("TFTP UNKNOWNID") },
        { 73, QT_TR_NOOP("REMOTE FILE EXISTS") },
        { 74, QT_TR_NOOP("TFTP NOSUCHUSER") },
        { 75, QT_TR_NOOP("CONV FAILED") },
        { 76, QT_TR_NOOP("CONV REQD") },
        { 77, QT_TR_NOOP("SSL CACERT BADFILE") },
        { 78, QT_TR_NOOP("REMOTE FILE NOT FOUND") },
        { 79, QT_TR_NOOP("SSH ERROR") },
        { 80, QT_TR_NOOP("SSL SHUTDOWN FAILED") },
        { 81, QT_TR_NOOP("SOCKET NOT READY") },
        { 82, QT_TR_NOOP("SSL CRL BADFILE") },
        { 83, QT_TR_NOOP("SSL ISSUER ERROR") },
        { 84, QT_TR_NOOP("FTP PRET FAILED") },
        { 85, QT_TR_NOOP("RTSP CSEQ ERROR") },
        { 86, QT_TR_NOOP("RTSP SESSION ERROR") },
        { 87, QT_TR_NOOP("FTP BAD FILE LIST") },
        { 88, QT_TR_NOOP("CHUNK FAILED") },
        { 89, QT_TR_NOOP("NO CONNECTION AVAILABLE") },
        { 90, QT_TR_NOOP("SSL PINNED PUBKEY NOT MATCH") },
        { 91, QT_TR_NOOP("SSL INVALIDCERTSTATUS") },
        { 92, QT_TR_NOOP("HTTP2 STREAM ERROY") },
        { 93, QT_TR_NOOP("RECURSIVE API CALL") },
        { 94, QT_TR_NOOP("AUTH ERROR") },
        { 95, QT_TR_NOOP("HTTP3 PROBLEM") },
        { 96, QT_TR_NOOP("QUIC CONNECT ERROR") },
        { 98, QT_TR_NOOP("OPEN FILE ERROR") },
        { 3006, QT_TR_NOOP("INTENEL ERROR") },
        { 3007, QT_TR_NOOP("DOWNLOAD ERROR") },
        { 3008, QT_TR_NOOP("PARSE URL ERROR") },
        { 400, QT_TR_NOOP("HTTP INVALID REQUEST") },
        { 401, QT_TR_NOOP("HTTP UNAUTHORIZED") },
        { 403, QT_TR_NOOP("HTTP ACCESS FORBIDDEN") },
        { 404, QT_TR_NOOP("HTTP FILE NOT FOUND") },
        { 405, QT_TR_NOOP("HTTP RESOURCE FORBIDDEN") },
        { 406, QT_TR_NOOP("HTTP UNACCEPTABLE") },
        { 407, QT_TR_NOOP("HTTP PROXY AUTHENTICATION REQUIRED") },
        { 410, QT_TR_NOOP("HTTP NEVER AVAILABLE") },
        { 412, QT_TR_NOOP("HTTP PREREQUISITE FAILURE") },
        { 414, QT_TR_NOOP("HTTP REQUEST URI TOO LONG") },
        { 429, QT_TR_NOOP("TOO MANY REQUESTS, TRY AGAIN LATER") },
        { 500, QT_TR_NOOP("HTTP INTERNAL SERVER ERROR") },
        { 501, QT_TR_NOOP("HTTP SERVER DOES NOT SUPPORT THE REQUEST") },
        { 502, QT_TR_NOOP("HTTP GATEWAY ERROR") },
        { 503, QT_TR_NOOP("HTTP CANNOT GET SERVICE") },
};

} // namespace

NetworkErrorCode* NetworkErrorCode::instance()
{
    static NetworkErrorCode* const s_instance = new NetworkErrorCode;
    return s_instance;
}

QString NetworkErrorCode::errorText(int code) const
{
    for (const ErrorRow& row : kErrorRows) {
        if (row.code == code)
            return tr(row.text);
    }
    return tr("UNKNOWN");
}

QString NetworkErrorCode::pageErrorText(int code) const
{
    if (code == 404)
        return tr("PAGE NOT FOUND");
    return errorText(code);
}
