/*
 * Exercises the list row of a finished download against a fake engine and a fake library, driving
 * it through its setters and slots and reading its child widgets back by object name. One page,
 * its list and both fakes are made once and shared, and rows pile up in the list as the cases run.
 * Fetches are followed by id: a case queues ids in the fake engine, calls a setter, then plays the
 * engine by passing begin, state and done reports to the row. One case turns to a row that is
 * still downloading, and the last sends a file over a local socket to a server acting as the
 * converter.
 */
#include "downloader/app/IPCClient.h"
#include "downloader/engine/Spindrel.h"
#include "downloader/storage/StoragePath.h"
#include "downloader/views/downloading/DownloadingOperateWd.h"
#include "downloader/views/library/DownloadedMenu.h"
#include "downloader/views/library/DownloadedOperateWd.h"
#include "downloader/views/library/QuintorMenu.h"
#include "platform/system/LocalSocketSecurity.h"
#include "tests/downloader/views/LibraryFixture.h"
#include "tests/fakes/FakeEngine.h"
#include "tests/fakes/TestEnvironment.h"
#include "tests/fakes/WidgetTestSupport.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLocalServer>
#include <QLocalSocket>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

// Qt Test runs the private slots in the order declared here, reading a _data table first and then
// calling its partner once for each table row. Nothing resets the fakes or the page in between, so
// a case that counts engine calls depends on what ran before it.
class TestDownloadedOperateWd : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void rowNumber_data();
    void rowNumber();
    void durationBadge_data();
    void durationBadge();
    void thumbnailCanvas_data();
    void thumbnailCanvas();
    void formatBadge_data();
    void formatBadge();
    void menusFollowTheKind_data();
    void menusFollowTheKind();
    void titleElidesOnlyWhenItDoesNotFit();
    void newMark();
    void fetchRestartsOnlyForItsOwnIds();
    void reusedRowForgetsItsRecord();
    void aDownloadingRowAsksForItsPictureOnceAtATime();
    void converterMessages_data();
    void converterMessages();
    void handOverToTheConverter();

private:
    // A row of a record whose file exists, in a list of a page of 1000 px.
    DownloadedOperateWd* makeRow(int mediaKind);

    // Members are destroyed in reverse order, so the page, with the list and the rows it owns,
    // goes while the folder, the library and the engine still exist. Keep the page below them.
    std::unique_ptr<FakeEngine> m_engine;
    std::unique_ptr<FakeLibraryBackend> m_backend;
    QTemporaryDir m_folder;
    QWidget m_page;
    QListWidget* m_list = nullptr;
};

void TestDownloadedOperateWd::initTestCase()
{
    // The path is set before the first use of the instance, so that what gets loaded is the fake.
    // If either check fails, Qt Test runs none of the cases, which would otherwise meet null
    // fakes.
    QVERIFY(Spindrel::setEnginePath(FakeEngine::libraryPath()));
    QVERIFY(Spindrel::instance()->isLoaded());
    m_engine = std::make_unique<FakeEngine>();
    m_backend = std::make_unique<FakeLibraryBackend>();
    m_page.resize(1000, 600);
    // The rows' looks come from the page that holds them, as on a library page.
    m_page.setStyleSheet(DownloadedOperateWd::styleSheetForPage());
    m_list = new QListWidget(&m_page);
    m_list->resize(1000, 600);
}

DownloadedOperateWd* TestDownloadedOperateWd::makeRow(int mediaKind)
{
    auto* item = new QListWidgetItem(m_list);
    item->setSizeHint(QSize(0, 100));
    // The constructor above has already put the item into the list, so the count includes it: the
    // first row gets id 1, the next 2. The ids stay distinct because no case takes an item out.
    const LibraryItemPtr record = makeRecord(m_list->count(), LibraryItem::Music, QStringLiteral("song"), m_folder.path());
    auto* row = new DownloadedOperateWd(record->fileId, item, &m_page);
    row->setLibraryItem(record);
    // A negative kind leaves the row as binding the record left it. Zero is a kind of its own,
    // used by the "video page" case, and has to be set.
    if (mediaKind >= 0)
        row->setMediaKind(mediaKind);
    // This makes the row a child of the list's viewport and hands its ownership to the view. From
    // here on parentWidget() is the viewport, no longer the page given to the constructor.
    m_list->setItemWidget(item, row);
    return row;
}

