/*
 * Drives the widgets for adding files with synthetic events, button clicks and setters, then
 * checks their texts, styles, visibility and signals. The paths are plain strings and the files
 * need not exist. Tests build their own widgets, so no dialog state carries over from one to the
 * next. Where a test has a partner ending in _data, QtTest runs it once for each row listed there.
 */
#include "tests/fakes/TestEnvironment.h"

#include "converter/tools/common/AddFileDialog.h"
#include "converter/tools/common/AddFileFailedDialog.h"
#include "converter/tools/common/AddFileMenu.h"
#include "converter/tools/common/AddFileWd.h"
#include "converter/tools/common/IAddFileCancelDelegate.h"

#include <QApplication>
#include <QDragEnterEvent>
#include <QLabel>
#include <QMimeData>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

namespace {

// A delegate that is also a QObject, so its destruction can be noticed through Qt. The count is
// static, which lets the test read it after the delegate has been deleted; it is not reset, so the
// checks compare running totals.
class CountingDelegate final : public QObject, public IAddFileCancelDelegate
{
public:
    void cancel() override { ++cancels(); }
    static int& cancels()
    {
        static int count = 0;
        return count;
    }
};

// A delegate without QObject, whose end Qt cannot report. It lives on the test's stack, so a plain
// member can hold the count.
class PlainDelegate final : public IAddFileCancelDelegate
{
public:
    void cancel() override { ++calls; }
    int calls = 0;
};

} // namespace

// The ways into adding files: the drop zone, the add menu, the progress dialog and the list of
// refused files.
class TestAddFile : public QObject
{
    Q_OBJECT

private slots:
    void dropZoneLightsUpAndHandsDropsOn_data();
    void dropZoneLightsUpAndHandsDropsOn();
    void dropZoneKeepsItsTitle();
    void menuReportsTheChoiceAndCloses_data();
    void menuReportsTheChoiceAndCloses();
    void menuIgnoresTheKeyboard();
    void progressShowsTheFileInHand();
    void progressBarCountsFilesAndCreeps();
    void cancelReachesOnlyALiveDelegate();
    void failedListsExplainWhy_data();
    void failedListsExplainWhy();
    void failedDialogKeys();
};

void TestAddFile::dropZoneLightsUpAndHandsDropsOn_data()
{
    QTest::addColumn<bool>("urls");
    QTest::newRow("files") << true;
    QTest::newRow("plain text") << false;
}

void TestAddFile::dropZoneLightsUpAndHandsDropsOn()
{
    QFETCH(bool, urls);
    AddFileWd zone;
    QSignalSpy dropped(&zone, &AddFileWd::sFileDropped);
    QMimeData mime;
    if (urls)
        mime.setUrls({ QUrl::fromLocalFile(QStringLiteral("/tmp/clip.mp4")) });
    else
        mime.setText(QStringLiteral("clip.mp4"));

    // The event keeps a pointer to the mime data and does not own it, so mime has to outlive the
    // events.
    QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&zone, &enter);
    QCOMPARE(enter.isAccepted(), urls);
    // A refused drag gets no leave event, so it must not light the zone up.
    QCOMPARE(
        zone.highlightStyle(), QString::fromLatin1(urls ? AddFileWd::DragOverStyle : AddFileWd::NormalStyle));
    // A refused drag ends here, as neither a leave nor a drop would follow it.
    if (!urls)
        return;

    QDragLeaveEvent leave;
    QCoreApplication::sendEvent(&zone, &leave);
    QCOMPARE(zone.highlightStyle(), QString::fromLatin1(AddFileWd::NormalStyle));
    // Lights the zone up again, so that the normal style checked below is the work of the drop and
    // not left over from the leave.
    QCoreApplication::sendEvent(&zone, &enter);
    QDropEvent drop(QPointF(10, 10), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&zone, &drop);
    QCOMPARE(dropped.size(), 1);
    QCOMPARE(zone.highlightStyle(), QString::fromLatin1(AddFileWd::NormalStyle));
}

void TestAddFile::dropZoneKeepsItsTitle()
{
    AddFileWd zone;
    QSignalSpy clicked(&zone, &AddFileWd::sAddFileClicked);
    // Markup in the title shows that the label prints it as typed instead of rendering it in
    // italics.
    zone.setText(QStringLiteral("<i>Joiner</i>"));
    // A language change is the moment when widgets set their translated texts again; a title given
    // from outside has to survive it.
    QEvent change(QEvent::LanguageChange);
    QCoreApplication::sendEvent(&zone, &change);
    QCOMPARE(zone.title(), QStringLiteral("<i>Joiner</i>"));
    QCOMPARE(zone.findChild<QLabel*>(QStringLiteral("lblAddFilesTitle"))->textFormat(), Qt::PlainText);
    zone.findChild<QPushButton*>(QStringLiteral("btnAddFile"))->click();
    QCOMPARE(clicked.size(), 1);
}

