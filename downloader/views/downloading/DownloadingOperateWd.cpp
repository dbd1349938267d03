/*
 * Draws one row of the download list and turns its clicks into signals or calls to the engine and
 * the library. m_state, a set of PROGRESS_ bits, decides the operate button's look and what a
 * click does next. Status texts pass from setStatusText() through showStatus() to fitStatus(),
 * which cuts them to the label; m_errorCode has to be set before an error text is given. Pictures
 * come from the snapshot cache or from an engine download, whose signals and a shared timer lead
 * back to the labels. setLink() and setDuration() feed setLive(), so they belong before it.
 */
#include "downloader/views/downloading/DownloadingOperateWd.h"
#include "ui_DownloadingOperateWd.h"

#include "common/core/Teardown.h"
#include "downloader/app/EditionResources.h"
#include "downloader/app/FileUtils.h"
#include "downloader/app/TextFormat.h"
#include "downloader/app/UrlTools.h"
#include "downloader/app/ui/Clipboard.h"
#include "downloader/app/ui/WidgetStyle.h"
#include "downloader/engine/Spindrel.h"
#include "downloader/storage/Config.h"
#include "downloader/storage/NetworkErrorCode.h"
#include "downloader/storage/StoragePath.h"
#include "downloader/views/downloading/DownloadingMenu.h"
#include "downloader/views/downloading/StopDownloadMessageBox.h"
#include "downloader/views/library/LibraryBackend.h"
#include "downloader/views/library/PopupPlacement.h"

#include <QBoxLayout>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QPainter>
#include <QPointer>
#include <QProgressBar>

namespace {

// Sites whose links may be live streams.
const char* const LiveSites[] = { "youtube.com", "facebook.com", "tiktok.com", "twitch.tv", "chaturbate.com", "kick.com" };

// A function-local static is built on first use, and all rows share this one hook. It is empty
// until setReportHook() fills it, so callers test it first.
DownloadingOperateWd::ReportHook& reportHook()
{
    static DownloadingOperateWd::ReportHook hook;
    return hook;
}

QString image(const char* name)
{
    // Only some pictures come in an edition's colour.
    QString file = QString::fromLatin1(name);
    // Names without the marker skip arg(), which warns when it finds no place to fill.
    if (file.contains(QLatin1String("%1")))
        file = file.arg(editionName());
    return QStringLiteral(":/image/download_list_widget/") + file;
}

} // namespace

void DownloadingOperateWd::setReportHook(ReportHook hook)
{
    reportHook() = std::move(hook);
}

