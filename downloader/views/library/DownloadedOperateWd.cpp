/*
 * Fills and runs one row in a list of finished downloads. The setters write straight to the form,
 * while pictures take a longer way: a readable file is scaled on a pool thread, a missing one is
 * fetched by the engine, and either the engine's signals or a repeating timer bring the result to
 * the label. Both routes share a request counter and the fetch objects, which reuse() renews so
 * that the next record starts fresh. Presses, hover buttons and the two popup menus end in slots
 * that mostly check the file, clear the new mark and emit a signal with the file id.
 */
#include "downloader/views/library/DownloadedOperateWd.h"
#include "ui_DownloadedOperateWd.h"

#include "common/core/GAnalytics.h"
#include "common/core/Teardown.h"
#include "common/widgets/AutoCloseFailedBox.h"
#include "downloader/app/EditionResources.h"
#include "downloader/app/IPCClient.h"
#include "downloader/app/TextFormat.h"
#include "downloader/app/UrlTools.h"
#include "downloader/engine/Spindrel.h"
#include "downloader/storage/Playlist.h"
#include "downloader/storage/StoragePath.h"
#include "downloader/views/library/DownloadedMenu.h"
#include "downloader/views/library/LibraryBackend.h"
#include "downloader/views/library/PopupPlacement.h"
#include "downloader/views/library/QuintorMenu.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QFile>
#include <QFontMetrics>
#include <QImage>
#include <QImageReader>
#include <QListWidget>
#include <QPainter>
#include <QPointer>
#include <QThreadPool>

#include <utility>

namespace {

const char* const AccentColour = "rgba(185, 125, 255, 1)";

void sendEvent(const char* name)
{
    GAnalytics::instance()->sendEvent(QLatin1String(name));
}

// Setting a style sheet polishes the widget again even when nothing changed: reused rows skip that.
void setStyleSheetOf(QWidget* widget, const QString& style)
{
    if (widget->styleSheet() != style)
        widget->setStyleSheet(style);
}

} // namespace

QString DownloadedOperateWd::styleSheetForPage()
{
    const QString edition = editionName();
    // The button's name fills both places of %1, the normal rule and the hover rule, from one
    // call.
    const auto button = [](const char* name, const QString& normal, const QString& hover) {
        return QStringLiteral(
            "DownloadedOperateWd QPushButton#%1{border: 0; border-image: "
            "url(:/image/download_list_widget/%2);}"
            "DownloadedOperateWd QPushButton#%1:hover{border-image: url(:/image/download_list_widget/%3);}")
            .arg(QLatin1String(name), normal, hover);
    };
    return QStringLiteral(
               "QWidget#DownloadedOperateWd{background: transparent;}"
               "DownloadedOperateWd QLabel#downloadedIndex{font-size: 14px;font-family: Open "
               "Sans;font-weight: 600;color: #9C9C9C;}"
               "DownloadedOperateWd QLabel#downloadedSnapshot{border: 0;}"
               "DownloadedOperateWd QLabel#downloadedDuration{color: white;font-size: 12px;font-family: Open "
               "Sans;background: "
               "rgba(0,0,0,0.5);border-bottom-right-radius: 4px;padding: 0 2px 0 2px;}"
               "DownloadedOperateWd QLabel#downloadedTitle{font-size: 14px;font-weight: 400;color:rgba(16, "
               "20, 23, 1);}"
               "DownloadedOperateWd QLabel#downloadedQuality{background:rgba(246,72,72,1);color: "
               "white;font-size: "
               "12px;border-radius:4px;padding: 0 8px 0 8px;}"
               "DownloadedOperateWd QLabel#downloadedSubtitle{background:rgba(51,51,51,1);color: "
               "white;font-size: "
               "12px;border-radius:4px;}"
               "DownloadedOperateWd QLabel#downloadedSizeLabel, DownloadedOperateWd "
               "QLabel#downloadedFormatLabel, "
               "DownloadedOperateWd QLabel#downloadedDateLabel{font-family: Open Sans;font-size: "
               "12px;font-weight: 400;color: "
               "rgba(121, 121, 121, 1);}"
               "DownloadedOperateWd QLabel#downloadedStatus{font-family: Open Sans;font-size: "
               "12px;font-weight: 400;color: "
               "#FF0000;}"
               "DownloadedOperateWd QLabel#label{border-image: "
               "url(:/image/download_list_widget/file_size.png);}"
               "DownloadedOperateWd QLabel#label_6{border-image: url(:/image/download_list_widget/time.png);}"
               "DownloadedOperateWd QPushButton#downloadedPlayBtn{border: 0}")
        + button("addBtn", QStringLiteral("ormo_add_n.png"), QStringLiteral("ormo_add_h.png"))
        + button("downloadedLocationBtn", QStringLiteral("open_folder_n.png"),
            QStringLiteral("open_folder_h_%1.png").arg(edition))
        + button(
            "downloadedMoreBtn", QStringLiteral("more_n.png"), QStringLiteral("more_h_%1.png").arg(edition));
}

