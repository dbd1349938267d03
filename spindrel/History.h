#pragma once

#include <string>
#include <vector>

// The search history the engine keeps for the search boxes: a JSON array of texts, newest first,
// in the downloader's data folder (".tessel/results/history.txt"), private to the user.
namespace spindrel::history {

std::string filePath();
std::vector<std::string> load();
void add(const std::string& text);
void erase(const std::string& text);
// History entries that start with the text (case-insensitive), newest first.
std::vector<std::string> matching(const std::string& text, size_t limit);
std::string toJson(const std::vector<std::string>& texts);

} // namespace spindrel::history
