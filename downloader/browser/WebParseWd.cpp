/*
 * Shows what can be downloaded from one web page and starts the chosen download. setUrl asks for a
 * parse, and the reply comes back through onParseUtubedlUrl, which either fills the form, asks for
 * a web login or shows the failed block. The form is in one of three states: loading, failed, or
 * the main and detail blocks together. Replies are matched by request id, so an answer to an
 * earlier request is ignored. The download button gathers the ticked row, subtitle and audio track
 * into JSON, and sends it directly or, for rows without a link, through the batch path.
 */
#include "downloader/browser/WebParseWd.h"

#include "common/core/GAnalytics.h"
#include "common/core/JsonText.h"
#include "common/core/Teardown.h"
#include "common/widgets/AutoCloseFailedBox.h"
#include "common/widgets/IconDropdown.h"
#include "common/widgets/StdLoading.h"
#include "downloader/app/AppInfo.h"
#include "downloader/app/AppTheme.h"
#include "downloader/app/TextFormat.h"
#include "downloader/app/ui/FolderRefusal.h"
#include "downloader/engine/CefCookiesManage.h"
#include "downloader/engine/DataManage.h"
#include "downloader/engine/Search.h"
#include "downloader/engine/Spindrel.h"
#include "downloader/storage/Config.h"
#include "downloader/storage/StoragePath.h"
#include "downloader/views/searchitems/SearchListItemAudioWd.h"
#include "downloader/views/searchitems/SearchListItemQualityWd.h"
#include "downloader/views/searchitems/SearchListItemVideoWd.h"

#include <QCoreApplication>
#include <QButtonGroup>
#include <QDebug>
#include <QEvent>
#include <QFileDialog>
#include <QGraphicsDropShadowEffect>
#include <QHBoxLayout>
#include <QJsonDocument>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QUrl>
#include <QVBoxLayout>

namespace {

const char Accent[] = "rgba(185, 125, 255, 1)";
const char AccentHover[] = "rgba(185, 125, 255, 0.7)";
// Extra item data roles that hold an entry's address. They differ from Qt::UserRole, which
// currentData() reads when no role is given and which yields the language code or track name here.
constexpr int SubtitleUrlRole = 1234;
constexpr int AudioTrackUrlRole = 1235;
const char ScrollAreaStyle[] = "border: 0; background-color: transparent;";

WebParseWd::Services& services()
{
    // Made on first use and shared by all panels, so setServices also affects panels that already
    // exist, from their next call on.
    static WebParseWd::Services current = WebParseWd::defaultServices();
    return current;
}

QString text(const QJsonObject& object, const char* key)
{
    return object.value(QLatin1String(key)).toString();
}

QLabel* rule(QWidget* parent)
{
    auto* line = new QLabel(parent);
    line->setFixedHeight(1);
    line->setStyleSheet(QStringLiteral("background: #E1E1E1;"));
    return line;
}

QWidget* ruled(QWidget* parent, QLabel*& line)
{
    // The holder carries the side margins of 44, and the line itself is handed out through the
    // reference so that buildForm can give it an object name.
    auto* holder = new QWidget(parent);
    auto* layout = new QHBoxLayout(holder);
    layout->setContentsMargins(44, 0, 44, 0);
    line = rule(holder);
    layout->addWidget(line);
    return holder;
}

// The number a quality text stands for: "128k" gives 128, "1080p60" gives 1080; 0 when it starts
// with no digit.
int qualityNumber(int type, const QString& quality)
{
    // For other types the whole text must be a number: "1080" gives 1080, but "1080p" gives 0.
    if (type != 1 && type != 2 && type != 3) {
        bool ok = false;
        const int whole = quality.toInt(&ok, 10);
        return ok ? whole : 0;
    }
    int digits = 0;
    while (digits < quality.size() && quality.at(digits).isDigit())
        ++digits;
    return quality.leftRef(digits).toInt();
}

} // namespace

WebParseWd::Services WebParseWd::defaultServices()
{
    Services s;
    // Each function looks up its singleton when it is called, so building the default set does not
    // create any of them.
    s.parse = [](const QString& url, int page, int idx) { return Spindrel::instance()->parseUtubedlUrl(url, page, idx); };
    s.requestImage = [](const QString& url) { return Search::instance()->requestImage(url); };
    s.downloadFromJson = [](const QJsonObject& item, bool audioQualityDefault) {
        DataManage::instance()->downloadFromJson(item, audioQualityDefault);
    };
    s.batchDownload = [](const QJsonObject& batch, bool animate) { DataManage::instance()->batchDownload(batch, animate); };
    s.chooseFolder = [](QWidget* parent, const QString& caption, const QString& folder) {
        return QFileDialog::getExistingDirectory(parent, caption, folder, QFileDialog::ShowDirsOnly);
    };
    return s;
}

void WebParseWd::setServices(const Services& replacement)
{
    // The whole set is replaced. A function left empty turns its step off: parse and image
    // requests then get the id -1, and downloads and the folder dialog do nothing.
    services() = replacement;
}

