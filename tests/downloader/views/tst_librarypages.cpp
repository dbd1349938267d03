#include "DataManage.h"
#include "DownloadBaseListWidget.h"
#include "DownloadedMainWd.h"
#include "DownloadedOperateWd.h"
#include "DownloadedWd.h"
#include "ImageButton.h"
#include "LibraryFixture.h"
#include "MediaFileWd.h"
#include "MusicWd.h"
#include "NoFilesYet.h"
#include "QueueLibraryBackend.h"
#include "StdLabel.h"
#include "TestEnvironment.h"
#include "WidgetTestSupport.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QScopeGuard>
#include <QTranslator>
#include <QtTest>

#include <memory>

namespace {

QList<LibraryItemPtr> records(int count, int mediaLocation, qint64 firstId = 1000)
{
    QList<LibraryItemPtr> list;
    for (int i = 0; i < count; ++i)
        list.append(makeRecord(firstId + i, mediaLocation, QStringLiteral("Title %1").arg(i + 1)));
    return list;
}

// The row numbers the full list shows, top to bottom.
QStringList numbers(LibraryListPage& page)
{
    QStringList shown;
    for (int row = 0; row < page.fullList()->count(); ++row)
        shown << page.rowAt(page.fullList(), row)->findChild<QLabel*>(QStringLiteral("downloadedIndex"))->text();
    return shown;
}

QList<qint64> rowIds(LibraryListPage& page, DownloadBaseListWidget* list)
{
    QList<qint64> ids;
    for (int row = 0; row < list->count(); ++row)
        ids << page.rowAt(list, row)->fileId();
    return ids;
}

// Gives the search box's placeholder the text of a catalogue, whatever the context.
class PlaceholderTranslator final : public QTranslator
{
public:
    explicit PlaceholderTranslator(const QString& text)
        : m_text(text)
    {
    }
    QString translate(const char*, const char* source, const char*, int) const override
    {
        return qstrcmp(source, "Find local files") == 0 ? m_text : QString();
    }
    bool isEmpty() const override { return false; }

private:
    QString m_text;
};

} // namespace

class TestLibraryPages : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void allPageWindowSlides();
    void archivedItems();
    void filedBeforeTheLibraryIsReadShowsOnce_data();
    void filedBeforeTheLibraryIsReadShowsOnce();
    void filterIgnoresCaseAndShowsTextAsTyped();
    void deletingOneRowRefills();
    void deleteAllAsksFirst();
    void slidingWindow_data();
    void slidingWindow();
    void kindPagesTakeTheirKind();
    void rowRequestsMarkViewed();
    void tabsSplitAndCaption();
    void tabClicksAndRemoteAnchor();
    void missingFilesNeverWipeTheLibrary();
    void queueSignalsReachThePages();
    void searchPlaceholderIsNeverCut_data();
    void searchPlaceholderIsNeverCut();

private:
    std::unique_ptr<FakeLibraryBackend> m_backend;
};

void TestLibraryPages::init()
{
    m_backend = std::make_unique<FakeLibraryBackend>();
}

void TestLibraryPages::cleanup()
{
    m_backend.reset();
    LibraryListPage::setConfirmHook(nullptr);
}

void TestLibraryPages::allPageWindowSlides()
{
    DownloadedWd page;
    QSignalSpy counts(&page, &LibraryListPage::sUpdateTableWidgetCount);
    page.setLibraryItems(records(25, LibraryItem::Video));
    QCOMPARE(page.fullList()->count(), 20);
    QCOMPARE(numbers(page).first(), QStringLiteral("01"));
    QCOMPARE(numbers(page).last(), QStringLiteral("20"));
    QCOMPARE(counts.last().at(0).toInt(), 0);
    QCOMPARE(counts.last().at(1).toInt(), 25);
    for (int i = 0; i < 6; ++i)
        emit page.fullList()->sScrollBarMax();
    QCOMPARE(page.fullList()->count(), 20);
    QCOMPARE(numbers(page).first(), QStringLiteral("06"));
    QCOMPARE(numbers(page).last(), QStringLiteral("25"));
    emit page.fullList()->sScrollBarMin();
    QCOMPARE(numbers(page).first(), QStringLiteral("05"));
    QCOMPARE(numbers(page).last(), QStringLiteral("24"));
    QVERIFY(page.placeholder()->isHidden());
    QVERIFY(page.topBar()->isEnabled());
}

