/*
 * Drives a row of the finished list through its buttons, slots and keys, then compares the widget,
 * its history record and the file on disk. record() puts a file into the temporary folder and a
 * record into the database, and storedPath() looks that record up again by id. A modal dialog
 * would block a test, so an Answers object replies in place of a user, and a replacement opener
 * notes URLs instead of launching programs. init() empties the folder and the history before each
 * data row. Tests in which the row dies inside its own slot use a FinishedWd, because that tab
 * drops a row when its record goes.
 */
#include "tests/fakes/TestEnvironment.h"

#include "common/widgets/ModalRunner.h"
#include "converter/tools/common/AddToOtherMenu.h"
#include "converter/tools/common/FileHandOff.h"
#include "converter/tools/common/FinishedListItemWidget.h"
#include "converter/tools/common/FinishedListWidget.h"
#include "converter/tools/common/FinishedMenu.h"
#include "converter/tools/common/FinishedWd.h"
#include "converter/tools/common/MessageDialog.h"
#include "converter/tools/common/StdDeleteFileQuestionDialog.h"
#include "platform/system/DesktopServices.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Answers every modal dialog the row opens and keeps what it was asked.
struct Answers
{
    // Texts of the message dialogs in the order they opened. Some tests compare the whole list, so
    // a message too many fails them just as a missing one does.
    QStringList messages;
    int questions = 0;
    // Result given to the delete question. With Rejected as the default, a test that just counts
    // questions leaves the record in place.
    int answer = QDialog::Rejected;
    // State given to the question's check box. It is set even when the answer is Rejected, which
    // lets deletes() show that cancelling outweighs a tick.
    bool tick = false;
    // Runs while the question still counts as open: after the box is ticked and before the answer
    // is returned. The two survival tests remove the record at this point.
    std::function<void()> meanwhile;

    // The runner captures this, so the object must stay at its address for as long as dialogs can
    // open; the destructor takes the runner out again. A dialog of neither known class is rejected
    // and leaves no trace in the fields.
    Answers()
    {
        ModalRunner::setRunner([this](QDialog* dialog) {
            if (auto* message = qobject_cast<MessageDialog*>(dialog)) {
                messages << message->text();
                return int(QDialog::Accepted);
            }
            auto* question = qobject_cast<StdDeleteFileQuestionDialog*>(dialog);
            if (!question)
                return int(QDialog::Rejected);
            ++questions;
            question->setDeleteFileChecked(tick);
            // The callback may destroy the row and widgets that belong to it, so the question is
            // not touched after this call. The answer is read from the Answers object, which the
            // test function still holds.
            if (meanwhile)
                meanwhile();
            return answer;
        });
    }
    ~Answers() { ModalRunner::setRunner(nullptr); }
};

// Shared by the opener lambdas, which capture nothing, and the tests that read the list. It
// outlives a single test, so init() has to empty it.
QList<QUrl>& openedUrls()
{
    static QList<QUrl> urls;
    return urls;
}

} // namespace

// One finished row: what it shows, renaming, deleting, opening and handing the file on, and
// surviving its record being removed while one of its dialogs is open.
class TestFinishedRow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanupTestCase();
    void showsTheRecord_data();
    void showsTheRecord();
    void isVideoBySuffix_data();
    void isVideoBySuffix();
    void elidesTheName();
    void renames_data();
    void renames();
    void deletes_data();
    void deletes();
    void reportsAFileThatCannotBeDeleted();
    void survivesItsRecordGoingWhileAsking();
    void survivesItsRecordGoingFromTheMenu();
    void deleteKeyAsks();
    void opensTheFileAndItsFolder();
    void missingFileIsReported();
    void noDefaultProgramIsReported();
    void joinerIsOfferedForWhatItTakes_data();
    void joinerIsOfferedForWhatItTakes();
    void handsTheFileToAnotherTool();
    void menusStayOnTheScreen_data();
    void menusStayOnTheScreen();
    void popupsCloseLikeMenus_data();
    void popupsCloseLikeMenus();

