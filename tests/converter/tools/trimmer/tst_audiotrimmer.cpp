/*
 * Drives the trimmer window from both sides without a browser, standing in for the page. Scripts
 * the window would run go to a sink set in initTestCase, which decodes them into m_sent; replies
 * from the page are faked by calling onPageMessage with JSON text. Dialogs run through a replaced
 * runner that accepts them and notes message texts in m_messages. A new window and empty records
 * are made before each test function and data row, so a test that depends on the file's length
 * calls ready() first. Many checks look at the last message of a type, and several tests clear
 * m_sent midway so that only later traffic counts.
 */
#include "common/widgets/ModalRunner.h"
#include "converter/app/StoragePath.h"
#include "converter/tools/common/AVConverterListWidgetItem.h"
#include "converter/tools/common/MessageDialog.h"
#include "converter/tools/trimmer/AudioTrimmerPage.h"
#include "converter/tools/trimmer/WaveformMessages.h"
#include "platform/system/ToolLocator.h"
#include "tests/fakes/RequiredTool.h"
#include "tests/fakes/TestEnvironment.h"
#include "tests/fakes/TestMedia.h"
#include "tests/fakes/WidgetTestSupport.h"

#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QJsonArray>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QSlider>
#include <QTemporaryDir>
#include <QTimeEdit>
#include <QTranslator>
#include <QtTest>

#include <memory>

namespace {

// The two range labels of the window in another language.
class RangeTranslator final : public QTranslator
{
public:
    RangeTranslator(const QString& start, const QString& end)
        : m_start(start)
        , m_end(end)
    {
    }
    // Looks only at the form's own context and its two range labels. A null string means no
    // translation, and Qt then goes on to other translators or the source text, so the rest of the
    // window stays as it was.
    QString translate(const char* context, const char* sourceText, const char*, int) const override
    {
        if (qstrcmp(context, "audio_trimmer_pageClass") != 0)
            return QString();
        // No text: the form's own English one.
        if (qstrcmp(sourceText, "Start:") == 0 && !m_start.isEmpty())
            return m_start;
        if (qstrcmp(sourceText, "End:") == 0 && !m_end.isEmpty())
            return m_end;
        return QString();
    }
    // A translator without a loaded file counts as empty, and installTranslator sends no
    // LanguageChange event for an empty one. The window is already built when this one is
    // installed, so without the event its labels would keep their old text.
    bool isEmpty() const override { return false; }

private:
    QString m_start;
    QString m_end;
};

} // namespace

// The audio trimmer window without a web view: what it sends to the waveform page for each
// control, how it takes the page's messages, the trim record it saves, the outputs that switch
// loudness levelling off, and the previews it has ffmpeg make.
class TestAudioTrimmer : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void speedSnaps_data();
    void speedSnaps();
    void volumeAndSave_data();
    void volumeAndSave();
    void audioReadySetsTheWholeRange();
    void pageMessages();
    void setToCurrentTime();
    void typedTimeIsTakenWhenComplete_data();
    void typedTimeIsTakenWhenComplete();
    void escapeClosesReturnStays_data();
    void escapeClosesReturnStays();
    void fadesFollowTheirSwitches();
    void rangeLabelsShowTheirWholeText_data();
    void rangeLabelsShowTheirWholeText();
    void levellingByOutputFormat_data();
    void levellingByOutputFormat();
    void saveRefusesAnEmptyRange();
    void reverseStopsAndResendsSpeed();
    void previewsAreMadeOnceAndRemoved();

private:
    std::unique_ptr<AudioTrimmerPage> open(const QString& path);
    // The recorded messages of one type, oldest first, as a copy. The list may be empty, so last()
    // is right only where a message of that type must have been sent.
    QList<QJsonObject> sent(const QString& type) const;
    template<typename T>
    T* child(const char* name) const
    {
        // findChild gives null unless both the object name and the type T match, so these names
        // are tied to the object names in the window's form.
        return m_window->findChild<T*>(QLatin1String(name));
    }
    void ready(double seconds);
    void answerHandles(const QJsonObject& move);

    // Holds the generated media and is deleted together with the test object, after the last test.
    QTemporaryDir m_dir;
    QString m_song;
    std::unique_ptr<AudioTrimmerPage> m_window;
    // What the window sent to the page, in order of sending, as parsed JSON objects.
    QList<QJsonObject> m_sent;
    QStringList m_messages;
    // Off by default, so handle messages get no reply. When on, the sink answers them through
    // answerHandles() as the page would.
    bool m_pageAnswersHandles = false;
};

