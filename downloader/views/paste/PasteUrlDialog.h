#pragma once

#include "common/widgets/BaseDialog.h"

#include <QJsonArray>
#include <QPoint>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

class BubbleTipsWidget;

namespace Ui {
class PasteUrlDialog;
}

// The modal "Paste the URL to Download" window: the user pastes links, chooses format and quality,
// subtitle language, audio track and save folder (remembered in the settings), and presses
// Download, which hands single links to the download queue and list links to the list loader.
class PasteUrlDialog final : public BaseDialog
{
    Q_OBJECT
    Q_DISABLE_COPY(PasteUrlDialog)

public:
    // The seams tests replace: the system folder chooser, the playlist-or-clip question (returns
    // QDialog::Accepted for the whole list) and the end point of the flying ball.
    using FolderChooser = std::function<QString(QWidget* parent, const QString& title, const QString& start)>;
    using PlaylistQuestion = std::function<int(const QString& urlText)>;
    using BallEndPoint = std::function<QPoint()>;
    static void setFolderChooser(FolderChooser chooser);
    static void setPlaylistQuestion(PlaylistQuestion question);
    static void setBallEndPoint(BallEndPoint endPoint);

    explicit PasteUrlDialog(QWidget* parent);
    ~PasteUrlDialog() override;

    static bool isOpen();
    // The paste button's action: opens the dialog over `parent`, prefilled with the clipboard
    // when it starts with a link, and runs it.
    static void openFromClipboard(QWidget* parent, QPoint ballStart);

    void setUrlText(const QString& text);
    void setBallStartPoint(QPoint point);
    void setFormatList(const QJsonArray& formats);
    void setLocationText(const QString& path);
    void splitUrls(const QString& text, QStringList& singleUrls, QStringList& listUrls);

    // What tests look at.
    int mediaType() const { return m_mediaType; }
    int chosenQuality() const { return m_quality; }
    QString saveFolder() const { return m_saveFolder; }
    QString audioTrackName() const { return m_audioTrackName; }
    bool isReady() const { return m_ready; }

signals:
    void sSearchUrl(QString url);
    void sShowSettingPage();

public slots:
    void onDownloadClicked();
    void onFormatIndexChange(int nIndex);
    void onQualityIndexChange(int nIndex);
    void onSubtitlesLangIndexChange(int nIndex);
    void onAudioTrackIndexChange(int nIndex);
    void onLocationBtnClicked();
    void onUrlTextEditChanged();
    void onParseAutoCheckToggled(bool flag);
    void onClose();

protected:
    bool eventFilter(QObject* object, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void rebuildQualityList();
    void applyStyles();

    std::unique_ptr<Ui::PasteUrlDialog> m_ui;
    QString m_saveFolder;
    QString m_audioTrackName;
    QJsonArray m_formats;
    QJsonArray m_qualities;
    int m_mediaType = 1;
    int m_quality = 0;
    int m_rebuiltIndex = -1;
    int m_qualityIndex = 0;
    bool m_ready = false;
    BubbleTipsWidget* m_qualityTip = nullptr;
    QPoint m_ballStart;
};
