/*
 * Turns a browser-style cookie string into Netscape cookie text and keeps it in a temporary file
 * for as long as the object lives. netscapeText() first collects the cookies with their optional
 * domains, then writes a line for each one whose scope fits the address. The constructor stores
 * that text under the engine's private directory; an empty path means no file was made. The
 * destructor removes the file unless release() has handed it over.
 */
#include "spindrel/CookieFile.h"

#include "spindrel/Engine.h"
#include "spindrel/UrlText.h"

#include <cctype>
#include <cstdlib>
#include <fcntl.h>
#include <sstream>
#include <strings.h>
#include <unistd.h>
#include <vector>

namespace spindrel {

namespace {

std::string trim(const std::string& s)
{
    const size_t a = s.find_first_not_of(" \t");
    if (a == std::string::npos)
        return {};
    const size_t b = s.find_last_not_of(" \t");
    return s.substr(a, b - a + 1);
}

// The cast matters: std::tolower() is undefined for the negative values a plain char can hold.
std::string lower(std::string s)
{
    for (char& c : s)
        c = char(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

// Tabs and newlines count as control characters here; inside a name or value they would break the
// tab-separated, one-line-per-cookie format. Bytes from 0x80 up pass.
bool hasControl(const std::string& s)
{
    for (unsigned char c : s)
        if (c < 0x20 || c == 0x7f)
            return true;
    return false;
}

} // namespace

std::string CookieFile::netscapeText(const std::string& cookies, const std::string& url)
{
    const std::string site = urltext::siteOf(url);
    if (site.empty())
        return {};
    const std::string host = urltext::hostOf(url);
    const bool secure = url.rfind("https://", 0) == 0;
    struct Cookie
    {
        std::string name;
        std::string value;
        std::string domain; // as the browser holds it; empty when the text does not say
    };
    std::vector<Cookie> found;
    std::stringstream in(cookies);
    std::string item;
    while (std::getline(in, item, ';')) {
        // Only the first '=' separates, so "a=b=c" gives the name "a" and the value "b=c".
        const size_t eq = item.find('=');
        if (eq == std::string::npos || eq == 0)
            continue;
        const std::string name = trim(item.substr(0, eq));
        const std::string value = trim(item.substr(eq + 1));
        if (strcasecmp(name.c_str(), "$Domain") == 0) {
            // "a=1; $Domain=.Example.com" gives cookie a the domain ".example.com". The first
            // domain given to a cookie stands.
            if (!found.empty() && found.back().domain.empty())
                found.back().domain = lower(value);
            continue;
        }
        if (name.empty() || hasControl(name) || hasControl(value) || name.find('\t') != std::string::npos)
            continue;
        found.push_back({name, value, {}});
    }
    std::string out = "# Netscape HTTP Cookie File\n";
    for (const Cookie& cookie : found) {
        // A domain cookie (".example.com") goes to the domain and its subdomains, a host-only one
        // to its host alone; one whose scope was not said is taken as the site's. None outside the
        // address's site (or the domain above it) is written.
        std::string line;
        if (cookie.domain.empty()) {
            line = "." + site + "\tTRUE";
        } else if (cookie.domain.front() == '.') {
            const std::string domain = cookie.domain.substr(1);
            // The domain needs a dot of its own, which rules out ".com".
            if (hasControl(domain) || domain.find_first_of(" ;") != std::string::npos
                || domain.find('.') == std::string::npos
                || !(urltext::hostInDomain(domain, site) || urltext::hostInDomain(host, domain)))
                continue;
            line = cookie.domain + "\tTRUE";
        } else {
            if (hasControl(cookie.domain) || cookie.domain.find_first_of(" ;") != std::string::npos
                || !urltext::hostInDomain(cookie.domain, site))
                continue;
            line = cookie.domain + "\tFALSE";
        }
        // The fields are domain, subdomain flag, path, secure flag, expiry, name and value. The
        // secure flag follows the address's scheme, and expiry 0 marks a session cookie.
        out += line + "\t/\t" + (secure ? "TRUE" : "FALSE") + "\t0\t" + cookie.name + "\t" + cookie.value
            + "\n";
    }
    return out;
}

CookieFile::CookieFile(const std::string& cookies, const std::string& url)
{
    if (cookies.empty())
        return;
    const std::string text = netscapeText(cookies, url);
    const std::string dir = Engine::instance().privateTempDir();
    if (text.empty() || dir.empty())
        return;
    std::string pattern = dir + "/cookies-XXXXXX";
    // mkstemp() overwrites the X's in `pattern` with the name it chose, and creates the file
    // readable and writable by its owner only.
    const int fd = ::mkstemp(pattern.data());
    if (fd < 0)
        return;
    // A short write counts as failure, so a truncated cookie file is removed rather than offered
    // through path().
    const bool ok = ::write(fd, text.data(), text.size()) == ssize_t(text.size());
    ::close(fd);
    if (ok)
        m_path = pattern;
    else
        ::unlink(pattern.c_str());
}

std::string CookieFile::release()
{
    std::string path;
    // The swap leaves m_path empty, which is what keeps the destructor from deleting the file.
    path.swap(m_path);
    return path;
}

CookieFile::~CookieFile()
{
    if (!m_path.empty())
        ::unlink(m_path.c_str());
}

} // namespace spindrel