void TestDownloadedOperateWd::rowNumber_data()
{
    // The index counts from zero and the label from one, padded to two digits: 8 gives "09", 9
    // gives "10", and 99 grows to three digits rather than being cut.
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("shown");
    QTest::newRow("0") << 0 << "01";
    QTest::newRow("8") << 8 << "09";
    QTest::newRow("9") << 9 << "10";
    QTest::newRow("99") << 99 << "100";
}

void TestDownloadedOperateWd::rowNumber()
{
    QFETCH(int, index);
    QFETCH(QString, shown);
    DownloadedOperateWd* row = makeRow(-1);
    row->setIndex(index);
    QCOMPARE(row->findChild<QLabel*>(QStringLiteral("downloadedIndex"))->text(), shown);
}

void TestDownloadedOperateWd::durationBadge_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("shown");
    // Only the exact text "00:00" and an empty text hide the badge. "0:00" stays visible, so the
    // row compares strings and does not work out a length.
    QTest::newRow("00:00") << "00:00" << false;
    QTest::newRow("empty") << "" << false;
    QTest::newRow("0:00") << "0:00" << true;
    QTest::newRow("03:12") << "03:12" << true;
}

void TestDownloadedOperateWd::durationBadge()
{
    QFETCH(QString, text);
    QFETCH(bool, shown);
    DownloadedOperateWd* row = makeRow(-1);
    row->setDuration(text);
    // isHidden() tells whether the label itself was hidden. isVisible() would be false for every
    // label here as long as the page is not shown.
    QCOMPARE(!row->findChild<QLabel*>(QStringLiteral("downloadedDuration"))->isHidden(), shown);
}

void TestDownloadedOperateWd::thumbnailCanvas_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<int>("x");
    // The picture is scaled to the canvas height of 70 and centred in its width of 124. 1000x100
    // becomes 700x70, so x is (124 - 700) / 2 = -288 and both sides are cut off; 70x70 keeps its
    // size and starts at (124 - 70) / 2 = 27.
    QTest::newRow("wide") << QSize(1000, 100) << -288;
    QTest::newRow("square") << QSize(70, 70) << 27;
}

void TestDownloadedOperateWd::thumbnailCanvas()
{
    QFETCH(QSize, size);
    QFETCH(int, x);
    QPixmap picture(size);
    picture.fill(Qt::red);
    int drawnAt = 0;
    const QImage canvas = DownloadedOperateWd::thumbnailCanvas(picture, &drawnAt).toImage();
    QCOMPARE(drawnAt, x);
    QCOMPARE(canvas.size(), QSize(124, 70));
    // Only a picture narrower than the canvas leaves a margin. Column 0 then shows the grey
    // filling and column 62, the middle, the picture.
    if (x > 0) {
        QCOMPARE(canvas.pixelColor(0, 35), QColor(247, 247, 247));
        QCOMPARE(canvas.pixelColor(62, 35), QColor(Qt::red));
    }
}

void TestDownloadedOperateWd::formatBadge_data()
{
    QTest::addColumn<QString>("format");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("icon");
    QTest::addColumn<bool>("blue");
    QTest::newRow("mp3") << "mp3" << "MP3" << "audio.png" << true;
    // Of these three formats only mp3 gets the audio icon and the blue badge; m4a takes the video
    // icon although its label reads M4A.
    QTest::newRow("m4a") << "m4a" << "M4A" << "video.png" << false;
    QTest::newRow("jpg") << "jpg" << "JPG" << "image.png" << false;
}

