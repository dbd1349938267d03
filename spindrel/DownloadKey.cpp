/*
 * Cuts a request text at its four fixed markers into a key's fields, and later turns that key's
 * quality text into a number whose word values and fallback depend on the type.
 */
#include "spindrel/DownloadKey.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>

namespace spindrel {

bool DownloadKey::parse(const std::string& text, DownloadKey& key)
{
    // Each marker holds one quote, so once all four are found no field can contain another.
    if (std::count(text.begin(), text.end(), '"') != 4)
        return false;
    static const char* const markers[] = {"\"quality*", "\"type*", "\"subtitleLan*", "\"param*"};
    std::string fields[5];
    size_t pos = 0;
    for (int i = 0; i < 4; ++i) {
        // Searching on from pos makes the markers' order binding.
        const size_t at = text.find(markers[i], pos);
        if (at == std::string::npos)
            return false;
        fields[i] = text.substr(pos, at - pos);
        pos = at + std::char_traits<char>::length(markers[i]);
    }
    fields[4] = text.substr(pos);
    DownloadKey k;
    k.url = fields[0];
    k.quality = fields[1];
    k.type = fields[2];
    k.subtitleLanguage = fields[3];
    const size_t track = fields[4].find("#audiotrack:");
    // Without a track name, track is npos and substr takes the whole rest.
    k.fileId = fields[4].substr(0, track);
    if (track != std::string::npos)
        k.audioTrack = fields[4].substr(track + 12);
    // all_of accepts an empty string, hence the separate test for an empty fileId.
    if (k.url.empty() || k.fileId.empty()
        || !std::all_of(k.fileId.begin(), k.fileId.end(), [](unsigned char c) { return std::isdigit(c); }))
        return false;
    // Assigned only here, so a refused text leaves the caller's key untouched.
    key = k;
    return true;
}

int DownloadKey::qualityNumber() const
{
    std::string q = quality;
    std::transform(q.begin(), q.end(), q.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    const bool music = type == "music";
    if (q == "high")
        return music ? 320 : 1080;
    if (q == "medium")
        return music ? 192 : 720;
    if (q == "low")
        return music ? 128 : 360;
    // atoi stops at the first non-digit: "320k" gives 320, while an empty or unknown word gives 0
    // and takes the fallback below.
    const int n = std::atoi(q.c_str());
    if (n > 0)
        return n;
    return type == "image" ? 0 : (music ? 320 : 1080);
}

} // namespace spindrel
