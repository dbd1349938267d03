/*
 * Fills in what the shared list page leaves open for music: its parameters, the item tests, the
 * row details and a Play All button in the top bar. The base page is built first from
 * musicParams(); the constructor then adds the button to the base's top bar and wires it to the
 * shared Playlist. Button and style sheet meet through object names alone, so the names must stay
 * in step. The button's width follows its text, and is therefore fitted again after a change of
 * language.
 */
#include "downloader/views/library/MusicWd.h"

#include "common/core/Teardown.h"
#include "downloader/app/TextFormat.h"
#include "downloader/storage/Playlist.h"
#include "downloader/storage/StoragePath.h"
#include "downloader/views/library/DownloadedOperateWd.h"

#include <QHBoxLayout>
#include <QPushButton>

namespace {

LibraryListPage::Params musicParams()
{
    LibraryListPage::Params params;
    params.fileType = 1;
    // The style sheet below and remoteAnchorPos() spell this prefix out in their object names;
    // change it in all these places together.
    params.prefix = QStringLiteral("music_");
    params.windowSize = 15;
    params.rowSlot = 1;
    params.folderKind = 1;
    // With a border of its own the button is filled flat; without one the platform draws its
    // bevel over the colour.
    params.styleSheet
        = QStringLiteral(
            "QPushButton#music_playallBtn {background:%1;font-weight:460;font-size:14px; padding-left: "
            "4px; border: none; border-radius: 4px;}QPushButton#music_playallBtn:hover "
            "{background:%2;}QPushButton#music_playallBtn:"
            "disabled {background:%3;}")
              .arg(QLatin1String("rgba(185, 125, 255, 1)"), QLatin1String("rgba(185, 125, 255, 0.7)"),
                  QLatin1String("rgba(185, 125, 255, 0.3)"));
    return params;
}

} // namespace

// The base is complete before m_playAllBtn is made, so topBar() can already serve as the button's
// parent.
MusicWd::MusicWd(QWidget* parent)
    : LibraryListPage(musicParams(), parent)
    , m_playAllBtn(new QPushButton(topBar()))
{
    setObjectName(QStringLiteral("MusicWd"));
    topBar()->setObjectName(QStringLiteral("topbar"));
    m_playAllBtn->setObjectName(QStringLiteral("music_playallBtn"));
    m_playAllBtn->setMinimumSize(96, 28);
    m_playAllBtn->setCursor(Qt::PointingHandCursor);
    m_playAllBtn->setFocusPolicy(Qt::NoFocus);
    m_playAllBtn->setIcon(QIcon(QStringLiteral(":/image/mid_title_play.png")));
    m_playAllBtn->setIconSize(QSize(12, 12));
    topBarLayout()->insertWidget(0, m_playAllBtn);
    topBarLayout()->setContentsMargins(40, 1, 36, 24);
    connect(m_playAllBtn, &QPushButton::clicked, this, &MusicWd::onPlayallClicked);
    connect(Playlist::instance(), &Playlist::sAlreadyInPlaylist, this, &LibraryListPage::onAlreadyInPlaylist);
    m_playAllBtn->setText(tr("Play All"));
    fitPlayAllWidth();
}

MusicWd::~MusicWd()
{
    Teardown::detach(this);
}

// Measures the text the button holds now, so set the text first. A width up to 68 keeps the
// minimum of 96; a text 80 wide gives 80 + 40 = 120.
void MusicWd::fitPlayAllWidth()
{
    const int width = textWidth(m_playAllBtn->text(), m_playAllBtn->font());
    m_playAllBtn->setFixedWidth(width <= 68 ? 96 : width + 40);
}

bool MusicWd::accepts(const LibraryItem& item) const
{
    return item.isMusic();
}

bool MusicWd::showsKind(const LibraryItem& item) const
{
    return item.isMusic();
}

// A quality of 320 is shown as "320K". The thumbnail is set just when showSnapshot is 1: a photo
// serves as its own picture, other kinds use the stored snapshot.
void MusicWd::fillKind(DownloadedOperateWd* row, const LibraryItem& item) const
{
    row->setMediaKind(item.mediaLocation);
    row->setQualityText(QString::number(item.quality) + QLatin1Char('K'));
    if (item.showSnapshot == 1)
        row->setThumbnail(item.mediaLocation == LibraryItem::Photo ? item.filePath : item.snapshot);
}

void MusicWd::ensureMediaFolder()
{
    StoragePath::instance()->getMusicFolder();
}

void MusicWd::onPlayallClicked()
{
    Playlist::instance()->playAll(1);
}

// With the folder button at x 200 and 100 wide, the anchor lies at x 324, level with the button's
// top.
QPoint MusicWd::remoteAnchorPos() const
{
    const QWidget* folder = findChild<QWidget*>(QStringLiteral("music_openfolderBtn"));
    return QPoint(folder->x() + folder->width() + 24, folder->y());
}

void MusicWd::retranslatePage()
{
    m_playAllBtn->setText(tr("Play All"));
    fitPlayAllWidth();
    onUseLocation(-1, QString());
    LibraryListPage::retranslatePage();
}