WebParseWd::WebParseWd(QWidget* parent)
    : QFrame(parent)
{
    // Has to come first, because the rest of the constructor uses the widgets it creates.
    buildForm();
    m_loading->setMaxDotSize(6);
    m_loading->setMinDotSize(1);
    m_loading->start();
    // One exclusive group holds the buttons of both the audio and the video column, so ticking a
    // row in one column clears the tick in the other, although the rows have different parents.
    m_qualityGroup = new QButtonGroup(this);
    m_qualityGroup->setExclusive(true);
    m_retryBlock->hide();
    // The panel starts in the loading state; the other blocks wait until a reply decides which of
    // them is shown.
    m_loadingBlock->show();
    m_detailBlock->hide();
    m_mainBlock->hide();
    m_retryIcon->setPixmap(QPixmap(QStringLiteral(":/image/parse_retry.png")));

    auto* shadow = new QGraphicsDropShadowEffect(this);
    shadow->setBlurRadius(16);
    shadow->setColor(QColor(0, 0, 0, 50));
    shadow->setOffset(2, 4);
    setGraphicsEffect(shadow);
    for (QFrame* block : {m_mainBlock, m_loadingBlock, m_retryBlock, m_detailBlock})
        block->setFrameShape(QFrame::NoFrame);

    m_loadingText->setStyleSheet(QStringLiteral("font-size: 14px; color: %1;").arg(QLatin1String(Accent)));
    m_changeBtn->setStyleSheet(QStringLiteral("border: none; font-size: 12px; color: %1;").arg(QLatin1String(Accent)));
    // %1 stands twice for the object name, and the arguments go in by position: name, background,
    // text colour, hover background. The result is appended to the parent's style sheet, so the
    // selector finds the button by its name and the rules already there are kept.
    const QString buttonStyle = QStringLiteral("QPushButton#%1 { background: %2; border-radius: 8px; font-size: 16px; color: %3; }"
                                               "QPushButton#%1:hover { background: %4; }");
    const QString buttonText = AppTheme::instance()->appButtonText();
    m_retryBtn->parentWidget()->setStyleSheet(m_retryBtn->parentWidget()->styleSheet()
        + buttonStyle.arg(m_retryBtn->objectName(), QLatin1String(Accent), buttonText, QLatin1String(AccentHover)));
    m_downloadBtn->parentWidget()->setStyleSheet(m_downloadBtn->parentWidget()->styleSheet()
        + buttonStyle.arg(m_downloadBtn->objectName(), QLatin1String(Accent), buttonText, QLatin1String(AccentHover)));

    connect(m_retryBtn, &QPushButton::clicked, this, &WebParseWd::onSearchItemRetryBtnClicked);
    connect(m_changeBtn, &QPushButton::clicked, this, &WebParseWd::onSearchItemChangeBtnClicked);
    connect(m_downloadBtn, &QPushButton::clicked, this, &WebParseWd::onSearchItemQualityDownloadBtnClicked);

    showFolder(StoragePath::instance()->getLocation(false));
    connect(StoragePath::instance(), &StoragePath::sUseLocation, this, &WebParseWd::onUseLocation);
    // Spindrel and Search are single shared objects, so these slots also hear replies meant for
    // other callers. Each slot compares the id with the one stored here before it acts.
    connect(Spindrel::instance(), &Spindrel::sParseUtubedlUrl, this, &WebParseWd::onParseUtubedlUrl);
    connect(Spindrel::instance(), &Spindrel::sResetParseCallbackIdChange, this,
            &WebParseWd::onResetParseCallbackIdChange);
    connect(Search::instance(), &Search::sUpdateImage, this, &WebParseWd::onUpdateImage);
}

WebParseWd::~WebParseWd()
{
    Teardown::detach(this);
}