void TestLibraryPages::archivedItems()
{
    DownloadedWd page;
    page.setLibraryItems(records(20, LibraryItem::Video));
    const LibraryItemPtr fresh = makeRecord(5000, LibraryItem::Music, QStringLiteral("New song"));
    emit m_backend->sArchivesLibraryItem(fresh);
    QCOMPARE(page.count(), 21);
    QCOMPARE(page.fullList()->count(), 20);
    QCOMPARE(m_backend->finished, QVector<qint64> { 5000 });
    emit page.fullList()->sScrollBarMin();
    QCOMPARE(page.rowAt(page.fullList(), 0)->fileId(), qint64(5000));
    QCOMPARE(numbers(page).first(), QStringLiteral("01"));
    QCOMPARE(numbers(page).at(1), QStringLiteral("02"));

    // Neither music, video nor photo, or still downloading: not taken in by archive.
    emit m_backend->sArchivesLibraryItem(makeRecord(5001, LibraryItem::Subtitle, QStringLiteral("subs")));
    emit m_backend->sArchivesLibraryItem(
        makeRecord(5002, LibraryItem::Video | LibraryItem::Downloading, QStringLiteral("running")));
    QCOMPARE(page.count(), 21);

    DownloadedWd small;
    small.setLibraryItems(records(3, LibraryItem::Video));
    emit m_backend->sArchivesLibraryItem(fresh);
    QCOMPARE(small.fullList()->count(), 4);
    QCOMPARE(small.rowAt(small.fullList(), 0)->fileId(), qint64(5000));
    QCOMPARE(numbers(small), (QStringList { "01", "02", "03", "04" }));
}

// The stored library is read on a thread after the window opens. A download filed in the
// meantime is announced first; the read has its stored copy, or none when it was taken before.
void TestLibraryPages::filedBeforeTheLibraryIsReadShowsOnce_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("stored");
    QTest::addColumn<bool>("readHoldsIt");
    QTest::newRow("all, read after the filing") << "all" << 25 << true;
    QTest::newRow("all, read before the filing") << "all" << 25 << false;
    QTest::newRow("all, short library") << "all" << 3 << true;
    QTest::newRow("music, read after the filing") << "music" << 20 << true;
    QTest::newRow("music, read before the filing") << "music" << 20 << false;
}

void TestLibraryPages::filedBeforeTheLibraryIsReadShowsOnce()
{
    QFETCH(QString, kind);
    QFETCH(int, stored);
    QFETCH(bool, readHoldsIt);
    std::unique_ptr<LibraryListPage> page;
    int location = LibraryItem::Video;
    int window = 20;
    if (kind == QLatin1String("music")) {
        page = std::make_unique<MusicWd>();
        location = LibraryItem::Music;
        window = 15;
    } else {
        page = std::make_unique<DownloadedWd>();
    }
    const LibraryItemPtr filed = makeRecord(5000, location, QStringLiteral("just filed"));
    emit m_backend->sArchivesLibraryItem(filed);
    QCOMPARE(page->count(), 1);

    QList<LibraryItemPtr> read = records(stored, location);
    if (readHoldsIt)
        read.prepend(makeRecord(5000, location, QStringLiteral("just filed")));
    page->setLibraryItems(read);

    QCOMPARE(page->count(), stored + 1);
    QCOMPARE(page->items().first(), filed);
    const QList<qint64> shown = rowIds(*page, page->fullList());
    QCOMPARE(shown.size(), qMin(stored + 1, window));
    QCOMPARE(shown.count(5000), 1);
    QCOMPARE(shown.first(), qint64(5000));
    for (int i = 1; i < shown.size(); ++i)
        QCOMPARE(shown.at(i), qint64(1000 + i - 1));
    QCOMPARE(numbers(*page).first(), QStringLiteral("01"));
    QCOMPARE(numbers(*page).last(), QStringLiteral("%1").arg(shown.size(), 2, 10, QLatin1Char('0')));

    // Scrolling to the end passes every record once.
    QList<qint64> passed = shown;
    for (int i = 0; i < stored; ++i) {
        emit page->fullList()->sScrollBarMax();
        const qint64 last = rowIds(*page, page->fullList()).last();
        if (!passed.contains(last))
            passed << last;
    }
    QCOMPARE(passed.size(), stored + 1);
    QCOMPARE(rowIds(*page, page->fullList()).last(), qint64(1000 + stored - 1));
}

