#pragma once

#include "downloader/app/LanguageNotify.h"

#include <QWidget>

#include <functional>
#include <memory>

class QAbstractButton;

namespace Ui {
class BatchTitleWd;
}

// The bar over a search page while the user picks results for a batch download: output format
// (MP3 or MP4) and quality, the save folder, the shared "skip downloaded" setting, Download and
// Close. It downloads nothing itself: the page turns sDownload into one batch of the checked
// results.
class BatchTitleWd final : public QWidget, public LanguageNotify
{
    Q_OBJECT
    Q_DISABLE_COPY(BatchTitleWd)

public:
    // Asks for a folder: parent, title, start folder; empty when cancelled.
    using FolderChooser = std::function<QString(QWidget*, const QString&, const QString&)>;

    explicit BatchTitleWd(QWidget* parent = nullptr);
    ~BatchTitleWd() override;

    // An empty chooser restores the directories-only folder dialog.
    static void setFolderChooser(FolderChooser chooser);

    // "mp3" or "mp4".
    QString currentFormat() const;
    void setDownloadEnabled(bool enabled);
    // Each batch starts from the format of the settings.
    void loadFormatFromSettings();
    // The compact layout for photo results: no format row, no skip option, Close on the folder row.
    void setCompact(bool compact);
    QString shownPath() const { return m_shownPath; }

    void onLanguageChangedNotify() override;

signals:
    void sClose();
    // type 1 music or 3 video; an empty path means the current download location.
    void sDownload(int type, QString quality, QString path);
    void sUpdateRepeatDownState(QString format);

public slots:
    void onBatchTitleCloseBtnClicked();
    void onBatchTitlePathBtnClicked();
    void onBatchTitleDownloadBtnClicked();
    void onFmtComboxIndexChanged(int index);
    void onSkipDownloadedChange();
    void onGlobalLocationChange(QString path);
    void onUseLocation(int locationId, QString location);
    void onButtonClicked(QAbstractButton* btn, bool checked);

protected:
    void changeEvent(QEvent* event) override;

private:
    void showPath(const QString& path);
    void fitCloseButtons();

    std::unique_ptr<Ui::BatchTitleWd> ui;
    bool m_useCustomPath = false;
    QString m_customPath;
    QString m_shownPath;
    qint64 m_lastDownloadClickMs = 0;
};
