#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <QObject>
#include <QString>

// The data of one search result. The result list keeps it as long as it keeps the item, while
// row widgets for the item come and go as the list scrolls: a row built again finds its checked
// state, its cached parse reply and its already-downloaded state here. GUI thread.
class ListItemPrivateData final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY(ListItemPrivateData)

public:
    explicit ListItemPrivateData(const QJsonObject& item, QObject* parent = nullptr);

    void parseItem(const QJsonObject& item);

    bool isParsed() const { return m_isParsed; }
    bool isChecked() const { return m_isChecked; }
    // While true, a row built for the item follows the page's select-all box instead of isChecked.
    bool followsSelectAll() const { return m_followsSelectAll; }
    bool isShort() const { return m_isShort; }
    bool repeatDownState() const { return m_repeatDownState; }
    int bit() const { return m_bit; }
    int parseCallbackId() const { return m_parseCallbackId; }
    QString thumbnail() const { return m_thumbnail; }
    QString title() const { return m_title; }
    QString duration() const { return m_duration; }
    QString url() const { return m_url; }
    QString format() const { return m_format; }
    QString mediaUrl() const { return m_mediaUrl; }
    QString formatNote() const { return m_formatNote; }
    QString fileSize() const { return m_fileSize; }
    QString ext() const { return m_ext; }
    QString playlistTitle() const { return m_playlistTitle; }
    QString searchType() const { return m_searchType; }
    QString parseResult() const { return m_parseResult; }
    QJsonArray mediaArray() const { return m_mediaArray; }

    void setRepeatDownState(bool repeat);
    void setChecked(bool checked);
    // The id the engine gave the parse that a row started for this item.
    void setParseCallbackId(int callbackId);

    // Whether the cached parse reply is a successful one, so the row can show its qualities again
    // without a new parse.
    bool hasParseResult() const;
    // Empties the cached reply unless `keep` is true.
    void clearParseResult(bool keep);

signals:
    void sChecked(bool checked);
    void sParseUtubedlUrl(int callbackId, int httpcode, QString response, int page, int downloadIdx);

public slots:
    // Replies of every parse pass every data object; only the one for this item's parse is kept.
    void onParseUtubedlUrl(int callbackId, int httpcode, QString response, int page, int downloadIdx);
    void onUpdateRepeatDownState(QString format);

private:
    bool m_isParsed = false;
    bool m_isChecked = true;
    bool m_followsSelectAll = true;
    bool m_isShort = false;
    bool m_repeatDownState = false;
    int m_bit = 0;
    int m_parseCallbackId = -1;
    QString m_thumbnail;
    QString m_title;
    QString m_duration;
    QString m_url;
    QString m_format;
    QString m_mediaUrl;
    QString m_formatNote;
    QString m_fileSize;
    QString m_ext;
    QString m_playlistTitle;
    QString m_searchType;
    QString m_parseResult;
    QJsonArray m_mediaArray;
};
