#pragma once

#include <QColor>
#include <QString>

// Questions about the machine and small value conversions. Stateless; they run anywhere.

// The first system proxy for web requests: "host[:port]", "socks5h://" in front for SOCKS5, and
// "user:password" when both are set. False, both texts empty, when there is none. The password
// never reaches the log.
bool system_proxy_server(QString& proxy, QString& credentials);

// Kernel version numbers (major, minor, patch as build); false when they cannot be read.
bool getNtVersionNumbers(int& major, int& minor, int& build);
// Always false here: there is no 32-bit-on-64-bit mode to report.
bool isWow64();
// The system named for reports and event names: "<OS name> <version>", nothing around it; empty when unknown.
QString osVersionString();
// The version of the system by name ("12" for Debian 12); empty when unknown.
QString windowsVersionName();

// False only when the volume holding `path` has less than 10 % of its size free. An empty path
// stands for the home folder.
bool hasEnoughDiskSpace(const QString& path);

// Starts the downloader hidden with the user's session (an autostart entry), or stops doing so.
bool setAutoStart(bool enable);
// An argument as the Exec line of a desktop entry holds it inside double quotes.
QString desktopExecQuoted(const QString& argument);
// The autostart entry's file; tests look at it.
QString autoStartFilePath();

// "#rrggbb" and an alpha to "rgba(r, g, b, a)"; empty for anything else.
QString rgbaFromHex(const QString& hex, float alpha);
// Reads "rgba(r,g,b,a)" (spaces allowed); all zero when it does not match.
void parseRgba(const QString& text, int& r, int& g, int& b, int& a);
// "rgba(r, g, b, a)" with a from 0 to 1; an invalid colour when it does not match.
QColor colorFromRgba(const QString& text);

bool isTikTokAccountType(const QString& type);
bool isYouTubeChannelType(const QString& type);