// Runs once before all tests. The sink and the dialog runner are set here for the whole run and
// capture this object, so they write into whichever test's records are current.
void TestAudioTrimmer::initTestCase()
{
    HARLUNE_REQUIRE_TOOL(!ToolLocator::ffmpeg().isEmpty(), "ffmpeg is needed");
    // The fonts the window is drawn in, so that what fits here fits on screen.
    WidgetTestSupport::useInterfaceFonts();
    m_song = TestMedia::makeSong(m_dir.filePath(QStringLiteral("song.mp3")), 3);
    AudioTrimmerPage::setScriptSink([this](const QString& script) {
        // The message is the quoted argument of this call. The opening part is cut off by its
        // length and the last three characters, from the closing quote on, are dropped, so a
        // change in how the window writes the call must be followed here.
        const QString head = QStringLiteral("window.cToJs ('");
        QString body = script.mid(head.size(), script.size() - head.size() - 3);
        // Undoes the escaping of the script's string literal, leaving that of the JSON alone. One
        // backslash in a value is two in JSON and four in the script; halving them here leaves the
        // two that the JSON parser expects.
        body.replace(QStringLiteral("\\'"), QStringLiteral("'"));
        body.replace(QStringLiteral("\\\\"), QStringLiteral("\\"));
        QJsonObject object;
        if (!WaveformMessages::parse(body, &object))
            return;
        // Recorded before any answer is given, so m_sent keeps the order of sending even if the
        // answer makes the window send again. The answer arrives while the window is still inside
        // its own send call.
        m_sent << object;
        if (m_pageAnswersHandles && object.value(QStringLiteral("type")).toString() == QLatin1String("handleMove"))
            answerHandles(object);
    });
    // Dialogs are answered with Accepted at once instead of waiting for a user, which would block
    // the run. Only a MessageDialog leaves its text behind.
    ModalRunner::setRunner([this](QDialog* dialog) {
        if (auto* message = qobject_cast<MessageDialog*>(dialog))
            m_messages << message->text();
        return int(QDialog::Accepted);
    });
}

// As the page does: the handles stay within the file and a second apart, and the window is told
// where they went.
void TestAudioTrimmer::answerHandles(const QJsonObject& move)
{
    // The window must already have a length of at least one second, otherwise the bounds below
    // cross. With 125 seconds, a left of 130 becomes 124 and a right of 200 becomes 125; since
    // left stops one second short of the end, left + 1 always fits.
    const int duration = int(m_window->duration());
    const int left = qBound(0, move.value(QStringLiteral("leftTime")).toInt(), duration - 1);
    const int right = qBound(left + 1, move.value(QStringLiteral("rightTime")).toInt(), duration);
    // The two directions differ in form: the window sends handle times as whole seconds, while the
    // page reports them as text, so 79 goes back as "00:01:19".
    const auto hms = [](int seconds) { return QTime(0, 0).addSecs(seconds).toString(QStringLiteral("HH:mm:ss")); };
    m_window->onPageMessage(
        QStringLiteral("{\"type\":\"handleMove\",\"leftTime\":\"%1\",\"rightTime\":\"%2\"}").arg(hms(left), hms(right)));
}

// Qt Test calls this before each test function and again for each data row. The records are
// cleared before the window is made, so anything it sends while being built is kept for the test.
void TestAudioTrimmer::init()
{
    m_pageAnswersHandles = false;
    m_sent.clear();
    m_messages.clear();
    m_window = open(m_song);
}

// Called after each test function and data row, also when a check failed, so no window outlives
// its test.
void TestAudioTrimmer::cleanup()
{
    m_window.reset();
}

std::unique_ptr<AudioTrimmerPage> TestAudioTrimmer::open(const QString& path)
{
    // No parent widget is given, so the returned pointer is the window's only owner.
    return std::make_unique<AudioTrimmerPage>(path, nullptr);
}

