/*
 * Declares a result row for a photo or video post and the plain values it is filled with. The
 * setters take the values in, the overrides let code that knows only the base class drive
 * previews, the detail panel, layout and batch selection, and the slots receive clicks, images and
 * download progress. Progress slots carry a callback id, so a reply can be matched to the request
 * the row made. BaseSearchItemObject must stay first in the base list, because moc expects the
 * QObject base there.
 */
#pragma once

#include "downloader/app/LanguageNotify.h"
#include "downloader/app/services/Ad.h"
#include "downloader/views/search/BaseSearchItemObject.h"
#include "downloader/views/searchitems/rows/SearchPhotoDownloads.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QMap>

#include <memory>

// Pointers are as much as this header needs of these types, so their full headers stay out of it.
// A source file that calls into one of them has to include its header.
class ButtonV2;
class QAbstractButton;
class QButtonGroup;
class QFrame;
class QLabel;
class QPushButton;
class QSpacerItem;
class QStackedWidget;
class SearchListItemQualityWd;
class StdLabel;

// One post of a photo site (or of a photo-category reply) in a result list: a photo is saved
// straight into the photo folder, a video opens a list of its formats. GUI thread.
class SearchInsListItemWd final : public BaseSearchItemObject, public LanguageNotify
{
    Q_OBJECT
    Q_DISABLE_COPY(SearchInsListItemWd)

public:
    SearchInsListItemWd(QListWidgetItem* item, ListItemPrivateData* data, QWidget* parent);
    // Has to be defined in a source file where Form and DetailForm are complete: the unique_ptr
    // members delete them from here, and that does not compile against the bare declarations
    // below.
    ~SearchInsListItemWd() override;

    void setTitle(const QString& title);
    void setPublishedAt(const QString& text);
    // Like the other inline setters, this stores the value and touches no widget, so calling it
    // causes no repaint or layout by itself.
    void setDuration(const QString& duration) { m_duration = duration; }
    void setThumbnail(const QString& url);
    void setUrl(const QString& url) { m_url = url; }
    void setPlayer(const QString& player) { m_player = player; }
    void setFormat(const QString& format) { m_format = format; }
    void setMediaBit(int bit);
    void setParsed(bool parsed) { m_isParsed = parsed; }
    void setFormatNote(const QString& note) { m_formatNote = note; }
    void setFileSize(const QString& size) { m_fileSize = size; }
    void setExt(const QString& ext);
    void setMediaList(const QJsonArray& list);
    void setMediaListIsVideo(bool isVideo);
    void setRow(int n);
    bool isChecked() const;
    // The photo's file name: the title and the extension, both made safe.
    QString fileName() const;
    static QString padTimeText(const QString& text);
    // The number before the "k" or "p" of an audio or video quality ("1080p60" reads as 1080); the
    // whole text for other types; 0 when it is not a number.
    static int qualityNumber(int type, const QString& quality);
    bool changeSaveFolder();
    void downloadPhotoToFolder();
    void startQuickDownload(int type, int quality);

    void stopPreview() override;
    void collapseDetail() override;
    void ensureDetailPanel() override;
    void updateRowLayout() override;
    void toggleChecked() override;
    void updateBatchUi() override;
    void retranslate();
    // Called through the LanguageNotify base. It forwards to retranslate(), so a language change
    // and a direct call take the same path.
    void onLanguageChangedNotify() override { retranslate(); }

    // What tests read of the row.
    QString rowText() const;
    QString player() const { return m_player; }
    int photoDownloadId() const { return m_photoDownloadId; }
    // Returned by value: a caller gets its own map, and changing that map does not alter the row.
    QMap<int, PhotoDownloadRecord> pendingPhotos() const;
    QMap<int, QString> folderPhotos() const;
    QList<SearchListItemQualityWd*> formatRows() const;
    QWidget* imageButton() const;
    QWidget* quickButton() const;
    QWidget* downloadButton() const;
    QWidget* checkBox() const;
    QString downloadButtonText() const;
    QString snapshotPath() const { return m_snapshotPath; }

signals:
    void searchKeyword(QString keyword);

public slots:
    void onChecked(bool ischecked);
    void onUpdateImage(int callbackId, QImage img);
    void onFastDownloadFormatChanged();
    void onDownloadDone(int callbackId, int threadIdx);
    void onDownloadBtnEnter();
    void onDownloadBtnLeave();
    void onSearchItemDownloadBtnClicked();
    void onSearchItemPlayBtnClicked();
    void onSearchItemChangeBtnClicked();
    void onSearchItemQualityDownloadBtnClicked();
    void onSearchItemTitleClicked();
    void onAdInfoUpdate();
    void onAdPicClicked();
    void onUseLocation(int locationId, QString location);
    void onDownloadBegin(int callbackId, int httpCode, int totoalSize, bool isHttpLive);
    void onDownloadOperateState(int callbackId, int operatecode);
    void onQuickDownloadBtnClicked();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    // Declared here without a body, which keeps the widget layout out of this header. Code that
    // goes through ui or m_detail needs the full definition in view.
    struct Form;
    struct DetailForm;
    void setupUi();
    QRect pageRect() const;
    QRect toastBand() const;
    SearchListItemQualityWd* checkedFormatRow() const;

    std::unique_ptr<Form> ui;
    // A null pointer until a panel is assigned, so code that may run earlier has to test it or
    // call ensureDetailPanel() first.
    std::unique_ptr<DetailForm> m_detail;
    // A plain pointer, unlike the two above: destroying the row does not delete the page through
    // it.
    QWidget* m_owningPage = nullptr;
    int m_photoDownloadId = 0;
    bool m_isParsed = false;
    int m_thumbnailRequestId = 0;
    QString m_thumbnailUrl;
    QString m_snapshotPath;
    QString m_title;
    QString m_duration;
    QString m_url;
    QString m_player;
    QString m_format;
    int m_mediaBit = 0;
    QString m_formatNote;
    QString m_fileSize;
    QString m_ext;
    QJsonObject m_meta;
    bool m_hasOwnFolder = false;
    QString m_ownFolder;
    QButtonGroup* m_formatButtons = nullptr;
    AdItemPtr m_adItem;
};