void TestDownloadedOperateWd::formatBadge()
{
    QFETCH(QString, format);
    QFETCH(QString, label);
    QFETCH(QString, icon);
    QFETCH(bool, blue);
    DownloadedOperateWd* row = makeRow(-1);
    row->setFormat(format);
    QCOMPARE(row->findChild<QLabel*>(QStringLiteral("downloadedFormatLabel"))->text(), label);
    QVERIFY(row->findChild<QLabel*>(QStringLiteral("label_4"))->styleSheet().contains(icon));
    QCOMPARE(row->findChild<QLabel*>(QStringLiteral("downloadedQuality"))->styleSheet().contains(
                 QStringLiteral("rgba(55, 157, 241, 1)")),
        blue);
}

void TestDownloadedOperateWd::menusFollowTheKind_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("play");
    QTest::addColumn<bool>("playlist");
    QTest::addColumn<bool>("merger");
    QTest::addColumn<bool>("addButton");
    QTest::newRow("music") << 1 << true << true << true << true;
    // 33 is kind 1 with the bit 32 added. That bit takes the playlist entry away but leaves the
    // merger, so the row has to look at the bits and not compare the whole number with 1.
    QTest::newRow("music from a stream") << 33 << true << false << true << true;
    QTest::newRow("video") << 2 << true << false << false << true;
    QTest::newRow("video page") << 0 << true << false << false << true;
    QTest::newRow("image") << 8 << false << false << false << false;
}

void TestDownloadedOperateWd::menusFollowTheKind()
{
    QFETCH(int, kind);
    QFETCH(bool, play);
    QFETCH(bool, playlist);
    QFETCH(bool, merger);
    QFETCH(bool, addButton);
    DownloadedOperateWd* row = makeRow(kind);
    row->onMenu(QPoint(100, 100));
    auto* menu = row->findChild<DownloadedMenu*>();
    QVERIFY(menu);
    // The height is the same for each kind in the table, even for the image, whose first two
    // entries are hidden. The other menu below does shrink: 238 with the merger entry, 156 without
    // it.
    QCOMPARE(menu->height(), 260);
    QCOMPARE(!menu->entries().at(0)->isHidden(), play);
    QCOMPARE(!menu->entries().at(1)->isHidden(), playlist);
    QVERIFY(menu->entries().at(5)->isHidden());
    QVERIFY(menu->entries().at(6)->isHidden());
    menu->close();
    row->onQuintarMenu(QPoint(300, 100));
    auto* quintor = row->findChild<QuintorMenu*>();
    QVERIFY(quintor);
    QCOMPARE(!quintor->entries().at(3)->isHidden(), merger);
    QCOMPARE(quintor->height(), merger ? 238 : 156);
    quintor->close();
    // The buttons depend on the pointer being over the row, so enter and leave events are sent by
    // hand. An image row gets the "more" button on entering but no add button.
    WidgetTestSupport::sendEnter(row);
    QCOMPARE(!row->findChild<QPushButton*>(QStringLiteral("addBtn"))->isHidden(), addButton);
    QVERIFY(!row->findChild<QPushButton*>(QStringLiteral("downloadedMoreBtn"))->isHidden());
    WidgetTestSupport::sendLeave(row);
    QVERIFY(row->findChild<QPushButton*>(QStringLiteral("addBtn"))->isHidden());
}

void TestDownloadedOperateWd::titleElidesOnlyWhenItDoesNotFit()
{
    DownloadedOperateWd* row = makeRow(-1);
    auto* label = row->findChild<QLabel*>(QStringLiteral("downloadedTitle"));
    const QString title = QStringLiteral("A <b>title</b> from the web");
    const int width = QFontMetrics(label->font()).horizontalAdvance(title);
    // The room is the parent's width less 365: make it exactly the title's width, then one less.
    row->parentWidget()->resize(width + 365, 100);
    row->setTitle(title);
    QCOMPARE(label->text(), title);
    // The label shows the tags as typed because its format is plain text. A tooltip has no such
    // setting and Qt guesses markup from the text, so there the title must arrive escaped.
    QCOMPARE(label->textFormat(), Qt::PlainText);
    QVERIFY(label->toolTip().contains(QStringLiteral("&lt;b&gt;title")));
    row->parentWidget()->resize(width + 364, 100);
    // The same title with one pixel less room: it has to be measured again, not passed over as
    // unchanged. The text then ends in the ellipsis character, U+2026.
    row->setTitle(title);
    QVERIFY(label->text() != title);
    QVERIFY(label->text().endsWith(QChar(0x2026)));
}

