/*
 * Sorts finished library items into four pages and switches between them with a row of tab
 * buttons. onAllLibraryData splits the incoming list and hands each page its share; the pages
 * report their counts through sUpdateTableWidgetCount, which ends up in the tab captions.
 * onClickTabbar keeps the checked button, the page in the stack and m_musicTab in step. A link
 * label built from remote settings floats over the page; its place depends on the tab, and for
 * Music it is set after a short delay.
 */
#include "downloader/views/library/DownloadedMainWd.h"

#include "common/core/GAnalytics.h"
#include "common/core/Teardown.h"
#include "common/widgets/ImageButton.h"
#include "common/widgets/StdLabel.h"
#include "downloader/app/AppUrl.h"
#include "downloader/app/EditionResources.h"
#include "downloader/app/FileUtils.h"
#include "downloader/views/library/DownloadedWd.h"
#include "downloader/views/library/MediaFileWd.h"
#include "downloader/views/library/MusicWd.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QJsonObject>
#include <QStackedWidget>
#include <QTimer>
#include <QUrl>
#include <QVBoxLayout>

namespace {

const char* const AccentColour = "rgba(185, 125, 255, 1)";
const QPoint AnchorHome(135, 77);

} // namespace

DownloadedMainWd::DownloadedMainWd(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("downloaded_main_wd"));
    auto* outer = new QVBoxLayout(this);
    outer->setSpacing(0);
    outer->setContentsMargins(0, 0, 0, 0);
    auto* body = new QWidget(this);
    body->setObjectName(QStringLiteral("widget"));
    outer->addWidget(body);
    auto* column = new QVBoxLayout(body);
    column->setSpacing(0);
    column->setContentsMargins(0, 0, 0, 0);
    m_topBar = new QWidget(body);
    m_topBar->setObjectName(QStringLiteral("topbar_wgt"));
    m_topBar->setFixedHeight(73);
    m_topBar->setStyleSheet(QStringLiteral("background:white;"));
    m_allButton = new ImageButton(m_topBar);
    m_allButton->setObjectName(QStringLiteral("allButton"));
    m_musicBtn = new ImageButton(m_topBar);
    m_musicBtn->setObjectName(QStringLiteral("musicBtn"));
    m_videoBtn = new ImageButton(m_topBar);
    m_videoBtn->setObjectName(QStringLiteral("videoBtn"));
    m_imageBtn = new ImageButton(m_topBar);
    m_imageBtn->setObjectName(QStringLiteral("imageBtn"));
    m_stack = new QStackedWidget(body);
    m_stack->setObjectName(QStringLiteral("stack_widget"));
    // Made in the stack: a page moved in once built is restyled whole.
    m_allPage = new DownloadedWd(m_stack);
    m_allPage->setObjectName(QStringLiteral("allPage"));
    m_musicPage = new MusicWd(m_stack);
    m_videoPage = new VideoWd(m_stack);
    m_imagePage = new ImageWd(m_stack);
    m_stack->addWidget(m_allPage);
    m_stack->addWidget(m_musicPage);
    m_stack->addWidget(m_videoPage);
    m_stack->addWidget(m_imagePage);
    column->addWidget(m_topBar);
    column->addWidget(m_stack);
    setWindowTitle(tr("downloaded_widget"));

    // Has to come after the pages are in the stack, because it also selects the All page as the
    // current one.
    initTabs();

    // The All page exchanges sNotNewFile with the three others in both directions, while those
    // three are not linked to one another.
    for (LibraryListPage* page : { static_cast<LibraryListPage*>(m_musicPage), static_cast<LibraryListPage*>(m_videoPage),
             static_cast<LibraryListPage*>(m_imagePage) }) {
        connect(m_allPage, &LibraryListPage::sNotNewFile, page, &LibraryListPage::onNotNewFile);
        connect(page, &LibraryListPage::sNotNewFile, m_allPage, &LibraryListPage::onNotNewFile);
    }
    for (LibraryListPage* page : { static_cast<LibraryListPage*>(m_allPage), static_cast<LibraryListPage*>(m_musicPage),
             static_cast<LibraryListPage*>(m_videoPage), static_cast<LibraryListPage*>(m_imagePage) })
        connect(page, &LibraryListPage::sUpdateTableWidgetCount, this, &DownloadedMainWd::onUpdateTableWidgetCount);

    // The label belongs to no layout. It is made after the body, so it lies above it, and move()
    // places it in this widget's coordinates.
    m_anchor = new StdLabel(this);
    m_anchor->move(AnchorHome);
    updateRemoteAnchor();
    connect(m_anchor, &StdLabel::sClicked, this,
        [] { GAnalytics::instance()->sendEvent(QStringLiteral("ad_click_downloaded_anchor")); });
}

