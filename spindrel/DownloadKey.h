#pragma once

#include <string>

namespace spindrel {

// The request text of a queued download: `page"quality*Q"type*T"subtitleLan*L"param*ID`, then
// optionally "#audiotrack:" and a track name.
struct DownloadKey
{
    std::string url;
    std::string quality; // "320k", "1080p", "high", ...
    std::string type;    // "music", "video" or "image"
    std::string subtitleLanguage;
    std::string fileId;
    std::string audioTrack;

    // False for a text that does not have exactly this shape; a text with further quotes is
    // refused rather than guessed at.
    static bool parse(const std::string& text, DownloadKey& key);
    // The wanted number: kbit/s for music, lines for video; words map to high, medium, low.
    int qualityNumber() const;
};

} // namespace spindrel