DownloadedOperateWd::DownloadedOperateWd(qint64 fileId, QListWidgetItem* item, QWidget* page)
    : QWidget(page)
    , m_ui(std::make_unique<Ui::DownloadedOperateWd>())
    , m_page(page)
    , m_listItem(item)
    , m_fileId(fileId)
{
    m_ui->setupUi(this);
    // Titles come from web pages: never read as markup.
    m_ui->downloadedTitle->setTextFormat(Qt::PlainText);
    setSubtitleVisible(false);
    setQualityVisible(false);
    m_ui->downloadedStatus->hide();
    m_ui->downloadedPlayBtn->hide();
    m_ui->downloadedLocationBtn->hide();
    m_ui->downloadedMoreBtn->hide();
    m_ui->addBtn->hide();
    // The duration label and widget_7 lie below the play button and let the mouse through, so
    // neither covers the button nor takes a press meant for what is beneath it.
    m_ui->downloadedDuration->stackUnder(m_ui->downloadedPlayBtn);
    m_ui->widget_7->stackUnder(m_ui->downloadedPlayBtn);
    m_ui->downloadedDuration->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_ui->widget_7->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_ui->downloadedSnapshot->setFixedSize(ThumbnailWidth, ThumbnailHeight);
    // Remembers the form's own looks before any record fills the row. reuse() and setFormat() go
    // back to these values, so they must be read here, ahead of the first fill.
    m_blankSubtitleText = m_ui->downloadedSubtitle->text();
    m_blankQualityStyle = m_ui->downloadedQuality->styleSheet();
    m_blankPlayIcon = m_ui->downloadedPlayBtn->icon();
    m_blankFavicon = m_ui->downloadedFavicon->pixmap(Qt::ReturnByValue);
    m_blankSnapshot = m_ui->downloadedSnapshot->pixmap(Qt::ReturnByValue);
    setTooltips();

    connect(m_ui->addBtn, &QPushButton::clicked, this, &DownloadedOperateWd::onQuintorMenuClicked);
    connect(m_ui->downloadedLocationBtn, &QPushButton::clicked, this, &DownloadedOperateWd::onFileLocation);
    connect(m_ui->downloadedMoreBtn, &QPushButton::clicked, this, &DownloadedOperateWd::onMoreBtnClicked);
    connect(m_ui->downloadedPlayBtn, &QPushButton::clicked, this, [this] {
        onPlay();
        sendEvent("file_play_click");
    });
    connect(&m_reapplyTimer, &QTimer::timeout, this, &DownloadedOperateWd::onTimerShowTimeout);
    // One shot, and started again by each deferred request, so the pictures are asked for 150 ms
    // after the last one.
    m_pictureTimer.setSingleShot(true);
    m_pictureTimer.setInterval(DeferredPictureMs);
    connect(&m_pictureTimer, &QTimer::timeout, this, [this] {
        // A row out of sight (a page not opened yet) keeps them until it is shown: fetching a
        // picture starts the engine's network side, which a library nobody looks at never needs.
        if (!isVisible())
            return;
        const QString thumbnail = std::exchange(m_pendingThumbnail, QString());
        const QString favicon = std::exchange(m_pendingFavicon, QString());
        // Deferral is switched off while the setters run; with it on they would only store the
        // addresses again and restart this timer without end. The old setting is put back
        // afterwards.
        const bool deferred = std::exchange(m_picturesDeferred, false);
        // Null means that nothing was asked for. An empty but non-null string is a request that
        // was made with no address.
        if (!thumbnail.isNull())
            setThumbnail(thumbnail);
        if (!favicon.isNull())
            setFavicon(favicon);
        m_picturesDeferred = deferred;
    });
    // The engine reports to every row at once, so each slot first asks its own fetches whether the
    // callback id is theirs.
    Spindrel* engine = Spindrel::instance();
    connect(engine, &Spindrel::sDownloadDone, this, &DownloadedOperateWd::onDownloadDone);
    connect(engine, &Spindrel::sDownloadBegin, this,
        [this](int callbackId, int httpCode, qlonglong totalSize, bool) { onDownloadBegin(callbackId, httpCode, totalSize); });
    connect(engine, &Spindrel::sDownloadOperateState, this, &DownloadedOperateWd::onSDownloadOperateState);
}