private:
    Database::ConvertHistoryItem record(
        const QString& fileName, Database::ConvertType type = Database::Convert, bool createFile = true);
    QString storedPath(int id) const;
    QString path(const QString& name) const { return m_dir.filePath(name); }

    // Lives as long as the test object, so files from one test would still be there in the next if
    // init() did not remove them.
    QTemporaryDir m_dir;
};

void TestFinishedRow::initTestCase()
{
    // Returning true tells the row that the file was opened, so no message follows.
    // noDefaultProgramIsReported() swaps in an opener that returns false and must put this
    // behaviour back.
    DesktopServices::setUrlOpener([](const QUrl& url) {
        openedUrls() << url;
        return true;
    });
}

void TestFinishedRow::cleanupTestCase()
{
    DesktopServices::setUrlOpener(nullptr);
}

void TestFinishedRow::init()
{
    openedUrls().clear();
    QDir dir(m_dir.path());
    const QStringList entries = dir.entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
    for (const QString& entry : entries) {
        // QFile::remove() fails on a folder, and the recursive removal then takes over. This is
        // needed for the folder that reportsAFileThatCannotBeDeleted() leaves behind.
        if (!QFile::remove(dir.filePath(entry)))
            QDir(dir.filePath(entry)).removeRecursively();
    }
    // Walks the enum by number, so a type is cleared only if its value lies between Convert and
    // Enhancer. storedPath() relies on the same range.
    for (int type = Database::Convert; type <= Database::Enhancer; ++type)
        Database::instance()->deleteConvertHistoryByType(static_cast<Database::ConvertType>(type));
}

// Returns the item with the id the database gave it, so a test can find or delete the record
// later. With createFile false the disk is left alone, which serves a missing file as well as a
// path already occupied by a folder.
Database::ConvertHistoryItem TestFinishedRow::record(
    const QString& fileName, Database::ConvertType type, bool createFile)
{
    Database::ConvertHistoryItem item;
    item.dest_path = path(fileName);
    item.src_path = item.dest_path;
    item.convert_type = type;
    item.resolution = QStringLiteral("1920*1080");
    // In seconds: 3725 is 3600 + 2 * 60 + 5, which the row has to show as 01:02:05.
    item.duration = 3725;
    item.thumbnail = QPixmap(130, 84);
    item.thumbnail.fill(Qt::blue);
    if (createFile) {
        QFile file(item.dest_path);
        // 2048 bytes are exactly two units of 1024, hence the 2.00KB expected by showsTheRecord().
        if (file.open(QIODevice::WriteOnly))
            file.write(QByteArray(2048, 'x'));
    }
    item.id = Database::instance()->insertConvertHistory(item);
    return item;
}

// Searches the history of one type after another, since the caller passes no type. An empty result
// means that the record is gone, which is how deletes() tells a kept record from a removed one.
QString TestFinishedRow::storedPath(int id) const
{
    for (int type = Database::Convert; type <= Database::Enhancer; ++type) {
        const auto items
            = Database::instance()->selectConvertHistory(static_cast<Database::ConvertType>(type));
        for (const auto& item : items) {
            if (item.id == id)
                return item.dest_path;
        }
    }
    return QString();
}

// The button and the slot around it are separate expectations: a gif row hides the button but
// keeps its slot, while image and enhanced rows show the button with the slot hidden.
void TestFinishedRow::showsTheRecord_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<bool>("durationShown");
    QTest::addColumn<bool>("addToButtonShown");
    QTest::addColumn<bool>("addToSlotKept");
    QTest::newRow("converted video") << int(Database::Convert) << true << true << true;
    QTest::newRow("gif") << int(Database::ToGif) << false << false << true;
    QTest::newRow("image") << int(Database::ImageConverter) << false << true << false;
    QTest::newRow("enhanced") << int(Database::Enhancer) << true << true << false;
}