DownloadingOperateWd::DownloadingOperateWd(
    qint64 fileId, int state, QListWidgetItem* listItem, LibraryItemPtr item, QWidget* page, QWidget* parent)
    : QWidget(parent ? parent : page)
    , m_ui(std::make_unique<Ui::DownloadingOperateWd>())
    , m_fileId(fileId)
    , m_state(state)
    , m_listItem(listItem)
    , m_item(std::move(item))
    , m_page(page)
{
    m_ui->setupUi(this);
    // Titles come from web pages: never read as markup.
    m_ui->downloadingTitle->setTextFormat(Qt::PlainText);
    // The status takes the room its line leaves and is cut to it, never widening the row.
    m_ui->downloadingStatus->setSizePolicy(
        QSizePolicy::Ignored, m_ui->downloadingStatus->sizePolicy().verticalPolicy());
    if (auto* line = qobject_cast<QBoxLayout*>(m_ui->downloadingStatus->parentWidget()->layout()))
        line->setStretchFactor(m_ui->downloadingStatus, 1);
    // The label can change size or font without the row doing so, hence a filter on the label
    // itself; see eventFilter().
    m_ui->downloadingStatus->installEventFilter(this);
    setSubtitleVisible(false);
    setQualityVisible(false);
    setStatusVisible(true);
    // This text is only a start: refreshOperateButton() below replaces it for a waiting row. A row
    // that begins in PROGRESS_DOWNLOADING keeps "Stop" until setStatusText() is called with
    // something else.
    if (m_state == PROGRESS_PAUSED) {
        setStatusText(tr("Paused"), false);
        statusKey = QStringLiteral("Paused");
    } else {
        setStatusText(tr("Stop"), false);
        statusKey = QStringLiteral("Stop");
    }
    m_ui->download_erase_btn->setStyleSheet(
        QStringLiteral("QPushButton{border: 0; border-image: url(%1);} QPushButton:hover{border-image: url(%2);}")
            .arg(image("downloading_operate_delete.png"), image("downloading_operate_delete_active_%1.png")));
    m_ui->download_end_btn->setStyleSheet(QStringLiteral("QPushButton#download_end_btn{border: 0; image: url(%1);}"
                                                         "QPushButton#download_end_btn:hover{image: url(%2);}"
                                                         "QPushButton#download_end_btn:disabled{image: url(%3);}")
                                              .arg(image("stop_n.png"), image("stop_h_%1.png"), image("stop_d.png")));
    m_ui->downloadingSpeedLabel->setStyleSheet(
        QStringLiteral("font-family: Open Sans; font-size: 12px; color: rgba(121, 121, 121, 1);"));
    // The two labels take turns: the percentage shows only while the pointer is over the row, see
    // enterEvent() and leaveEvent().
    m_ui->tessel_progesstxt->hide();
    m_ui->tessel_progesstxt_2->show();
    m_ui->downloading_op_btn->setToolTip(smallTextHtml(tr("Download")));
    m_ui->download_erase_btn->setToolTip(smallTextHtml(tr("Delete")));
    fitWidgetWidthToText(tr("Login"), 56, m_ui->downloading_login_btn, 6);
    connect(m_ui->download_end_btn, &QPushButton::clicked, this, &DownloadingOperateWd::onEndDownloadClicked);
    connect(m_ui->downloading_op_btn, &QPushButton::clicked, this, &DownloadingOperateWd::onOperateBtnClicked);
    connect(m_ui->download_erase_btn, &QPushButton::clicked, this, &DownloadingOperateWd::onEraseBtnClicked);
    connect(m_ui->downloading_login_btn, &QPushButton::clicked, this, &DownloadingOperateWd::onPrivateVideoLoginClicked);
    connect(m_ui->downloadingStatus, &StdLabel::sClicked, this, &DownloadingOperateWd::onDownloadingStatusClicked);
    refreshOperateButton();
    m_ui->download_end_btn->setToolTip(smallTextHtml(tr("End Download")));
    m_ui->download_end_btn->hide();
    m_ui->downloading_live_lab->hide();
    // The timer is only connected here; it starts when a picture has to be fetched and stops
    // itself once both pictures are settled.
    connect(&m_imageTimer, &QTimer::timeout, this, &DownloadingOperateWd::onTimerShowTimeout);
    // The engine is shared, so every row hears about every download. The slots must compare the
    // callback id with their own fetches before acting.
    Spindrel* engine = Spindrel::instance();
    connect(engine, &Spindrel::sDownloadDone, this, &DownloadingOperateWd::onDownloadDone);
    connect(engine, &Spindrel::sDownloadBegin, this, &DownloadingOperateWd::onDownloadBegin);
    connect(engine, &Spindrel::sDownloadOperateState, this, &DownloadingOperateWd::onSDownloadOperateState);
}

DownloadingOperateWd::~DownloadingOperateWd()
{
    // Detached first, while m_ui and the other members still exist; they are destroyed after this
    // body, and the child widgets later still, in the base destructor.
    Teardown::detach(this);
    m_imageTimer.stop();
}

void DownloadingOperateWd::setProgress(int percent)
{
    // QProgressBar paints itself at once on a new value, a paint and a flush to the X server per
    // update while the queue reports progress for many rows: the paint is left to the next turn,
    // where all of them are done together.
    QProgressBar* bar = m_ui->downloading_progressbar;
    if (bar->value() != percent) {
        bar->setUpdatesEnabled(false);
        bar->setValue(percent);
        // Turning updates back on schedules the one repaint that was held back.
        bar->setUpdatesEnabled(true);
    }
    m_ui->tessel_progesstxt->setText(QString::number(percent) + QLatin1Char('%'));
}

void DownloadingOperateWd::fitTitle(int room)
{
    // The queue hands the row its title with every progress report: measured again only when the
    // title or its room changed.
    if (room == m_fittedRoom && m_title == m_fittedTitle && !m_fittedTitle.isNull())
        return;
    m_fittedRoom = room;
    m_fittedTitle = m_title;
    // A title that fits is shown whole. One that does not is cut 20 short of the room: with room
    // 300 and a title 350 wide, the cut text is at most 280 wide.
    const int width = textWidth(m_title, m_ui->downloadingTitle->font());
    m_ui->downloadingTitle->setText(
        room < width ? elideRight(m_title, m_ui->downloadingTitle->font(), room - 20) : m_title);
}