void WebParseWd::buildForm()
{
    setObjectName(QStringLiteral("WebParseWd"));
    resize(520, 782);
    setCursor(Qt::ArrowCursor);
    setMouseTracking(true);
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(QStringLiteral("QFrame#WebParseWd { background: #FAFAFA; border-radius: 8px; }"));
    setWindowTitle(QStringLiteral("WebParseWd"));

    auto* outer = new QHBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);
    auto* column = new QVBoxLayout;
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    outer->addLayout(column);

    m_mainBlock = new QFrame(this);
    m_mainBlock->setObjectName(QStringLiteral("mainBlock"));
    m_mainBlock->setMaximumHeight(108);
    auto* header = new QHBoxLayout(m_mainBlock);
    header->setSpacing(12);
    header->setContentsMargins(16, 15, 0, 12);
    m_snapshot = new QLabel(m_mainBlock);
    m_snapshot->setObjectName(QStringLiteral("searchItemSnapshot"));
    m_snapshot->setFixedSize(150, 84);
    m_snapshot->setScaledContents(true);
    m_snapshot->setPixmap(QPixmap(QStringLiteral(":/image/downloading_picture.png")));
    // The layout sits on the picture label itself, and the stretches above and to the left push
    // the duration into the picture's lower right corner.
    auto* badgeColumn = new QVBoxLayout(m_snapshot);
    badgeColumn->setContentsMargins(11, 11, 11, 11);
    badgeColumn->addStretch();
    auto* badgeRow = new QHBoxLayout;
    badgeRow->addStretch();
    // Sample text, like the title and views below; fillFromReply replaces all three, and the main
    // block stays hidden until then.
    m_durationLabel = new QLabel(QStringLiteral("00:00"), m_snapshot);
    m_durationLabel->setObjectName(QStringLiteral("searchItemDuration"));
    m_durationLabel->setMinimumHeight(18);
    m_durationLabel->setStyleSheet(QStringLiteral("font-size: 14px; font-family: 'Open Sans'; color: white;"
                                                  " background: rgba(0, 0, 0, 0.5); border-bottom-right-radius: 4px;"
                                                  " padding: 0 2px;"));
    badgeRow->addWidget(m_durationLabel);
    badgeColumn->addLayout(badgeRow);
    header->addWidget(m_snapshot);
    auto* texts = new QVBoxLayout;
    m_titleLabel = new QLabel(QStringLiteral("TextLabel"), m_mainBlock);
    m_titleLabel->setObjectName(QStringLiteral("searchItemTitle"));
    m_titleLabel->setMinimumHeight(40);
    m_titleLabel->setWordWrap(true);
    m_titleLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_titleLabel->setIndent(5);
    m_titleLabel->setStyleSheet(QStringLiteral("font-size: 16px; color: black;"));
    m_viewsLabel = new QLabel(QStringLiteral("104M views - 2 years ago"), m_mainBlock);
    m_viewsLabel->setObjectName(QStringLiteral("searchViewsLabel"));
    m_viewsLabel->setStyleSheet(QStringLiteral("font-size: 14px; color: #9C9C9C;"));
    texts->addWidget(m_titleLabel);
    texts->addWidget(m_viewsLabel);
    header->addLayout(texts);
    column->addWidget(m_mainBlock);

    // One pointer serves three rules in turn: each call to ruled() overwrites it, so the object
    // name must be set before the next call.
    QLabel* line = nullptr;
    m_loadingBlock = new QFrame(this);
    m_loadingBlock->setObjectName(QStringLiteral("loadingBlock"));
    auto* loading = new QVBoxLayout(m_loadingBlock);
    loading->addWidget(ruled(m_loadingBlock, line));
    line->setObjectName(QStringLiteral("label"));
    loading->addStretch();
    m_loading = new StdLoading(m_loadingBlock);
    m_loading->setObjectName(QStringLiteral("loadingLabel"));
    m_loading->setFixedSize(32, 32);
    loading->addWidget(m_loading, 0, Qt::AlignHCenter);
    m_loadingText = new QLabel(m_loadingBlock);
    m_loadingText->setObjectName(QStringLiteral("label_3"));
    loading->addWidget(m_loadingText, 0, Qt::AlignHCenter);
    loading->addStretch();
    column->addWidget(m_loadingBlock);

    m_retryBlock = new QFrame(this);
    m_retryBlock->setObjectName(QStringLiteral("retryBlock"));
    m_retryBlock->setMinimumHeight(234);
    auto* retry = new QVBoxLayout(m_retryBlock);
    retry->addWidget(ruled(m_retryBlock, line));
    line->setObjectName(QStringLiteral("label_5"));
    auto* failedColumn = new QWidget(m_retryBlock);
    failedColumn->setObjectName(QStringLiteral("widget_9"));
    failedColumn->setMaximumHeight(225);
    auto* failed = new QVBoxLayout(failedColumn);
    auto* picture = new QLabel(failedColumn);
    picture->setObjectName(QStringLiteral("label_6"));
    picture->setFixedSize(120, 86);
    picture->setScaledContents(true);
    picture->setPixmap(QPixmap(QStringLiteral(":/image/parse_failed@2x.png")));
    failed->addWidget(picture, 0, Qt::AlignHCenter);
    m_failedTitle = new QLabel(failedColumn);
    m_failedTitle->setObjectName(QStringLiteral("label_8"));
    m_failedTitle->setAlignment(Qt::AlignCenter);
    m_failedTitle->setStyleSheet(QStringLiteral("font-size: 20px; font-weight: 460; color: black;"));
    failed->addWidget(m_failedTitle);
    m_failedText = new QLabel(failedColumn);
    m_failedText->setObjectName(QStringLiteral("label_7"));
    m_failedText->setAlignment(Qt::AlignCenter);
    m_failedText->setStyleSheet(QStringLiteral("font-size: 14px; color: black;"));
    failed->addWidget(m_failedText);
    m_retryBtn = new QPushButton(failedColumn);
    m_retryBtn->setObjectName(QStringLiteral("searchItemRetryBtn"));
    m_retryBtn->setFixedSize(214, 40);
    m_retryBtn->setCursor(Qt::PointingHandCursor);
    // The button has no text of its own; picture and caption are labels centred inside it by the
    // two stretches. A plain QLabel leaves mouse presses to its parent, so a click on either one
    // still presses the button.
    auto* retryRow = new QHBoxLayout(m_retryBtn);
    retryRow->addStretch();
    // The object names are the other way round from the contents: the picture is mp3BtnTitle_3 and
    // the caption is mp3BtnIcon_3. A style sheet has to use them as they stand.
    m_retryIcon = new QLabel(m_retryBtn);
    m_retryIcon->setObjectName(QStringLiteral("mp3BtnTitle_3"));
    m_retryIcon->setFixedSize(16, 16);
    m_retryIcon->setScaledContents(true);
    m_retryText = new QLabel(m_retryBtn);
    m_retryText->setObjectName(QStringLiteral("mp3BtnIcon_3"));
    m_retryText->setStyleSheet(QStringLiteral("font-size: 16px; font-family: 'Open Sans Semibold'; color: white;"));
    retryRow->addWidget(m_retryIcon);
    retryRow->addWidget(m_retryText);
    retryRow->addStretch();
    failed->addWidget(m_retryBtn, 0, Qt::AlignHCenter);
    retry->addWidget(failedColumn, 0, Qt::AlignHCenter);
    column->addWidget(m_retryBlock);

    m_detailBlock = new QFrame(this);
    m_detailBlock->setObjectName(QStringLiteral("detailBlock"));
    // The height is fixed, so a long list of qualities scrolls inside its own column and does not
    // make the panel taller.
    m_detailBlock->setFixedHeight(357);
    auto* detail = new QVBoxLayout(m_detailBlock);
    detail->setContentsMargins(0, 0, 0, 0);
    detail->addWidget(ruled(m_detailBlock, line));
    line->setObjectName(QStringLiteral("label_9"));
    auto* indent = new QHBoxLayout;
    indent->addSpacing(30);
    auto* body = new QWidget(m_detailBlock);
    body->setObjectName(QStringLiteral("widget_12"));
    auto* bodyLayout = new QVBoxLayout(body);
    bodyLayout->setContentsMargins(0, 0, 0, 0);
    indent->addWidget(body);
    detail->addLayout(indent);

    m_qualityWd = new QWidget(body);
    m_qualityWd->setObjectName(QStringLiteral("qualityWd"));
    // Left empty here. fillFromReply clears and refills this layout for each good reply, and both
    // it and buildAudioRows cast it back to QHBoxLayout, so its type must not change without them.
    auto* qualityLayout = new QHBoxLayout(m_qualityWd);
    qualityLayout->setContentsMargins(0, 0, 0, 0);
    bodyLayout->addWidget(m_qualityWd, 1);

    // This row stays in place when a page has no subtitles, as setSubtitles hides only the label
    // and the combo. The audio track row below is hidden as a whole instead.
    m_subtitleRow = new QWidget(body);
    m_subtitleRow->setObjectName(QStringLiteral("subtitleRow"));
    m_subtitleRow->setFixedHeight(20);
    auto* subtitleLayout = new QHBoxLayout(m_subtitleRow);
    subtitleLayout->setContentsMargins(0, 0, 0, 0);
    m_subtitleLab = new QLabel(m_subtitleRow);
    m_subtitleLab->setObjectName(QStringLiteral("subtitleLab"));
    m_subtitleLab->setStyleSheet(QStringLiteral("font-size: 14px; color: black;"));
    m_subtitlesCombo = new IconDropdown(m_subtitleRow);
    m_subtitlesCombo->setObjectName(QStringLiteral("subtitlesCombo"));
    m_subtitlesCombo->setMinimumSize(90, 18);
    m_subtitlesCombo->setMaximumWidth(148);
    m_subtitlesCombo->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    subtitleLayout->addWidget(m_subtitleLab);
    subtitleLayout->addWidget(m_subtitlesCombo);
    subtitleLayout->addStretch();
    bodyLayout->addWidget(m_subtitleRow);

    m_audioTrackWd = new QWidget(body);
    m_audioTrackWd->setObjectName(QStringLiteral("audioTrackWd"));
    m_audioTrackWd->setFixedHeight(20);
    auto* trackLayout = new QHBoxLayout(m_audioTrackWd);
    trackLayout->setContentsMargins(0, 0, 0, 0);
    m_audioTrackLab = new QLabel(m_audioTrackWd);
    m_audioTrackLab->setObjectName(QStringLiteral("audioTrackLab"));
    m_audioTrackLab->setStyleSheet(QStringLiteral("font-size: 14px; color: black;"));
    m_audioTrackCom = new IconDropdown(m_audioTrackWd);
    m_audioTrackCom->setObjectName(QStringLiteral("audioTrackCom"));
    m_audioTrackCom->setMinimumSize(90, 18);
    trackLayout->addWidget(m_audioTrackLab);
    trackLayout->addWidget(m_audioTrackCom);
    trackLayout->addStretch();
    bodyLayout->addWidget(m_audioTrackWd);

    auto* pathRow = new QWidget(body);
    pathRow->setObjectName(QStringLiteral("pathRow"));
    pathRow->setMaximumHeight(20);
    auto* pathLayout = new QHBoxLayout(pathRow);
    pathLayout->setContentsMargins(0, 0, 0, 0);
    m_pathLabel = new QLabel(pathRow);
    m_pathLabel->setObjectName(QStringLiteral("searchItemPathLabel"));
    m_pathLabel->setMinimumHeight(18);
    m_pathLabel->setStyleSheet(QStringLiteral("font-size: 12px; color: #9C9C9C;"));
    m_changeBtn = new QPushButton(pathRow);
    m_changeBtn->setObjectName(QStringLiteral("searchItemChangeBtn"));
    pathLayout->addWidget(m_pathLabel);
    pathLayout->addWidget(m_changeBtn);
    pathLayout->addStretch();
    bodyLayout->addWidget(pathRow);

    auto* downloadRow = new QWidget(body);
    downloadRow->setObjectName(QStringLiteral("widget_14"));
    downloadRow->setMaximumHeight(40);
    auto* downloadLayout = new QHBoxLayout(downloadRow);
    downloadLayout->setContentsMargins(0, 0, 0, 0);
    m_downloadBtn = new QPushButton(downloadRow);
    m_downloadBtn->setObjectName(QStringLiteral("searchItemQualityDownloadBtn"));
    m_downloadBtn->setFixedSize(214, 40);
    m_downloadBtn->setCursor(Qt::PointingHandCursor);
    auto* downloadInner = new QHBoxLayout(m_downloadBtn);
    downloadInner->addStretch();
    auto* downloadIcon = new QLabel(m_downloadBtn);
    downloadIcon->setObjectName(QStringLiteral("mp3BtnTitle_2"));
    downloadIcon->setFixedSize(16, 16);
    downloadIcon->setScaledContents(true);
    downloadIcon->setPixmap(QPixmap(QStringLiteral(":/image/Download@2x.png")));
    m_downloadText = new QLabel(m_downloadBtn);
    m_downloadText->setObjectName(QStringLiteral("mp3BtnIcon_2"));
    m_downloadText->setStyleSheet(QStringLiteral("font-size: 16px; font-weight: 460; color: white;"));
    downloadInner->addWidget(downloadIcon);
    downloadInner->addWidget(m_downloadText);
    downloadInner->addStretch();
    downloadLayout->addWidget(m_downloadBtn);
    downloadLayout->addStretch();
    bodyLayout->addWidget(downloadRow);
    column->addWidget(m_detailBlock);

    // Must stay last, because it writes to labels and buttons from every block above.
    retranslateUi();
}

