/*
 * Turns the address of a YouTube keyword search into a list of filter chips, each with the address
 * that switches it. The request's "sp" value is decoded into a map from field number to value; for
 * each chip a copy of that map is changed by one entry and encoded again into a new results path.
 * Decoding and encoding share the varint helpers and must agree on the layout, or a chip would
 * lose the filters already chosen. Nothing is kept between calls.
 */
#include "spindrel/SearchFilters.h"

#include <QByteArray>
#include <QJsonObject>
#include <QUrl>
#include <QUrlQuery>

#include <map>

namespace spindrel::searchfilters {

namespace {

struct Chip
{
    const char* label;
    int field; // the field of the filter message
    int value;
};

// Chips of one field exclude each other (one upload date, one duration); each feature has a
// field of its own.
const Chip kChips[] = {
    { "HD", 4, 1 },
    { "4K", 14, 1 },
    { "Subtitles/CC", 5, 1 },
    { "Live", 8, 1 },
    { "Today", 1, 2 },
    { "This week", 1, 3 },
    { "This month", 1, 4 },
    { "This year", 1, 5 },
    { "Under 4 minutes", 3, 1 },
    { "4 - 20 minutes", 3, 3 },
    { "Over 20 minutes", 3, 2 },
};

constexpr int kFiltersField = 2;
constexpr int kVarint = 0;
constexpr int kLengthDelimited = 2;

using Filters = std::map<int, quint64>;

// Reads seven bits per byte, lowest group first, until a byte without the high bit: AC 02 gives 44
// + (2 << 7) = 300. False when the bytes run out or ten bytes bring no end; `*pos` has then moved
// on, but `*value` is untouched.
bool readVarint(const QByteArray& bytes, int* pos, quint64* value)
{
    quint64 result = 0;
    for (int shift = 0; *pos < bytes.size() && shift < 64; shift += 7) {
        const auto byte = static_cast<unsigned char>(bytes.at((*pos)++));
        result |= quint64(byte & 0x7f) << shift;
        if (!(byte & 0x80)) {
            *value = result;
            return true;
        }
    }
    return false;
}

void writeVarint(QByteArray* bytes, quint64 value)
{
    // The loop body runs before the test so that 0 still writes one byte; with no byte at all the
    // reader would take the next key for the value.
    do {
        char byte = char(value & 0x7f);
        value >>= 7;
        if (value)
            byte = char(byte | 0x80);
        bytes->append(byte);
    } while (value);
}

// The varint fields of the filter message in an "sp" value; anything else in it (the sort
// order, fields of other wire types) is not a chip and is left out.
Filters filtersOf(const QString& sp)
{
    Filters filters;
    QByteArray outer = QByteArray::fromBase64(sp.toLatin1());
    if (outer.isEmpty())
        outer = QByteArray::fromBase64(sp.toLatin1(), QByteArray::Base64UrlEncoding);
    int pos = 0;
    while (pos < outer.size()) {
        quint64 key = 0;
        if (!readVarint(outer, &pos, &key))
            break;
        // A key carries the wire type in its low three bits and the field number above them: 0x12
        // is field 2, length-delimited.
        const int wire = int(key & 7);
        if (wire == kVarint) {
            quint64 ignored = 0;
            if (!readVarint(outer, &pos, &ignored))
                break;
        } else if (wire == kLengthDelimited) {
            quint64 length = 0;
            // Compared as 64-bit numbers before the cast below, so a huge length cannot turn into
            // a small or negative int, and the slice stays inside the message.
            if (!readVarint(outer, &pos, &length) || length > quint64(outer.size() - pos))
                break;
            const QByteArray inner = outer.mid(pos, int(length));
            pos += int(length);
            if (int(key >> 3) != kFiltersField)
                continue;
            int at = 0;
            while (at < inner.size()) {
                quint64 innerKey = 0;
                quint64 value = 0;
                if (!readVarint(inner, &at, &innerKey) || (innerKey & 7) != kVarint
                    || !readVarint(inner, &at, &value))
                    break;
                // A field given twice keeps its last value. Fields without a chip in the table are
                // kept too, so they survive into the addresses built from this map.
                filters[int(innerKey >> 3)] = value;
            }
        } else {
            break;
        }
    }
    return filters;
}

// Encodes the filters as one nested message. For HD alone, {4: 1}, the inner bytes are 20 01, the
// outer ones 12 02 20 01, and the text is "EgIgAQ==". The map is ordered by field, so equal
// filters give equal text. No filters give an empty string, and the path then has no "sp" at all.
QString spOf(const Filters& filters)
{
    if (filters.empty())
        return QString();
    QByteArray inner;
    for (const auto& [field, value] : filters) {
        writeVarint(&inner, quint64(field) << 3 | kVarint);
        writeVarint(&inner, value);
    }
    QByteArray outer;
    writeVarint(&outer, quint64(kFiltersField) << 3 | kLengthDelimited);
    writeVarint(&outer, quint64(inner.size()));
    outer.append(inner);
    return QString::fromLatin1(outer.toBase64());
}

QString resultsPath(const QString& keyword, const Filters& filters)
{
    QString path
        = QStringLiteral("/results?search_query=") + QString::fromLatin1(QUrl::toPercentEncoding(keyword));
    const QString sp = spOf(filters);
    // Base64 may hold "+", "/" and "=", which mean something else in a query, so the value is
    // escaped: "EgIgAQ==" becomes "EgIgAQ%3D%3D".
    if (!sp.isEmpty())
        path += QStringLiteral("&sp=") + QString::fromLatin1(QUrl::toPercentEncoding(sp));
    return path;
}

} // namespace

QJsonArray youtubeFilters(const QString& requestUrl)
{
    const QUrl url(requestUrl);
    const QString host = url.host().toLower();
    if ((host != QLatin1String("www.youtube.com") && host != QLatin1String("youtube.com"))
        || url.path() != QLatin1String("/results"))
        return {};
    const QUrlQuery query(url);
    // Shorts have no filters of their own; their tab ignores the chips.
    if (!query.hasQueryItem(QStringLiteral("search_query"))
        || query.queryItemValue(QStringLiteral("type")) == QLatin1String("Shorts"))
        return {};
    // A bare "+" in a query stands for a space, an encoded one for the sign itself.
    QString raw = query.queryItemValue(QStringLiteral("search_query"), QUrl::FullyEncoded);
    raw.replace(QLatin1Char('+'), QLatin1String("%20"));
    const QString keyword = QUrl::fromPercentEncoding(raw.toLatin1());
    const Filters current = filtersOf(query.queryItemValue(QStringLiteral("sp"), QUrl::FullyDecoded));

    QJsonArray fit;
    for (const Chip& chip : kChips) {
        const auto it = current.find(chip.field);
        const bool selected = it != current.end() && it->second == quint64(chip.value);
        // Each chip starts from the request's own filters, so the chips don't affect one another.
        // With "Today" chosen ({1: 2}), "This week" yields {1: 3}, "HD" yields {1: 2, 4: 1}, and
        // "Today" itself yields an empty map.
        Filters next = current;
        if (selected)
            next.erase(chip.field);
        else
            next[chip.field] = quint64(chip.value);
        const QJsonObject endpoint { { QStringLiteral("commandMetadata"),
            QJsonObject { { QStringLiteral("webCommandMetadata"),
                QJsonObject { { QStringLiteral("url"), resultsPath(keyword, next) } } } } } };
        fit.append(QJsonObject {
            { QStringLiteral("label"),
                QJsonObject { { QStringLiteral("simpleText"), QString::fromLatin1(chip.label) } } },
            { QStringLiteral("status"),
                selected ? QStringLiteral("FILTER_STATUS_SELECTED")
                         : QStringLiteral("FILTER_STATUS_AVAILABLE") },
            { QStringLiteral("navigationEndpoint"), endpoint } });
    }
    return fit;
}

} // namespace spindrel::searchfilters