void TestFinishedRow::showsTheRecord()
{
    QFETCH(int, type);
    QFETCH(bool, durationShown);
    QFETCH(bool, addToButtonShown);
    QFETCH(bool, addToSlotKept);
    // The file name is the same for each type, so the differences between the data rows come from
    // the convert type and not from the suffix.
    record(QStringLiteral("clip.mp4"), static_cast<Database::ConvertType>(type));
    FinishedListWidget list;
    list.addHistoryRow(
        Database::instance()->selectConvertHistory(static_cast<Database::ConvertType>(type)).first(), false);
    FinishedListItemWidget* row = list.rowWidget(0);

    auto text = [row](const char* name) { return row->findChild<QLabel*>(QLatin1String(name))->text(); };
    QCOMPARE(text("lblFormat"), QStringLiteral("MP4"));
    QCOMPARE(text("lblResolution"), QStringLiteral("1920*1080"));
    QCOMPARE(text("lblFileSize"), QStringLiteral("2.00KB"));
    QCOMPARE(text("videoDuration"), QStringLiteral("01:02:05"));
    // The list is not shown here, so isVisible() would be false for each child. isHidden() reports
    // whether the widget itself was hidden, which is what the row decides. The duration text is
    // filled in even where its label is hidden.
    QCOMPARE(!row->findChild<QLabel*>(QStringLiteral("videoDuration"))->isHidden(), durationShown);
    QCOMPARE(
        !row->findChild<QWidget*>(QStringLiteral("btnShowAddToOtherMneu"))->isHidden(), addToButtonShown);
    QCOMPARE(!row->findChild<QWidget*>(QStringLiteral("widget_4"))->isHidden(), addToSlotKept);
    QCOMPARE(list.item(0)->sizeHint(), QSize(600, 116));
}

void TestFinishedRow::isVideoBySuffix_data()
{
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<bool>("video");
    QTest::newRow("mp4") << "a.mp4" << true;
    QTest::newRow("upper-case mkv") << "a.MKV" << true;
    QTest::newRow("mp3") << "song.mp3" << false;
    QTest::newRow("gif") << "anim.gif" << false;
}

// record() stores these files as Convert, whatever their suffix, so the answer has to come from
// the file name. The MKV row makes sure that the comparison ignores case.
void TestFinishedRow::isVideoBySuffix()
{
    QFETCH(QString, fileName);
    QFETCH(bool, video);
    FinishedListItemWidget row;
    row.setHistoryItem(record(fileName));
    QCOMPARE(row.isVideo(), video);
}

// The label shortens the name to the width the row leaves it, and must do so again on each resize.
// The full name stays available through fileName() and the tool tip, so code that needs the real
// name must not read the label.
void TestFinishedRow::elidesTheName()
{
    const QString base(120, QLatin1Char('n'));
    FinishedListItemWidget row;
    row.resize(700, 116);
    row.show();
    QVERIFY(QTest::qWaitForWindowExposed(&row));
    row.setHistoryItem(record(base + QStringLiteral(".mp4")));
    auto* label = row.findChild<QLabel*>(QStringLiteral("lblFileName"));
    QVERIFY(label->text().endsWith(QChar(0x2026)));
    // 340 pixels of the row are kept for everything but the name, so a row 700 wide leaves at most
    // 360 for the shortened text, ellipsis included.
    QVERIFY(label->fontMetrics().horizontalAdvance(label->text()) <= 700 - 340);
    QVERIFY(label->toolTip().contains(base));

    const int shorter = label->text().size();
    row.resize(900, 116);
    QVERIFY(label->text().size() > shorter);
    QCOMPARE(row.fileName(), base);
}

// The typed name replaces the part before the last suffix, and .mp4 is kept. A name already taken
// gets the first free number, placed before the first dot: with a.b.mp4 present, a.b becomes
// a(1).b.mp4. Blank input and the unchanged name end quietly with the old file, while a separator,
// a reserved character or excessive length keeps the old file and gives a message.
void TestFinishedRow::renames_data()
{
    QTest::addColumn<QStringList>("taken");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("result");
    QTest::addColumn<bool>("reported");
    QTest::newRow("blanks simplified") << QStringList() << "  my   trip "
                                       << "my trip.mp4" << false;
    QTest::newRow("name taken") << QStringList { "my trip.mp4" } << "my trip"
                                << "my trip(1).mp4" << false;
    QTest::newRow("two names taken") << QStringList { "my trip.mp4", "my trip(1).mp4" } << "my trip"
                                     << "my trip(2).mp4" << false;
    QTest::newRow("inner dot") << QStringList() << "a.b"
                               << "a.b.mp4" << false;
    QTest::newRow("inner dot taken") << QStringList { "a.b.mp4" } << "a.b"
                                     << "a(1).b.mp4" << false;
    // The row's own file already has this name. It must not count as taken, or the result would be
    // holiday(1).mp4.
    QTest::newRow("same name") << QStringList() << "holiday"
                               << "holiday.mp4" << false;
    QTest::newRow("empty") << QStringList() << "   "
                           << "holiday.mp4" << false;
    QTest::newRow("parent folder") << QStringList() << "../escaped"
                                   << "holiday.mp4" << true;
    QTest::newRow("separator") << QStringList() << "sub/name"
                               << "holiday.mp4" << true;
    QTest::newRow("reserved character") << QStringList() << "what?"
                                        << "holiday.mp4" << true;
    QTest::newRow("too long") << QStringList() << QString(300, QLatin1Char('x')) << "holiday.mp4" << true;
}