void TestDownloadedOperateWd::newMark()
{
    DownloadedOperateWd* row = makeRow(1);
    row->setNewMark(true);
    QSignalSpy clicked(row, &DownloadedOperateWd::sClickedItem);
    QSignalSpy removed(row, &DownloadedOperateWd::sRemoveItem);
    // Asking for deletion emits its signal but leaves the mark alone; only the press that follows
    // clears it.
    row->onDelete();
    QVERIFY(row->isMarkedNew());
    QCOMPARE(removed.count(), 1);
    QTest::mousePress(row, Qt::LeftButton);
    QVERIFY(!row->isMarkedNew());
    QCOMPARE(clicked.count(), 1);

    // A state change of another file leaves the mark alone; of its own, reads the record.
    const LibraryItemPtr record = makeRecord(row->fileId(), LibraryItem::Music, QStringLiteral("song"));
    // The record goes into the library before the foreign id is reported. A row that ignored the
    // id would find it there and turn new again at once, which the next check would catch.
    m_backend->add(record);
    row->onStateChange(row->fileId() + 1);
    QVERIFY(!row->isMarkedNew());
    row->onStateChange(row->fileId());
    QVERIFY(row->isMarkedNew());
}

void TestDownloadedOperateWd::fetchRestartsOnlyForItsOwnIds()
{
    // Ids are handed out in this order, one for each fetch, so the id a row holds tells which
    // fetch it is waiting for.
    m_engine->setResults("downloadFile", { 101, 102, 103, 104, 105 });
    DownloadedOperateWd* row = makeRow(-1);
    row->setThumbnail(QStringLiteral("https://img.example/thumb.jpg"));
    QCOMPARE(row->thumbnailCallbackId(), 101);
    QVERIFY(row->isReapplying());
    row->setFavicon(QStringLiteral("https://site.example/favicon.ico"));
    QCOMPARE(row->faviconCallbackId(), 102);
    // An absolute count: it holds only while no case declared earlier has made the engine fetch
    // anything. A new case that does so belongs further down or has to clear the calls.
    QCOMPARE(m_engine->callsOf(QStringLiteral("downloadFile")).size(), 2);

    // None of these four reports may start a new fetch: status 200 and 404 for the row's own id, a
    // redirect for a foreign id, and a done report with 0. Status 206 for its own id then does,
    // and the row moves on to id 103.
    row->onDownloadBegin(101, 200, 0);
    row->onDownloadBegin(101, 404, 0);
    row->onDownloadBegin(999, 302, 0);
    row->onDownloadDone(101, 0);
    QCOMPARE(row->thumbnailCallbackId(), 101);
    row->onDownloadBegin(101, 206, 0);
    QCOMPARE(row->thumbnailCallbackId(), 103);
    // The site's icon is shared by its rows: another row waits for the same download, and once
    // it failed no row of this run asks for it again.
    DownloadedOperateWd* sibling = makeRow(-1);
    sibling->setFavicon(QStringLiteral("https://site.example/favicon.ico"));
    QCOMPARE(sibling->faviconCallbackId(), 102);
    // 64 is the failed state. Both rows waiting on id 102 are told, as each keeps its own copy of
    // the id and goes back to -1 by itself.
    row->onSDownloadOperateState(102, 64);
    sibling->onSDownloadOperateState(102, 64);
    QCOMPARE(row->faviconCallbackId(), -1);
    DownloadedOperateWd* later = makeRow(-1);
    later->setFavicon(QStringLiteral("https://site.example/favicon.ico"));
    QCOMPARE(later->faviconCallbackId(), -1);
    // Three fetches so far: 101 and 103 for the picture, 102 for the icon. The sibling and the
    // later row added none.
    QCOMPARE(m_engine->callsOf(QStringLiteral("downloadFile")).size(), 3);
    // A failing picture is asked again a few times, not without end.
    m_engine->setResults("downloadFile", { 201, 202, 203, 204 });
    // The failures of 103 and 201 each start another fetch, giving 201 and 202. The failure of 202
    // starts none and the id stays, so the total ends at 3 + 2 = 5.
    row->onSDownloadOperateState(103, 64);
    row->onSDownloadOperateState(201, 64);
    QCOMPARE(row->thumbnailCallbackId(), 202);
    row->onSDownloadOperateState(202, 64);
    QCOMPARE(row->thumbnailCallbackId(), 202);
    QCOMPARE(m_engine->callsOf(QStringLiteral("downloadFile")).size(), 5);

    // The thumbnail arrives: shown at once, then a few more times, then the ticks stop.
    const QString path = StoragePath::getSnapshotPath(QStringLiteral("https://img.example/thumb.jpg"));
    QPixmap picture(200, 100);
    picture.fill(Qt::blue);
    QVERIFY(picture.save(path, "PNG"));
    // The row loads the picture from the snapshot path, so the file has to be there before this
    // report. Id 104 belongs to no fetch of this row and must change nothing.
    row->onDownloadDone(202, -1);
    row->onDownloadDone(104, -1);
    const QImage shown = row->findChild<QLabel*>(QStringLiteral("downloadedSnapshot"))->pixmap(Qt::ReturnByValue).toImage();
    QCOMPARE(shown.pixelColor(62, 35), QColor(Qt::blue));
    for (int tick = 0; tick < 6; ++tick)
        row->onTimerShowTimeout();
    QVERIFY(!row->isReapplying());
}