void DownloadingOperateWd::setTitle(const QString& title)
{
    // The null test makes the first call count as a change even for an empty title, since a null
    // and an empty QString compare equal.
    const bool changed = title != m_title || m_title.isNull();
    m_title = title;
    int room = width() - 330;
    // Each badge on show costs its width plus a gap of 11: a row 900 wide with one badge of 60
    // leaves 900 - 330 - 71 = 499. isHidden() is asked instead of isVisible(), because the latter
    // is false for every badge while the row itself is not on screen.
    for (const QLabel* badge : { m_ui->downloadingQuality, m_ui->downloading_live_lab, m_ui->downloadingSubtitle }) {
        if (!badge->isHidden())
            room -= badge->width() + 11;
    }
    fitTitle(room);
    // The title is escaped because the tooltip is markup, unlike the plain-text label. It holds
    // the full title, so a cut one can still be read.
    if (changed)
        m_ui->downloadingTitle->setToolTip(smallTextHtml(title.toHtmlEscaped()));
}

void DownloadingOperateWd::resizeEvent(QResizeEvent* event)
{
    // Before the first title there is nothing to fit. width() is already the new width when this
    // event arrives.
    if (!m_title.isNull()) {
        int room = width() - 350;
        for (const QLabel* badge : { m_ui->downloadingQuality, m_ui->downloadingSubtitle }) {
            if (!badge->isHidden())
                room -= badge->width() + 11;
        }
        fitTitle(room);
    }
    QWidget::resizeEvent(event);
}

void DownloadingOperateWd::setSizeText(const QString& text)
{
    m_ui->downloadingSizeLabel->setText(text);
}

void DownloadingOperateWd::setSpeedText(const QString& text)
{
    m_ui->downloadingSpeedLabel->setText(text);
}

void DownloadingOperateWd::setFormat(const QString& format)
{
    if (!m_formatShown.isNull() && format == m_formatShown)
        return;
    // A null format is stored as an empty string, so a null m_formatShown means only that no
    // format was set yet, and a repeated null format returns early above.
    m_formatShown = format.isNull() ? QStringLiteral("") : format;
    const QString upper = format.toUpper();
    m_ui->downloadingFormatLabel->setText(upper);
    QString icon = QStringLiteral(":/image/download_list_widget/video.png");
    if (upper == QLatin1String("MP3")) {
        icon = QStringLiteral(":/image/download_list_widget/audio.png");
        m_ui->downloadingQuality->setStyleSheet(QStringLiteral(
            "color: white; font-size: 12px; border-radius: 4px; padding: 0 8px; background: rgba(55, 157, 241, 1);"));
    }
    m_ui->label_6->setStyleSheet(QStringLiteral("border-image: url(%1);").arg(icon));
}

void DownloadingOperateWd::setDuration(const QString& text)
{
    m_durationText = text;
    m_ui->downloadingDuration->setText(text);
    // An unknown length is hidden but still kept in m_durationText, where "00:00" counts as a
    // duration for setLive().
    m_ui->downloadingDuration->setVisible(!text.isEmpty() && text != QLatin1String("00:00"));
}

void DownloadingOperateWd::setLink(const QString& sourceUrl)
{
    // Copying, opening, reporting and the live-site test all work with this converted form, not
    // with sourceUrl.
    m_link = downloadKeyUrl(sourceUrl);
}

void DownloadingOperateWd::setQualityVisible(bool shown)
{
    m_ui->downloadingQuality->setVisible(shown);
}

void DownloadingOperateWd::setQualityText(const QString& text)
{
    m_ui->downloadingQuality->setText(text);
}

void DownloadingOperateWd::setSubtitleVisible(bool shown)
{
    m_ui->downloadingSubtitle->setVisible(shown);
}

void DownloadingOperateWd::setLyricsBadge()
{
    m_ui->downloadingSubtitle->setText(QStringLiteral("LRC"));
}

void DownloadingOperateWd::setIndex(int n)
{
    const QString number = QString::number(n);
    // Pads to two digits: 7 becomes "07", 12 stays "12".
    m_ui->downloadingIndex->setText(n < 10 ? QLatin1Char('0') + number : number);
}

void DownloadingOperateWd::setState(int bits)
{
    // Refreshing can overwrite the status text, so a repeated report of the same state must not
    // reach it: a waiting row would lose whatever status was set since.
    if (bits == m_state)
        return;
    m_state = bits;
    refreshOperateButton();
}

bool DownloadingOperateWd::isLiveShown() const
{
    return !m_ui->downloading_live_lab->isHidden();
}