void TestAddFile::menuReportsTheChoiceAndCloses_data()
{
    QTest::addColumn<QString>("button");
    // Tells which of the two signals the button has to send; the other one must stay silent.
    QTest::addColumn<bool>("files");
    QTest::newRow("files") << "btnAddFile" << true;
    QTest::newRow("folder") << "btnAddFolder" << false;
}

void TestAddFile::menuReportsTheChoiceAndCloses()
{
    QFETCH(QString, button);
    QFETCH(bool, files);
    // On the heap, because WA_DeleteOnClose deletes the menu once it closes. The QPointer turns
    // null then, which the last check relies on.
    QPointer<AddFileMenu> menu = new AddFileMenu(nullptr);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->move(AddFileMenu::placeFor(QPoint(300, 200)));
    // Here (300, 200) becomes (280, 190): 20 to the left and 10 up.
    QCOMPARE(menu->pos(), QPoint(280, 190));
    menu->show();
    QSignalSpy addFile(menu.data(), &AddFileMenu::sMenuAddFile);
    QSignalSpy addFolder(menu.data(), &AddFileMenu::sMenuAddFolder);
    bool hiddenWhileReported = false;
    // Notes at the moment of the signal whether the menu is already gone: it has to hide first and
    // report second. Both signals must keep the same signature, or the conditional would not
    // compile.
    connect(menu.data(), files ? &AddFileMenu::sMenuAddFile : &AddFileMenu::sMenuAddFolder, this,
        [&] { hiddenWhileReported = !menu->isVisible(); });

    menu->findChild<QPushButton*>(button)->click();
    QCOMPARE(addFile.size(), files ? 1 : 0);
    QCOMPARE(addFolder.size(), files ? 0 : 1);
    QVERIFY(hiddenWhileReported);
    // Closing deletes through deleteLater, and no event loop runs between the click and the check,
    // so the pending deletion is carried out by hand.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(menu.isNull());
}

void TestAddFile::menuIgnoresTheKeyboard()
{
    AddFileMenu menu(nullptr);
    menu.show();
    // The keys go to the menu itself, not to one of its buttons, and must leave it open.
    QTest::keyClick(&menu, Qt::Key_Escape);
    QTest::keyClick(&menu, Qt::Key_Return);
    QVERIFY(menu.isVisible());
}

void TestAddFile::progressShowsTheFileInHand()
{
    AddFileDialog dialog(nullptr);
    auto* name = dialog.findChild<QLabel*>(QStringLiteral("lblFileName"));
    auto* percent = dialog.findChild<QLabel*>(QStringLiteral("lblPercent"));

    dialog.setFileNameAndProgress(QStringLiteral("Count the number of files for /music"), 0, 7);
    QCOMPARE(percent->text(), QStringLiteral("0/7"));

    // The folder name of 200 letters makes the path too wide for NameWidth. U+2026 is the
    // ellipsis; as the text must still end with the file name, the cut has to fall before it.
    const QString longPath = QStringLiteral("/home/user/Videos/") + QString(200, QLatin1Char('v'))
        + QStringLiteral("/holiday.mp4");
    dialog.setFileNameAndProgress(longPath, 3, 10);
    QCOMPARE(percent->text(), QStringLiteral("3/10"));
    QVERIFY(name->text().contains(QChar(0x2026)));
    QVERIFY(name->text().endsWith(QStringLiteral("holiday.mp4")));
    // Measured with the label's own font, so the check follows whatever font the machine uses.
    QVERIFY(name->fontMetrics().horizontalAdvance(name->text()) <= AddFileDialog::NameWidth);
    QCOMPARE(name->textFormat(), Qt::PlainText);
}