QList<QJsonObject> TestAudioTrimmer::sent(const QString& type) const
{
    QList<QJsonObject> found;
    for (const QJsonObject& object : m_sent) {
        if (object.value(QStringLiteral("type")).toString() == type)
            found << object;
    }
    return found;
}

void TestAudioTrimmer::ready(double seconds)
{
    m_window->onPageMessage(QStringLiteral("{\"type\":\"audioReady\",\"duration\":%1}").arg(seconds));
}

void TestAudioTrimmer::speedSnaps_data()
{
    // The slider settles on multiples of 25. 62 is 12 away from 50 and 13 from 75, so it goes
    // down; 63 is 12 away from 75 and goes up; 10 is held at the minimum of 50.
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("snapped");
    QTest::addColumn<QString>("label");
    QTest::newRow("62 rounds down") << 62 << 50 << "0.5x";
    QTest::newRow("63 rounds up") << 63 << 75 << "0.75x";
    QTest::newRow("125 stays") << 125 << 125 << "1.25x";
    QTest::newRow("300 stays") << 300 << 300 << "3x";
    QTest::newRow("below the minimum") << 10 << 50 << "0.5x";
}

void TestAudioTrimmer::speedSnaps()
{
    QFETCH(int, value);
    QFETCH(int, snapped);
    auto* slider = child<QSlider>("speed_slider");
    slider->setValue(value);
    QCOMPARE(slider->value(), snapped);
    QTEST(child<QLabel>("speed_lab")->text(), "label");
    QCOMPARE(m_window->speedFactor(), snapped / 100.0);
    // Setting and snapping may each send a speed, so only the last message is compared. It carries
    // the factor, not the slider's value: 75 is sent as 0.75.
    const QList<QJsonObject> speeds = sent(QStringLiteral("speed"));
    QVERIFY(!speeds.isEmpty());
    QCOMPARE(speeds.last().value(QStringLiteral("value")).toDouble(), snapped / 100.0);
}

void TestAudioTrimmer::volumeAndSave_data()
{
    // The slider is an offset from full volume in percent, so the factor is (100 + value) / 100:
    // -35 shows 65% and saves 0.65. With levelling on, the label still shows 65% but the record
    // keeps a factor of 1.0.
    QTest::addColumn<int>("value");
    QTest::addColumn<bool>("levelled");
    QTest::addColumn<QString>("label");
    QTest::addColumn<double>("factor");
    QTest::newRow("silent") << -100 << false << "0%" << 0.0;
    QTest::newRow("quieter") << -35 << false << "65%" << 0.65;
    QTest::newRow("double") << 100 << false << "200%" << 2.0;
    QTest::newRow("levelled keeps the volume") << -35 << true << "65%" << 1.0;
}

void TestAudioTrimmer::volumeAndSave()
{
    QFETCH(int, value);
    QFETCH(bool, levelled);
    QFETCH(double, factor);
    AVConverterListWidgetItem item(1);
    item.setFilePath(m_song);
    // Save writes its result into this item, from which the record is read back below.
    m_window->setSourceItem(&item);
    ready(3);
    child<QSlider>("volume_slider")->setValue(value);
    QTEST(child<QLabel>("volume_lab")->text(), "label");
    // The whole figure shows, its sign included.
    m_window->show();
    // The label has its real width only once the window is laid out on screen.
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    auto* shown = child<QLabel>("volume_lab");
    QVERIFY2(shown->contentsRect().width() >= shown->fontMetrics().horizontalAdvance(shown->text()),
        qPrintable(QStringLiteral("%1 in %2").arg(shown->text()).arg(shown->contentsRect().width())));
    // The page gets the slider's raw offset, unlike the saved record, which holds the factor.
    QCOMPARE(sent(QStringLiteral("volume")).last().value(QStringLiteral("value")).toInt(), value);
    {
        // Levelling is switched on without running ffmpeg here: only the record is looked at.
        const QSignalBlocker blocker(child<QCheckBox>("audio_level_check"));
        child<QCheckBox>("audio_level_check")->setChecked(levelled);
    }
    QSignalSpy saved(m_window.get(), &AudioTrimmerPage::videoCutInfoChanged);
    child<QPushButton>("ok_btn")->click();
    QCOMPARE(saved.size(), 1);
    // The item and the signal must carry the same record. The range of 0 to 3 seconds comes from
    // ready(3), since nothing moved the handles.
    const AVAudioEffects fx = item.cutInfo().effects;
    QVERIFY(fx.trim && fx.changeSpeed && fx.changeVolume);
    QCOMPARE(fx.startSeconds, 0.0);
    QCOMPARE(fx.endSeconds, 3.0);
    // Compared with a tolerance because a factor such as 0.65 has no exact binary form.
    QVERIFY(qAbs(fx.volume - factor) < 1e-9);
    QCOMPARE(fx.normalize, levelled);
    QCOMPARE(saved.first().first().value<AVCutInfo>().effects.volume, fx.volume);
    // Save pauses the page first.
    QCOMPARE(sent(QStringLiteral("play")).last().value(QStringLiteral("value")).toBool(), false);
}

