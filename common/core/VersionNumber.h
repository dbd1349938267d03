#pragma once

#include <QString>

// Dotted version numbers ("10.8.5") compared part by part as numbers. A missing part or one that
// is not a number reads 0, so "3.5" is above "3.4.0" and "10.9" above "10.8.5".
namespace VersionNumber {

// -1, 0 or 1 as `a` is below, equal to or above `b`.
int compare(const QString& a, const QString& b);
// True for a text that names a version at all: its first part is a number.
bool isVersion(const QString& text);
inline bool isNewer(const QString& online, const QString& running) { return compare(online, running) > 0; }

} // namespace VersionNumber