void WebParseWd::retranslateUi()
{
    // Covers fixed captions only; title, duration and views come from the reply and are written by
    // the setters that fillFromReply calls.
    m_loadingText->setText(tr("Loading..."));
    m_failedTitle->setText(tr("Parsing failed"));
    m_failedText->setText(tr("Please try again later."));
    m_retryText->setText(tr("Retry"));
    m_subtitleLab->setText(tr("Subtitles/Lyrics"));
    m_audioTrackLab->setText(tr("Audio Track"));
    m_changeBtn->setText(tr("Change"));
    m_downloadText->setText(tr("Download"));
}

void WebParseWd::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
    else
        QWidget::changeEvent(event);
}

void WebParseWd::showFolder(const QString& folder)
{
    // The label shows a shortened path, so the full one is kept here; the folder dialog later
    // opens at it.
    m_folderText = folder;
    m_pathLabel->setText(elideMiddle(folder, m_pathLabel->font(), PathLabelWidth));
}

void WebParseWd::setUrl(QString url)
{
    // The same address again does nothing, so a finished result is not parsed a second time.
    // Repeating a parse goes through the retry button.
    if (url == m_pageUrl)
        return;
    show();
    m_pageUrl = url;
    showFolder(StoragePath::instance()->getLocation(false));
    // The retry handler does just what a new address needs: back to the loading state, then a
    // parse of m_pageUrl.
    onSearchItemRetryBtnClicked();
}

void WebParseWd::onSearchItemRetryBtnClicked()
{
    m_loadingBlock->show();
    m_retryBlock->hide();
    m_mainBlock->hide();
    m_detailBlock->hide();
    // Reads the address as percent-encoded UTF-8 and writes it in readable form, so "%C3%A9"
    // becomes "é". Tolerant mode accepts addresses with small encoding mistakes. m_pageUrl itself
    // keeps the text as it was given.
    const QString normalised = QUrl::fromEncoded(m_pageUrl.toUtf8(), QUrl::TolerantMode).toString();
    // The new id replaces the old one, so a late reply to the previous parse no longer matches and
    // is dropped.
    m_parseCallbackId = services().parse ? services().parse(normalised, 0, 0) : -1;
}

void WebParseWd::showParseFailed()
{
    m_mainBlock->hide();
    m_detailBlock->hide();
    m_loadingBlock->hide();
    m_retryBlock->show();
}

void WebParseWd::onParseUtubedlUrl(int callbackId, int httpcode, QString response, int page, int downloadIdx)
{
    if (callbackId != m_parseCallbackId)
        return;
    if (httpcode != 200) {
        // Forgetting the id means that a further reply with this id is ignored once the failure is
        // shown.
        m_parseCallbackId = -1;
        showParseFailed();
        return;
    }
    QJsonObject reply;
    // parseJsonObject reports success with 0. The status then comes from the text field "error"
    // inside "code", compared as text, where "0000" means success.
    const bool isObject = parseJsonObject(response, reply) == 0;
    const QJsonObject code = reply.value(QStringLiteral("code")).toObject();
    const QString error = text(code, "error");
    // These two codes lead to a web login, not to a failure. Page and item index are packed into
    // one parameter and sent along with the callback id. The loading block stays visible and the
    // id stays valid, so that onResetParseCallbackIdChange can swap it when the parse gets a new
    // one.
    if (isObject && (error == QLatin1String("10003") || error == QLatin1String("100032"))) {
        QString param;
        CefCookiesManage::appendSemicolonNumber(page, param);
        CefCookiesManage::appendSemicolonNumber(downloadIdx, param);
        CefCookiesManage::instance()->requestWebLogin(text(code, "redirect_url"), text(code, "source_url"), param,
                                                      CefCookiesManage::OperateWebParse, m_parseCallbackId);
        return;
    }
    // The order of the tests matters: fillFromReply changes the form, so it may run only for a
    // readable reply with the success code. It returns false when the reply offers no media, which
    // then counts as a failure too.
    if (!isObject || error != QLatin1String("0000") || !fillFromReply(reply.value(QStringLiteral("data")).toObject()))
        showParseFailed();
}

