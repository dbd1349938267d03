#include "spindrel/Subtitles.h"

// With the sanitizers, GCC 12 takes the std::function members of <regex>'s automaton states for
// maybe uninitialized when it moves them (a false positive in the library's own code). The
// warning is off for the lines of these headers only, never for ours; <functional> is among them
// because the lines it names are std::function's.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#include <functional>
#include <regex>
#pragma GCC diagnostic pop

#include <cstdio>
#include <fstream>
#include <sstream>
#include <vector>

namespace spindrel::subtitles {

// Statics of this file are made on the heap and never destroyed: an engine thread may still use
// them while the process exits.

namespace {

std::string trim(const std::string& s)
{
    const size_t a = s.find_first_not_of(" \t\r\n\xEF\xBB\xBF");
    if (a == std::string::npos)
        return {};
    const size_t b = s.find_last_not_of(" \t\r\n");
    return s.substr(a, b - a + 1);
}

// "hh:mm:ss.mmm", "mm:ss.mmm" or SubRip's "hh:mm:ss,mmm" in milliseconds; -1 when none.
long long parseTime(const std::string& text)
{
    static const std::regex& time = *new std::regex(R"(^(?:(\d+):)?(\d{1,2}):(\d{2})[.,](\d{1,3}))");
    std::smatch m;
    if (!std::regex_search(text, m, time))
        return -1;
    const long long h = m[1].matched ? std::stoll(m[1]) : 0;
    std::string frac = m[4];
    while (frac.size() < 3)
        frac += '0';
    return ((h * 60 + std::stoll(m[2])) * 60 + std::stoll(m[3])) * 1000 + std::stoll(frac);
}

std::string stripMarkup(const std::string& line)
{
    static const std::regex& tags = *new std::regex(R"(<[^>]*>|\{\\[^}]*\})");
    std::string out = std::regex_replace(line, tags, "");
    static const std::pair<const char*, const char*> entities[]
        = {{"&amp;", "&"}, {"&lt;", "<"}, {"&gt;", ">"}, {"&nbsp;", " "}, {"&quot;", "\""}, {"&#39;", "'"}};
    for (const auto& e : entities) {
        size_t pos;
        while ((pos = out.find(e.first)) != std::string::npos)
            out.replace(pos, std::char_traits<char>::length(e.first), e.second);
    }
    return trim(out);
}

} // namespace

Kind detect(const std::string& text)
{
    const std::string t = trim(text);
    if (t.rfind("WEBVTT", 0) == 0)
        return Kind::WebVtt;
    static const std::regex& srt = *new std::regex(R"(^\d+\s*\r?\n\s*\d{1,2}:\d{2}:\d{2},\d{3}\s*-->)");
    if (std::regex_search(t, srt))
        return Kind::SubRip;
    static const std::regex& lrc = *new std::regex(R"(^\[\d{1,3}:\d{2}(\.\d{1,3})?\])");
    std::istringstream lines(t);
    std::string line;
    while (std::getline(lines, line)) {
        line = trim(line);
        if (line.empty())
            continue;
        if (std::regex_search(line, lrc))
            return Kind::Lyrics;
        if (line[0] != '[')
            break;
    }
    return Kind::Other;
}

std::string toLyrics(const std::string& text)
{
    std::istringstream in(text);
    std::string line;
    std::string out;
    std::string lastText;
    long long start = -1;
    std::vector<std::string> cueLines;
    auto flush = [&] {
        if (start >= 0) {
            std::string joined;
            for (const std::string& l : cueLines) {
                const std::string clean = stripMarkup(l);
                if (clean.empty())
                    continue;
                if (!joined.empty())
                    joined += ' ';
                joined += clean;
            }
            if (!joined.empty() && joined != lastText) {
                char stamp[32];
                const long long centis = start / 10;
                std::snprintf(stamp, sizeof stamp, "[%02lld:%02lld.%02lld]", centis / 6000, (centis / 100) % 60,
                              centis % 100);
                out += stamp + joined + '\n';
                lastText = joined;
            }
        }
        start = -1;
        cueLines.clear();
    };
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        const size_t arrow = line.find("-->");
        if (arrow != std::string::npos) {
            flush();
            start = parseTime(trim(line.substr(0, arrow)));
            continue;
        }
        if (trim(line).empty()) {
            flush();
            continue;
        }
        if (start >= 0)
            cueLines.push_back(line);
    }
    flush();
    return out;
}

bool readFile(const std::string& path, std::string& text)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return false;
    std::ostringstream s;
    s << in.rdbuf();
    text = s.str();
    return true;
}

} // namespace spindrel::subtitles