// The row lets go here, while its members still exist: m_ui and the fetches are destroyed before
// the QObject base would drop the connections by itself.
DownloadedOperateWd::~DownloadedOperateWd()
{
    Teardown::detach(this);
    m_reapplyTimer.stop();
}

void DownloadedOperateWd::reuse(qint64 fileId, QListWidgetItem* item)
{
    m_fileId = fileId;
    m_listItem = item;
    m_item.reset();
    // Makes a file read that is still in the pool for the former record out of date, so its
    // picture is dropped on arrival.
    ++m_thumbnailRequest;
    m_reapplyTimer.stop();
    m_pictureTimer.stop();
    // Null, not empty: showEvent() and the picture timer take any non-null string as a waiting
    // request.
    m_pendingThumbnail = QString();
    m_pendingFavicon = QString();
    // New fetch objects replace those of the former record, along with the callback ids they held.
    m_thumb = EngineImageFetch();
    m_icon = EngineImageFetch();
    m_mediaKind = 0;
    // A null title keeps resizeEvent() from measuring until setTitle() has been called for the new
    // record.
    m_title = QString();
    m_ui->downloadedSnapshot->setPixmap(m_blankSnapshot);
    m_ui->downloadedFavicon->setPixmap(m_blankFavicon);
    m_ui->downloadedTitle->clear();
    m_ui->downloadedTitle->setToolTip(QString());
    m_ui->downloadedSubtitle->setText(m_blankSubtitleText);
    m_ui->downloadedQuality->clear();
    setSubtitleVisible(false);
    setQualityVisible(false);
    m_ui->downloadedPlayBtn->hide();
    m_ui->downloadedLocationBtn->hide();
    m_ui->downloadedMoreBtn->hide();
    m_ui->addBtn->hide();
}

void DownloadedOperateWd::setTooltips()
{
    m_ui->downloadedLocationBtn->setToolTip(smallTextHtml(tr("Open File Location")));
    m_ui->downloadedMoreBtn->setToolTip(smallTextHtml(tr("More")));
}

void DownloadedOperateWd::setLibraryItem(LibraryItemPtr item)
{
    m_item = std::move(item);
}

// The label's style sheet is the mark itself; no separate flag is kept. Any other style set on
// this label would make isMarkedNew() return true.
void DownloadedOperateWd::setNewMark(bool on)
{
    setStyleSheetOf(m_ui->downloadedIndex, on ? QStringLiteral("color: %1;").arg(QLatin1String(AccentColour)) : QString());
}

bool DownloadedOperateWd::isMarkedNew() const
{
    return !m_ui->downloadedIndex->styleSheet().isEmpty();
}

// Takes a position counted from zero and shows it from one with at least two digits: 0 gives 01, 8
// gives 09 and 9 gives 10.
void DownloadedOperateWd::setIndex(int n)
{
    const QString number = QString::number(n + 1);
    m_ui->downloadedIndex->setText(n < 9 ? QLatin1Char('0') + number : number);
}

void DownloadedOperateWd::setDateText(const QString& text)
{
    m_ui->downloadedDateLabel->setText(text);
}

void DownloadedOperateWd::setSizeText(const QString& text)
{
    m_ui->downloadedSizeLabel->setText(text);
}

