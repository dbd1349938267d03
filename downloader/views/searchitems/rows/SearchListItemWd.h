/*
 * Declares the widget for one search result together with the two plain structs of child pointers
 * it works through: Form for the part that is there from the start and DetailForm for the panel
 * below it. The panel form sits in a unique_ptr that starts null, so code touching it either calls
 * ensureDetailPanel first or tests m_detail. The setters store what is known of the result, a
 * parse reply later fills the quality rows, and both download routes read the stored values. A
 * click is steered by the parse id, the ready and built flags, and the open, parsing and failed
 * states inherited from the base class.
 */
#pragma once

#include "downloader/app/LanguageNotify.h"
#include "downloader/app/services/Ad.h"
#include "downloader/views/search/BaseSearchItemObject.h"

#include <QHash>
#include <QJsonArray>
#include <QJsonObject>
#include <QPointer>

#include <memory>

class BubbleTipsWidget;
class ButtonV2;
class IconDropdown;
class QAbstractButton;
class QButtonGroup;
class QFrame;
class QHBoxLayout;
class QLabel;
class QPushButton;
class QStackedWidget;
class SearchListItemQualityWd;
class StdLabel;
class StdLoading;

// One video or audio result of a result list. It shows the item and, on demand, a detail panel
// under it: the engine parses the item's page (or the item's cached reply is reused) and the
// panel offers its qualities, subtitles and audio tracks; the chosen quality, or the settings'
// format in one click, leaves the row as a download request for the queue. GUI thread.
class SearchListItemWd final : public BaseSearchItemObject, public LanguageNotify
{
    Q_OBJECT
    Q_DISABLE_COPY(SearchListItemWd)

public:
    // The generated form of the row.
    struct Form
    {
        QWidget* mainBlock = nullptr;
        QHBoxLayout* horizontalLayout_4 = nullptr;
        QWidget* headConWd = nullptr;
        QPushButton* batchItemCheckbox = nullptr;
        QLabel* searchItemIndex = nullptr;
        QLabel* searchItemSnapshot = nullptr;
        QPushButton* searchItemPlayBtn = nullptr;
        QLabel* searchItemDuration = nullptr;
        QStackedWidget* stackedWidget = nullptr;
        QWidget* page = nullptr;
        QWidget* allInfosConWd = nullptr;
        QWidget* titleConWd = nullptr;
        StdLabel* searchItemTitle = nullptr;
        QPushButton* searchItemDescBtn = nullptr;
        QLabel* searchViewsLabel = nullptr;
        QWidget* downloadedData = nullptr;
        ButtonV2* searchItemQuickDownloadBtn = nullptr;
        QLabel* mp3BtnIcon = nullptr;
        QLabel* mp3BtnText = nullptr;
        ButtonV2* searchItemDownloadBtn = nullptr;
        QLabel* downloadBtnTitle = nullptr;
        QLabel* downloadBtnIcon = nullptr;
        QWidget* page2 = nullptr;
        QLabel* searchItemTitle_2 = nullptr;
        QLabel* searchViewsLabel_2 = nullptr;
        QWidget* detailBlockWd = nullptr;

        void setupUi(QWidget* host);
        void retranslateUi(QWidget* host);
    };

    // The generated form of the detail panel, set up on the row's detailBlockWd.
    struct DetailForm
    {
        QFrame* descBlock = nullptr;
        QLabel* searchItemDescLabel = nullptr;
        QFrame* loadingBlock = nullptr;
        StdLoading* loadingLabel = nullptr;
        QLabel* label_3 = nullptr;
        QFrame* retryBlock = nullptr;
        QLabel* label_8 = nullptr;
        QLabel* label_10 = nullptr;
        QLabel* label_7 = nullptr;
        QPushButton* searchItemRetryBtn = nullptr;
        QLabel* mp3BtnTitle_3 = nullptr;
        QLabel* mp3BtnIcon_3 = nullptr;
        QFrame* detailBlock = nullptr;
        QWidget* qualityWd = nullptr;
        QWidget* subtitleConWd = nullptr;
        QLabel* label_4 = nullptr;
        IconDropdown* subtitlesCombo = nullptr;
        QWidget* audioTrackWd = nullptr;
        QLabel* audioTrackLab = nullptr;
        QPushButton* helpBtn = nullptr;
        IconDropdown* audioTrackCombo = nullptr;
        QWidget* widget_16 = nullptr;
        QLabel* searchItemPathLabel = nullptr;
        QPushButton* searchItemChangeBtn = nullptr;
        QWidget* widget_14 = nullptr;
        QPushButton* searchItemQualityDownloadBtn = nullptr;
        QLabel* mp3BtnTitle_2 = nullptr;
        QLabel* mp3BtnIcon_2 = nullptr;
        QFrame* moviePlayerBlock = nullptr;
        QFrame* adBlock = nullptr;
        StdLabel* adPic = nullptr;