void TestAudioTrimmer::audioReadySetsTheWholeRange()
{
    auto* play = child<QPushButton>("play_btn");
    auto* time = child<QLabel>("lab_time");
    // isHidden() tells whether the widget itself was hidden. isVisible() would be false
    // throughout, since the window is never shown in this test.
    QVERIFY(play->isHidden() && time->isHidden());
    ready(125.7);
    QVERIFY(!play->isHidden() && !time->isHidden());
    QCOMPARE(m_window->duration(), qint64(125));
    QCOMPARE(time->text(), QStringLiteral("00:00:00/00:02:05"));
    auto* start = child<QTimeEdit>("start_time_edit");
    auto* end = child<QTimeEdit>("end_time_edit");
    QCOMPARE(start->minimumTime(), QTime(0, 0));
    // The fields' limits keep at least one second between the handles: with 125 seconds the start
    // may go up to 124, which is 00:02:04, and the end down to 1.
    QCOMPARE(start->maximumTime(), QTime(0, 2, 4));
    QCOMPARE(end->minimumTime(), QTime(0, 0, 1));
    QCOMPARE(end->maximumTime(), QTime(0, 2, 5));
    // The end handle starts at the end of the file, not at one second.
    QCOMPARE(end->time(), QTime(0, 2, 5));
    const QJsonObject handles = sent(QStringLiteral("handleMove")).last();
    QCOMPARE(handles.value(QStringLiteral("leftTime")).toInt(), 0);
    QCOMPARE(handles.value(QStringLiteral("rightTime")).toInt(), 125);

    // A later ready (after a reload) keeps the range the user set.
    end->setTime(QTime(0, 1, 0));
    ready(125.7);
    QCOMPARE(end->time(), QTime(0, 1, 0));
}

void TestAudioTrimmer::pageMessages()
{
    ready(125);
    auto* start = child<QTimeEdit>("start_time_edit");
    auto* end = child<QTimeEdit>("end_time_edit");
    // Drops what ready() made the window send, so that the checks for silence below see only the
    // effect of the page's messages.
    m_sent.clear();

    m_window->onPageMessage(QStringLiteral("{\"type\":\"curTime\",\"pos\":12.9}"));
    // Positions are cut to whole seconds, not rounded: 12.9 counts as 12.
    QCOMPARE(m_window->position(), qint64(12));
    QCOMPARE(child<QLabel>("lab_time")->text(), QStringLiteral("00:00:12/00:02:05"));

    m_window->onPageMessage(QStringLiteral("{\"type\":\"handleMove\",\"leftTime\":\"00:00:05\",\"rightTime\":\"00:01:40\"}"));
    QCOMPARE(start->time(), QTime(0, 0, 5));
    QCOMPARE(end->time(), QTime(0, 1, 40));
    // The two times are taken separately: "5s" is no valid time, so the start stays at 5 seconds
    // while the end still moves to 00:01:50.
    m_window->onPageMessage(QStringLiteral("{\"type\":\"handleMove\",\"leftTime\":\"5s\",\"rightTime\":\"00:01:50\"}"));
    QCOMPARE(start->time(), QTime(0, 0, 5));
    QCOMPARE(end->time(), QTime(0, 1, 50));
    // The page's own moves are not echoed back.
    QVERIFY(sent(QStringLiteral("handleMove")).isEmpty());

    // Broken JSON, an array instead of an object and an unknown type must all be ignored. The 99
    // would show up as the position if one of them were taken.
    for (const QString& text : { QStringLiteral("not json"), QStringLiteral("[{\"type\":\"curTime\",\"pos\":99}]"),
             QStringLiteral("{\"type\":\"unknown\",\"pos\":99}") })
        m_window->onPageMessage(text);
    QCOMPARE(m_window->position(), qint64(12));
    QVERIFY(m_sent.isEmpty());
}