void TestFinishedRow::renames()
{
    QFETCH(QStringList, taken);
    QFETCH(QString, typed);
    QFETCH(QString, result);
    QFETCH(bool, reported);
    for (const QString& name : qAsConst(taken)) {
        QFile file(path(name));
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
    Answers answers;
    const Database::ConvertHistoryItem item = record(QStringLiteral("holiday.mp4"));
    FinishedListItemWidget row;
    row.setHistoryItem(item);

    row.findChild<QPushButton*>(QStringLiteral("btnRename"))->click();
    auto* edit = row.findChild<QLineEdit*>(QStringLiteral("lineEditRename"));
    QVERIFY(row.isRenaming());
    QCOMPARE(edit->text(), QStringLiteral("holiday"));
    edit->setText(typed);
    QTest::keyClick(edit, Qt::Key_Return);
    // A line edit can report the end of editing more than once, for instance on Return and again
    // when it loses focus. The second signal must neither rename the file again nor repeat the
    // message.
    emit edit->editingFinished();

    QVERIFY(!row.isRenaming());
    QCOMPARE(row.filePath(), path(result));
    QCOMPARE(storedPath(item.id), path(result));
    QVERIFY(QFile::exists(path(result)));
    // The files present beforehand plus the renamed one: a higher count would mean a copy was left
    // under the old name, a lower one that a taken file was overwritten.
    QCOMPARE(QDir(m_dir.path()).entryList(QDir::Files).size(), taken.size() + 1);
    QCOMPARE(answers.messages.size(), reported ? 1 : 0);
}

void TestFinishedRow::deletes_data()
{
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("tick");
    QTest::addColumn<bool>("recordKept");
    QTest::addColumn<bool>("fileKept");
    // The box is ticked here on purpose: after Cancel neither the record nor the file may go,
    // whatever the box says.
    QTest::newRow("cancelled") << int(QDialog::Rejected) << true << true << true;
    QTest::newRow("record only") << int(QDialog::Accepted) << false << false << true;
    QTest::newRow("record and file") << int(QDialog::Accepted) << true << false << false;
}

void TestFinishedRow::deletes()
{
    QFETCH(int, answer);
    QFETCH(bool, tick);
    QFETCH(bool, recordKept);
    QFETCH(bool, fileKept);
    Answers answers;
    answers.answer = answer;
    answers.tick = tick;
    const Database::ConvertHistoryItem item = record(QStringLiteral("clip.mp4"));
    FinishedListItemWidget row;
    row.setHistoryItem(item);

    row.onDelete();
    QCOMPARE(answers.questions, 1);
    QCOMPARE(!storedPath(item.id).isEmpty(), recordKept);
    QCOMPARE(QFile::exists(item.dest_path), fileKept);
    QVERIFY(answers.messages.isEmpty());
}

// A file that cannot be removed keeps its record, and the user is told.
void TestFinishedRow::reportsAFileThatCannotBeDeleted()
{
    Answers answers;
    answers.answer = QDialog::Accepted;
    answers.tick = true;
    // A folder with something in it stands at the path of the output, so removing it as a file
    // fails on any platform without changing permissions. The record is therefore made with
    // createFile false.
    QVERIFY(QDir(m_dir.path()).mkpath(QStringLiteral("busy.mp4/inside")));
    const Database::ConvertHistoryItem item = record(QStringLiteral("busy.mp4"), Database::Convert, false);
    FinishedListItemWidget row;
    row.setHistoryItem(item);

    row.onDelete();
    QCOMPARE(answers.messages, QStringList { QStringLiteral("The file could not be deleted.") });
    QCOMPARE(storedPath(item.id), item.dest_path);
}

// The clean-up removes the record, and the row with it, while the question is still open.
void TestFinishedRow::survivesItsRecordGoingWhileAsking()
{
    Answers answers;
    answers.answer = QDialog::Accepted;
    answers.tick = true;
    const Database::ConvertHistoryItem item = record(QStringLiteral("clip.mp4"));
    FinishedWd tab;
    tab.setConvertType(Database::Convert);
    QPointer<FinishedListItemWidget> row = tab.listWidget()->rowWidget(0);
    // Deleting the record makes the tab drop the row by deferred deletion. Sending those events at
    // once destroys the row while its onDelete() is still on the call stack, which is the case
    // under test.
    answers.meanwhile = [&item] {
        Database::instance()->deleteConvertHistory(item.id);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    };

    row->onDelete();
    QVERIFY(row.isNull());
    // The question was accepted with the box ticked, yet the file stays: once the row is gone,
    // onDelete() must stop without using its members or acting on the answer.
    QVERIFY(QFile::exists(item.dest_path));
    QVERIFY(answers.messages.isEmpty());
}

// Here onDelete() is reached through a button of the menu, and the menu is a child of the row.
// Both die while the button's click is still being handled, so neither may be used after the
// question returns.
void TestFinishedRow::survivesItsRecordGoingFromTheMenu()
{
    Answers answers;
    answers.answer = QDialog::Accepted;
    const Database::ConvertHistoryItem item = record(QStringLiteral("clip.mp4"));
    FinishedWd tab;
    tab.setConvertType(Database::Convert);
    QPointer<FinishedListItemWidget> row = tab.listWidget()->rowWidget(0);
    row->showFinishedMenu(QPoint(100, 100));
    QPointer<FinishedMenu> menu = row->findChild<FinishedMenu*>();
    QVERIFY(menu);
    answers.meanwhile = [&item] {
        Database::instance()->deleteConvertHistory(item.id);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    };

    menu->findChild<QPushButton*>(QStringLiteral("finishedMenuDeleteBtn"))->click();
    QVERIFY(row.isNull());
    QVERIFY(menu.isNull());
    QCOMPARE(answers.questions, 1);
}

// The key has to work in two places: on the row widget itself, and on the list, where it applies
// to the current row. The default answer rejects the question, so the same row is still there for
// the second press.
void TestFinishedRow::deleteKeyAsks()
{
    Answers answers;
    record(QStringLiteral("clip.mp4"));
    FinishedWd tab;
    tab.setConvertType(Database::Convert);
    FinishedListWidget* list = tab.listWidget();
    QTest::keyClick(list->rowWidget(0), Qt::Key_Delete);
    QCOMPARE(answers.questions, 1);

    list->setCurrentRow(0);
    QTest::keyClick(list, Qt::Key_Delete);
    QCOMPARE(answers.questions, 2);
    QCOMPARE(list->count(), 1);
}

void TestFinishedRow::opensTheFileAndItsFolder()
{
    const Database::ConvertHistoryItem video = record(QStringLiteral("clip.mp4"));
    FinishedListItemWidget row;
    row.setHistoryItem(video);
    row.onBtnPlayClicked();
    // On a video row the preview does nothing, so the list below still holds the one URL from the
    // play button.
    row.onPreviewImage();
    QCOMPARE(openedUrls(), QList<QUrl> { QUrl::fromLocalFile(video.dest_path) });

    row.onOpenOutputFile();
    QCOMPARE(openedUrls().size(), 2);
    QCOMPARE(openedUrls().last(), QUrl::fromLocalFile(m_dir.path()));

    // A click on an image row's thumbnail opens the image.
    const Database::ConvertHistoryItem image = record(QStringLiteral("photo.png"), Database::ImageConverter);
    FinishedListItemWidget imageRow;
    imageRow.setHistoryItem(image);
    imageRow.onPreviewImage();
    QCOMPARE(openedUrls().last(), QUrl::fromLocalFile(image.dest_path));
}

// Playing, opening the folder and renaming each check for the file first. Each gives its own
// message, no URL reaches the opener, and the name does not go into editing.
void TestFinishedRow::missingFileIsReported()
{
    Answers answers;
    FinishedListItemWidget row;
    row.setHistoryItem(record(QStringLiteral("gone.mp4"), Database::Convert, false));
    row.onBtnPlayClicked();
    row.onOpenOutputFile();
    row.findChild<QPushButton*>(QStringLiteral("btnRename"))->click();
    const QString missing = QStringLiteral("File does not exist");
    QCOMPARE(answers.messages, (QStringList { missing, missing, missing }));
    QVERIFY(openedUrls().isEmpty());
    QVERIFY(!row.isRenaming());
}

void TestFinishedRow::noDefaultProgramIsReported()
{
    // The desktop has nothing set for the file: the opener gives up, as the real one does then.
    DesktopServices::setUrlOpener([](const QUrl& url) {
        openedUrls() << url;
        return false;
    });
    Answers answers;
    const Database::ConvertHistoryItem video = record(QStringLiteral("clip.mp4"));
    FinishedListItemWidget row;
    row.setHistoryItem(video);
    row.onBtnPlayClicked();
    // Put back before the first check, because a failing QCOMPARE leaves the function at once and
    // the refusing opener would stay in force for the tests after it.
    DesktopServices::setUrlOpener([](const QUrl& url) {
        openedUrls() << url;
        return true;
    });
    QCOMPARE(openedUrls(), QList<QUrl> { QUrl::fromLocalFile(video.dest_path) });
    QCOMPARE(answers.messages.size(), 1);
    QVERIFY(answers.messages.first().startsWith(QStringLiteral("No program on this computer is set to open")));

    // When it opens, nothing is said.
    row.onBtnPlayClicked();
    QCOMPARE(answers.messages.size(), 1);
}

void TestFinishedRow::joinerIsOfferedForWhatItTakes_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<bool>("offered");
    QTest::newRow("song") << "song.mp3" << true;
    QTest::newRow("sound in capitals") << "voice.M4A" << true;
    QTest::newRow("video") << "clip.MKV" << false;
    QTest::newRow("another video") << "clip.mp4" << false;
    QTest::newRow("animation") << "anim.gif" << false;
}