void TestLibraryPages::filterIgnoresCaseAndShowsTextAsTyped()
{
    DownloadedWd page;
    QList<LibraryItemPtr> list = records(30, LibraryItem::Video);
    for (int i = 0; i < 25; ++i)
        list[i]->title = QStringLiteral("ABC Song %1").arg(i);
    page.setLibraryItems(list);
    QSignalSpy counts(&page, &LibraryListPage::sUpdateTableWidgetCount);
    page.searchEdit()->setText(QStringLiteral("abc"));
    QVERIFY(page.isFiltering());
    QCOMPARE(page.filteredList()->count(), 20);
    QCOMPARE(counts.last().at(1).toInt(), 25);
    QVERIFY(page.findChild<QWidget*>(QStringLiteral("downloaded_emptyallBtn"))->isHidden());

    page.searchEdit()->setText(QStringLiteral("<b>100%</b>"));
    QCOMPARE(page.filteredList()->count(), 0);
    QVERIFY(page.noMatchLabel()->isVisibleTo(&page));
    QVERIFY(page.noMatchLabel()->text().contains(QStringLiteral("&lt;b&gt;100%&lt;/b&gt;")));
    QCOMPARE(counts.last().at(1).toInt(), 0);

    page.findChild<QPushButton*>(QStringLiteral("downloaded_clearSearchBtn"))->click();
    QVERIFY(!page.isFiltering());
    QCOMPARE(counts.last().at(1).toInt(), 30);
    QVERIFY(!page.findChild<QWidget*>(QStringLiteral("downloaded_emptyallBtn"))->isHidden());
    QCOMPARE(page.fullList()->count(), 20);
}

void TestLibraryPages::deletingOneRowRefills()
{
    DownloadedWd page;
    const QList<LibraryItemPtr> list = records(25, LibraryItem::Video);
    for (const LibraryItemPtr& item : list)
        m_backend->add(item);
    page.setLibraryItems(list);
    bool answer = false;
    LibraryListPage::setConfirmHook([&answer](const QString&, QWidget*) { return answer; });
    page.onOperateWdRemoveItem(list.at(4)->fileId);
    QVERIFY(m_backend->removed.isEmpty());
    QCOMPARE(page.count(), 25);
    answer = true;
    page.onOperateWdRemoveItem(list.at(4)->fileId);
    QCOMPARE(m_backend->removed, QVector<qint64> { list.at(4)->fileId });
    QCOMPARE(page.count(), 24);
    // Refilled twice: the next two records come in below and the window moves down by one.
    QCOMPARE(page.fullList()->count(), 20);
    QVERIFY(!rowIds(page, page.fullList()).contains(list.at(4)->fileId));
    QCOMPARE(rowIds(page, page.fullList()).first(), list.at(1)->fileId);
    QCOMPARE(rowIds(page, page.fullList()).last(), list.at(21)->fileId);
    QCOMPARE(numbers(page).first(), QStringLiteral("02"));

    // While filtering, removing the only match shows the no-match label for the filter.
    page.searchEdit()->setText(QStringLiteral("Title 7"));
    QCOMPARE(page.filteredList()->count(), 1);
    page.onOperateWdRemoveItem(list.at(6)->fileId);
    QCOMPARE(page.filteredList()->count(), 0);
    QVERIFY(page.noMatchLabel()->isVisibleTo(&page));
}

