/*
 * Turns a numeric failure code into a short translated text. One table pairs codes with English
 * source texts; errorText searches it and translates the match, while pageErrorText answers four
 * codes in wording of its own and hands the rest to errorText. The table is constant and the
 * lookups change no state, so they can be called in any order. Transfer errors, engine codes and
 * HTTP statuses share one int, which works because their numbers do not overlap: 1 to 98, 3006 to
 * 3012 and 400 to 503.
 */
#include "downloader/storage/NetworkErrorCode.h"

namespace {

// One code with its text. The row holds the source text and not a translation: the table is built
// at compile time, before any translator can be installed, so the lookup in the current language
// has to wait until errorText runs.
struct ErrorRow
{
    // Must be unique in the table, since errorText stops at the first match and a second row with
    // the same code would never be read. Rows may stand in any order: 3012 comes before 400 here,
    // and the search does not rely on sorting.
    int code;
    // English source text, which is also the key of its translation. QT_TRANSLATE_NOOP leaves the
    // literal as it is and only marks it for lupdate, which cannot see through the variable that
    // is later passed to tr. The context named in the macro must equal the class name, because tr
    // looks texts up under that name; a row with another context would stay in English.
    const char* text;
};

// Transfer error codes as libcurl numbers them, the engine's own codes, then HTTP statuses.
constexpr ErrorRow kErrorRows[] = {
        { 1, QT_TRANSLATE_NOOP("NetworkErrorCode", "UNSUPPORTED PROTOCOL") },
        { 2, QT_TRANSLATE_NOOP("NetworkErrorCode", "FAILED INIT") },
        { 3, QT_TRANSLATE_NOOP("NetworkErrorCode", "URL MALFORMAT") },
        { 4, QT_TRANSLATE_NOOP("NetworkErrorCode", "NOT BUILT IN") },
        { 5, QT_TRANSLATE_NOOP("NetworkErrorCode", "COULDNT RESOLVE PROXY") },
        { 6, QT_TRANSLATE_NOOP("NetworkErrorCode", "COULDNT RESOLVE HOST") },
        { 7, QT_TRANSLATE_NOOP("NetworkErrorCode", "COULDNT CONNECT") },
        { 8, QT_TRANSLATE_NOOP("NetworkErrorCode", "WEIRD SERVER REPLY") },
        { 9, QT_TRANSLATE_NOOP("NetworkErrorCode", "REMOTE ACCESS DENIED") },
        { 10, QT_TRANSLATE_NOOP("NetworkErrorCode", "FTP ACCEPT FAILED") },
        { 11, QT_TRANSLATE_NOOP("NetworkErrorCode", "FTP WEIRD PASS REPLY") },
        { 12, QT_TRANSLATE_NOOP("NetworkErrorCode", "FTP ACCEPT TIMEOUT") },
        { 13, QT_TRANSLATE_NOOP("NetworkErrorCode", "FTP WEIRD PASV REPLY") },
        { 14, QT_TRANSLATE_NOOP("NetworkErrorCode", "FTP WEIRD 227 FORMAT") },
        { 15, QT_TRANSLATE_NOOP("NetworkErrorCode", "FTP CANT GET HOST") },
        { 16, QT_TRANSLATE_NOOP("NetworkErrorCode", "HTTP2 PROBLEM") },
        { 17, QT_TRANSLATE_NOOP("NetworkErrorCode", "FTP COULDNT SET TYPE") },
        { 18, QT_TRANSLATE_NOOP("NetworkErrorCode", "PARTIAL FILE") },
        { 19, QT_TRANSLATE_NOOP("NetworkErrorCode", "FTP COULDNT RETR FILE") },
        { 20, QT_TRANSLATE_NOOP("NetworkErrorCode", "OBSOLETE20") },
        { 21, QT_TRANSLATE_NOOP("NetworkErrorCode", "QUOTE ERROR") },
        { 22, QT_TRANSLATE_NOOP("NetworkErrorCode", "HTTP RETURNED ERROR") },
        { 23, QT_TRANSLATE_NOOP("NetworkErrorCode", "WRITE ERROR") },
        { 24, QT_TRANSLATE_NOOP("NetworkErrorCode", "OBSOLETE24") },
        { 25, QT_TRANSLATE_NOOP("NetworkErrorCode", "UPLOAD FAILED") },
        { 26, QT_TRANSLATE_NOOP("NetworkErrorCode", "READ ERROR") },
        { 27, QT_TRANSLATE_NOOP("NetworkErrorCode", "OUT OF MEMORY") },
        { 28, QT_TRANSLATE_NOOP("NetworkErrorCode", "OPERATION TIMEDOUT") },
        { 29, QT_TRANSLATE_NOOP("NetworkErrorCode", "OBSOLETE29") },
        { 30, QT_TRANSLATE_NOOP("NetworkErrorCode", "FTP PORT FAILED") },
        { 31, QT_TRANSLATE_NOOP("NetworkErrorCode", "FTP COULDNT USE REST") },
        { 32, QT_TRANSLATE_NOOP("NetworkErrorCode", "OBSOLETE32") },
        { 33, QT_TRANSLATE_NOOP("NetworkErrorCode", "RANGE ERROR") },
        { 34, QT_TRANSLATE_NOOP("NetworkErrorCode", "HTTP POST ERROR") },
        { 35, QT_TRANSLATE_NOOP("NetworkErrorCode", "SSL CONNECT ERROR") },
        { 36, QT_TRANSLATE_NOOP("NetworkErrorCode", "BAD DOWNLOAD RESUME") },
        { 37, QT_TRANSLATE_NOOP("NetworkErrorCode", "FILE COULDNT READ FILE") },
        { 38, QT_TRANSLATE_NOOP("NetworkErrorCode", "LDAP CANNOT BIND") },
        { 39, QT_TRANSLATE_NOOP("NetworkErrorCode", "LDAP SEARCH FAILED") },
        { 40, QT_TRANSLATE_NOOP("NetworkErrorCode", "OBSOLETE40") },
        { 41, QT_TRANSLATE_NOOP("NetworkErrorCode", "FUNCTION NOT FOUND") },
        { 42, QT_TRANSLATE_NOOP("NetworkErrorCode", "ABORTED BY CALLBACK") },
        { 43, QT_TRANSLATE_NOOP("NetworkErrorCode", "BAD FUNCTION ARGUMENT") },
        { 44, QT_TRANSLATE_NOOP("NetworkErrorCode", "OBSOLETE44") },
        { 45, QT_TRANSLATE_NOOP("NetworkErrorCode", "INTERFACE FAILED") },
        { 46, QT_TRANSLATE_NOOP("NetworkErrorCode", "OBSOLETE46") },
        { 47, QT_TRANSLATE_NOOP("NetworkErrorCode", "TOO MANY REDIRECTS") },
        { 48, QT_TRANSLATE_NOOP("NetworkErrorCode", "UNKNOWN OPTION") },
        { 49, QT_TRANSLATE_NOOP("NetworkErrorCode", "TELNET OPTION SYNTAX") },
        { 50, QT_TRANSLATE_NOOP("NetworkErrorCode", "OBSOLETE50") },
        { 51, QT_TRANSLATE_NOOP("NetworkErrorCode", "OBSOLETE51") },
        { 52, QT_TRANSLATE_NOOP("NetworkErrorCode", "GOT NOTHING") },
        { 53, QT_TRANSLATE_NOOP("NetworkErrorCode", "SSL ENGINE NOTFOUND") },
        { 54, QT_TRANSLATE_NOOP("NetworkErrorCode", "SSL ENGINE SETFAILED") },
        { 55, QT_TRANSLATE_NOOP("NetworkErrorCode", "SEND ERROR") },
        { 56, QT_TRANSLATE_NOOP("NetworkErrorCode", "RECV ERROR") },
        { 57, QT_TRANSLATE_NOOP("NetworkErrorCode", "OBSOLETE57") },
        { 58, QT_TRANSLATE_NOOP("NetworkErrorCode", "SSL CERTPROBLEM") },
        { 59, QT_TRANSLATE_NOOP("NetworkErrorCode", "SSL CIPHER") },
        { 60, QT_TRANSLATE_NOOP("NetworkErrorCode", "PEER FAILED VERIFICATION") },
        { 61, QT_TRANSLATE_NOOP("NetworkErrorCode", "BAD CONTENT ENCODING") },
        { 62, QT_TRANSLATE_NOOP("NetworkErrorCode", "LDAP INVALID URL") },
        { 63, QT_TRANSLATE_NOOP("NetworkErrorCode", "FILESIZE EXCEEDED") },
        { 64, QT_TRANSLATE_NOOP("NetworkErrorCode", "USE SSL FAILED") },
        { 65, QT_TRANSLATE_NOOP("NetworkErrorCode", "SEND FAIL REWIND") },
        { 66, QT_TRANSLATE_NOOP("NetworkErrorCode", "SSL ENGINE INITFAILED") },
        { 67, QT_TRANSLATE_NOOP("NetworkErrorCode", "LOGIN DENIED") },
        { 68, QT_TRANSLATE_NOOP("NetworkErrorCode", "TFTP NOTFOUND") },
        { 69, QT_TRANSLATE_NOOP("NetworkErrorCode", "TFTP PERM") },
        { 70, QT_TRANSLATE_NOOP("NetworkErrorCode", "REMOTE DISK FULL") },
        { 71, QT_TRANSLATE_NOOP("NetworkErrorCode", "TFTP ILLEGAL") },
        { 72, QT_TRANSLATE_NOOP("NetworkErrorCode", "TFTP UNKNOWNID") },
        { 73, QT_TRANSLATE_NOOP("NetworkErrorCode", "REMOTE FILE EXISTS") },
        { 74, QT_TRANSLATE_NOOP("NetworkErrorCode", "TFTP NOSUCHUSER") },
        { 75, QT_TRANSLATE_NOOP("NetworkErrorCode", "CONV FAILED") },
        { 76, QT_TRANSLATE_NOOP("NetworkErrorCode", "CONV REQD") },
        { 77, QT_TRANSLATE_NOOP("NetworkErrorCode", "SSL CACERT BADFILE") },
        { 78, QT_TRANSLATE_NOOP("NetworkErrorCode", "REMOTE FILE NOT FOUND") },
        { 79, QT_TRANSLATE_NOOP("NetworkErrorCode", "SSH ERROR") },
        { 80, QT_TRANSLATE_NOOP("NetworkErrorCode", "SSL SHUTDOWN FAILED") },
        { 81, QT_TRANSLATE_NOOP("NetworkErrorCode", "SOCKET NOT READY") },
        { 82, QT_TRANSLATE_NOOP("NetworkErrorCode", "SSL CRL BADFILE") },
        { 83, QT_TRANSLATE_NOOP("NetworkErrorCode", "SSL ISSUER ERROR") },
        { 84, QT_TRANSLATE_NOOP("NetworkErrorCode", "FTP PRET FAILED") },
        { 85, QT_TRANSLATE_NOOP("NetworkErrorCode", "RTSP CSEQ ERROR") },
        { 86, QT_TRANSLATE_NOOP("NetworkErrorCode", "RTSP SESSION ERROR") },
        { 87, QT_TRANSLATE_NOOP("NetworkErrorCode", "FTP BAD FILE LIST") },
        { 88, QT_TRANSLATE_NOOP("NetworkErrorCode", "CHUNK FAILED") },
        { 89, QT_TRANSLATE_NOOP("NetworkErrorCode", "NO CONNECTION AVAILABLE") },
        { 90, QT_TRANSLATE_NOOP("NetworkErrorCode", "SSL PINNED PUBKEY NOT MATCH") },
        { 91, QT_TRANSLATE_NOOP("NetworkErrorCode", "SSL INVALIDCERTSTATUS") },
        { 92, QT_TRANSLATE_NOOP("NetworkErrorCode", "HTTP2 STREAM ERROY") },
        { 93, QT_TRANSLATE_NOOP("NetworkErrorCode", "RECURSIVE API CALL") },
        { 94, QT_TRANSLATE_NOOP("NetworkErrorCode", "AUTH ERROR") },
        { 95, QT_TRANSLATE_NOOP("NetworkErrorCode", "HTTP3 PROBLEM") },
        { 96, QT_TRANSLATE_NOOP("NetworkErrorCode", "QUIC CONNECT ERROR") },
        { 98, QT_TRANSLATE_NOOP("NetworkErrorCode", "OPEN FILE ERROR") },
        { 3006, QT_TRANSLATE_NOOP("NetworkErrorCode", "INTENEL ERROR") },
        { 3007, QT_TRANSLATE_NOOP("NetworkErrorCode", "DOWNLOAD ERROR") },
        { 3008, QT_TRANSLATE_NOOP("NetworkErrorCode", "PARSE URL ERROR") },
        { NetworkErrorCode::DiskFull, QT_TRANSLATE_NOOP("NetworkErrorCode", "DISK FULL") },
        { NetworkErrorCode::FolderRefused, QT_TRANSLATE_NOOP("NetworkErrorCode", "FOLDER NOT WRITABLE") },
        { 3011, QT_TRANSLATE_NOOP("NetworkErrorCode", "NOT A COMPLETE AUDIO FILE") },
        { 3012, QT_TRANSLATE_NOOP("NetworkErrorCode", "NOT A COMPLETE VIDEO FILE") },
        { 400, QT_TRANSLATE_NOOP("NetworkErrorCode", "HTTP INVALID REQUEST") },
        { 401, QT_TRANSLATE_NOOP("NetworkErrorCode", "HTTP UNAUTHORIZED") },
        { 403, QT_TRANSLATE_NOOP("NetworkErrorCode", "HTTP ACCESS FORBIDDEN") },
        { 404, QT_TRANSLATE_NOOP("NetworkErrorCode", "HTTP FILE NOT FOUND") },
        { 405, QT_TRANSLATE_NOOP("NetworkErrorCode", "HTTP RESOURCE FORBIDDEN") },
        { 406, QT_TRANSLATE_NOOP("NetworkErrorCode", "HTTP UNACCEPTABLE") },
        { 407, QT_TRANSLATE_NOOP("NetworkErrorCode", "HTTP PROXY AUTHENTICATION REQUIRED") },
        { 410, QT_TRANSLATE_NOOP("NetworkErrorCode", "HTTP NEVER AVAILABLE") },
        { 412, QT_TRANSLATE_NOOP("NetworkErrorCode", "HTTP PREREQUISITE FAILURE") },
        { 414, QT_TRANSLATE_NOOP("NetworkErrorCode", "HTTP REQUEST URI TOO LONG") },
        { 429, QT_TRANSLATE_NOOP("NetworkErrorCode", "TOO MANY REQUESTS, TRY AGAIN LATER") },
        { 500, QT_TRANSLATE_NOOP("NetworkErrorCode", "HTTP INTERNAL SERVER ERROR") },
        { 501, QT_TRANSLATE_NOOP("NetworkErrorCode", "HTTP SERVER DOES NOT SUPPORT THE REQUEST") },
        { 502, QT_TRANSLATE_NOOP("NetworkErrorCode", "HTTP GATEWAY ERROR") },
        { 503, QT_TRANSLATE_NOOP("NetworkErrorCode", "HTTP CANNOT GET SERVICE") },
};

} // namespace

