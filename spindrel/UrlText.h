#pragma once

#include <string>

// URL tests and pieces the engine needs, on UTF-8 text.
namespace spindrel::urltext {

// http:// or https:// with a host.
bool isHttpUrl(const std::string& url);
// Lower-case host, empty for no URL.
std::string hostOf(const std::string& url);
// The host without a leading "www.".
std::string siteOf(const std::string& url);
// The host is the domain or one of its subdomains.
bool hostInDomain(const std::string& host, const std::string& domain);
// The URL without its query and fragment, for logs: signed addresses never reach them.
std::string forLog(const std::string& url);
// A tool's message with the query and fragment cut from every address in it.
std::string messageForLog(const std::string& text);
// Removes the downloader's own markers ("&PelmoraSearch=1", "&PelmoraList=1") from a URL.
std::string withoutMarkers(const std::string& url);

} // namespace spindrel::urltext