void TestAddFile::progressBarCountsFilesAndCreeps()
{
    AddFileDialog dialog(nullptr);
    dialog.show();
    // Ticking starts with the first progress report, not with show(), and ends with hide().
    QVERIFY(!dialog.isTicking());
    dialog.setFileNameAndProgress(QStringLiteral("a.mp4"), 0, 4);
    QVERIFY(dialog.isTicking());
    QCOMPARE(dialog.progress(), 0);
    // One file of 4 is worth 25 percent, so the bar has room to creep from 0 although no file is
    // done.
    QTRY_VERIFY(dialog.progress() >= 1);

    // The bar counts files: it stands at the share done and creeps only within the next share.
    dialog.setFileNameAndProgress(QStringLiteral("b.mp4"), 2, 50);
    // 2 of 50 is 4 percent and the third file would end at 6, so the bar may creep to 5 and must
    // stop there. The wait of two more ticks shows that it stays.
    QCOMPARE(dialog.progress(), 4);
    QTRY_COMPARE_WITH_TIMEOUT(dialog.progress(), 5, 4 * AddFileDialog::TickMs);
    QTest::qWait(2 * AddFileDialog::TickMs);
    QCOMPARE(dialog.progress(), 5);
    dialog.setFileNameAndProgress(QStringLiteral("d.mp4"), 50, 50);
    QCOMPARE(dialog.progress(), 100);
    // Hiding also resets the bar, so the next run does not begin at the old 100.
    dialog.hide();
    QVERIFY(!dialog.isTicking());
    QCOMPARE(dialog.progress(), 0);
}

// The worker deletes itself when its run ends; a late Cancel must not reach it.
void TestAddFile::cancelReachesOnlyALiveDelegate()
{
    AddFileDialog dialog(nullptr);
    dialog.show();
    // Without a delegate, Cancel just hides the dialog.
    dialog.findChild<QPushButton*>(QStringLiteral("btnClose"))->click();
    QVERIFY(!dialog.isVisible());

    auto* delegate = new CountingDelegate;
    dialog.setCancelDelegate(delegate);
    dialog.show();
    dialog.findChild<QPushButton*>(QStringLiteral("btnClose"))->click();
    QCOMPARE(CountingDelegate::cancels(), 1);
    QVERIFY(!dialog.isVisible());

    // The dialog is not told of the deletion. The count staying at 1 shows that cancel() was not
    // called on the deleted object, while the dialog still closes.
    delete delegate;
    dialog.show();
    dialog.onBtnCancelClicked();
    QCOMPARE(CountingDelegate::cancels(), 1);
    QVERIFY(!dialog.isVisible());

    PlainDelegate plain;
    dialog.setCancelDelegate(&plain);
    // The dialog is already hidden at this point, and the call still has to reach the delegate.
    dialog.onBtnCancelClicked();
    QCOMPARE(plain.calls, 1);
}

void TestAddFile::failedListsExplainWhy_data()
{
    QTest::addColumn<QStringList>("unsupported");
    QTest::addColumn<QStringList>("cantParse");
    QTest::addColumn<QString>("tip");
    // The tip depends on which lists have entries, so the rows cover either list alone and both
    // together. One unsupported name has no suffix.
    const QStringList bad { "/m/notes.txt", "/m/README" };
    const QStringList broken { "/m/broken.mp4" };
    QTest::newRow("unsupported only") << bad << QStringList() << "The format is not supported.";
    QTest::newRow("unreadable only") << QStringList() << broken << "Invalid file.";
    QTest::newRow("both") << bad << broken << "The format is not supported or the file is invalid.";
}

void TestAddFile::failedListsExplainWhy()
{
    QFETCH(QStringList, unsupported);
    QFETCH(QStringList, cantParse);
    QFETCH(QString, tip);
    AddFileFailedDialog dialog(nullptr);
    dialog.setTitle(QStringLiteral("Add file"));
    dialog.setFailedFiles(unsupported, cantParse);
    QCOMPARE(dialog.tipText(), tip);
    // Unsupported files come first, then the unreadable ones: notes.txt, README, broken.mp4 in the
    // last row.
    QCOMPARE(dialog.listedFiles(), unsupported + cantParse);
    // The dialog has to come back to the tip chosen for these lists when its texts are set again.
    QEvent change(QEvent::LanguageChange);
    QCoreApplication::sendEvent(&dialog, &change);
    QCOMPARE(dialog.tipText(), tip);
}

void TestAddFile::failedDialogKeys()
{
    AddFileFailedDialog dialog(nullptr);
    dialog.setFailedFiles({ QStringLiteral("/m/a.txt") }, {});
    dialog.show();
    // Qt has separate codes for Return on the main block and Enter on the keypad, so both are
    // tried.
    QTest::keyClick(&dialog, Qt::Key_Return);
    QTest::keyClick(&dialog, Qt::Key_Enter);
    QVERIFY(dialog.isVisible());
    QTest::keyClick(&dialog, Qt::Key_Escape);
    QVERIFY(!dialog.isVisible());
}

HARLUNE_TEST_MAIN(TestAddFile)
#include "tst_addfile.moc"
