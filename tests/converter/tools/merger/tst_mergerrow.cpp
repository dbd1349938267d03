/*
 * Each test builds a fresh row, drives it through its public setters, clicks or synthetic events,
 * and reads the result back from child widgets found by object name. The table functions supply
 * inputs together with expected texts, so the formatting rules live in the tables and the test
 * bodies stay generic. Visibility checks only mean something because the row is really shown
 * before a test touches it.
 */
#include "converter/tools/common/AVConverterListWidgetItem.h"
#include "converter/tools/merger/AVMergerListItemWidget.h"
#include "tests/fakes/TestEnvironment.h"
#include "tests/fakes/WidgetTestSupport.h"

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

// One row of the joiner's list: what it shows of its entry, its progress fill and text, the
// buttons of each job state, and its remove, move and hover behaviour.
class TestMergerRow : public QObject
{
    Q_OBJECT

private slots:
    void shows_data();
    void shows();
    void progress_data();
    void progress();
    void statesSwitchModes_data();
    void statesSwitchModes();
    void requests();
    void hoverShowsPlayAndRemove();

private:
    std::unique_ptr<AVMergerListItemWidget> newRow();
    QLabel* label(AVMergerListItemWidget& row, const char* name);

    // Holds the files that shows() creates. They stay there from one table row to the next, so
    // missing.mp3 must not be created here or the "gone" case would find a file.
    QTemporaryDir m_dir;
};

// The caller owns the row, which has no parent. It is shown because QWidget::isVisible() is false
// for any child of a hidden window, and its fixed size gives progress() a stable geometry to
// compute from.
std::unique_ptr<AVMergerListItemWidget> TestMergerRow::newRow()
{
    auto row = std::make_unique<AVMergerListItemWidget>();
    row->resize(910, 116);
    row->show();
    return row;
}

// Returns null when no label has that object name. Callers use the result unchecked, so the names
// passed in must match those in the row.
QLabel* TestMergerRow::label(AVMergerListItemWidget& row, const char* name)
{
    return row.findChild<QLabel*>(QLatin1String(name));
}

void TestMergerRow::shows_data()
{
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<qint64>("bytes");
    QTest::addColumn<double>("seconds");
    QTest::addColumn<int>("width");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("format");
    QTest::addColumn<QString>("duration");
    QTest::addColumn<QString>("size");
    QTest::addColumn<QString>("resolution");

    // Only the last suffix is cut from the name, 59.9 seconds is truncated rather than rounded to
    // a minute, and 1023 bytes is the last size still given in plain bytes.
    QTest::newRow("dots in the name") << "trip.day1.mp4" << qint64(1023) << 59.9 << 320 << "trip.day1"
                                      << "MP4" << "00:00:59" << "1023B" << "320*180";
    QTest::newRow("no suffix") << "noise" << qint64(1024) << 3600.0 << 0 << "noise"
                               << "" << "01:00:00" << "1.00KB" << "None";
    // 360000 / 3600 = 100 hours, so the hours field grows past two digits instead of wrapping into
    // days.
    QTest::newRow("long") << "long.flac" << qint64(1048576) << 360000.0 << 0 << "long"
                          << "FLAC" << "100:00:00" << "1.00MB" << "None";
    // A size of -1 tells shows() to create no file. The format still comes from the path's suffix,
    // while the size falls back to 0B.
    QTest::newRow("gone") << "" << qint64(-1) << 1.0 << 0 << "missing" << "MP3" << "00:00:01" << "0B" << "None";
}

void TestMergerRow::shows()
{
    QFETCH(QString, fileName);
    QFETCH(qint64, bytes);
    QFETCH(double, seconds);
    QFETCH(int, width);

    QString path = m_dir.filePath(QStringLiteral("missing.mp3"));
    if (bytes >= 0) {
        path = m_dir.filePath(fileName);
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // Only the length matters here: the media facts come from the hand-filled probe below, so
        // the file needs no valid content.
        QVERIFY(file.resize(bytes));
    }
    // Declared before the row and therefore destroyed after it, so the pointer handed to setItem()
    // stays valid for the row's whole life.
    AVConverterListWidgetItem item(2);
    item.setFilePath(path);
    ProbeResult probe;
    probe.duration = seconds;
    probe.audio.present = true;
    probe.video.present = width > 0;
    probe.video.width = width;
    probe.video.height = width > 0 ? 180 : 0;
    item.setMediaInfo(probe);

    auto row = newRow();
    row->setItem(&item);
    QTEST(label(*row, "fileName")->text(), "name");
    QTEST(label(*row, "lblFormat")->text(), "format");
    QTEST(label(*row, "duration")->text(), "duration");
    QTEST(label(*row, "lblFileSize")->text(), "size");
    QTEST(label(*row, "lblResolution")->text(), "resolution");
    // The entry's cut record learns the source's picture size.
    QCOMPARE(item.cutInfo().sourceVideoWidth, width);
}

void TestMergerRow::progress_data()
{
    QTest::addColumn<double>("percent");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("fillShown");
    QTest::addColumn<double>("fillShare");

    QTest::newRow("full") << 100.0 << "100.00%" << true << 1.0;
    QTest::newRow("half") << 50.0 << "50.00%" << true << 0.5;
    // The boundary just above zero: the fill is shown though its computed width truncates to 0
    // pixels, and the text has two decimals, unlike the plain "0%" of the next case.
    QTest::newRow("a trace") << 0.004 << "0.00%" << true << 0.0;
    QTest::newRow("none") << 0.0 << "0%" << false << 0.0;
    QTest::newRow("below zero") << -1.0 << "0%" << false << 0.0;
}

