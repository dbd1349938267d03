#pragma once

#include <string>

// What the engine knows of the sites it is used with most: which addresses are lists, which
// cookies mean a signed-in user, and where a user signs in.
namespace spindrel::sites {

bool isSupported(const std::string& url);
// A playlist, channel, account or set page rather than one clip.
bool isListUrl(const std::string& url);
// One clip that is also part of a list (YouTube's watch?v=...&list=...).
bool isMixedUrl(const std::string& url);
bool isLoginCookie(const std::string& host, const std::string& cookieName);
// The sign-in page of the URL's site, or the URL itself for a site without a known one.
std::string loginUrl(const std::string& url);
// [[site, login URL], ...] as JSON text.
std::string loginUrlInfoJson();

} // namespace spindrel::sites