void TestAudioTrimmer::setToCurrentTime()
{
    ready(125);
    auto* start = child<QTimeEdit>("start_time_edit");
    auto* end = child<QTimeEdit>("end_time_edit");
    end->setTime(QTime(0, 1, 20));
    m_window->onPageMessage(QStringLiteral("{\"type\":\"curTime\",\"pos\":90}"));
    m_sent.clear();
    child<QPushButton>("start_curtime_btn")->click();
    // The position of 90 lies past the end at 80, so the start stops one second before the end, at
    // 79.
    QCOMPARE(start->time(), QTime(0, 1, 19));
    QCOMPARE(sent(QStringLiteral("handleMove")).last().value(QStringLiteral("leftTime")).toInt(), 79);
    QCOMPARE(sent(QStringLiteral("handleMove")).last().value(QStringLiteral("rightTime")).toInt(), 80);

    start->setTime(QTime(0, 0, 30));
    m_window->onPageMessage(QStringLiteral("{\"type\":\"curTime\",\"pos\":20}"));
    child<QPushButton>("end_curtime_btn")->click();
    // The same rule from the other side: the position of 20 lies before the start at 30, so the
    // end stops at 31.
    QCOMPARE(end->time(), QTime(0, 0, 31));
    QCOMPARE(sent(QStringLiteral("handleMove")).last().value(QStringLiteral("rightTime")).toInt(), 31);
}

void TestAudioTrimmer::typedTimeIsTakenWhenComplete_data()
{
    // Each row starts from 00:00:10 to 00:01:00 and types into one field; the last two columns are
    // the range expected afterwards. The other field must keep its time.
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("byReturn");
    QTest::addColumn<QTime>("start");
    QTest::addColumn<QTime>("end");
    QTest::newRow("end down by Return") << "end_time_edit" << "00:00:40" << true << QTime(0, 0, 10) << QTime(0, 0, 40);
    QTest::newRow("end down by leaving") << "end_time_edit" << "00:00:40" << false << QTime(0, 0, 10) << QTime(0, 0, 40);
    QTest::newRow("end up") << "end_time_edit" << "00:01:45" << true << QTime(0, 0, 10) << QTime(0, 1, 45);
    QTest::newRow("start up") << "start_time_edit" << "00:00:50" << true << QTime(0, 0, 50) << QTime(0, 1, 0);
    QTest::newRow("start down by leaving") << "start_time_edit" << "00:00:02" << false << QTime(0, 0, 2) << QTime(0, 1, 0);
}