void TestFinishedRow::joinerIsOfferedForWhatItTakes()
{
    QFETCH(QString, file);
    QFETCH(bool, offered);
    FinishedListItemWidget row;
    row.setHistoryItem(record(file));
    row.onShowAddToOtherMenu();
    auto* menu = row.findChild<AddToOtherMenu*>();
    QVERIFY(menu);
    QCOMPARE(!menu->findChild<QPushButton*>(QStringLiteral("btnAddToMerger"))->isHidden(), offered);
    // Without the joiner entry the menu has to be shorter as well, so that no gap stays where the
    // button was.
    if (!offered)
        QCOMPARE(menu->height(), 140);
    for (const char* name : { "btnAddToConverter", "btnAddToCompressor", "btnAddToTrimmer" })
        QVERIFY(!menu->findChild<QPushButton*>(QLatin1String(name))->isHidden());
}

void TestFinishedRow::handsTheFileToAnotherTool()
{
    QList<QPair<FileHandOff::Tool, QString>> handed;
    FileHandOff::setReceiver([&handed](FileHandOff::Tool tool, const QString& file) {
        handed.append({ tool, file });
    });

    FinishedListItemWidget audioRow;
    audioRow.setHistoryItem(record(QStringLiteral("song.mp3")));
    audioRow.onShowAddToOtherMenu();
    QPointer<AddToOtherMenu> menu = audioRow.findChild<AddToOtherMenu*>();
    QVERIFY(menu);
    menu->findChild<QPushButton*>(QStringLiteral("btnAddToTrimmer"))->click();
    QCOMPARE(handed.size(), 1);
    QCOMPARE(handed.first().first, FileHandOff::Tool::Trimmer);
    QCOMPARE(handed.first().second, path(QStringLiteral("song.mp3")));
    // The menu goes by deferred deletion after a choice, since the click comes from one of its own
    // buttons. Sending the event here shows that the menu does not pile up under the row.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(menu.isNull());

    // A relative path is handed on in its absolute form.
    QVERIFY(QDir::setCurrent(m_dir.path()));
    AddToOtherMenu relative(QStringLiteral("song.mp3"), nullptr);
    relative.findChild<QPushButton*>(QStringLiteral("btnAddToMerger"))->click();
    QCOMPARE(handed.last().first, FileHandOff::Tool::Merger);
    QCOMPARE(handed.last().second, path(QStringLiteral("song.mp3")));
    FileHandOff::setReceiver(nullptr);
}