void WebParseWd::onResetParseCallbackIdChange(int newCallbackId, int oldCallbackId)
{
    // Only the panel that waits for the old id takes over the new one; without this, the reply to
    // the repeated parse would not match and the panel would go on loading.
    if (oldCallbackId == m_parseCallbackId)
        m_parseCallbackId = newCallbackId;
}

void WebParseWd::setMeta(const QJsonObject& data)
{
    // Kept as compact JSON text and parsed back when a download starts. A reply without "meta"
    // stores an empty text, which becomes an empty object there and also clears what an earlier
    // page left.
    m_metaText = data.contains(QStringLiteral("meta"))
        ? QString::fromUtf8(QJsonDocument(data.value(QStringLiteral("meta")).toObject()).toJson(QJsonDocument::Compact))
        : QString();
}

void WebParseWd::setTitle(const QString& title)
{
    m_title = title;
    // The label wraps and has about 340 pixels beside the picture, so 480 pixels of text fill
    // roughly two lines. The tooltip and m_title keep the whole title.
    m_titleLabel->setText(elideRight(title, m_titleLabel->font(), 480));
    m_titleLabel->setToolTip(smallTextHtml(title));
}

void WebParseWd::setThumbnail(const QString& url)
{
    m_thumbnailUrl = url;
    m_snapshot->setPixmap(QPixmap(QStringLiteral(":/image/downloading_picture.png")));
    m_imageRequestId = services().requestImage ? services().requestImage(url) : -1;
}

void WebParseWd::setDuration(const QString& duration)
{
    m_duration = duration;
    m_durationLabel->setText(duration);
}

void WebParseWd::setViews(const QString& viewCount, const QString& publishedAt)
{
    // Many sites report no view count; a bare " views" then reads as a fault.
    QString line;
    // "104M" and "2 years ago" give "104M views - 2 years ago"; a date alone gives "2 years ago"
    // without the dash, and with neither the line is empty.
    if (!viewCount.isEmpty())
        line = viewCount + tr(" views");
    if (!publishedAt.isEmpty())
        line += line.isEmpty() ? publishedAt : tr(" - ") + publishedAt;
    m_viewsLabel->setText(line);
}

void WebParseWd::clearQualityArea()
{
    QLayout* layout = m_qualityWd->layout();
    while (QLayoutItem* item = layout->takeAt(0)) {
        // A layout item does not own its widget, so both are deleted. Deleting a column deletes
        // its rows as well, and each button leaves m_qualityGroup as it is destroyed, so the group
        // holds no rows of the previous reply.
        if (QWidget* widget = item->widget())
            delete widget;
        delete item;
    }
}

bool WebParseWd::fillFromReply(const QJsonObject& data)
{
    setMeta(data);
    const QJsonArray audios = data.value(QStringLiteral("audios")).toArray();
    const QJsonArray videos = data.value(QStringLiteral("videos")).toArray();
    const QJsonArray images = data.value(QStringLiteral("images")).toArray();
    // Checked before any block is shown or hidden, so on false the caller can still move from
    // loading to the failed state.
    if (audios.isEmpty() && videos.isEmpty() && images.isEmpty())
        return false;
    m_mainBlock->show();
    m_detailBlock->show();
    m_loadingBlock->hide();
    m_retryBlock->hide();

    const QJsonObject info = data.value(QStringLiteral("info")).toObject();
    // simplified() turns line breaks and runs of spaces into single spaces, so the title can also
    // serve as the one-line name of the download.
    setTitle(text(info, "title").simplified());
    setThumbnail(text(info, "thumbnail"));
    setDuration(text(info, "duration"));
    setViews(text(info, "view_count"), text(info, "publishedAt"));

    setSubtitles(data.value(QStringLiteral("subtitles")).toArray());
    clearQualityArea();
    // Both builders share these two by reference: `last` ends as the most recently added button,
    // and `checked` tells whether a row is already ticked.
    QAbstractButton* last = nullptr;
    bool checked = false;
    buildAudioRows(audios, last, checked);
    buildVideoRows(videos, last, checked);
    // Reached when MP4 is preferred, which leaves the audio rows unticked, and there is no video
    // row either. With the two fixed rows "320k" and "128k", the last one, "128k", is then ticked.
    if (!checked && last)
        last->setChecked(true);
    // buildAudioRows fills or clears m_audioTracks, so this test must come after it.
    m_audioTrackWd->setVisible(!m_audioTracks.isEmpty());
    // The spacer takes the spare width, which keeps the columns at the left. It is an item of the
    // layout, so clearQualityArea removes it before the next fill.
    static_cast<QHBoxLayout*>(m_qualityWd->layout())
        ->addSpacerItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Expanding));
    return true;
}