void TestAudioTrimmer::typedTimeIsTakenWhenComplete()
{
    QFETCH(QString, field);
    QFETCH(QString, typed);
    QFETCH(bool, byReturn);
    ready(125);
    auto* start = child<QTimeEdit>("start_time_edit");
    auto* end = child<QTimeEdit>("end_time_edit");
    start->setTime(QTime(0, 0, 10));
    end->setTime(QTime(0, 1, 0));
    // Switched on only after the starting range is set, so the replies begin with the typed
    // change. They matter here because a reply writes both fields again and could undo what was
    // just typed.
    m_pageAnswersHandles = true;
    m_sent.clear();
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    auto* edit = child<QTimeEdit>(qPrintable(field));
    edit->setFocus();
    // Key events and the leaving of the field depend on real focus, which arrives through the
    // event loop.
    QTRY_VERIFY(edit->hasFocus());
    edit->selectAll();
    QTest::keyClicks(edit, typed);
    // Nothing half typed reaches the page.
    QVERIFY(sent(QStringLiteral("handleMove")).isEmpty());
    // There are two ways to complete a time: Return in the field, or moving the focus elsewhere.
    // The Save button only receives focus here and is not pressed.
    if (byReturn)
        QTest::keyClick(edit, Qt::Key_Return);
    else
        child<QPushButton>("ok_btn")->setFocus();
    QTRY_VERIFY(!sent(QStringLiteral("handleMove")).isEmpty());
    QTEST(start->time(), "start");
    QTEST(end->time(), "end");
    const QJsonObject handles = sent(QStringLiteral("handleMove")).last();
    // The last message to the page must agree with what the fields show, counted in seconds from
    // midnight.
    QCOMPARE(handles.value(QStringLiteral("leftTime")).toInt(), QTime(0, 0).secsTo(start->time()));
    QCOMPARE(handles.value(QStringLiteral("rightTime")).toInt(), QTime(0, 0).secsTo(end->time()));
}

void TestAudioTrimmer::rangeLabelsShowTheirWholeText_data()
{
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("end");
    QTest::newRow("English") << "" << "";
    QTest::newRow("German") << "Anfang:" << "Ende:";
    QTest::newRow("Polish") << "Początek:" << "Koniec:";
    QTest::newRow("French") << "Début :" << "Fin :";
}

// The labels before the start and end fields show their whole text in every language.
void TestAudioTrimmer::rangeLabelsShowTheirWholeText()
{
    QFETCH(QString, start);
    QFETCH(QString, end);
    // Lives on the stack, so it must not stay installed past this function. It is removed at the
    // end, and QTranslator also removes itself when destroyed if a check returns early.
    RangeTranslator translator(start, end);
    QCoreApplication::installTranslator(&translator);
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    for (const char* name : { "label_3", "label_4" }) {
        auto* label = child<QLabel>(name);
        // Lets the layout work triggered by the new texts finish before widths are read.
        QApplication::processEvents();
        const QString what = QStringLiteral("%1 \"%2\": %3 of %4").arg(QLatin1String(name), label->text())
                                 .arg(label->width()).arg(label->sizeHint().width());
        // The size hint is the width the label needs for its whole text; a smaller actual width
        // would mean it is cut off.
        QVERIFY2(label->width() >= label->sizeHint().width(), qPrintable(what));
    }
    QCOMPARE(child<QLabel>("label_3")->text(), start.isEmpty() ? QStringLiteral("Start:") : start);
    QCoreApplication::removeTranslator(&translator);
}

void TestAudioTrimmer::fadesFollowTheirSwitches()
{
    auto* slider = child<QSlider>("fadein_slider");
    // The slider can be used only while its switch is on.
    QVERIFY(!slider->isEnabled());
    child<QCheckBox>("fadein_check")->setChecked(true);
    QVERIFY(slider->isEnabled());
    slider->setValue(7);
    QCOMPARE(child<QLabel>("fadein_lab")->text(), QStringLiteral("7s"));
    QJsonObject fade = sent(QStringLiteral("fadeIn")).last();
    QCOMPARE(fade.value(QStringLiteral("value")).toDouble(), 7.0);
    QCOMPARE(fade.value(QStringLiteral("isOpen")).toBool(), true);
    // Switching on and off again leaves the off message as the last one. It still carries the
    // slider's value, which is the initial 3 because nothing moved it.
    child<QCheckBox>("fadeout_check")->setChecked(true);
    child<QCheckBox>("fadeout_check")->setChecked(false);
    fade = sent(QStringLiteral("fadeOut")).last();
    QCOMPARE(fade.value(QStringLiteral("isOpen")).toBool(), false);
    QCOMPARE(fade.value(QStringLiteral("value")).toDouble(), 3.0);
    QVERIFY(!child<QSlider>("fadeout_slider")->isEnabled());
}