void TestDownloadedOperateWd::reusedRowForgetsItsRecord()
{
    // Samples the middle of the thumbnail. A label without a picture gives a null image, whose
    // pixel colour is invalid and so also counts as "not red" in the checks below.
    const auto snapshotColour = [](DownloadedOperateWd* row) {
        return row->findChild<QLabel*>(QStringLiteral("downloadedSnapshot"))->pixmap(Qt::ReturnByValue).toImage().pixelColor(62, 35);
    };
    const QString picture = m_folder.filePath(QStringLiteral("cover.png"));
    QPixmap red(160, 90);
    red.fill(Qt::red);
    QVERIFY(red.save(picture, "PNG"));

    // A song row: new, MP3 badge, lyrics badge, and its picture read off the GUI thread.
    DownloadedOperateWd* row = makeRow(LibraryItem::Music);
    const QLabel* quality = row->findChild<QLabel*>(QStringLiteral("downloadedQuality"));
    const QLabel* subtitle = row->findChild<QLabel*>(QStringLiteral("downloadedSubtitle"));
    // The looks of a fresh row are kept as the measure for later: after reuse the row must match
    // them, whatever they are.
    const QString blankQuality = quality->styleSheet();
    const QString blankSubtitle = subtitle->text();
    row->setNewMark(true);
    row->setFormat(QStringLiteral("mp3"));
    row->setFormat(QStringLiteral("mp3"));
    row->setLyricsBadge();
    row->setSubtitleVisible(true);
    row->setTitle(QStringLiteral("Old song"));
    row->setThumbnail(picture);
    // A local picture is read in the background, so the colour is polled for; comparing at once
    // could look too early.
    QTRY_COMPARE(snapshotColour(row), QColor(Qt::red));
    // The badge colour is added once, however often the format is set.
    QCOMPARE(quality->styleSheet().count(QStringLiteral("background")), blankQuality.count(QStringLiteral("background")) + 1);

    // Bound to another record: nothing of the song is left.
    auto* other = new QListWidgetItem(m_list);
    // Reuse changes both the id and the list item and drops the record. The row stays without one
    // until it is filled again, so libraryItem() is null here.
    row->reuse(777, other);
    QCOMPARE(row->fileId(), qint64(777));
    QCOMPARE(row->listItem(), other);
    QVERIFY(row->libraryItem().isNull());
    QCOMPARE(row->mediaKind(), 0);
    QCOMPARE(subtitle->text(), blankSubtitle);
    QVERIFY(quality->isHidden());
    // The fill of a video sets its looks: nothing of the song's badge colour stays.
    row->setFormat(QStringLiteral("mp4"));
    row->setNewMark(false);
    QCOMPARE(quality->styleSheet(), blankQuality);
    QVERIFY(!row->isMarkedNew());
    QVERIFY(row->findChild<QLabel*>(QStringLiteral("downloadedTitle"))->text().isEmpty());
    QVERIFY(snapshotColour(row) != QColor(Qt::red));

    // A picture still being read for the earlier record never lands on the reused row.
    row->setThumbnail(picture);
    row->reuse(778, other);
    // That something does not happen can only be checked by waiting: the pause gives the
    // background read time to finish and deliver its picture to the wrong record.
    QTest::qWait(300);
    QVERIFY(snapshotColour(row) != QColor(Qt::red));

    // With pictures deferred, a row that is reused before the delay asks the engine for nothing;
    // one that stays asks once the delay is over, and a row out of sight once it is shown.
    m_page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&m_page));
    // A failing check returns from the function at once, so the page is hidden by a guard and does
    // not stay open for the cases after this one.
    const auto hideAfter = qScopeGuard([this] { m_page.hide(); });
    const int calls = m_engine->callsOf(QStringLiteral("downloadFile")).size();
    row->setPicturesDeferred(true);
    row->setThumbnail(QStringLiteral("https://img.example/passing.jpg"));
    // A different address from the icon that failed in the earlier case. That one is not asked for
    // again in this run, so it would leave the count unchanged whether or not reuse cancels the
    // fetch.
    row->setFavicon(QStringLiteral("https://site.example/passing.ico"));
    row->reuse(779, other);
    QTest::qWait(DownloadedOperateWd::DeferredPictureMs * 2);
    QCOMPARE(m_engine->callsOf(QStringLiteral("downloadFile")).size(), calls);
    row->setThumbnail(QStringLiteral("https://img.example/staying.jpg"));
    // Checked straight after the setter, before the event loop turns: the fetch must wait for the
    // delay. The polling line after it then lets the delay run out.
    QCOMPARE(m_engine->callsOf(QStringLiteral("downloadFile")).size(), calls);
    QTRY_COMPARE(m_engine->callsOf(QStringLiteral("downloadFile")).size(), calls + 1);

    row->reuse(780, other);
    m_page.hide();
    row->setThumbnail(QStringLiteral("https://img.example/unseen.jpg"));
    QTest::qWait(DownloadedOperateWd::DeferredPictureMs * 2);
    QCOMPARE(m_engine->callsOf(QStringLiteral("downloadFile")).size(), calls + 1);
    m_page.show();
    QTRY_COMPARE(m_engine->callsOf(QStringLiteral("downloadFile")).size(), calls + 2);
    // The count alone could also rise through a second request for the earlier picture; the
    // address shows that the hidden row's own request was made.
    QVERIFY(m_engine->callsOf(QStringLiteral("downloadFile")).last().contains(QStringLiteral("unseen")));
}