void WebParseWd::setSubtitles(const QJsonArray& subtitles)
{
    m_subtitles = QJsonArray();
    // Moves the first entry named "English" to the front and keeps the order of the others:
    // French, English, German becomes English, French, German. Index -1 means there is none, so
    // the second loop copies everything.
    int english = -1;
    for (int i = 0; i < subtitles.size(); ++i) {
        if (text(subtitles.at(i).toObject(), "showname").toLower() == QLatin1String("english")) {
            english = i;
            m_subtitles.append(subtitles.at(i));
            break;
        }
    }
    for (int i = 0; i < subtitles.size(); ++i) {
        if (i != english)
            m_subtitles.append(subtitles.at(i));
    }

    m_subtitlesCombo->clear();
    if (m_subtitles.isEmpty()) {
        m_subtitlesCombo->hide();
    } else {
        // "None" takes place 0, so entry i of m_subtitles sits at i + 1 in the combo. It has no
        // address, which is how the download handler gets an empty subtitle link.
        m_subtitlesCombo->addOption(QStringLiteral("None"), QStringLiteral("None"));
        const QString preference = Config::instance()->getSearchSubtitleLanguage();
        int chosen = 0;
        int englishIndex = 0;
        for (int i = 0; i < m_subtitles.size(); ++i) {
            const QJsonObject entry = m_subtitles.at(i).toObject();
            const QString abbr = text(entry, "abbr");
            m_subtitlesCombo->addOption(text(entry, "showname"), abbr);
            m_subtitlesCombo->setItemData(i + 1, text(entry, "url"), SubtitleUrlRole);
            if (preference.toLower() == abbr.toLower())
                chosen = i + 1;
            if (abbr.toLower() == QLatin1String("en"))
                englishIndex = i + 1;
        }
        // A saved "None" wins, then the entry whose code matches the preference, then "en", then
        // the first real entry. Zero can mean "not found" because place 0 belongs to "None". With
        // English, French and German listed, the preference "de" selects 3, and "it", which is not
        // listed, selects 1 for English.
        int current = englishIndex ? englishIndex : 1;
        if (preference == QLatin1String("None"))
            current = 0;
        else if (chosen)
            current = chosen;
        m_subtitlesCombo->setCurrentIndex(current);
        m_subtitlesCombo->show();
    }
    m_subtitleLab->setVisible(!m_subtitles.isEmpty());
}

void WebParseWd::buildAudioRows(const QJsonArray& audios, QAbstractButton*& lastButton, bool& checked)
{
    auto* qualityLayout = static_cast<QHBoxLayout*>(m_qualityWd->layout());
    // When MP4 is preferred no audio row is ticked here, which leaves the choice to the first
    // video row.
    const bool useMp4 = AppInfo::instance()->useMP4();
    auto addRow = [&](QWidget* column, const QString& ext, const QString& size, bool hd, const QString& quality,
                      const QString& url) {
        auto* row = new SearchListItemQualityWd(column);
        row->setExt(ext);
        row->setFileSize(size);
        row->setQuality(1, hd, quality);
        row->setUrl(url);
        column->layout()->addWidget(row);
        m_qualityGroup->addButton(row->button());
        // Updated for every row, ticked or not, so that fillFromReply has a button to fall back
        // on.
        lastButton = row->button();
        if (!useMp4 && !checked) {
            row->button()->setChecked(true);
            checked = true;
        }
    };
    auto makeColumn = [](QWidget* parent, int minimumWidth) {
        auto* column = new QWidget(parent);
        column->setMinimumWidth(minimumWidth);
        auto* layout = new QVBoxLayout(column);
        // addRow adds to column->layout(), so each column must get its layout here before the
        // first row is added.
        layout->setSpacing(0);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(new SearchListItemAudioWd(column));
        return column;
    };

    // Without audio entries the user still gets two fixed mp3 choices. Their address is empty, and
    // this is what later sends them down the batch path. The track list is cleared too, so the
    // audio track row disappears.
    if (audios.isEmpty()) {
        m_audioTrackCom->clear();
        m_audioTracks.clear();
        QWidget* column = makeColumn(m_qualityWd, 250);
        qualityLayout->addWidget(column);
        addRow(column, QStringLiteral("mp3"), QStringLiteral("--"), true, QStringLiteral("320k"), QString());
        addRow(column, QStringLiteral("mp3"), QStringLiteral("--"), false, QStringLiteral("128k"), QString());
        static_cast<QVBoxLayout*>(column->layout())
            ->addSpacerItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Expanding));
        return;
    }

    auto* scroll = new QScrollArea(this);
    scroll->setStyleSheet(QString::fromLatin1(ScrollAreaStyle));
    scroll->setMinimumWidth(250);
    scroll->setWidgetResizable(true);
    qualityLayout->addWidget(scroll);
    QWidget* column = makeColumn(scroll, 230);

    m_audioTrackCom->clear();
    // Takes place 0 and carries no address. While it is selected, the download handler finds an
    // empty track link and uses the address of the ticked row.
    m_audioTrackCom->addOption(QCoreApplication::translate("LanguageTables", "Original Audio"), QStringLiteral("Original Audio"));
    m_audioTracks.clear();
    // Counts places in the combo, starting at 1 because "Original Audio" holds 0. A track number
    // of 0 therefore means that none was found.
    int nextTrack = 1;
    int chosenTrack = 0;
    int originalTrack = 0;
    bool originalFound = false;
    const QString preferred = Config::instance()->getSearchAudioTrackLanguage();
    bool seenM4a = false;
    for (const QJsonValue& value : audios) {
        const QJsonObject entry = value.toObject();
        const QString ext = text(entry, "ext");
        const bool isM4a = ext.compare(QLatin1String("m4a"), Qt::CaseInsensitive) == 0;
        // Only the first m4a entry gets a row, while entries in other formats each get one.
        // Further m4a entries can still be picked in the audio track combo if they have a track
        // name.
        const bool firstM4a = isM4a && !seenM4a;
        seenM4a = seenM4a || isM4a;
        const QString track = text(entry, "format_note");
        if (!track.isEmpty()) {
            m_audioTracks.append(track);
            m_audioTrackCom->addOption(track, track);
            m_audioTrackCom->setItemData(m_audioTrackCom->count() - 1, text(entry, "url"), AudioTrackUrlRole);
            // Part of the name is enough and case does not matter, so the preference "French"
            // finds "French (dubbed)". If several tracks match, the last one counts.
            if (!preferred.isEmpty() && track.contains(preferred, Qt::CaseInsensitive))
                chosenTrack = nextTrack;
            if (track.contains(QLatin1String("original"), Qt::CaseInsensitive)) {
                originalFound = true;
                originalTrack = nextTrack;
            }
            ++nextTrack;
        }
        if (!isM4a || firstM4a)
            addRow(column, ext, text(entry, "fileSize"), entry.value(QStringLiteral("hd")).toBool(),
                   text(entry, "formatNote"), text(entry, "url"));
    }
    // The page names its original track itself, so the general entry at place 0 is removed and the
    // other places move down by one. With "English original" at 1 and a preferred "French" at 2,
    // the numbers become 0 and 1, and place 1 is selected.
    if (originalFound) {
        m_audioTrackCom->removeItem(0);
        if (chosenTrack > 0)
            --chosenTrack;
        if (originalTrack > 0)
            --originalTrack;
    }
    if (chosenTrack != 0)
        m_audioTrackCom->setCurrentIndex(chosenTrack);
    else if (!m_audioTracks.isEmpty())
        m_audioTrackCom->setCurrentIndex(originalTrack);
    // The scroll area takes ownership of the column here. Qt requires the widget's layout to be
    // set before this call, and makeColumn has done that.
    scroll->setWidget(column);
    static_cast<QVBoxLayout*>(column->layout())
        ->addSpacerItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Expanding));
}