void DownloadingOperateWd::setLive(bool live)
{
    // The caller's flag is believed only with some backing: a duration text, or a link containing
    // one of the listed domains. A twitch.tv link with no duration passes; an unlisted site with
    // no duration is shown as an ordinary download.
    if (live) {
        bool site = false;
        for (const char* domain : LiveSites)
            site |= m_link.contains(QLatin1String(domain));
        live = !m_durationText.isEmpty() || site;
    }
    // The badge takes room from the title, so the title is fitted again, but only when the badge
    // really appears or goes.
    if (live != isLiveShown()) {
        m_ui->downloading_live_lab->setVisible(live);
        setTitle(m_title);
    }
    // The end button and the operate button exclude each other: a live row can be ended but not
    // paused from here.
    m_ui->download_end_btn->setVisible(live);
    m_ui->downloading_op_btn->setVisible(!live);
}

namespace {

// The anchor has no href and only looks like a link; the click is taken from the label's sClicked
// signal. The pattern is filled apart from the message, so a percent sign in a message is never
// taken for a place marker.
const QString kStatusLink = QStringLiteral(" <a style='text-decoration:underline'>%1</a> >");

} // namespace

// Gives the whole status, not the cut version on the label. The message is escaped as soon as
// markup may surround it: "a < b" with the word Retry starts with "a &lt; b" and ends with the
// anchor.
QString DownloadingOperateWd::statusText() const
{
    QString text = m_statusLinkWord.isEmpty() && m_statusStyle != 1 ? m_statusPlain : m_statusPlain.toHtmlEscaped();
    if (!m_statusLinkWord.isEmpty())
        text += kStatusLink.arg(m_statusLinkWord);
    return text;
}

void DownloadingOperateWd::setStatusVisible(bool visible)
{
    // The status and the data line exclude each other, so exactly one of them is set to show.
    m_ui->downloadingStatus->setVisible(visible);
    m_ui->downloadingData->setVisible(!visible);
}

void DownloadingOperateWd::setStatusText(const QString& text, bool isError)
{
    QString shown = text;
    if ((m_errorCode == 10003 || m_errorCode == 100032) && m_item && m_item->siteLoginRestart == 0) {
        // The first login-required report after a restart with the site's cookies reads as waiting.
        m_errorCode = 0;
        isError = false;
        statusKey = QStringLiteral("Waiting in queue");
        shown = statusKey;
        // Moving from 0 to -1 lets this happen once; the next login error of the same item is
        // shown as an error.
        m_item->siteLoginRestart = -1;
    }
    // Hidden on every call; only the two login cases below bring it back, so the button cannot
    // outlast its error.
    m_ui->downloading_login_btn->hide();
    const int style = isError ? 1 : 0;
    if (style != m_statusStyle) {
        // Stored before showStatus(), which picks the label's text format from it. The style sheet
        // is replaced only on a change, sparing a new parse with each status report.
        m_statusStyle = style;
        m_ui->downloadingStatus->setStyleSheet(isError
                ? QStringLiteral("QLabel#downloadingStatus{color: #ff0000; font-size: 12px;}")
                : QStringLiteral("QLabel#downloadingStatus{color: #9C9C9C; font-size: 12px;}"));
    }
    // On this path statusKey is left to the caller, which sets it after the call if the text
    // should follow a language change.
    if (!isError) {
        showStatus(shown, QString());
        return;
    }
    QString linkWord;
    // The code, not the given text, decides what is shown for the known errors. The link word
    // chosen here must match onDownloadingStatusClicked(), which decides by the same codes what a
    // click does.
    switch (m_errorCode) {
    case 10003:
        statusKey = QStringLiteral("Download requires login to the source site.");
        shown = tr("Download requires login to the source site.");
        m_ui->downloading_login_btn->show();
        break;
    case 100032:
        statusKey = QStringLiteral("This is a private video.");
        shown = tr("This is a private video.");
        m_ui->downloading_login_btn->show();
        break;
    case 10005:
    case 30005:
        statusKey = QStringLiteral("No access to this content.");
        shown = tr("No access to this content.");
        break;
    case NetworkErrorCode::EmptyList:
        statusKey = QStringLiteral("This list has no videos.");
        shown = tr("This list has no videos.");
        break;
    // The given text is dropped for the bare number, as in "Error: 23" followed by the Retry link.
    case 23:
    case 35:
        shown = QStringLiteral("Error: %1").arg(m_errorCode);
        linkWord = tr("Retry");
        break;
    case NetworkErrorCode::DiskFull:
    case NetworkErrorCode::FolderRefused:
        // The user can free space or fix the folder, then retry.
        shown = text;
        linkWord = tr("Retry");
        break;
    // Any other code, 0 included, keeps the given text and offers a report.
    default:
        shown = text;
        linkWord = tr("Report");
        break;
    }
    showStatus(shown, linkWord);
    // With a link the key becomes the composed markup, which has no translation;
    // onLanguageChangedNotify() passes over such rich-text statuses.
    if (!linkWord.isEmpty())
        statusKey = statusText();
}