void TestMergerRow::progress()
{
    QFETCH(double, percent);
    QFETCH(bool, fillShown);
    QFETCH(double, fillShare);

    auto row = newRow();
    row->setState(AbstractJob::Running);
    QLabel* text = label(*row, "progressText");
    // Taken before setProgress() so that a percentage of zero or less can be shown to leave the
    // text's visibility as it was.
    const bool textShownBefore = text->isVisible();
    row->setProgress(percent);
    QTEST(text->text(), "text");
    if (percent <= 0)
        QCOMPARE(text->isVisible(), textShownBefore);

    QWidget* fill = nullptr;
    // The fill is recognised by the colour in its own style sheet, among direct children only.
    // Changing that colour in the widget means changing it here too.
    for (QWidget* child : row->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
        if (child->styleSheet().contains(QLatin1String("#F2E5FF")))
            fill = child;
    }
    QVERIFY(fill);
    QCOMPARE(fill->isVisible(), fillShown);
    if (fillShown) {
        const QRect thumbnail = label(*row, "thumbnail")->geometry();
        // QRect::right() is left + width - 1, so adding 2 leaves a gap of one pixel. A thumbnail
        // at x 10 and 100 wide ends at 109, and the fill starts at 111.
        QCOMPARE(fill->x(), thumbnail.right() + 2);
        // With a thumbnail 100 wide, half progress gives (910 - 32 - 100) * 0.5 = 389 pixels.
        QCOMPARE(fill->width(), int((row->width() - 32 - thumbnail.width()) * fillShare));
        QCOMPARE(fill->height(), row->height() - 28);
    }
}

void TestMergerRow::statesSwitchModes_data()
{
    QTest::addColumn<int>("state");
    QTest::addColumn<bool>("buttons");
    QTest::addColumn<bool>("text");

    QTest::newRow("new") << int(AbstractJob::New) << true << false;
    QTest::newRow("queued") << int(AbstractJob::Queued) << false << true;
    QTest::newRow("running") << int(AbstractJob::Running) << false << true;
    QTest::newRow("completed") << int(AbstractJob::Completed) << true << false;
    QTest::newRow("failed") << int(AbstractJob::Failed) << true << false;
    QTest::newRow("stopped") << int(AbstractJob::Stopped) << true << false;
}

void TestMergerRow::statesSwitchModes()
{
    QFETCH(int, state);
    auto row = newRow();
    // From the other mode, so each state has to switch.
    row->setState(state == AbstractJob::Running || state == AbstractJob::Queued ? AbstractJob::New
                                                                                  : AbstractJob::Running);
    // Leaves a stale 50% behind, which entering Queued has to reset to "0%".
    row->setProgress(50);
    row->setState(static_cast<AbstractJob::JobState>(state));
    QTEST(row->findChild<QWidget*>(QStringLiteral("areaConvert"))->isVisible(), "buttons");
    QTEST(label(*row, "progressText")->isVisible(), "text");
    if (state == AbstractJob::Queued)
        QCOMPARE(label(*row, "progressText")->text(), QStringLiteral("0%"));
}

void TestMergerRow::requests()
{
    auto row = newRow();
    QSignalSpy removes(row.get(), &AVMergerListItemWidget::sRemoveItem);
    QSignalSpy ups(row.get(), &AVMergerListItemWidget::sMoveUpItem);
    QSignalSpy downs(row.get(), &AVMergerListItemWidget::sMoveDownItem);
    row->findChild<QPushButton*>(QStringLiteral("btnMoveUp"))->click();
    row->findChild<QPushButton*>(QStringLiteral("btnMoveDown"))->click();
    // The key goes to the row itself, not to a button, so the row's own key handling must raise
    // the remove request.
    QTest::keyClick(row.get(), Qt::Key_Delete);
    QCOMPARE(ups.size(), 1);
    QCOMPARE(downs.size(), 1);
    QCOMPARE(removes.size(), 1);
    // The first argument of the first emission: the row passes itself, which tells a receiver
    // which entry is meant. The size checks above ensure there is an emission to read.
    QCOMPARE(removes.first().first().value<AVMergerListItemWidget*>(), row.get());
    QCOMPARE(ups.first().first().value<AVMergerListItemWidget*>(), row.get());

    row->setMoveUpVisible(false);
    QVERIFY(!row->findChild<QPushButton*>(QStringLiteral("btnMoveUp"))->isVisible());
    QVERIFY(row->findChild<QPushButton*>(QStringLiteral("btnMoveDown"))->isVisible());
}

void TestMergerRow::hoverShowsPlayAndRemove()
{
    auto row = newRow();
    auto* play = row->findChild<QPushButton*>(QStringLiteral("btnPlayVideo"));
    auto* remove = row->findChild<QPushButton*>(QStringLiteral("btnRemoveItem"));
    QVERIFY(!play->isVisible() && !remove->isVisible());
    WidgetTestSupport::sendEnter(row.get());
    QVERIFY(play->isVisible() && remove->isVisible());
    // In progress mode the source can still be played; the remove button is out of reach.
    row->setState(AbstractJob::Running);
    // Running hides areaConvert, so the play button can only stay visible if it sits outside that
    // area.
    QVERIFY(play->isVisible());
    QVERIFY(!remove->isVisible());
    // Sent while the job is still running: leaving must hide the play button in progress mode too.
    WidgetTestSupport::sendLeave(row.get());
    QVERIFY(!play->isVisible());
}

HARLUNE_TEST_MAIN(TestMergerRow)
#include "tst_mergerrow.moc"