void WebParseWd::buildVideoRows(const QJsonArray& videos, QAbstractButton*& lastButton, bool& checked)
{
    // Returning before the scroll area is created leaves no empty video column beside the audio
    // one.
    if (videos.isEmpty())
        return;
    auto* scroll = new QScrollArea(this);
    scroll->setStyleSheet(QString::fromLatin1(ScrollAreaStyle));
    scroll->setMinimumWidth(250);
    scroll->setWidgetResizable(true);
    m_qualityWd->layout()->addWidget(scroll);
    auto* column = new QWidget(scroll);
    column->setMinimumWidth(250);
    auto* layout = new QVBoxLayout(column);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(new SearchListItemVideoWd(column));
    for (const QJsonValue& value : videos) {
        const QJsonObject entry = value.toObject();
        // An entry without sound of its own brings the address of a separate audio stream. The row
        // keeps it, and the download handler then asks for both; an empty text means the video
        // already has its sound.
        const QString audio = entry.value(QStringLiteral("audio_exist")).toBool() ? QString() : text(entry, "orgin_audio_url");
        auto* row = new SearchListItemQualityWd(column);
        row->setExt(text(entry, "ext"));
        row->setQuality(2, entry.value(QStringLiteral("hd")).toBool(), text(entry, "formatNote"));
        row->setFileSize(text(entry, "fileSize"));
        row->setUrl(text(entry, "url"));
        row->setOriginAudioUrl(audio);
        layout->addWidget(row);
        m_qualityGroup->addButton(row->button());
        lastButton = row->button();
        // Ticks the first video row unless an audio row was ticked before, so the audio column has
        // to be built first.
        if (!checked) {
            row->button()->setChecked(true);
            checked = true;
        }
    }
    // As in the audio column: rows from the top, not spread over the column's height.
    layout->addSpacerItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Expanding));
    scroll->setWidget(column);
}

void WebParseWd::onUpdateImage(int callbackId, QImage img)
{
    // Drops pictures requested for an earlier page or by another user of Search.
    if (callbackId != m_imageRequestId)
        return;
    const QPixmap source = QPixmap::fromImage(img);
    // Must stay ahead of the calculation below, which divides by the picture's height.
    if (source.isNull())
        return;
    const QPixmap scaled = source.scaledToHeight(90, Qt::SmoothTransformation);
    // Width of the picture when scaled to a height of 90. A 480 x 360 picture becomes 120 wide and
    // is drawn at x 20, with grey bars on both sides; 1280 x 720 fills all 160. Anything wider
    // gets a negative x and loses its sides evenly.
    const int w = source.width() * 90 / source.height();
    QPixmap canvas(160, 90);
    canvas.fill(QColor(247, 247, 247));
    QPainter painter(&canvas);
    painter.drawPixmap((160 - w) / 2, 0, scaled);
    // Painting has to be finished before the pixmap is handed to the label.
    painter.end();
    m_snapshot->setPixmap(canvas);
}

void WebParseWd::onSubtitlesLanguageChanced(QString textValue)
{
    // Maps the visible text back to its entry, because the language code is what gets saved, not
    // the name shown. A text that matches no entry leaves the setting alone.
    for (int i = 0; i < m_subtitlesCombo->count(); ++i) {
        if (m_subtitlesCombo->itemText(i) == textValue) {
            Config::instance()->setSearchSubtitleLanguage(m_subtitlesCombo->itemData(i).toString());
            return;
        }
    }
}

void WebParseWd::onAudioTrackLanguageChanced(QString textValue)
{
    for (int i = 0; i < m_audioTrackCom->count(); ++i) {
        if (m_audioTrackCom->itemText(i) == textValue) {
            Config::instance()->setSearchAudioTrackLanguage(m_audioTrackCom->itemData(i).toString());
            return;
        }
    }
}

void WebParseWd::onSubtitlesCheckToggled(bool bToggled)
{
    Config::instance()->setSearchIsDownloadSubtitles(!bToggled);
}

