#pragma once

#include <QFrame>
#include <QJsonArray>
#include <QString>

#include <memory>

namespace Ui {
class downloadSettingFrame;
}

class BubbleTipsWidget;

// The Download page: the one-click preset (format and quality), the subtitle and audio-track
// languages, how many downloads run at once and whether bulk downloads skip finished files. Each
// change is stored at once, each value under its own key; opening and closing the page without a
// change stores nothing.
class DownloadSetting final : public QFrame
{
    Q_OBJECT
    Q_DISABLE_COPY(DownloadSetting)

public:
    explicit DownloadSetting(QWidget* parent = nullptr);
    ~DownloadSetting() override;

    virtual bool hasChanges();
    virtual void apply();

public slots:
    void onFormatIndexChange(int nIndex);
    void onDownloadQualityIndexChange(int nIndex);
    void onDownloadSubtitlesLyricsCheckToggled(bool bFlag);
    void onSubtitleLanguageIndexChange(int nIndex);
    void onMaxDownloadTasksIndexChange(int nIndex);
    void onFilterDuplicateFileCheckToggled(bool bFlag);
    void onSaveLrcLocalToggled(bool bFlag);
    void onSaveLrcTagToggled(bool bFlag);
    void onSkipDownloaded(bool bFlag);
    void onSkipDownloadedChange();
    void onResumeDownload(bool bFlag);
    void onChangeLocationBtnClicked();
    void onLycFormatIndexChange(int nIndex);
    void onAudioTrackIndexChange(int nIndex);

protected:
    void changeEvent(QEvent* event) override;

private:
    void loadFromConfig();
    void applyStyles();
    // The subtitle and audio-track menus in the interface language.
    void showLanguageNames();
    QString downloadPresetText() const;

    std::unique_ptr<Ui::downloadSettingFrame> m_ui;
    QJsonArray m_presets;
    QJsonArray m_qualityRows;
    bool m_loaded = false;
    int m_qualityRow = 0;
    int m_qualityValue = 0;
    QString m_formatWritten = QStringLiteral("mp3");
    QString m_formatPending = QStringLiteral("mp3");
    int m_qualityWritten = 0;
    int m_qualityPending = 0;
    bool m_subtitleWritten = true;
    bool m_subtitlePending = true;
    QString m_subtitleLanguageWritten = QStringLiteral("en");
    QString m_subtitleLanguagePending = QStringLiteral("en");
    QString m_audioTrackLanguage;
    int m_maxTasksWritten = 1;
    int m_maxTasksPending = 1;
    bool m_skipDuplicatesWritten = false;
    bool m_skipDuplicatesPending = false;
    bool m_lyricsFilesWritten = false;
    bool m_lyricsFilesPending = false;
    bool m_lyricsTagsWritten = false;
    bool m_lyricsTagsPending = false;
    QString m_chosenFolder;
    BubbleTipsWidget* m_bubbles[3] = {nullptr, nullptr, nullptr};
};