// With room enough the menu's corner lies 9 pixels up and left of the anchor: 500, 400 gives 491,
// 391. Otherwise it is pushed back inside. QRect::right() of an area 1920 wide is 1919, so a menu
// 185 wide starts at 1734, and the bottom edge of 1039 puts one 168 high at 871. The axes are
// independent: at the right edge alone, y stays 391.
void TestFinishedRow::menusStayOnTheScreen_data()
{
    QTest::addColumn<QPoint>("anchor");
    QTest::addColumn<QPoint>("topLeft");
    const QRect area(0, 0, 1920, 1040);
    QTest::newRow("room enough") << QPoint(500, 400) << QPoint(491, 391);
    QTest::newRow("right edge") << QPoint(1900, 400) << QPoint(1919 - 185, 391);
    QTest::newRow("bottom right") << QPoint(1900, 1030) << QPoint(1919 - 185, 1039 - 168);
}

void TestFinishedRow::menusStayOnTheScreen()
{
    QFETCH(QPoint, anchor);
    QFETCH(QPoint, topLeft);
    QCOMPARE(FinishedMenu::placeFor(anchor, QSize(185, 168), QRect(0, 0, 1920, 1040)), topLeft);
}

void TestFinishedRow::popupsCloseLikeMenus_data()
{
    QTest::addColumn<bool>("addToOther");
    QTest::addColumn<bool>("byScrolling");
    QTest::newRow("add to other, Escape") << true << false;
    QTest::newRow("add to other, list scrolled") << true << true;
    QTest::newRow("row menu, Escape") << false << false;
    QTest::newRow("row menu, list scrolled") << false << true;
}