        void setupUi(QWidget* host);
        void retranslateUi();
    };

    SearchListItemWd(int siteType, QListWidgetItem* item, ListItemPrivateData* data, QWidget* parent);
    ~SearchListItemWd() override;

    void setTitle(const QString& title);
    void setViews(const QString& views);
    void setDuration(const QString& duration, bool isShort);
    void setThumbnail(const QString& url);
    // The page address serves three purposes: it is what gets parsed, what a download request
    // names as its source, and the key for the already-downloaded lookup.
    void setUrl(const QString& url) { m_url = url; }
    void setPlayer(const QString& player) { m_player = player; }
    void setFormat(const QString& format) { m_format = format; }
    void setFormatNote(const QString& note) { m_formatNote = note; }
    void setFileSize(const QString& size) { m_fileSize = size; }
    void setExt(const QString& ext) { m_ext = ext; }
    void setMediaBit(int bit) { m_mediaBit = bit; }
    void setParsed(bool parsed);
    void setMediaArray(const QJsonArray& array) { m_mediaArray = array; }
    void setChecked(bool checked);
    void setRowNumber(int n);
    void setRepeatDown(bool on);
    void takeParseReply(const QString& reply);
    QPoint quickDownloadBtnGlobalPos() const;
    static QString padTimeText(const QString& text);
    void setMetaText(const QJsonObject& data);
    void updateQuickDownloadTip();
    // Type 1 asks for mp3 music, 2 for mp4 video and 3 for a png image; quality is a plain number
    // such as 320 or 1080. It works from the stored fields alone, without a parse reply, but
    // m_mediaBit must be 1 to 3 or nothing is queued and a toast reports the failure.
    void startQuickDownload(int type, int quality);
    // The quality number of a quality text: the digits before the first "k" (type 1) or "p"
    // (types 2 and 3), so "1080p60" reads as 1080; 0 when it is no number.
    static int qualityNumber(int type, const QString& quality);

    void stopPreview() override;
    void collapseDetail() override;
    void ensureDetailPanel() override;
    void updateRowLayout() override;
    void toggleChecked() override;
    void updateBatchUi() override;
    void retranslate();
    void onLanguageChangedNotify() override { retranslate(); }

    // What tests read of the row.
    const Form& form() const { return ui; }
    // Null until the detail panel has been created.
    const DetailForm* detailForm() const { return m_detail.get(); }
    QString title() const { return m_title; }
    QString rowNumberText() const { return m_rowNumberText; }
    int parseCallbackId() const { return m_parseCallbackId; }
    int detailHeightValue() const { return detailHeight(); }
    bool isRepeatDownShown() const;
    QList<SearchListItemQualityWd*> qualityRows() const;
    AdItemPtr adRecord() const { return m_adItem; }
    QString ownFolder() const { return m_ownFolder; }

signals:
    void searchKeyword(QString keyword);

public slots:
    void onUpdateImage(int callbackId, QString filePath);
    void onSettingDownloadFormatChanged();
    void onSettingDownloadQualityChanged();
    void onCheckedChange(bool check);
    void onChecked(bool ischecked);
    void onQuickDownloadBtnEnter();
    void onQuickDownloadBtnLeave();
    void onQuickDownloadBtnClicked();
    void onDownloadBtnEnter();
    void onDownloadBtnLeave();
    void onSearchItemDownloadBtnClicked();
    void onSearchItemPlayBtnClicked();
    void onSearchItemRetryBtnClicked();
    void onSearchItemChangeBtnClicked();
    void onSubtitlesCheckBtnToggled(bool bToggled);
    void onSearchItemQualityDownloadBtnClicked();
    void onSearchItemTitleClicked();
    void onSubtitlesLanguageChanced(QString text);
    void onAudioTrackLanguageChanced(QString text);
    // Takes engine replies and cached ones alike. A reply is dropped when its id is not the
    // awaited one or when the quality rows already exist; page and downloadIdx play no part.
    void onParseUtubedlUrl(int callbackId, int httpcode, QString response, int page, int downloadIdx);
    void onAdInfoUpdate();
    void onAdPicClicked();
    void onUserInfoUpdate(int type);
    // Changes the folder text shown in the panel only; the folder used for this row's downloads
    // stays as it is.
    void onUseLocation(int locationId, QString location);
    void onQuickBtnClick(QAbstractButton* button);
    void onUpdateRepeatDownTag(QString format);
    void onFastDownloadFormatChanged();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void showThumbnail(const QString& filePath, bool fromCache);
    void orderSubtitles(const QJsonArray& subtitles);
    void fillSubtitles();
    void buildAudioRows(const QJsonArray& audios);
    void buildVideoRows(const QJsonArray& videos);
    void addQualityRow(QWidget* container, SearchListItemQualityWd* row);
    void applyDefaultCheck(SearchListItemQualityWd* row, bool audio);
    void setDownloadButton(const QString& text);
    void updateArrow();
    void refreshFolderLabel();
    void startParse();
    void setRetryMode(bool login);
    bool checkDiskSpace(const QString& folder) const;
    // Null when no button of the group is checked; callers must handle that.
    SearchListItemQualityWd* checkedQualityRow() const;
    QRect toastBand() const;

