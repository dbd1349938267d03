#pragma once

#include "downloader/storage/LibraryItem.h"

#include <QVector>
#include <QWidget>

class DownloadedWd;
class ImageButton;
class ImageWd;
class MusicWd;
class QStackedWidget;
class StdLabel;
class VideoWd;

// The library of finished downloads: the All, Music, Video and Image tabs over their pages, each
// tab captioned with its page's count, and the remote anchor label from the service settings.
class DownloadedMainWd final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY(DownloadedMainWd)

public:
    static constexpr int MusicPlacementDelayMs = 100;

    explicit DownloadedMainWd(QWidget* parent = nullptr);
    ~DownloadedMainWd() override;

    // Asks the All page to drop the records whose files are gone.
    void removeMissingFiles();

    DownloadedWd* allPage() const { return m_allPage; }
    MusicWd* musicPage() const { return m_musicPage; }
    VideoWd* videoPage() const { return m_videoPage; }
    ImageWd* imagePage() const { return m_imagePage; }
    QStackedWidget* stack() const { return m_stack; }
    StdLabel* remoteAnchor() const { return m_anchor; }
    // The tab buttons in the order All, Music, Video, Image.
    QList<ImageButton*> tabs() const;
    void updateRemoteAnchor();

public slots:
    void onAllLibraryData(const QVector<LibraryItemPtr>& allItems);
    void onClickTabbar();
    void onUpdateTableWidgetCount(int fileType, int cnt);

protected:
    void changeEvent(QEvent* event) override;

private:
    void initTabs();
    void placeAnchorForMusic();
    ImageButton* tabOf(int fileType) const;
    QString tabName(int fileType) const;

    QWidget* m_topBar;
    ImageButton* m_allButton;
    ImageButton* m_musicBtn;
    ImageButton* m_videoBtn;
    ImageButton* m_imageBtn;
    QStackedWidget* m_stack;
    DownloadedWd* m_allPage;
    MusicWd* m_musicPage;
    VideoWd* m_videoPage;
    ImageWd* m_imagePage;
    StdLabel* m_anchor;
    bool m_musicTab = false;
};