void TestAudioTrimmer::levellingByOutputFormat_data()
{
    // Formats and source suffixes are matched without regard to case. WMA and wmv rule levelling
    // out whatever the source, m4a only when the source is AC3, and AC3 to MP3 is allowed.
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("format");
    QTest::addColumn<bool>("allowed");
    QTest::newRow("WMA") << "a.mp3" << "WMA" << false;
    QTest::newRow("wmv") << "a.mp3" << "wmv" << false;
    QTest::newRow("m4a from ac3") << "a.AC3" << "m4a" << false;
    QTest::newRow("m4a from mp3") << "a.mp3" << "M4A" << true;
    QTest::newRow("mp3") << "a.ac3" << "MP3" << true;
}

void TestAudioTrimmer::levellingByOutputFormat()
{
    QFETCH(QString, source);
    QFETCH(QString, format);
    QFETCH(bool, allowed);
    AVConverterListWidgetItem item(1);
    // No such file is created; the name alone is enough for this rule.
    item.setFilePath(m_dir.filePath(source));
    m_window->setSourceItem(&item);
    auto* box = child<QCheckBox>("audio_level_check");
    {
        // The box is ticked without its signal, so no levelled preview is started. A format that
        // rules levelling out must then both untick and disable it.
        const QSignalBlocker blocker(box);
        box->setChecked(true);
    }
    AVOutputFormat output;
    output.suffix = format;
    m_window->setOutputFormat(output);
    QCOMPARE(box->isEnabled(), allowed);
    QCOMPARE(box->isChecked(), allowed);
}

void TestAudioTrimmer::escapeClosesReturnStays_data()
{
    QTest::addColumn<QString>("focus");
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("closes");
    QTest::newRow("escape in a time field") << "end_time_edit" << int(Qt::Key_Escape) << true;
    QTest::newRow("escape on a slider") << "volume_slider" << int(Qt::Key_Escape) << true;
    QTest::newRow("return in a time field") << "start_time_edit" << int(Qt::Key_Return) << false;
}

// Escape leaves the window as Cancel does, stopping the preview; Return only completes a time.
void TestAudioTrimmer::escapeClosesReturnStays()
{
    QFETCH(QString, focus);
    QFETCH(int, key);
    QFETCH(bool, closes);
    ready(125);
    QSignalSpy saved(m_window.get(), &AudioTrimmerPage::videoCutInfoChanged);
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    // Playing must be under way, so that closing has something to stop. The record is cleared
    // afterwards, so a play message found below was caused by the key.
    child<QPushButton>("play_btn")->click();
    m_sent.clear();
    auto* target = child<QWidget>(qPrintable(focus));
    target->setFocus();
    QTRY_VERIFY(target->hasFocus());
    QTest::keyClick(target, Qt::Key(key));
    QCOMPARE(m_window->isVisible(), !closes);
    // Neither key may save: Escape discards, and Return must not press the Save button.
    QCOMPARE(saved.size(), 0);
    if (closes) {
        QVERIFY(!sent(QStringLiteral("play")).isEmpty());
        QCOMPARE(sent(QStringLiteral("play")).last().value(QStringLiteral("value")).toBool(), false);
    }
}

void TestAudioTrimmer::saveRefusesAnEmptyRange()
{
    ready(125);
    auto* end = child<QTimeEdit>("end_time_edit");
    child<QTimeEdit>("start_time_edit")->setTime(QTime(0, 1, 0));
    // Equal times can be set here because the page's one-second gap is not being enforced: handle
    // messages go unanswered in this test.
    end->setTime(QTime(0, 1, 0));
    QSignalSpy saved(m_window.get(), &AudioTrimmerPage::videoCutInfoChanged);
    child<QPushButton>("ok_btn")->click();
    QCOMPARE(saved.size(), 0);
    // The refusal is told in exactly one message, which the dialog runner answers at once.
    QCOMPARE(m_messages.size(), 1);
}