// Both popups are children of the row and have to close on Escape and when the list moves beneath
// them. Closing must also delete them, or each opening would leave another hidden menu under the
// row.
void TestFinishedRow::popupsCloseLikeMenus()
{
    QFETCH(bool, addToOther);
    QFETCH(bool, byScrolling);
    QScrollArea area;
    area.resize(600, 200);
    auto* rows = new QWidget;
    auto* layout = new QVBoxLayout(rows);
    auto* row = new FinishedListItemWidget;
    row->setHistoryItem(record(QStringLiteral("clip.mp4")));
    layout->addWidget(row);
    // Makes the content far taller than the area, so the scroll bar can really move to 300.
    layout->addSpacing(2000);
    // The layout is filled before the widget is handed over, because a scroll area sizes a widget
    // by its layout at that point. The area then owns the rows, so nothing is deleted by hand.
    area.setWidget(rows);
    area.show();
    QVERIFY(QTest::qWaitForWindowExposed(&area));

    QPointer<QWidget> popup;
    if (addToOther) {
        row->onShowAddToOtherMenu();
        popup = row->findChild<AddToOtherMenu*>();
    } else {
        row->showFinishedMenu(row->mapToGlobal(QPoint(10, 10)));
        popup = row->findChild<FinishedMenu*>();
    }
    QVERIFY(popup && popup->isVisible());
    if (byScrolling)
        area.verticalScrollBar()->setValue(300);
    else
        QTest::keyClick(popup, Qt::Key_Escape);
    // Either state counts as closed, since the popup may be hidden with its deletion pending or
    // already gone. The check after the deferred deletions then demands that it is gone.
    QVERIFY(!popup || !popup->isVisible());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(popup.isNull());
}

HARLUNE_TEST_MAIN(TestFinishedRow)
#include "tst_finishedrow.moc"