DownloadedMainWd::~DownloadedMainWd()
{
    Teardown::detach(this);
}

QList<ImageButton*> DownloadedMainWd::tabs() const
{
    return { m_allButton, m_musicBtn, m_videoBtn, m_imageBtn };
}

void DownloadedMainWd::initTabs()
{
    const QString edition = editionName();
    // The numbers 0, 1, 2 and 8 are the keys that tabName and tabOf switch on as well; a new kind
    // has to be added here and in both of them.
    const struct
    {
        ImageButton* button;
        int fileType;
        const char* image;
    } table[] = { { m_allButton, 0, "all" }, { m_musicBtn, 1, "audio" }, { m_videoBtn, 2, "video" },
        { m_imageBtn, 8, "picture" } };
    auto* layout = new QHBoxLayout(m_topBar);
    layout->setSpacing(16);
    layout->setContentsMargins(40, 31, 0, 28);
    for (const auto& tab : table) {
        // For the image name "audio" this gives audio_n.png, and the lit picture is audio_h_
        // followed by the edition name.
        const QString normal = QStringLiteral(":/image/download_list_widget/%1_n.png").arg(QLatin1String(tab.image));
        const QString lit
            = QStringLiteral(":/image/download_list_widget/%1_h_%2.png").arg(QLatin1String(tab.image), edition);
        tab.button->setText(tabName(tab.fileType));
        tab.button->setPixmaps(normal, lit, lit);
        tab.button->setTextColors(QStringLiteral("#797979"), QLatin1String(AccentColour), QLatin1String(AccentColour));
        tab.button->setMinimumSize(30, 18);
        layout->addWidget(tab.button);
        connect(tab.button, &ImageButton::sClicked, this, &DownloadedMainWd::onClickTabbar);
    }
    layout->addStretch();
    m_allButton->setChecked(true);
    m_stack->setCurrentWidget(m_allPage);
}

QString DownloadedMainWd::tabName(int fileType) const
{
    switch (fileType) {
    case 0:
        return tr("All");
    case 1:
        return tr("Music");
    case 2:
        return tr("Video");
    case 8:
        return tr("Image");
    default:
        return QString();
    }
}

ImageButton* DownloadedMainWd::tabOf(int fileType) const
{
    switch (fileType) {
    case 0:
        return m_allButton;
    case 1:
        return m_musicBtn;
    case 2:
        return m_videoBtn;
    case 8:
        return m_imageBtn;
    default:
        return nullptr;
    }
}

void DownloadedMainWd::onClickTabbar()
{
    m_anchor->move(AnchorHome);
    // The button is known only through sender(), so this slot has to be reached by a signal.
    // Called directly, it would get null, uncheck the four tabs and leave the page as it is.
    const QObject* clicked = sender();
    for (ImageButton* button : tabs())
        button->setChecked(button == clicked);
    if (clicked == m_allButton) {
        m_stack->setCurrentWidget(m_allPage);
        m_musicTab = false;
    } else if (clicked == m_musicBtn) {
        // Set before the delayed call, which reads it. Until that call runs, the label stays at
        // AnchorHome, where the top of this method put it.
        m_musicTab = true;
        QTimer::singleShot(MusicPlacementDelayMs, this, &DownloadedMainWd::placeAnchorForMusic);
        m_stack->setCurrentWidget(m_musicPage);
    } else if (clicked == m_videoBtn) {
        m_stack->setCurrentWidget(m_videoPage);
        m_musicTab = false;
    } else if (clicked == m_imageBtn) {
        m_stack->setCurrentWidget(m_imagePage);
        m_musicTab = false;
    }
}