void TestAudioTrimmer::reverseStopsAndResendsSpeed()
{
    child<QSlider>("speed_slider")->setValue(150);
    child<QPushButton>("play_btn")->click();
    QCOMPARE(sent(QStringLiteral("play")).last().value(QStringLiteral("value")).toBool(), true);
    m_sent.clear();
    child<QCheckBox>("reverse_audio_check")->setChecked(true);
    QCOMPARE(sent(QStringLiteral("reverse")).last().value(QStringLiteral("value")).toBool(), true);
    // Right after the switch only the reverse message has gone out. The speed follows later from
    // the event loop, so it must be absent here and is waited for below.
    QVERIFY(sent(QStringLiteral("play")).isEmpty());
    QVERIFY(sent(QStringLiteral("speed")).isEmpty());
    QTRY_VERIFY_WITH_TIMEOUT(!sent(QStringLiteral("speed")).isEmpty(), 3000);
    QCOMPARE(sent(QStringLiteral("speed")).last().value(QStringLiteral("value")).toDouble(), 1.5);
    // The next press plays again: the window counts the page as paused.
    child<QPushButton>("play_btn")->click();
    QCOMPARE(sent(QStringLiteral("play")).last().value(QStringLiteral("value")).toBool(), true);
}

void TestAudioTrimmer::previewsAreMadeOnceAndRemoved()
{
    const QString wma = TestMedia::makeMedia(m_dir.filePath(QStringLiteral("Don't \\ stop.wma")),
        { QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"),
            QStringLiteral("sine=frequency=300:sample_rate=44100:duration=2") });
    // Replaces the window made by init(). The page cannot decode WMA itself, so this source needs
    // a converted copy, while the MP3 song can be loaded directly.
    m_window = open(wma);
    QVERIFY(!AudioTrimmerPage::pageDecodes(wma));
    QVERIFY(AudioTrimmerPage::pageDecodes(m_song));
    auto* levelling = child<QCheckBox>("audio_level_check");
    // The path in the latest load message, or an empty string as long as nothing was loaded.
    const auto loaded = [this] {
        const QList<QJsonObject> loads = sent(QStringLiteral("loadAudio"));
        return loads.isEmpty() ? QString() : loads.last().value(QStringLiteral("value")).toString();
    };

    // Levelling on: the levelled MP3 is made and loaded; off: the source goes through its copy.
    levelling->setChecked(true);
    // The loading state is set within the click itself, while ffmpeg is still to finish; the path
    // is sent only when the preview is ready.
    QVERIFY(m_window->isLoading());
    QTRY_COMPARE_WITH_TIMEOUT(loaded(), m_window->normalizedPath(), 30000);
    QVERIFY(m_window->normalizedPath().startsWith(StoragePath::instance()->tempDir()));
    levelling->setChecked(false);
    QTRY_COMPARE_WITH_TIMEOUT(loaded(), m_window->previewCopyPath(), 30000);
    const QJsonObject load = sent(QStringLiteral("loadAudio")).last();
    // The message also gives the file as a URL. Turning it back into a local path must yield the
    // same file.
    QCOMPARE(QUrl(load.value(QStringLiteral("url")).toString()).toLocalFile(), m_window->previewCopyPath());
    QTRY_VERIFY_WITH_TIMEOUT(!m_window->isLoading(), 30000);

    // Both previews exist now: switching again loads them at once, without ffmpeg.
    m_sent.clear();
    // Compared without waiting: with the record just cleared, the load message must have been sent
    // during setChecked() itself.
    levelling->setChecked(true);
    QCOMPARE(loaded(), m_window->normalizedPath());
    levelling->setChecked(false);
    QCOMPARE(loaded(), m_window->previewCopyPath());

    // Two sources of one name in two folders never share a preview.
    QDir().mkpath(m_dir.filePath(QStringLiteral("other")));
    // Same name and same content, so only the folder can tell the two sources apart.
    const QString twin = m_dir.filePath(QStringLiteral("other/Don't \\ stop.wma"));
    QVERIFY(QFile::copy(wma, twin));
    auto other = open(twin);
    QVERIFY(other->previewCopyPath() != m_window->previewCopyPath());

    // Both paths are kept because the window that knows them is destroyed next, and its
    // destruction is what deletes the files.
    const QString copy = m_window->previewCopyPath();
    const QString levelled = m_window->normalizedPath();
    QVERIFY(QFile::exists(copy) && QFile::exists(levelled));
    m_window.reset();
    QVERIFY(!QFile::exists(copy));
    QVERIFY(!QFile::exists(levelled));
}

HARLUNE_TEST_MAIN(TestAudioTrimmer)
#include "tst_audiotrimmer.moc"
