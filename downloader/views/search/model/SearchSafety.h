#pragma once

#include <QJsonObject>
#include <QString>

// The checks the search views apply to what comes from sites and replies before it is opened,
// logged or written: only web addresses open, a login page stays on the site that asked for it,
// addresses lose their query before they reach a log, and a file name from a title stays inside
// its folder, keeps an allowed extension and never replaces an existing file.
namespace SearchSafety {

// True for an absolute http or https address with a host.
bool isWebAddress(const QString& url);
// True when both addresses are web addresses whose hosts share the registrable part (the last two
// labels, three for a two-letter country suffix after a short label such as co.uk).
bool isSameSite(const QString& first, const QString& second);
// The address without query and fragment, for logs.
QString withoutQuery(const QString& url);
// Every string value that holds a web address, at any depth, without its query.
QJsonObject withoutQueries(const QJsonObject& object);
// The extension in lower case when it is one of the picture extensions a photo may be saved
// with ("jpeg" reads as "jpg"), else "jpg".
QString photoExtension(const QString& ext);
// A name in `folder` for `baseName` + "." + `ext` that no file uses yet: "name.ext", then
// "name (1).ext", "name (2).ext" and so on. `baseName` must already be sanitised.
QString uniqueFileName(const QString& folder, const QString& baseName, const QString& ext);
// The https address the preview may show for a result's player text: the text itself when it is
// an https address, else the https address of the first frame, video or source in the HTML; only
// an address of the result page's own site counts; empty when there is none.
QString previewAddress(const QString& player, const QString& pageUrl);

} // namespace SearchSafety