void TestLibraryPages::deleteAllAsksFirst()
{
    DownloadedWd page;
    const QList<LibraryItemPtr> list = records(5, LibraryItem::Video);
    int asked = 0;
    bool answer = false;
    LibraryListPage::setConfirmHook([&](const QString&, QWidget*) {
        ++asked;
        return answer;
    });
    page.onEmptyallClicked();
    QCOMPARE(asked, 0);
    page.setLibraryItems(list);
    page.onEmptyallClicked();
    QCOMPARE(asked, 1);
    QVERIFY(m_backend->removedTogether.isEmpty());
    QCOMPARE(page.count(), 5);
    answer = true;
    page.onEmptyallClicked();
    QCOMPARE(m_backend->removedTogether.size(), 5);
    QCOMPARE(page.count(), 0);
    QCOMPARE(page.fullList()->count(), 0);
    QVERIFY(!page.placeholder()->isHidden());
    QVERIFY(!page.topBar()->isEnabled());
}

void TestLibraryPages::slidingWindow_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("window");
    QTest::newRow("music") << "music" << 15;
    QTest::newRow("video") << "video" << 15;
    QTest::newRow("image") << "image" << 10;
}

void TestLibraryPages::slidingWindow()
{
    QFETCH(QString, kind);
    QFETCH(int, window);
    std::unique_ptr<LibraryListPage> page;
    int location = LibraryItem::Music;
    if (kind == QLatin1String("music")) {
        page = std::make_unique<MusicWd>();
    } else if (kind == QLatin1String("video")) {
        page = std::make_unique<VideoWd>();
        location = LibraryItem::Video;
    } else {
        page = std::make_unique<ImageWd>();
        location = LibraryItem::Photo;
    }
    const QList<LibraryItemPtr> list = records(window + 1, location);
    page->setLibraryItems(list);
    QCOMPARE(page->fullList()->count(), window);
    emit page->fullList()->sScrollBarMax();
    QCOMPARE(page->fullList()->count(), window);
    QCOMPARE(rowIds(*page, page->fullList()).first(), list.at(1)->fileId);
    QCOMPARE(rowIds(*page, page->fullList()).last(), list.last()->fileId);
    emit page->fullList()->sScrollBarMin();
    QCOMPARE(rowIds(*page, page->fullList()).first(), list.first()->fileId);
    QCOMPARE(rowIds(*page, page->fullList()).last(), list.at(window - 1)->fileId);

    // A new file while the window is full: counted, no row until the user scrolls up.
    emit m_backend->sArchivesLibraryItem(makeRecord(9000, location, QStringLiteral("fresh")));
    QCOMPARE(page->count(), window + 2);
    QCOMPARE(page->fullList()->count(), window);
    QVERIFY(!rowIds(*page, page->fullList()).contains(9000));
}

void TestLibraryPages::kindPagesTakeTheirKind()
{
    MusicWd music;
    VideoWd video;
    ImageWd image;
    music.setLibraryItems({});
    video.setLibraryItems({});
    image.setLibraryItems({});
    emit m_backend->sArchivesLibraryItem(makeRecord(1, LibraryItem::Video, QStringLiteral("clip")));
    emit m_backend->sArchivesLibraryItem(makeRecord(2, LibraryItem::Photo, QStringLiteral("pic")));
    emit m_backend->sArchivesLibraryItem(makeRecord(3, LibraryItem::Music | LibraryItem::M3u8, QStringLiteral("song")));
    QCOMPARE(music.count(), 1);
    QCOMPARE(video.count(), 1);
    QCOMPARE(image.count(), 1);
    // Image rows: kind 8, no quality badge.
    DownloadedOperateWd* row = image.rowAt(image.fullList(), 0);
    QCOMPARE(row->mediaKind(), int(LibraryItem::Photo));
    QVERIFY(row->findChild<QLabel*>(QStringLiteral("downloadedQuality"))->isHidden());
    QCOMPARE(video.rowAt(video.fullList(), 0)->mediaKind(), 0);
    QCOMPARE(music.rowAt(music.fullList(), 0)->mediaKind(), int(LibraryItem::Music | LibraryItem::M3u8));
    QCOMPARE(music.rowAt(music.fullList(), 0)->findChild<QLabel*>(QStringLiteral("downloadedQuality"))->text(),
        QStringLiteral("720K"));
}

