#include "spindrel/CookieFile.h"

#include "spindrel/Engine.h"
#include "spindrel/UrlText.h"

#include <cstdlib>
#include <fcntl.h>
#include <sstream>
#include <unistd.h>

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
    const bool secure = url.rfind("https://", 0) == 0;
    std::string out = "# Netscape HTTP Cookie File\n";
    std::stringstream in(cookies);
    std::string item;
    while (std::getline(in, item, ';')) {
        const size_t eq = item.find('=');
        if (eq == std::string::npos || eq == 0)
            continue;
        const std::string name = trim(item.substr(0, eq));
        const std::string value = trim(item.substr(eq + 1));
        if (name.empty() || hasControl(name) || hasControl(value) || name.find('\t') != std::string::npos)
            continue;
        out += "." + site + "\tTRUE\t/\t" + (secure ? "TRUE" : "FALSE") + "\t0\t" + name + "\t" + value + "\n";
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
    const int fd = ::mkstemp(pattern.data());
    if (fd < 0)
        return;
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
    path.swap(m_path);
    return path;
}

CookieFile::~CookieFile()
{
    if (!m_path.empty())
        ::unlink(m_path.c_str());
}

} // namespace spindrel