// The page names a downloading row's picture again with every progress update: while one download
// of it is under way no other starts, as each would write the same partial file. A failure is
// asked again a few times.
void TestDownloadedOperateWd::aDownloadingRowAsksForItsPictureOnceAtATime()
{
    // The checks below use absolute counts, so the calls left by earlier cases are removed first.
    m_engine->clearCalls();
    m_engine->setResults("downloadFile", { 301, 302, 303, 304, 305 });
    const QString picture = QStringLiteral("https://img.example/downloading.jpg");
    LibraryItemPtr item = makeRecord(9, LibraryItem::Video | LibraryItem::Downloading, QStringLiteral("clip"));
    // The row lives on the stack with the page as its parent. It is destroyed first and takes
    // itself out of the page, so the page never deletes it.
    DownloadingOperateWd row(9, 0x1, nullptr, item, &m_page);
    const auto fetches = [this] { return m_engine->callsOf(QStringLiteral("downloadFile")).size(); };
    for (int update = 0; update < 5; ++update)
        row.setThumbnail(picture);
    QCOMPARE(fetches(), 1);
    row.onDownloadBegin(301, 200, 1000, false);
    row.setThumbnail(picture);
    QCOMPARE(fetches(), 1);

    // The failure report itself starts the second fetch, id 302. The two setter calls after it
    // find that one under way and add nothing.
    row.onSDownloadOperateState(301, 64);
    QCOMPARE(fetches(), 2);
    row.setThumbnail(picture);
    row.setThumbnail(picture);
    QCOMPARE(fetches(), 2);

    // It arrives: shown, and no update asks for it again.
    const QString path = StoragePath::getSnapshotPath(picture);
    QPixmap shown(200, 100);
    shown.fill(Qt::red);
    QVERIFY(shown.save(path, "PNG"));
    row.onDownloadDone(302, -1);
    row.setThumbnail(picture);
    row.setThumbnail(picture);
    QCOMPARE(fetches(), 2);
}