void TestLibraryPages::rowRequestsMarkViewed()
{
    QTemporaryDir folder;
    DownloadedWd page;
    const LibraryItemPtr clip = makeRecord(7, LibraryItem::Video, QStringLiteral("clip"), folder.path());
    m_backend->add(clip);
    page.setLibraryItems({ clip });
    QSignalSpy notNew(&page, &LibraryListPage::sNotNewFile);
    QVERIFY(clip->isNew());
    page.onClickedItem(7);
    QVERIFY(!clip->isNew());
    QCOMPARE(notNew.count(), 1);
    page.onOpenLinkInBrowser(7);
    page.onCopyLink(7);
    QCOMPARE(m_backend->viewedLinks, QVector<qint64> { 7 });
    QCOMPARE(m_backend->copiedLinks, QVector<qint64> { 7 });
    QCOMPARE(m_backend->stateChanges, QVector<qint64> { 7 });
    // An unknown file id does nothing.
    page.onCopyLink(99);
    QCOMPARE(m_backend->copiedLinks.size(), 1);

    // A state change redraws the row's mark from the record.
    clip->state = FILE_STATE_NEW;
    emit m_backend->sChangeFileState(7, FILE_STATE_NEW);
    QVERIFY(page.rowAt(page.fullList(), 0)->isMarkedNew());
    page.onNotNewFile(clip.data());
    QVERIFY(!page.rowAt(page.fullList(), 0)->isMarkedNew());
}

void TestLibraryPages::tabsSplitAndCaption()
{
    DownloadedMainWd tabs;
    tabs.onAllLibraryData({});
    QCOMPARE(tabs.tabs().at(0)->textLabel()->text(), QStringLiteral("All (0)"));
    QCOMPARE(tabs.tabs().at(3)->textLabel()->text(), QStringLiteral("Image (0)"));

    DownloadedMainWd loaded;
    loaded.onAllLibraryData({ makeRecord(1, LibraryItem::Music | LibraryItem::Video, QStringLiteral("both")),
        makeRecord(2, LibraryItem::Subtitle, QStringLiteral("subs")),
        makeRecord(3, LibraryItem::Video | LibraryItem::Downloading, QStringLiteral("running")),
        makeRecord(4, LibraryItem::Photo, QStringLiteral("pic")), makeRecord(5, LibraryItem::Video, QStringLiteral("clip")) });
    QCOMPARE(loaded.allPage()->count(), 4);
    QCOMPARE(loaded.musicPage()->count(), 1);
    QCOMPARE(loaded.videoPage()->count(), 1);
    QCOMPARE(loaded.imagePage()->count(), 1);
    QCOMPARE(loaded.tabs().at(0)->textLabel()->text(), QStringLiteral("All (4)"));
    QCOMPARE(loaded.tabs().at(1)->textLabel()->text(), QStringLiteral("Music (1)"));
    loaded.onUpdateTableWidgetCount(4, 12);
    QCOMPARE(loaded.tabs().at(2)->textLabel()->text(), QStringLiteral("Video (1)"));
}

void TestLibraryPages::tabClicksAndRemoteAnchor()
{
    DownloadedMainWd tabs;
    tabs.resize(1000, 700);
    tabs.show();
    QVERIFY(QTest::qWaitForWindowExposed(&tabs));
    QCOMPARE(tabs.stack()->currentWidget(), static_cast<QWidget*>(tabs.allPage()));
    QTest::mousePress(tabs.tabs().at(1), Qt::LeftButton);
    QCOMPARE(tabs.stack()->currentWidget(), static_cast<QWidget*>(tabs.musicPage()));
    QVERIFY(tabs.tabs().at(1)->isChecked());
    QVERIFY(!tabs.tabs().at(0)->isChecked());
    QCOMPARE(tabs.remoteAnchor()->pos(), QPoint(135, 77));
    QTRY_COMPARE(tabs.remoteAnchor()->pos(), QPoint(tabs.musicPage()->remoteAnchorPos().x(), 79));
    QTest::mousePress(tabs.tabs().at(1), Qt::LeftButton);
    QVERIFY(tabs.tabs().at(1)->isChecked());
    QTest::mousePress(tabs.tabs().at(3), Qt::LeftButton);
    QCOMPARE(tabs.stack()->currentWidget(), static_cast<QWidget*>(tabs.imagePage()));
    QCOMPARE(tabs.remoteAnchor()->pos(), QPoint(135, 77));
    // Without an anchor in the service settings the label stays hidden.
    QVERIFY(tabs.remoteAnchor()->isHidden());
}