void DownloadedOperateWd::setFormat(const QString& format)
{
    const QString upper = format.toUpper();
    m_ui->downloadedFormatLabel->setText(upper);
    // Every look the format gives is set either way, so a reused row shows nothing of its last one.
    QString icon = QStringLiteral("video.png");
    // Starts from the form's style each time instead of the label's present one, so repeated calls
    // do not pile up background rules.
    QString qualityStyle = m_blankQualityStyle;
    QIcon playIcon = m_blankPlayIcon;
    if (upper == QLatin1String("MP3")) {
        qualityStyle += QStringLiteral("background:%1").arg(QLatin1String("rgba(55, 157, 241, 1)"));
        icon = QStringLiteral("audio.png");
    } else if (upper == QLatin1String("JPG")) {
        icon = QStringLiteral("image.png");
        playIcon = QIcon(QStringLiteral(":/image/downloaded_photo@2x.png"));
    }
    setStyleSheetOf(m_ui->downloadedQuality, qualityStyle);
    m_ui->downloadedPlayBtn->setIcon(playIcon);
    setStyleSheetOf(m_ui->label_4, QStringLiteral("border-image: url(:/image/download_list_widget/%1);").arg(icon));
}

void DownloadedOperateWd::setMediaKind(int kind)
{
    m_mediaKind = kind;
}

void DownloadedOperateWd::setQualityVisible(bool shown)
{
    // Kept as a flag because isVisible() is also false whenever the row or its page is hidden, and
    // elideTitle() has to count the badge then too.
    m_qualityShown = shown;
    m_ui->downloadedQuality->setVisible(shown);
}

void DownloadedOperateWd::setQualityText(const QString& text)
{
    m_ui->downloadedQuality->setText(text);
}

void DownloadedOperateWd::setSubtitleVisible(bool shown)
{
    m_subtitleShown = shown;
    m_ui->downloadedSubtitle->setVisible(shown);
}

void DownloadedOperateWd::setLyricsBadge()
{
    m_ui->downloadedSubtitle->setText(QStringLiteral("LRC"));
}

void DownloadedOperateWd::setDuration(const QString& text)
{
    // An unknown length may come as empty text or as 00:00; the label is hidden for both.
    const bool shown = !text.isEmpty() && text != QLatin1String("00:00");
    m_ui->downloadedDuration->setText(text);
    m_ui->downloadedDuration->setVisible(shown);
}