void DownloadingOperateWd::showStatus(const QString& text, const QString& linkWord)
{
    m_statusPlain = text;
    m_statusLinkWord = linkWord;
    m_ui->downloadingStatus->setTextFormat(m_statusStyle == 1 ? Qt::RichText : Qt::PlainText);
    fitStatus();
}

// Cuts the message so that the link after it stays whole: a label 300 wide with a link 60 wide
// leaves 240 for the message. It starts from m_statusPlain each time, so a label that grows gets
// its full text back.
void DownloadingOperateWd::fitStatus()
{
    QLabel* label = m_ui->downloadingStatus;
    const QFontMetrics metrics(label->font());
    const QString linkText
        = m_statusLinkWord.isEmpty() ? QString() : QStringLiteral(" %1 >").arg(m_statusLinkWord);
    const int room = qMax(0, label->contentsRect().width() - metrics.horizontalAdvance(linkText));
    const QString fitted = metrics.elidedText(m_statusPlain, Qt::ElideRight, room);
    // The tooltip exists only when something was cut off.
    label->setToolTip(fitted == m_statusPlain ? QString() : smallTextHtml(m_statusPlain.toHtmlEscaped()));
    if (m_statusStyle != 1) {
        label->setText(fitted);
        return;
    }
    // Escaping comes after the cut; done earlier, the cut could fall inside an entity such as &lt;
    // and its extra letters would be measured too.
    label->setText(fitted.toHtmlEscaped()
        + (m_statusLinkWord.isEmpty() ? QString() : kStatusLink.arg(m_statusLinkWord)));
}

bool DownloadingOperateWd::eventFilter(QObject* watched, QEvent* event)
{
    // Setting the text here does not set off another resize, because the label's horizontal size
    // policy ignores its content. The event is passed on, so the label still handles it itself.
    if (watched == m_ui->downloadingStatus
        && (event->type() == QEvent::Resize || event->type() == QEvent::FontChange))
        fitStatus();
    return QWidget::eventFilter(watched, event);
}

void DownloadingOperateWd::onDownloadingStatusClicked()
{
    // These errors offer no link, so a click does nothing. 30005 has none either and is stopped by
    // the test for the Report word below.
    if (m_errorCode == 10003 || m_errorCode == 100032 || m_errorCode == 10005 || m_errorCode == NetworkErrorCode::EmptyList)
        return;
    // Retry takes the same path as the operate button, so a failed, paused or stopped row goes to
    // PROGRESS_DOWNLOADING.
    if (m_errorCode == 23 || m_errorCode == 35 || m_errorCode == NetworkErrorCode::DiskFull || m_errorCode == NetworkErrorCode::FolderRefused) {
        onOperateBtnClicked();
        return;
    }
    const QString text = statusText();
    // Both the translated and the English word are accepted, since the status may have been
    // composed before the language changed.
    if (!text.contains(tr("Report")) && !text.contains(QLatin1String("Report")))
        return;
    const LibraryItemPtr item = LibraryBackend::instance()->findItemByFileId(m_fileId, false);
    // The item is looked up by id and may be gone by now. Codes from 200 to 399 are not reported.
    if (!item || (m_errorCode >= 200 && m_errorCode < 400))
        return;
    if (reportHook())
        reportHook()(m_errorCode, m_link, item);
}

