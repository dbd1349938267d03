#pragma once

#include <string>

namespace spindrel {

// A site's cookie text ("a=b; c=d") as a private Netscape cookie file for libcurl and yt-dlp,
// removed again when this goes. No file when there are no cookies. A cookie may be followed by
// "$Domain=" and its domain as the browser holds it: ".example.com" for a domain cookie,
// "www.example.com" for a host-only one.
class CookieFile final
{
public:
    CookieFile(const std::string& cookies, const std::string& url);
    ~CookieFile();
    CookieFile(const CookieFile&) = delete;
    CookieFile& operator=(const CookieFile&) = delete;

    const std::string& path() const { return m_path; }
    // Hands the file over: it stays, and removing it is the caller's.
    std::string release();

    // The file's text: one line per cookie, for its own domain or host, or for the URL's site and
    // its subdomains when the text does not say.
    static std::string netscapeText(const std::string& cookies, const std::string& url);

private:
    std::string m_path;
};

} // namespace spindrel