void WebParseWd::onSearchItemQualityDownloadBtnClicked()
{
    // Goes out before the form is read, so a slot connected to it may hide this widget but must
    // not delete it during the call.
    emit sHideWd();
    GAnalytics::instance()->sendEvent(QStringLiteral("dl_downloads_browse"));

    // An empty address means "None" for the subtitles, and for the track it means that the
    // original audio is to be used.
    const QString subtitleUrl = m_subtitlesCombo->currentData(SubtitleUrlRole).toString();
    const QString subtitleLanguage = m_subtitlesCombo->currentData().toString();
    const QString trackUrl = m_audioTrackCom->currentData(AudioTrackUrlRole).toString();
    const QString trackName = m_audioTrackCom->currentData().toString();
    GAnalytics::instance()->sendEvent(trackUrl.isEmpty() ? QStringLiteral("dl_original_audio")
                                                         : QStringLiteral("dl_other_audio"));

    SearchListItemQualityWd* row = nullptr;
    const auto buttons = m_qualityGroup->buttons();
    for (QAbstractButton* button : buttons) {
        if (button->isChecked()) {
            // Relies on the button being a direct child of its row. If no row is ticked the
            // pointer stays null, and the values below fall back to 0 and empty texts.
            row = qobject_cast<SearchListItemQualityWd*>(button->parent());
            break;
        }
    }
    const int type = row ? row->mediaType() : 0;
    const int quality = row ? qualityNumber(type, row->quality()) : 0;
    const QString url = row ? row->url() : QString();
    const QString ext = row ? row->format() : QString();

    QJsonObject downloadInfo;
    int bit = type;
    if (type == 1) {
        // A track picked in the combo replaces the row's own address, while the quality number
        // still comes from the row: "128k" is sent as 128.
        downloadInfo.insert(QStringLiteral("audio"),
                            QJsonObject{{QStringLiteral("link"), trackUrl.isEmpty() ? url : trackUrl},
                                        {QStringLiteral("quality"), quality}});
    } else if (type == 2) {
        downloadInfo.insert(QStringLiteral("video"),
                            QJsonObject{{QStringLiteral("link"), url}, {QStringLiteral("quality"), quality}});
        // A video with a separate audio stream raises the kind from 2 to 3 and gets an "audio"
        // part next to "video". A picked track takes the place of that stream; the audio quality
        // is sent as 0.
        if (!row->originAudioUrl().isEmpty()) {
            bit = 3;
            downloadInfo.insert(
                QStringLiteral("audio"),
                QJsonObject{{QStringLiteral("link"), trackUrl.isEmpty() ? row->originAudioUrl() : trackUrl},
                            {QStringLiteral("quality"), 0}});
        }
    } else if (type == 4) {
        downloadInfo.insert(QStringLiteral("image"),
                            QJsonObject{{QStringLiteral("link"), url}, {QStringLiteral("quality"), quality}});
    }
    downloadInfo.insert(QStringLiteral("bit"), bit);
    downloadInfo.insert(QStringLiteral("meta"), QJsonDocument::fromJson(m_metaText.toUtf8()).object());

    // saveLocation stays empty unless the user picked a folder here that differs from the stored
    // one.
    QJsonObject item{{QStringLiteral("name"), m_title},
                     {QStringLiteral("duration"), m_duration},
                     {QStringLiteral("saveLocation"), m_folderChanged ? m_chosenFolder : QString()},
                     {QStringLiteral("totalSize"), m_totalSize.toInt()},
                     {QStringLiteral("subtitles"), subtitleUrl},
                     {QStringLiteral("downloadUrl"), m_pageUrl},
                     {QStringLiteral("thumbnail"), m_thumbnailUrl},
                     {QStringLiteral("downloadInfo"), downloadInfo}};
    if (type == 1 || type == 2 || type == 4)
        item.insert(QStringLiteral("ext"), ext);

    // The fixed mp3 rows are the ones built with an empty address, and they go on to the batch
    // path below. Rows with an address are handed over directly.
    if (!url.isEmpty() || ext != QLatin1String("mp3")) {
        qDebug().noquote() << "[downloadInfo]" << m_title << "bit" << bit;
        // The picks made here become the saved preferences, from which the combos are preset when
        // the next reply arrives.
        Config::instance()->setSearchAudioTrackLanguage(trackName);
        Config::instance()->setSearchSubtitleLanguage(subtitleLanguage);
        if (services().downloadFromJson)
            services().downloadFromJson(item, false);
        return;
    }
    // Has to be set first, because addToDownloadBatch refuses any kind other than 1, 2 or 3. For
    // the fixed row "320k" the kind is 1 and the quality passed on is 320.
    m_mediaKind = bit;
    addToDownloadBatch(1, quality);
}

void WebParseWd::addToDownloadBatch(int type, int quality)
{
    static const char* const Types[] = {"music", "video", "image"};
    static const char* const Exts[] = {"mp3", "mp4", "png"};
    // Here 3 stands for images, unlike the media type of a row, where it is 4. A type outside 1 to
    // 3 falls back to music and mp3, so the tables are not read past their ends.
    const int index = type >= 1 && type <= 3 ? type - 1 : 0;
    QString favicon;
    const QUrl page(m_pageUrl);
    const int slash = m_pageUrl.indexOf(QLatin1Char('/'), 9);
    // Only a web page's own favicon address; anything else would have the queue fetch from elsewhere.
    if (slash >= 0 && (page.scheme() == QLatin1String("http") || page.scheme() == QLatin1String("https")))
        favicon = m_pageUrl.left(slash) + QStringLiteral("/favicon.ico");
    QJsonObject entry{{QStringLiteral("checkedTitle"), m_title},
                      {QStringLiteral("checkedUrl"), m_pageUrl},
                      {QStringLiteral("checkedQuality"), QString::number(quality)},
                      {QStringLiteral("checkedType"), QLatin1String(Types[index])},
                      {QStringLiteral("checkedExt"), QLatin1String(Exts[index])},
                      {QStringLiteral("needChangeLocation"), m_folderChanged},
                      {QStringLiteral("checkedLocation"), m_chosenFolder},
                      {QStringLiteral("checkedNeedSubtitles"), false},
                      {QStringLiteral("checkedFavicon"), favicon},
                      {QStringLiteral("checkedDuration"), m_duration},
                      {QStringLiteral("checkedThumbnail"), m_thumbnailUrl}};
    if (Config::instance()->getSettingsIsHideDownloadSubtitles())
        entry.insert(QStringLiteral("subtitleLanguage"), Config::instance()->getSettingsSubtitleLanguage());

    if (m_mediaKind != 1 && m_mediaKind != 2 && m_mediaKind != 3) {
        QWidget* parent = parentWidget();
        // The message gets a strip 50 pixels high directly above the parent's top edge and as wide
        // as the parent, in screen coordinates. Without a parent the rectangle is null.
        const QRect area = parent ? QRect(parent->mapToGlobal(QPoint(0, 0)) - QPoint(0, 50), QSize(parent->width(), 50))
                                  : QRect();
        AutoCloseFailedBox::showMessage(tr("Failed to add."), area, this, true);
        return;
    }
    if (services().batchDownload)
        services().batchDownload(QJsonObject{{QStringLiteral("url"), QJsonArray{entry}}}, true);
}

void WebParseWd::onSearchItemChangeBtnClicked()
{
    if (!services().chooseFolder)
        return;
    QString folder = services().chooseFolder(this, tr("Change saved Folder"), m_folderText);
    // A cancelled dialog returns an empty text. In that case, or when the folder is refused, the
    // stored location and the shown path stay as they were.
    if (folder.isEmpty() || FolderRefusal::refuseUnwritable(folder, this))
        return;
    // The slash is added before the folder is stored, shown and compared below, so all three use
    // the same form: "D:/Music" becomes "D:/Music/".
    folder += QLatin1Char('/');
    StoragePath::instance()->setLocation(folder);
    GAnalytics::instance()->sendEvent(QStringLiteral("User"), QStringLiteral("set_chage_location"),
                                      QStringLiteral("id"), QStringLiteral("Browse"));
    showFolder(folder);
    m_folderChanged = true;
    m_chosenFolder = folder;
    // If the store now reports this very folder, downloads go there anyway, so no separate
    // location has to travel with each item. The override stays only when the stored location
    // differs from the picked one.
    if (folder == StoragePath::instance()->getLocation(false)) {
        m_folderChanged = false;
        m_chosenFolder.clear();
    }
}

void WebParseWd::onUseLocation(int, QString location)
{
    // Updates the shown path and the dialog's starting folder; a folder chosen for this panel's
    // own downloads stays in m_chosenFolder.
    showFolder(location);
}