// Creates the object on the first call and returns the same pointer afterwards. The constructor is
// private, so other code gets an object only through here.
NetworkErrorCode* NetworkErrorCode::instance()
{
    // A local static is initialised once even if two threads make the first call together. The
    // object is held by a plain pointer and has no parent, so nothing here destroys it at exit and
    // it stays usable while other statics are being torn down. As a QObject it belongs to the
    // thread that made the first call.
    static NetworkErrorCode* const s_instance = new NetworkErrorCode;
    return s_instance;
}

// Walks the table from the top until a code matches, then translates that row's text. For example,
// 28 gives OPERATION TIMEDOUT, and 3009 gives DISK FULL through the row written with the DiskFull
// constant.
QString NetworkErrorCode::errorText(int code) const
{
    // The cost is at most one pass over the table, and a row added anywhere in it is found without
    // a change here.
    for (const ErrorRow& row : kErrorRows) {
        if (row.code == code)
            return tr(row.text);
    }
    // Reached for a code without a row, among them 0, 97, 408 and the class's own EmptyList
    // (10002). A caller for whom 0 means no failure has to test for it first, as 0 reads UNKNOWN
    // too.
    return tr("UNKNOWN");
}

// Sees only the number, so the caller must know that the failure concerns the page and not a file:
// the same 404 reads PAGE NOT FOUND here and HTTP FILE NOT FOUND from errorText.
QString NetworkErrorCode::pageErrorText(int code) const
{
    // These texts need no QT_TRANSLATE_NOOP, as lupdate collects literals that are passed straight
    // to tr.
    switch (code) {
    case 404:
        return tr("PAGE NOT FOUND");
    // Code 6, a failed name lookup in libcurl; errorText would say COULDNT RESOLVE HOST.
    case UnknownHost:
        return tr("SITE ADDRESS NOT FOUND");
    // Code 7, where no connection to the host came about; errorText would say COULDNT CONNECT.
    case CannotConnect:
        return tr("SITE COULD NOT BE REACHED");
    case TimedOut:
        return tr("SITE DID NOT ANSWER IN TIME");
    default:
        // A 403, for example, comes through here and reads HTTP ACCESS FORBIDDEN; a code that the
        // table lacks as well ends as UNKNOWN.
        return errorText(code);
    }
}
