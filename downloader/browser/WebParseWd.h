/*
 * Declares a panel that works by request and later answer. Its outgoing calls go through one
 * replaceable set of functions; the parse and image requests return an int, and the public slots
 * that take the results receive a callback id with them. The private set and build methods take
 * the pieces of a reply as JSON or strings, while the fields remember values such as title,
 * subtitles and folder between calls. The inline getters expose that state without changing it.
 */
#pragma once

#include <QFrame>
#include <QImage>
#include <QJsonArray>
#include <QJsonObject>
#include <QStringList>

#include <functional>

// Forward declarations are enough because the panel handles these types only through pointers; a
// by-value member or an inline call on one of them would need its full header here.
class IconDropdown;
class QAbstractButton;
class QButtonGroup;
class QLabel;
class QListWidget;
class QPushButton;
class QWidget;
class StdLoading;

// The parse-and-download panel of one browser tab: has the engine parse the page's address, shows
// what it found (title, thumbnail, audio and video qualities, subtitles, audio tracks, the
// download folder) and hands the chosen quality to the download queue. A reply that asks for a
// site sign-in is filed with the cookie manager, whose redo answers under a new request id.
class WebParseWd final : public QFrame
{
    Q_OBJECT
    Q_DISABLE_COPY(WebParseWd)

public:
    // What the panel asks of the rest of the program; tests put their own in.
    struct Services
    {
        // The page and downloadIdx given here have counterparts in onParseUtubedlUrl(), so an
        // answer can be placed without the panel storing them. A std::function left empty throws
        // std::bad_function_call when called, so a replacement set must fill each member that will
        // be used.
        std::function<int(const QString& url, int page, int downloadIdx)> parse;
        std::function<int(const QString& url)> requestImage;
        std::function<void(const QJsonObject& item, bool audioQualityDefault)> downloadFromJson;
        std::function<void(const QJsonObject& batch, bool animate)> batchDownload;
        // The result is a bare string, so a cancelled choice has no channel of its own and can
        // show only in the returned value.
        std::function<QString(QWidget* parent, const QString& caption, const QString& folder)> chooseFolder;
    };
    // Static, so the set belongs to the class and not to one panel. A test that installs its own
    // should pass defaultServices() back afterwards, or later panels keep the test's functions.
    static void setServices(const Services& services);
    static Services defaultServices();

    static constexpr int PathLabelWidth = 356;

    explicit WebParseWd(QWidget* parent = nullptr);
    ~WebParseWd() override;

    void setUrl(QString url);