    Form ui;
    // Tells by being null that the panel does not exist yet, which the light slots use to return
    // early instead of building it.
    std::unique_ptr<DetailForm> m_detail;
    bool m_isParsed = false;
    // Id of the awaited parse: 0 when none is pending or the last one failed, 1 when a cached
    // reply is fed in, otherwise the id the engine returned.
    int m_parseCallbackId = 0;
    int m_thumbnailRequestId = -1;
    QString m_thumbnailUrl;
    QString m_title;
    QString m_duration;
    QString m_url;
    QString m_player;
    QString m_format;
    // Kind of media: 1 is audio, 2 and 3 are video, 4 is image, -1 is not known. While it is -1,
    // the first usable parse reply sets it.
    int m_mediaBit = -1;
    QString m_saveFolderText;
    QString m_formatNote;
    // Kept as text; a request's totalSize is this text read as a number, or 0 when it does not
    // convert.
    QString m_fileSize;
    QString m_ext;
    QJsonArray m_mediaArray;
    // Pairs with m_ownFolder: while false, that string is empty and requests leave the folder to
    // the storage settings.
    bool m_hasOwnFolder = false;
    QString m_ownFolder;
    QJsonArray m_audioRows;
    QString m_metaText;
    // Holds the buttons of all quality rows, audio and video together. Each button's parent widget
    // is its row, which is how a row is found from its button.
    QButtonGroup* m_qualityButtons = nullptr;
    // Ad record last taken by this row; it stays null in any row other than number 1.
    AdItemPtr m_adItem;
    QLabel* m_repeatDownMark = nullptr;
    QString m_rowNumberText;
    int m_rowNumber = -1;
    // True once the rows and the panel height are complete, so a click can open the panel at once.
    bool m_rowsReady = false;
    // Set before the first row is created and guards against building the rows twice; m_rowsReady
    // follows at the end of the build.
    bool m_rowsBuilt = false;
    bool m_moreFormatsReported = false;
    bool m_firstOpen = false;
    // True when the reply named at least one audio track; otherwise the track selector is hidden.
    bool m_audioHint = false;
    // The reply's subtitles with English moved to the front; entry i sits at combo position i + 1,
    // after "None".
    QJsonArray m_orderedSubtitles;
    QPointer<BubbleTipsWidget> m_audioTrackTip;
    // The row checked by applyDefaultCheck, or null when the default came from m_lastCheckButton
    // instead. Not owned here.
    SearchListItemQualityWd* m_defaultChecked = nullptr;
    // Button of the row added last, checked as a fallback when no row qualified as the default.
    QAbstractButton* m_lastCheckButton = nullptr;
    bool m_anyChecked = false;
    // True while the retry button stands for "Login"; it decides which branch the retry click
    // takes.
    bool m_retryIconHidden = false;

    // Local thumbnail files by item uuid: a row built again shows its picture without a request.
    static QHash<int, QString>& thumbnailCache();
};