// Scales the picture to the canvas height and centres it across. A 500 by 500 picture becomes 70
// wide and starts at x 27; a 2000 by 500 one becomes 280 wide and starts at x -78, so both sides
// are cut off evenly. The height must not be zero, since it is a divisor; callers check that
// first.
QPixmap DownloadedOperateWd::thumbnailCanvas(const QPixmap& picture, int* drawnAtX)
{
    const int scaledWidth = picture.width() * ThumbnailHeight / picture.height();
    const QPixmap scaled
        = picture.scaled(scaledWidth, ThumbnailHeight, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    QPixmap canvas(ThumbnailWidth, ThumbnailHeight);
    canvas.fill(QColor(247, 247, 247));
    const int x = (ThumbnailWidth - scaledWidth) / 2;
    QPainter painter(&canvas);
    painter.drawPixmap(x, 0, scaled);
    if (drawnAtX)
        *drawnAtX = x;
    return canvas;
}

void DownloadedOperateWd::showThumbnail(const QPixmap& picture)
{
    // A picture shown directly is newer than any file read still under way, so raising the counter
    // stops that read from replacing it.
    ++m_thumbnailRequest;
    // A file that could not be loaded gives a null pixmap of height 0. The label then keeps what
    // it has, and thumbnailCanvas() is spared a division by zero.
    if (picture.height() == 0)
        return;
    m_ui->downloadedSnapshot->setPixmap(thumbnailCanvas(picture));
}

void DownloadedOperateWd::showThumbnailFileLater(const QString& path)
{
    // Each call takes its own number, and only the result of the latest one is shown, whatever
    // order the pool finishes in.
    const quint64 request = ++m_thumbnailRequest;
    QPointer<DownloadedOperateWd> row(this);
    QThreadPool::globalInstance()->start([row, request, path] {
        // The worker uses QImage because QPixmap belongs to the GUI thread; the conversion waits
        // until the result is back there. An unreadable file ends the work and leaves the label as
        // it is.
        QImage picture(path);
        if (picture.isNull() || picture.height() == 0)
            return;
        const int scaledWidth = picture.width() * ThumbnailHeight / picture.height();
        picture = picture.scaled(scaledWidth, ThumbnailHeight, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        // Posted to the application object and not to the row, which may be deleted while the pool
        // works. The row pointer is looked at only on the GUI thread, where rows are destroyed, so
        // it cannot go away between the test and the use.
        QMetaObject::invokeMethod(qApp, [row, request, picture] {
            if (!row || row->m_thumbnailRequest != request)
                return;
            // Already scaled to the row's height: the canvas only centres it.
            row->m_ui->downloadedSnapshot->setPixmap(thumbnailCanvas(QPixmap::fromImage(picture)));
        }, Qt::QueuedConnection);
    });
}

void DownloadedOperateWd::setThumbnail(const QString& source)
{
    // Only the latest address is kept. A null one is stored as empty so that it still counts as a
    // request.
    if (m_picturesDeferred) {
        m_pendingThumbnail = source.isNull() ? QLatin1String("") : source;
        m_pictureTimer.start();
        return;
    }
    if (isUrl(source)) {
        const QString path = StoragePath::getSnapshotPath(source);
        // Existence alone is not enough: a file in the cache that Qt cannot read as a picture is
        // fetched again to the same path.
        if (QFile::exists(path) && QImageReader(path).canRead()) {
            showThumbnailFileLater(path);
            return;
        }
        // The result comes back through onDownloadDone() or, failing that, through the timer
        // started here, which goes on until both fetches are settled.
        m_thumb.start(source, path, 0);
        if (!m_reapplyTimer.isActive())
            m_reapplyTimer.start(ReapplyIntervalMs);
        return;
    }
    // Anything that is not a web address is taken as a local file. An empty or missing path leaves
    // the present picture alone.
    if (!source.isEmpty() && QFile::exists(source))
        showThumbnailFileLater(source);
}

// Looks for the icon in order of cost: the file saved with the .ico ending, then a file under the
// plain snapshot path, then a download. An address that is not a URL leaves the icon unchanged.
void DownloadedOperateWd::setFavicon(const QString& address)
{
    if (m_picturesDeferred) {
        m_pendingFavicon = address.isNull() ? QLatin1String("") : address;
        m_pictureTimer.start();
        return;
    }
    if (!isUrl(address))
        return;
    const QString path = StoragePath::getSnapshotPath(address) + QStringLiteral(".ico");
    if (QFile::exists(path)) {
        m_ui->downloadedFavicon->setPixmap(QPixmap(path));
        return;
    }
    // The icon a downloading row of the same site fetched.
    const QPixmap fetched(StoragePath::getSnapshotPath(address));
    if (!fetched.isNull()) {
        m_ui->downloadedFavicon->setPixmap(fetched);
        return;
    }
    // Every row of a site shares one download of its icon, and one that failed is not asked again.
    const QString done = m_icon.startShared(address, path);
    // A path returned at once means the icon is already there and no waiting is needed.
    if (!done.isEmpty()) {
        m_ui->downloadedFavicon->setPixmap(QPixmap(done));
        return;
    }
    // An id of -1 means this row has no download to wait for, so the timer is not started on its
    // account.
    if (m_icon.callbackId() != -1 && !m_reapplyTimer.isActive())
        m_reapplyTimer.start(ReapplyIntervalMs);
}

void DownloadedOperateWd::onDownloadDone(int callbackId, int threadIdx)
{
    // Reports with another thread index are passed over; only -1 is taken as the end of the whole
    // download, when the file can be loaded.
    if (threadIdx != -1)
        return;
    if (m_thumb.owns(callbackId))
        showThumbnail(QPixmap(m_thumb.finish()));
    else if (m_icon.owns(callbackId))
        m_ui->downloadedFavicon->setPixmap(QPixmap(m_icon.finish()));
}

void DownloadedOperateWd::retryFetch(int callbackId, bool failed)
{
    // Going through setThumbnail() means the cache is looked at again before a new fetch, and that
    // a deferred row waits once more.
    if (m_thumb.owns(callbackId) && m_thumb.mayRetry())
        setThumbnail(m_thumb.url());
    else if (m_icon.owns(callbackId) && failed)
        m_icon.failShared();
}

// An answer below 400 other than 200, such as 302, makes the row ask for its thumbnail again. A
// site icon is left alone because failed is false here, and codes from 400 up are not acted on in
// this slot.
void DownloadedOperateWd::onDownloadBegin(int callbackId, int httpCode, qlonglong totoalSize)
{
    Q_UNUSED(totoalSize)
    if (httpCode != 200 && httpCode < 400)
        retryFetch(callbackId, false);
}

void DownloadedOperateWd::onSDownloadOperateState(int callbackId, int operatecode)
{
    // This state is passed on as a failure, so a site icon is given up while a thumbnail may still
    // be tried again.
    if (operatecode == 64)
        retryFetch(callbackId, true);
}

// The second way for fetched pictures to reach their labels, run every two seconds beside the
// engine's signals. The timer repeats, so it has to be stopped here, once neither fetch has
// anything left to wait for.
void DownloadedOperateWd::onTimerShowTimeout()
{
    const QString thumbnail = m_thumb.reapply();
    if (!thumbnail.isEmpty())
        showThumbnail(QPixmap(thumbnail));
    const QString icon = m_icon.reapply();
    if (!icon.isEmpty())
        m_ui->downloadedFavicon->setPixmap(QPixmap(icon));
    if (m_thumb.settled() && m_icon.settled())
        m_reapplyTimer.stop();
}

// Cuts the title to the width left beside the fixed parts and the visible badges. With a parent
// 900 wide there is room for 535; a quality badge 40 wide takes 51 of it and leaves 484. A title
// 470 wide then stays whole, while one 600 wide is cut to 464.
void DownloadedOperateWd::elideTitle()
{
    const QFontMetrics metrics(m_ui->downloadedTitle->font());
    const int width = metrics.horizontalAdvance(m_title);
    const QWidget* parent = parentWidget();
    int room = (parent ? parent->width() : this->width()) - 365;
    if (m_qualityShown)
        room -= m_ui->downloadedQuality->width() + 11;
    if (m_subtitleShown)
        room -= m_ui->downloadedSubtitle->width() + 11;
    m_ui->downloadedTitle->setText(room < width ? elideRight(m_title, m_ui->downloadedTitle->font(), room - 20) : m_title);
    // The tooltip is built as markup, unlike the plain-text label, so the title is escaped first.
    // It carries the full title even when the label is cut.
    m_ui->downloadedTitle->setToolTip(smallTextHtml(m_title.toHtmlEscaped()));
}

// Set the badges and their texts first: showing a badge does not measure the title again, only
// this call and a resize do.
void DownloadedOperateWd::setTitle(const QString& title)
{
    m_title = title;
    elideTitle();
}

// Also true when no library item is set, so a caller that goes on after false can use m_item. The
// message is placed over the page's area on the screen.
bool DownloadedOperateWd::fileMissing()
{
    if (m_item && m_item->fileExists())
        return false;
    const QRect area(m_page->mapToGlobal(QPoint(0, 0)), m_page->size());
    AutoCloseFailedBox::showMessage(tr("File does not exist"), area, m_page, true);
    return true;
}

void DownloadedOperateWd::makeCurrentRow()
{
    // A list item that is in no list has no list widget.
    if (m_listItem && m_listItem->listWidget())
        m_listItem->listWidget()->setCurrentItem(m_listItem);
}

void DownloadedOperateWd::onMoreBtnClicked()
{
    sendEvent("file_more_click");
    // A button's position is relative to its parent, so this holds only as long as the button sits
    // directly in widget_2.
    const QPoint anchor = m_ui->widget_2->mapToGlobal(m_ui->downloadedMoreBtn->pos());
    onMenu(menuAnchor(anchor, this));
}

// Reached from the play button, the menu and a double click, which is why the callers send the
// usage event themselves. The file is checked first, so a missing one keeps its new mark and emits
// nothing.
void DownloadedOperateWd::onPlay()
{
    if (fileMissing())
        return;
    makeCurrentRow();
    setNewMark(false);
    emit sPlayItem(m_fileId);
}

void DownloadedOperateWd::onFileLocation()
{
    sendEvent("file_location_click");
    if (fileMissing())
        return;
    setNewMark(false);
    emit sOpenFileLocation(m_fileId);
}

// No file check here or in onOpenLinkInBrowser(): the link can be used even after the file is
// gone.
void DownloadedOperateWd::onCopyLink()
{
    sendEvent("file_more_copy_click");
    setNewMark(false);
    emit sCopyLink(m_fileId);
}

void DownloadedOperateWd::onOpenLinkInBrowser()
{
    sendEvent("file_more_browse_click");
    setNewMark(false);
    emit sOpenLinkInBrowser(m_fileId);
}

// Does not check the file either, so a record whose file has vanished can still be removed.
void DownloadedOperateWd::onDelete()
{
    sendEvent("file_more_delete_click");
    emit sRemoveItem(m_fileId);
}

void DownloadedOperateWd::onMenuClose() {}

void DownloadedOperateWd::onAddPlaylist()
{
    sendEvent("file_more_playlist_click");
    if (fileMissing())
        return;
    // The signal goes out only when the playlist reports that it took the file.
    if (Playlist::instance()->addMusic(m_fileId, 1))
        emit sAddPlaylist(m_fileId);
}

void DownloadedOperateWd::selectRowLater()
{
    QPointer<QWidget> page(m_page);
    // The row is the timer's context, so nothing runs if it is deleted first; the page is watched
    // separately because it may go on its own.
    QTimer::singleShot(20, this, [page] {
        // Once: a page's style sheet set again restyles every widget on it.
        const QString selected = QStringLiteral("QListWidget::item:selected { background: #f7f7f7; }");
        if (page && !page->styleSheet().contains(selected))
            page->setStyleSheet(page->styleSheet() + selected);
    });
}

void DownloadedOperateWd::onMenu(QPoint pt)
{
    auto* menu = new DownloadedMenu(this);
    // The menu frees itself on closing; until then the row is its parent and would delete it too.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    const QPoint at = popupTopLeft(pt, QPoint(9, 9), menu->size(), primaryAvailableGeometry());
    if (m_mediaKind != LibraryItem::Music)
        menu->setPlaylistEntryVisible(false);
    if (m_mediaKind == LibraryItem::Photo)
        menu->setPlayEntryVisible(false);
    menu->setExtraEntriesVisible(false);
    menu->move(at);
    menu->show();
    // The menu closes on losing the focus, so it must have it first; otherwise a press elsewhere
    // would not close it.
    menu->setFocus();
    connect(menu, &DownloadedMenu::sPlay, this, [this] {
        onPlay();
        sendEvent("file_more_play_click");
    });
    connect(menu, &DownloadedMenu::sFileLocation, this, &DownloadedOperateWd::onFileLocation);
    connect(menu, &DownloadedMenu::sCopyLink, this, &DownloadedOperateWd::onCopyLink);
    connect(menu, &DownloadedMenu::sOpenLink, this, &DownloadedOperateWd::onOpenLinkInBrowser);
    connect(menu, &DownloadedMenu::sDelete, this, &DownloadedOperateWd::onDelete);
    connect(menu, &DownloadedMenu::sClose, this, &DownloadedOperateWd::onMenuClose);
    connect(menu, &DownloadedMenu::sAddPlaylist, this, &DownloadedOperateWd::onAddPlaylist);
    selectRowLater();
}

void DownloadedOperateWd::onQuintorMenuClicked()
{
    const QPoint anchor = m_ui->widget_2->mapToGlobal(m_ui->addBtn->pos());
    onQuintarMenu(menuAnchor(anchor, this));
}

void DownloadedOperateWd::onQuintarMenu(QPoint pt)
{
    auto* menu = new QuintorMenu(this);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    connect(menu, &QuintorMenu::sAddConverter, this, &DownloadedOperateWd::onQuintorMenu);
    // The place is worked out from the popup's size before the merger entry may be hidden.
    const QPoint at = popupTopLeft(pt, QPoint(85, 9), menu->size(), primaryAvailableGeometry());
    // The joiner takes audio files only; a video row handed to it would only be refused.
    if (!(m_mediaKind & LibraryItem::Music))
        menu->setMergerEntryVisible(false);
    menu->move(at);
    menu->show();
    menu->setFocus();
    selectRowLater();
}

QJsonObject DownloadedOperateWd::converterMessage(int index, const QString& filePath)
{
    // The menu's index picks the name, so this order has to agree with the menu's: 2 gives
    // video_trimmer. An index out of range still sends the path, with an empty type.
    static const char* const types[] = { "video_converter", "video_compressor", "video_trimmer", "video_merger" };
    QJsonObject message;
    message.insert(QStringLiteral("type"), index >= 0 && index < 4 ? QLatin1String(types[index]) : QLatin1String(""));
    message.insert(QStringLiteral("filePath"), filePath);
    return message;
}

void DownloadedOperateWd::onQuintorMenu(int index)
{
    if (fileMissing())
        return;
    makeCurrentRow();
    setNewMark(false);
    IPCClient* client = IPCClient::instance();
    // A hand-over that cannot reach the converter says so and keeps the downloader on screen.
    if (!client->isConnected()) {
        const QRect area(m_page->mapToGlobal(QPoint(0, 0)), m_page->size());
        AutoCloseFailedBox::showMessage(tr("The converter is not running"), area, m_page, true);
        return;
    }
    // m_item is set here, because fileMissing() returns false only with an item whose file exists.
    // The main window is hidden after the message has been handed over, not before.
    client->sendData(converterMessage(index, m_item->filePath));
    if (QWidget* main = downloaderMainWindow(this))
        main->hide();
}

// Takes the mark from the library's record, not from the row's own state. An id the library does
// not know leaves the mark unchanged.
void DownloadedOperateWd::onStateChange(qint64 fileId)
{
    if (fileId != m_fileId)
        return;
    const LibraryItemPtr item = LibraryBackend::instance()->findItemByFileId(fileId, false);
    if (item)
        setNewMark(item->isNew());
}

void DownloadedOperateWd::mousePressEvent(QMouseEvent* event)
{
    setNewMark(false);
    emit sClickedItem(m_fileId);
    QWidget::mousePressEvent(event);
}

void DownloadedOperateWd::mouseDoubleClickEvent(QMouseEvent* event)
{
    // Qt delivers the first press of a double click as an ordinary press, so sClickedItem has
    // already been emitted by now.
    onPlay();
    QWidget::mouseDoubleClickEvent(event);
}

void DownloadedOperateWd::showEvent(QShowEvent* event)
{
    // The picture timer does nothing for a hidden row and is not repeated, so requests still
    // waiting need a new start here.
    if (!m_pendingThumbnail.isNull() || !m_pendingFavicon.isNull())
        m_pictureTimer.start();
    QWidget::showEvent(event);
}

void DownloadedOperateWd::enterEvent(QEvent* event)
{
    m_ui->downloadedPlayBtn->show();
    m_ui->downloadedLocationBtn->show();
    m_ui->downloadedMoreBtn->show();
    // Photos get no converter button, since the tools behind it work on video and audio.
    if (m_mediaKind != LibraryItem::Photo)
        m_ui->addBtn->show();
    QWidget::enterEvent(event);
}

void DownloadedOperateWd::leaveEvent(QEvent* event)
{
    m_ui->downloadedPlayBtn->hide();
    m_ui->downloadedLocationBtn->hide();
    m_ui->downloadedMoreBtn->hide();
    m_ui->addBtn->hide();
    QWidget::leaveEvent(event);
}

void DownloadedOperateWd::resizeEvent(QResizeEvent* event)
{
    // Cuts again from the full title, not from the text shown, so a wider row gets back what was
    // cut before.
    if (!m_title.isNull())
        elideTitle();
    QWidget::resizeEvent(event);
}

void DownloadedOperateWd::contextMenuEvent(QContextMenuEvent* event)
{
    QWidget::contextMenuEvent(event);
    const QPoint anchor = event->globalPos();
    setNewMark(false);
    // The page hears of the right click before the menu opens.
    emit sRightClickedItem(m_fileId);
    onMenu(menuAnchor(anchor, this));
}

void DownloadedOperateWd::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) {
        // Only the tooltips hold translated text that this class has set; its messages are
        // translated each time they are shown.
        setTooltips();
        return;
    }
    QWidget::changeEvent(event);
}