void DownloadedMainWd::placeAnchorForMusic()
{
    // The user may have left the Music tab during the delay; the label must then keep the place
    // the later click gave it.
    if (m_musicTab)
        m_anchor->move(m_musicPage->remoteAnchorPos().x(), 79);
}

void DownloadedMainWd::onUpdateTableWidgetCount(int fileType, int cnt)
{
    // A kind without a tab is ignored. In English, a count of 12 for kind 1 gives "Music (12)".
    if (ImageButton* tab = tabOf(fileType))
        tab->setText(tabName(fileType) + QStringLiteral(" (") + QString::number(cnt) + QLatin1Char(')'));
}

void DownloadedMainWd::onAllLibraryData(const QVector<LibraryItemPtr>& allItems)
{
    QVector<LibraryItemPtr> all;
    QVector<LibraryItemPtr> music;
    QVector<LibraryItemPtr> video;
    QVector<LibraryItemPtr> image;
    all.reserve(allItems.size());
    // Null entries and items still downloading are left out. The rest go to the All page and to
    // the first kind that matches, so an item that is neither music, video nor photo is listed
    // under All alone.
    for (const LibraryItemPtr& item : allItems) {
        if (!item || item->isDownloading())
            continue;
        all.append(item);
        if (item->isMusic())
            music.append(item);
        else if (item->isVideo())
            video.append(item);
        else if (item->isPhoto())
            image.append(item);
    }
    m_allPage->setLibraryItems(all);
    m_musicPage->setLibraryItems(music);
    m_videoPage->setLibraryItems(video);
    m_imagePage->setLibraryItems(image);
}

void DownloadedMainWd::removeMissingFiles()
{
    m_allPage->deleteMissingFiles();
}

void DownloadedMainWd::updateRemoteAnchor()
{
    const QJsonObject ad = AppUrl::instance()->downloadedAd();
    // A missing or non-numeric value reads as 0, which hides the label.
    const int open = ad.value(QStringLiteral("open")).toInt();
    const QString word = ad.value(QStringLiteral("all_word")).toObject().value(AppUrl::instance()->uiLanguage()).toString();
    const QString url = ad.value(QStringLiteral("url")).toString();
    // The address and word come from the remote settings: only a web address becomes a link,
    // and the word is shown as text.
    const QUrl target(url);
    const bool web = isWebUrl(target);
    m_anchor->setOpenExternalLinks(true);
    m_anchor->setVisible(open != 0);
    if (open == 0)
        return;
    // The three values go in through one arg() call, which replaces the markers in a single pass.
    // In chained calls, an escape such as %20 in the encoded address could be taken for a place
    // marker. An address that is not a web address leaves href empty, while the word is still
    // shown.
    m_anchor->setText(QStringLiteral("<span style=\"font-family: 'Poppins'; font-size: 12px;\"><a href=\"%1\" "
                                     "style=\"color: %3;text-decoration: underline;\">%2</a></span>")
                          .arg(web ? target.toString(QUrl::FullyEncoded).toHtmlEscaped() : QString(),
                              word.toHtmlEscaped(), QLatin1String(AccentColour)));
    // No layout sizes the label, so it has to be fitted to the new text here.
    m_anchor->adjustSize();
}

void DownloadedMainWd::changeEvent(QEvent* event)
{
    // The label's word is looked up by interface language, so its text is rebuilt. On the Music
    // tab its place is read from the page again after the same delay as on a click.
    if (event->type() == QEvent::LanguageChange) {
        setWindowTitle(tr("downloaded_widget"));
        updateRemoteAnchor();
        if (m_musicTab)
            QTimer::singleShot(MusicPlacementDelayMs, this, &DownloadedMainWd::placeAnchorForMusic);
        return;
    }
    QWidget::changeEvent(event);
}