void TestDownloadedOperateWd::converterMessages_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("type");
    QTest::newRow("converter") << 0 << "video_converter";
    QTest::newRow("compressor") << 1 << "video_compressor";
    QTest::newRow("trimmer") << 2 << "video_trimmer";
    QTest::newRow("merger") << 3 << "video_merger";
    // An index past the four tools still gives a message with the path, but with an empty type.
    QTest::newRow("other") << 4 << "";
}

void TestDownloadedOperateWd::converterMessages()
{
    QFETCH(int, index);
    QFETCH(QString, type);
    // Spaces and quotes in a file name must come through unchanged, so the path is stored as a
    // JSON value and not pasted into a text.
    const QJsonObject message = DownloadedOperateWd::converterMessage(index, QStringLiteral("/d/a \"b\".mp4"));
    QCOMPARE(message.value(QStringLiteral("type")).toString(), type);
    QCOMPARE(message.value(QStringLiteral("filePath")).toString(), QStringLiteral("/d/a \"b\".mp4"));
    QCOMPARE(message.size(), 2);
}

void TestDownloadedOperateWd::handOverToTheConverter()
{
    // The process id keeps two runs on one machine from listening under the same name.
    const QString name = QStringLiteral("harlune-views-%1").arg(QCoreApplication::applicationPid());
    QLocalServer converter;
    QVERIFY(LocalSocketSecurity::listen(converter, name));
    IPCClient* client = IPCClient::instance();
    // The server is destroyed at the end of this case while the client instance lives on, and
    // losing that connection must not end the test program.
    client->setQuitOnConnectionLost(false);
    client->connectToServer(name);
    QVERIFY(converter.waitForNewConnection(5000));
    QLocalSocket* socket = converter.nextPendingConnection();
    QByteArray received;
    // Each poll appends what has arrived, so a message split over several reads is still put
    // together. The greeting is then cleared, since two messages in one buffer would not parse as
    // one JSON object.
    QTRY_VERIFY(received.append(socket->readAll()).contains("connect_suc"));
    received.clear();

    // The page has to be visible first, or the last check, that handing over hides it, would pass
    // without anything happening.
    m_page.show();
    DownloadedOperateWd* row = makeRow(0);
    row->setNewMark(true);
    // Entry 2 is the trimmer, as in the table of converterMessages. The message is a flat object,
    // so the first closing brace marks its end.
    row->onQuintorMenu(2);
    QTRY_VERIFY(received.append(socket->readAll()).contains("}"));
    const QJsonObject message = QJsonDocument::fromJson(received.trimmed()).object();
    QCOMPARE(message.value(QStringLiteral("type")).toString(), QStringLiteral("video_trimmer"));
    QCOMPARE(message.value(QStringLiteral("filePath")).toString(), row->libraryItem()->filePath);
    QVERIFY(!row->isMarkedNew());
    // The downloader steps aside for the converter.
    QVERIFY(!m_page.isVisible());
}

HARLUNE_TEST_MAIN(TestDownloadedOperateWd)
#include "tst_downloadedoperatewd.moc"