void DownloadingOperateWd::refreshOperateButton()
{
    QString normal;
    QString hover;
    // The bits are tested in order of priority, so a state with both the waiting and the
    // downloading bit looks like waiting. A state that matches no branch leaves the button as it
    // was.
    if (m_state & PROGRESS_WAITING) {
        m_ui->downloading_op_btn->setEnabled(false);
        m_ui->download_erase_btn->setEnabled(true);
        normal = image("downloading_operate_wait.png");
        hover = image("downloading_operate_wait_active.png");
        setStatusText(tr("Waiting in queue"), false);
        // Set after setStatusText(), which does not record a key for an ordinary text.
        statusKey = QStringLiteral("Waiting in queue");
    } else if (m_state & PROGRESS_DOWNLOADING) {
        m_ui->downloading_op_btn->setEnabled(true);
        m_ui->download_erase_btn->setEnabled(true);
        normal = image("downloading_operate_pause.png");
        hover = image("downloading_operate_pause_active_%1.png");
    } else if (m_state & (PROGRESS_CONVERTING | PROGRESS_MERGING)) {
        m_ui->downloading_op_btn->setEnabled(false);
        normal = image("downloading_operate_wait.png");
        hover = image("downloading_operate_wait_active.png");
        // The bar starts again from 0 for the converting or merging stage, and the operate button
        // stays disabled meanwhile.
        setProgress(0);
        m_ui->downloading_progressbar->show();
    } else if ((m_state & (PROGRESS_PAUSED | PROGRESS_FAILED)) || m_state == PROGRESS_NONE) {
        m_ui->downloading_op_btn->setEnabled(true);
        m_ui->download_erase_btn->setEnabled(true);
        normal = image("downloading_operate_download.png");
        hover = image("downloading_operate_download_active_%1.png");
    } else if (m_state & PROGRESS_STOPPED) {
        m_ui->downloading_op_btn->setEnabled(true);
        m_ui->download_erase_btn->setEnabled(true);
        normal = image("downloading_operate_download.png");
        hover = image("downloading_operate_download_active_%1.png");
        setStatusText(tr("Stop"), false);
        statusKey = QStringLiteral("Stop");
        setStatusVisible(true);
    } else {
        return;
    }
    m_ui->downloading_op_btn->setStyleSheet(QStringLiteral("QPushButton#downloading_op_btn{border: 0; border-image: url(%1);}"
                                                           "QPushButton#downloading_op_btn:hover{border-image: url(%2);}")
                                                .arg(normal, hover));
    setOperateTooltips();
}

void DownloadingOperateWd::setOperateTooltips()
{
    QString tip;
    // Compares the whole value, not single bits, so a combination of states gets the default tip.
    switch (m_state) {
    case PROGRESS_WAITING:
        tip = tr("Waiting in queue");
        break;
    case PROGRESS_DOWNLOADING:
        tip = tr("Pause");
        break;
    case PROGRESS_CONVERTING:
        tip = tr("Converting music");
        break;
    case PROGRESS_MERGING:
        tip = tr("Mergeing video");
        break;
    default:
        tip = tr("Download");
        break;
    }
    m_ui->downloading_op_btn->setToolTip(smallTextHtml(tip));
    m_ui->download_erase_btn->setToolTip(smallTextHtml(tr("Delete")));
}

void DownloadingOperateWd::onOperateBtnClicked()
{
    // Finds the state that a click leads to. The paused forms of merging and converting return to
    // their own stage, while a plain pause returns to downloading; a waiting row matches nothing
    // and ignores the click.
    int next = m_state;
    if (m_state & PROGRESS_DOWNLOADING)
        next = PROGRESS_PAUSED;
    else if (m_state & PROGRESS_PAUSED_MERGING)
        next = PROGRESS_MERGING;
    else if (m_state & PROGRESS_MERGING)
        next = PROGRESS_PAUSED_MERGING;
    else if (m_state & PROGRESS_PAUSED_CONVERTING)
        next = PROGRESS_CONVERTING;
    else if (m_state & PROGRESS_CONVERTING)
        next = PROGRESS_PAUSED_CONVERTING;
    else if ((m_state & (PROGRESS_PAUSED | PROGRESS_FAILED)) || m_state == PROGRESS_NONE || m_state == PROGRESS_STOPPED)
        next = PROGRESS_DOWNLOADING;
    else
        return;
    m_state = next;
    refreshOperateButton();
    // Sent last, with the new state already stored and drawn. If the receiver answers with
    // setState() and the same bits, that call returns at once.
    emit oprateBtnClicked(m_fileId, m_state);
}

void DownloadingOperateWd::onEraseBtnClicked()
{
    emit sRemoveItem(m_fileId);
}

void DownloadingOperateWd::onCopyLink()
{
    setClipboardText(m_link);
    // Takes back the highlight that contextMenuEvent() put on the page.
    onMenuClose();
}

void DownloadingOperateWd::onOpenLinkInBrowser()
{
    LibraryBackend::instance()->viewSourceLink(m_link);
    onMenuClose();
}

void DownloadingOperateWd::onMenuClose()
{
    if (m_page)
        m_page->setStyleSheet(QString());
}

void DownloadingOperateWd::onEndDownloadClicked()
{
    // The question is skipped when the setting is 1. The item is looked up only after the answer,
    // so one that has left the library meanwhile stops nothing.
    if (Config::instance()->getStopDownloadM3u8DontRemindMeAgain() != 1 && !StopDownloadMessageBox::confirm(this))
        return;
    if (const LibraryItemPtr item = LibraryBackend::instance()->findItemByFileId(m_fileId, false))
        Spindrel::instance()->stopDownload(item->getDownloadId());
}