void TestLibraryPages::missingFilesNeverWipeTheLibrary()
{
    QTemporaryDir folder;
    DownloadedWd page;
    const LibraryItemPtr kept = makeRecord(1, LibraryItem::Video, QStringLiteral("kept"), folder.path());
    const LibraryItemPtr gone = makeRecord(2, LibraryItem::Video, QStringLiteral("gone"), folder.path());
    const LibraryItemPtr combined = makeRecord(3, LibraryItem::Video | LibraryItem::M3u8, QStringLiteral("hls"), folder.path());
    QFile::remove(gone->filePath);
    QFile::remove(combined->filePath);
    page.setLibraryItems({ kept, gone, combined });
    page.deleteMissingFiles();
    QCOMPARE(m_backend->removed, QVector<qint64> { 2 });
    QCOMPARE(page.count(), 2);

    // A drive that is not there: every file looks gone, nothing is deleted.
    DownloadedWd absent;
    const LibraryItemPtr a = makeRecord(10, LibraryItem::Video, QStringLiteral("a"));
    const LibraryItemPtr b = makeRecord(11, LibraryItem::Music, QStringLiteral("b"));
    a->filePath = QStringLiteral("/media/not-mounted/a.mp4");
    b->filePath = QStringLiteral("/media/not-mounted/b.mp3");
    absent.setLibraryItems({ a, b });
    m_backend->removed.clear();
    absent.deleteMissingFiles();
    QVERIFY(m_backend->removed.isEmpty());
    QCOMPARE(absent.count(), 2);
}

void TestLibraryPages::queueSignalsReachThePages()
{
    m_backend.reset();
    QueueLibraryBackend queue;
    LibraryBackend::setInstance(&queue);
    DownloadedWd all;
    MusicWd music;
    all.setLibraryItems({});
    music.setLibraryItems({});
    const LibraryItemPtr song = makeRecord(77, LibraryItem::Music, QStringLiteral("queued song"));
    emit DataManage::instance()->sArchivesLibraryItem(song);
    QCOMPARE(all.count(), 1);
    QCOMPARE(music.count(), 1);
    emit DataManage::instance()->sRemoveLibraryItems({ 77 });
    QCOMPARE(all.count(), 0);
    QCOMPARE(music.count(), 0);
    QSignalSpy played(DataManage::instance(), &DataManage::sPlayMusic);
    emit queue.sPlayMusic(5);
    QCOMPARE(played.count(), 1);
    LibraryBackend::setInstance(nullptr);
}

void TestLibraryPages::searchPlaceholderIsNeverCut_data()
{
    QTest::addColumn<QString>("placeholder");
    QTest::newRow("en") << QStringLiteral("Find local files");
    QTest::newRow("fr") << QStringLiteral("Rechercher des fichiers locaux");
    QTest::newRow("pt") << QStringLiteral("Localizar arquivos locais");
    QTest::newRow("de") << QStringLiteral("Lokale Dateien suchen");
}

void TestLibraryPages::searchPlaceholderIsNeverCut()
{
    QFETCH(QString, placeholder);
    PlaceholderTranslator translator(placeholder);
    QVERIFY(QCoreApplication::installTranslator(&translator));
    const auto remove = qScopeGuard([&translator] { QCoreApplication::removeTranslator(&translator); });
    DownloadedWd page;
    page.resize(1000, 600);
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    page.onLanguageChangedNotify();
    QLineEdit* box = page.searchEdit();
    QCOMPARE(box->placeholderText(), placeholder);
    // The text, the frame's margins and the search button all fit in the box.
    const int text = box->fontMetrics().horizontalAdvance(placeholder);
    const int button = box->parentWidget()->findChildren<QPushButton*>(QString(), Qt::FindDirectChildrenOnly).first()->x();
    QVERIFY2(text + 8 <= button, qPrintable(QStringLiteral("%1 px of text before %2").arg(text).arg(button)));
    QVERIFY(box->geometry().right() < box->parentWidget()->width());
    QVERIFY(page.rect().contains(QRect(box->parentWidget()->mapTo(&page, QPoint()), box->parentWidget()->size())));
}

HARLUNE_TEST_MAIN(TestLibraryPages)
#include "tst_librarypages.moc"
