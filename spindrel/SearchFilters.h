#pragma once

#include <QJsonArray>
#include <QString>

// The filter chips of a YouTube keyword search. YouTube reads its search filters from the "sp"
// parameter of a results address: a base64 protocol-buffer message whose field 2 holds one
// varint per filter kind (upload date, duration, features). yt-dlp hands "sp" on to the site
// unchanged, so the chips only have to build the right addresses.
namespace spindrel::searchfilters {

// The filter list ("fit") of the search reply for a request address: one element per chip with
// "label"."simpleText", "status" (FILTER_STATUS_SELECTED when this request uses it, else
// FILTER_STATUS_AVAILABLE) and "navigationEndpoint"."commandMetadata"."webCommandMetadata"."url",
// the path and query of the same search with that chip switched on (replacing any other chip of
// its kind) or, for a chosen chip, off. Empty for anything but a YouTube video keyword search.
QJsonArray youtubeFilters(const QString& requestUrl);

} // namespace spindrel::searchfilters