void DownloadingOperateWd::onPrivateVideoLoginClicked()
{
    const LibraryItemPtr item = LibraryBackend::instance()->findItemByFileId(m_fileId, false);
    // The error is checked again at the click, so a login is requested only while one of the two
    // login codes still holds.
    if (item && (m_errorCode == 10003 || m_errorCode == 100032))
        LibraryBackend::instance()->requestWebLogin(item);
}

void DownloadingOperateWd::applyThumbnail(const QString& path)
{
    // The picture is shown again a few times after its download in case it was still being
    // written; the same file as last time is not decoded again.
    const QFileInfo file(path);
    const QString stamp = path + QLatin1Char('|') + QString::number(file.size()) + QLatin1Char('|')
        + QString::number(file.lastModified().toMSecsSinceEpoch());
    if (stamp == m_thumbStamp)
        return;
    // Decoded at the row's size: a site's thumbnail has many times the pixels the row shows.
    QImageReader reader(path);
    // size() can tell the dimensions without decoding the picture. 1280 x 720 is then read at 1280
    // * 70 / 720 = 124 by 70.
    const QSize full = reader.size();
    if (full.isValid() && full.height() > 70)
        reader.setScaledSize(full.scaled(full.width() * 70 / full.height(), 70, Qt::KeepAspectRatio));
    const QImage picture = reader.read();
    // A failed read gives a null image of height 0. Leaving here avoids the division by zero below
    // and keeps the old stamp, so a half-written file is tried again.
    if (picture.height() == 0)
        return;
    m_thumbStamp = stamp;
    const int scaledWidth = picture.width() * 70 / picture.height();
    QPixmap canvas(124, 70);
    canvas.fill(QColor(247, 247, 247));
    QPainter painter(&canvas);
    // Centres the picture on the grey 124 x 70 canvas: one 93 wide starts at x = 15. One 200 wide
    // starts at -38 and loses the same amount on both sides.
    painter.drawImage((124 - scaledWidth) / 2, 0,
        picture.height() == 70 ? picture
                               : picture.scaled(scaledWidth, 70, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    painter.end();
    m_ui->downloadingSnapshot->setPixmap(canvas);
}

void DownloadingOperateWd::setThumbnail(const QString& url)
{
    if (m_thumbLocked || url == m_thumbShown || !isUrl(url))
        return;
    // Every update of the row names its picture again: one download at a time writes its file,
    // where several would each write the same partial file.
    if (m_thumb.isPending(url))
        return;
    fetchThumbnail(url);
}

void DownloadingOperateWd::fetchThumbnail(const QString& url)
{
    const QString path = StoragePath::getSnapshotPath(url);
    // An existing file that cannot be read as a picture counts as absent and is fetched again.
    if (QFile::exists(path) && QImageReader(path).canRead()) {
        applyThumbnail(path);
        // Recorded only when the picture comes from the cache. After a download the next
        // setThumbnail() with this url passes through here once, and the stamp in applyThumbnail()
        // spares a second decoding.
        m_thumbShown = url;
        if (m_mediaLocation != 0)
            m_thumbLocked = true;
        return;
    }
    m_thumb.start(url, path, 0);
    // Thumbnail and site icon share the timer. A running one is left alone, since starting it
    // again would put off the tick the other picture waits for.
    if (!m_imageTimer.isActive())
        m_imageTimer.start(2000);
}

void DownloadingOperateWd::setFavicon(const QString& url)
{
    if (url == m_faviconShown || !isUrl(url))
        return;
    const QString path = StoragePath::getSnapshotPath(url);
    if (QFile::exists(path)) {
        const QPixmap icon(path);
        if (!icon.isNull()) {
            m_ui->downloadingFavicon->setPixmap(icon);
            m_faviconShown = url;
            return;
        }
        // A file that does not load as a picture is removed, or it would be found again at each
        // call.
        QFile::remove(path);
    }
    // Rows sharing a site icon share its download, and one that failed is not asked again.
    const QString done = m_favicon.startShared(url, path);
    if (!done.isEmpty()) {
        m_ui->downloadingFavicon->setPixmap(QPixmap(done));
        return;
    }
    // An id of -1 means this row has no icon download of its own to wait for.
    if (m_favicon.callbackId() != -1 && !m_imageTimer.isActive())
        m_imageTimer.start(2000);
}

void DownloadingOperateWd::onDownloadDone(int callbackId, int threadIdx)
{
    // Only reports with index -1 are acted on; all others are skipped before the ids are compared.
    if (threadIdx != -1)
        return;
    if (m_thumb.owns(callbackId))
        applyThumbnail(m_thumb.finish());
    else if (m_favicon.owns(callbackId))
        m_ui->downloadingFavicon->setPixmap(QPixmap(m_favicon.finish()));
}

// The thumbnail is fetched again as long as mayRetry() allows it, whatever the failed flag says.
// The icon is never retried here, only marked as failed for the rows sharing it. So a 302
// refetches the thumbnail and leaves the icon alone, while a 404 affects both.
void DownloadingOperateWd::retryFetch(int callbackId, bool failed)
{
    if (m_thumb.owns(callbackId) && m_thumb.mayRetry())
        fetchThumbnail(m_thumb.url());
    else if (m_favicon.owns(callbackId) && failed)
        m_favicon.failShared();
}

void DownloadingOperateWd::onDownloadBegin(int callbackId, int httpCode, qlonglong totoalSize, bool isHttpLive)
{
    Q_UNUSED(totoalSize)
    Q_UNUSED(isHttpLive)
    if (httpCode != 200)
        retryFetch(callbackId, httpCode >= 400);
}

void DownloadingOperateWd::onSDownloadOperateState(int callbackId, int operatecode)
{
    // Code 64 is treated like a failed request; other codes do not concern the pictures.
    if (operatecode == 64)
        retryFetch(callbackId, true);
}

void DownloadingOperateWd::onTimerShowTimeout()
{
    const QString thumbnail = m_thumb.reapply();
    // Repeated ticks cost little for the thumbnail, since an unchanged file is recognised by its
    // stamp.
    if (!thumbnail.isEmpty())
        applyThumbnail(thumbnail);
    const QString icon = m_favicon.reapply();
    if (!icon.isEmpty())
        m_ui->downloadingFavicon->setPixmap(QPixmap(icon));
    if (m_thumb.settled() && m_favicon.settled())
        m_imageTimer.stop();
}

void DownloadingOperateWd::contextMenuEvent(QContextMenuEvent* event)
{
    QWidget::contextMenuEvent(event);
    auto* menu = new DownloadingMenu(this);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    // Has to come before menu->size() is read below, because it sets the height and width that the
    // placement depends on.
    menu->setEndEntryVisible(isLiveShown());
    const QPoint at
        = popupTopLeft(menuAnchor(event->globalPos(), this), QPoint(9, 9), menu->size(), primaryAvailableGeometry());
    menu->move(at);
    menu->show();
    menu->setFocus();
    connect(menu, &DownloadingMenu::sCopyLink, this, &DownloadingOperateWd::onCopyLink);
    connect(menu, &DownloadingMenu::sOpenLink, this, &DownloadingOperateWd::onOpenLinkInBrowser);
    connect(menu, &DownloadingMenu::sClose, this, &DownloadingOperateWd::onMenuClose);
    connect(menu, &DownloadingMenu::sEndClicked, this, &DownloadingOperateWd::onEndDownloadClicked);
    QPointer<QWidget> page(m_page);
    // The row as context cancels the call if the row is deleted first, and the QPointer covers a
    // page that is gone by then. onMenuClose() removes this style again.
    QTimer::singleShot(20, this, [page] {
        if (page)
            page->setStyleSheet(QStringLiteral("QListWidget::item:selected { background: #f7f7f7; }"));
    });
}

void DownloadingOperateWd::enterEvent(QEvent* event)
{
    m_ui->tessel_progesstxt->show();
    m_ui->tessel_progesstxt_2->hide();
    QWidget::enterEvent(event);
}

void DownloadingOperateWd::leaveEvent(QEvent* event)
{
    m_ui->tessel_progesstxt->hide();
    m_ui->tessel_progesstxt_2->show();
    QWidget::leaveEvent(event);
}

void DownloadingOperateWd::onLanguageChangedNotify()
{
    m_ui->downloading_login_btn->setText(tr("Login"));
    fitWidgetWidthToText(tr("Login"), 56, m_ui->downloading_login_btn, 6);
    // Only plain statuses are translated again from statusKey; an error in rich text keeps its
    // language until the next setStatusText().
    if (m_ui->downloadingStatus->textFormat() == Qt::PlainText) {
        // The page's own status texts belong to its context.
        const QByteArray key = statusKey.toUtf8();
        QString text = QCoreApplication::translate("DownloadingOperateWd", key.constData());
        // translate() returns the key itself when it finds no entry, which is the sign to try the
        // page's context.
        if (text == statusKey)
            text = QCoreApplication::translate("DownloadingWd", key.constData());
        m_ui->downloadingStatus->setText(text);
    }
    setOperateTooltips();
}
