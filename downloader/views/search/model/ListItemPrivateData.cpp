/*
 * Turns one item of a search reply into typed fields and keeps the state that the rows built for
 * it share. The constructor fills the fields through parseItem; later changes come through the
 * setters and the two slots. A parse goes in a fixed order: setParseCallbackId names the awaited
 * reply, onParseUtubedlUrl caches that reply and passes it on, and hasParseResult judges the
 * cached text.
 */
#include "downloader/views/search/model/ListItemPrivateData.h"

#include "common/core/JsonText.h"
#include "downloader/views/search/model/SearchViewServices.h"

namespace {

// Numbers and texts both occur in search replies for the same key.
QString textOf(const QJsonValue& value)
{
    if (value.isString())
        return value.toString();
    // Fifteen significant digits keep large numbers in plain notation: 1234567 gives "1234567",
    // where the default of six would give "1.23457e+06".
    if (value.isDouble())
        return QString::number(value.toDouble(), 'g', 15);
    // A missing key, null, a bool, an array and an object all end here as no text.
    return QString();
}

} // namespace

ListItemPrivateData::ListItemPrivateData(const QJsonObject& item, QObject* parent)
    : QObject(parent)
{
    parseItem(item);
}

void ListItemPrivateData::parseItem(const QJsonObject& item)
{
    m_isParsed = item.value(QStringLiteral("isParsed")).toBool();
    if (m_isParsed) {
        // Read ahead of the other fields because it picks the array: 4 takes the images, 2 the
        // videos, and other values leave m_mediaArray as it was.
        m_bit = item.value(QStringLiteral("bit")).toInt();
        const QJsonObject info = item.value(QStringLiteral("download_info")).toObject();
        if (m_bit == 4)
            m_mediaArray = info.value(QStringLiteral("images")).toArray();
        else if (m_bit == 2)
            m_mediaArray = info.value(QStringLiteral("videos")).toArray();
        for (const QJsonValue& media : qAsConst(m_mediaArray))
            m_mediaUrl = media.toObject().value(QStringLiteral("url")).toString();
    }
    m_title = item.value(QStringLiteral("title")).toString().simplified();
    m_thumbnail = item.value(QStringLiteral("thumbnail")).toString();
    m_url = item.value(QStringLiteral("url")).toString();
    m_format = item.value(QStringLiteral("format")).toString();
    m_duration = textOf(item.value(QStringLiteral("duration")));
    m_bit = item.value(QStringLiteral("bit")).toInt();
    m_formatNote = item.value(QStringLiteral("formatNote")).toString();
    m_fileSize = textOf(item.value(QStringLiteral("fileSize")));
    m_ext = item.value(QStringLiteral("ext")).toString();
    m_isShort = item.value(QStringLiteral("isShort")).toBool();
    m_searchType = item.value(QStringLiteral("searchType")).toString();
    m_playlistTitle = item.value(QStringLiteral("playlistTitle")).toString();
    // A missing key reads as false and replaces the member's initial true.
    m_isChecked = item.value(QStringLiteral("isChecked")).toBool();
}

void ListItemPrivateData::setRepeatDownState(bool repeat)
{
    m_repeatDownState = repeat;
}

void ListItemPrivateData::setChecked(bool checked)
{
    m_isChecked = checked;
    // Cleared before the signal, so a receiver that asks followsSelectAll already sees that the
    // item has its own choice.
    m_followsSelectAll = false;
    emit sChecked(checked);
}

void ListItemPrivateData::setParseCallbackId(int callbackId)
{
    m_parseCallbackId = callbackId;
}

bool ListItemPrivateData::hasParseResult() const
{
    QJsonObject reply;
    if (parseJsonObject(m_parseResult, reply) != 0)
        return false;
    // The code must be the string "0000"; a number there reads as empty text and does not count as
    // success.
    return reply.value(QStringLiteral("code")).toObject().value(QStringLiteral("error")).toString()
        == QLatin1String("0000");
}

void ListItemPrivateData::clearParseResult(bool keep)
{
    if (!keep)
        m_parseResult.clear();
}

void ListItemPrivateData::onParseUtubedlUrl(int callbackId, int httpcode, QString response, int page, int downloadIdx)
{
    if (callbackId != m_parseCallbackId)
        return;
    // Stored before the signal, so a receiver can already call hasParseResult. A failed reply is
    // stored too, whatever httpcode says.
    m_parseResult = response;
    emit sParseUtubedlUrl(callbackId, httpcode, response, page, downloadIdx);
}

void ListItemPrivateData::onUpdateRepeatDownState(QString format)
{
    // No signal follows, so a row has to read repeatDownState afterwards.
    m_repeatDownState = SearchViewServices::instance()->isDownloaded(m_url, format);
}