    QString pageUrl() const { return m_pageUrl; }
    int parseCallbackId() const { return m_parseCallbackId; }
    QString folderText() const { return m_folderText; }
    // Returning a QFrame member as QWidget needs the complete QFrame type, which the include above
    // supplies. The pointer getters hand out the members unchecked, and callers only borrow them.
    QWidget* loadingBlock() const { return m_loadingBlock; }
    QWidget* retryBlock() const { return m_retryBlock; }
    QWidget* detailBlock() const { return m_detailBlock; }
    QWidget* mainBlock() const { return m_mainBlock; }
    QWidget* qualityArea() const { return m_qualityWd; }
    QWidget* audioTrackRow() const { return m_audioTrackWd; }
    QLabel* subtitleLabel() const { return m_subtitleLab; }
    IconDropdown* subtitlesCombo() const { return m_subtitlesCombo; }
    IconDropdown* audioTrackCombo() const { return m_audioTrackCom; }
    QLabel* titleLabel() const { return m_titleLabel; }
    QLabel* viewsLabel() const { return m_viewsLabel; }
    QLabel* durationLabel() const { return m_durationLabel; }
    QLabel* snapshotLabel() const { return m_snapshot; }
    QButtonGroup* qualityGroup() const { return m_qualityGroup; }
    QPushButton* downloadButton() const { return m_downloadBtn; }
    QPushButton* retryButton() const { return m_retryBtn; }
    QPushButton* changeButton() const { return m_changeBtn; }
    QStringList audioTracks() const { return m_audioTracks; }

signals:
    void sHideWd();
    void searchKeyword(QString keyword);
    // The row is a position in the list at the time of the signal, so a receiver that acts later
    // must allow for rows having moved.
    void sItemPlay(QListWidget* listWidget, int row);
    void sItemParse(QListWidget* listWidget, int row);
    void sHideAndStopParse();

public slots:
    void onSearchItemRetryBtnClicked();
    void onSearchItemChangeBtnClicked();
    void onSubtitlesCheckToggled(bool bToggled);
    void onSearchItemQualityDownloadBtnClicked();
    // The response arrives as raw text while fillFromReply() takes a JSON object, so the text has
    // to be decoded in between.
    void onParseUtubedlUrl(int callbackId, int httpcode, QString response, int page, int downloadIdx);
    void onUseLocation(int locationId, QString location);
    // The new id comes first and the old one second. Both are plain ints, so swapped arguments
    // would compile without a warning.
    void onResetParseCallbackIdChange(int newCallbackId, int oldCallbackId);
    void onUpdateImage(int callbackId, QImage img);

private slots:
    void onSubtitlesLanguageChanced(QString text);
    void onAudioTrackLanguageChanced(QString text);

protected:
    void changeEvent(QEvent* event) override;

private:
    void buildForm();
    void retranslateUi();
    bool fillFromReply(const QJsonObject& data);
    void setTitle(const QString& title);
    void setThumbnail(const QString& url);
    void setDuration(const QString& duration);
    void setViews(const QString& viewCount, const QString& publishedAt);
    void setMeta(const QJsonObject& data);
    void showParseFailed();
    void showFolder(const QString& folder);
    void setSubtitles(const QJsonArray& subtitles);
    // lastButton and checked are passed by reference here and to buildVideoRows(), so what one
    // call leaves in them can carry into the next. The caller must initialise both before the
    // first call.
    void buildAudioRows(const QJsonArray& audios, QAbstractButton*& lastButton, bool& checked);
    void buildVideoRows(const QJsonArray& videos, QAbstractButton*& lastButton, bool& checked);
    void addToDownloadBatch(int type, int quality);
    void clearQualityArea();

    QString m_pageUrl;
    // Starts at -1, while the parse id below starts at 0, so one shared test for "nothing
    // requested yet" would not fit both.
    int m_imageRequestId = -1;
    int m_parseCallbackId = 0;
    // folderText() answers from this string and not from m_pathLabel, so changing one does not
    // update the other by itself.
    QString m_folderText;
    QString m_thumbnailUrl;
    QString m_title;
    QString m_duration;
    QString m_totalSize;
    int m_mediaKind = 0;
    QJsonArray m_subtitles;
    bool m_folderChanged = false;
    QString m_chosenFolder;
    QButtonGroup* m_qualityGroup = nullptr;
    QString m_metaText;
    QStringList m_audioTracks;

    QFrame* m_mainBlock = nullptr;
    QLabel* m_snapshot = nullptr;
    QLabel* m_durationLabel = nullptr;
    QLabel* m_titleLabel = nullptr;
    QLabel* m_viewsLabel = nullptr;
    QFrame* m_loadingBlock = nullptr;
    StdLoading* m_loading = nullptr;
    QLabel* m_loadingText = nullptr;
    QFrame* m_retryBlock = nullptr;
    QLabel* m_failedTitle = nullptr;
    QLabel* m_failedText = nullptr;
    QPushButton* m_retryBtn = nullptr;
    QLabel* m_retryIcon = nullptr;
    QLabel* m_retryText = nullptr;
    QFrame* m_detailBlock = nullptr;
    QWidget* m_qualityWd = nullptr;
    QWidget* m_subtitleRow = nullptr;
    QLabel* m_subtitleLab = nullptr;
    IconDropdown* m_subtitlesCombo = nullptr;
    QWidget* m_audioTrackWd = nullptr;
    QLabel* m_audioTrackLab = nullptr;
    IconDropdown* m_audioTrackCom = nullptr;
    QLabel* m_pathLabel = nullptr;
    QPushButton* m_changeBtn = nullptr;
    QPushButton* m_downloadBtn = nullptr;
    QLabel* m_downloadText = nullptr;
};
