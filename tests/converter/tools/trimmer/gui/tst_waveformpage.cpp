#include "common/browser/CefViewWidget.h"
#include "converter/app/StoragePath.h"
#include "converter/tools/trimmer/AudioTrimmerPage.h"
#include "platform/system/ToolLocator.h"
#include "platform/webview/QCefContext.h"
#include "tests/fakes/RequiredTool.h"
#include "tests/fakes/TestEnvironment.h"
#include "tests/fakes/TestMedia.h"
#include "tests/fakes/WidgetTestSupport.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QSlider>
#include <QTemporaryDir>
#include <QTimeEdit>
#include <QWebEngineView>
#include <QtTest>

#include <memory>

namespace {
// The web engine's processes answer late on a loaded machine; no wait below is a time limit.
constexpr int PageWaitMs = 30000;
} // namespace

// The waveform page of the program folder in the real web view: a generated tone is loaded and
// reported ready with its length, a trim handle dragged with the mouse comes back as the window's
// start time, playing reports the position, and speed and volume reach the page's playback.
class TestWaveformPage : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void loadsAndReportsReady();
    void handleDragComesBack();
    void playReportsPosition();
    void speedAndVolumeReachThePage();
    void renderForReview();

private:
    QVariant evaluate(const QString& script);
    QJsonObject pageState();
    // The strip's width in the page, in CSS pixels.
    int stripWidth();

    QTemporaryDir m_dir;
    QString m_tone;
    int m_questions = 0;
    std::unique_ptr<AudioTrimmerPage> m_window;
};

void TestWaveformPage::initTestCase()
{
    HARLUNE_REQUIRE_TOOL(!ToolLocator::ffmpeg().isEmpty(), "ffmpeg is needed");
    QVERIFY(QFile::exists(QCoreApplication::applicationDirPath() + QStringLiteral("/web/waveform.html")));
    QCefConfig config;
    config.setBridgeObjectName(QStringLiteral("CefViewClient"));
    char* argv[] = { nullptr };
    new QCefContext(qApp, 0, argv, &config);
    WidgetTestSupport::useInterfaceFonts();
    // A name that needs escaping on the way to the page.
    m_tone = TestMedia::makeMedia(m_dir.filePath(QStringLiteral("it's a \"tone\" #1.wav")),
        { QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"),
            QStringLiteral("aevalsrc=sin(440*2*PI*t)*(0.2+0.8*abs(sin(1.7*t))):s=44100:d=6.4") });
    m_window = std::make_unique<AudioTrimmerPage>(m_tone, nullptr);
    m_window->show();
    QVERIFY(m_window->view());
}

void TestWaveformPage::cleanupTestCase()
{
    m_window.reset();
}

QVariant TestWaveformPage::evaluate(const QString& script)
{
    auto* view = qobject_cast<CefViewWidget*>(m_window->view());
    // A busy page may drop an answer; the question is asked again then. Each question has a
    // context of its own, so a late answer to an earlier one is never taken for this one.
    QSignalSpy results(view, &QCefView::reportJavascriptResult);
    for (int attempt = 0; attempt < 3; ++attempt) {
        const QString context = QStringLiteral("probe%1").arg(++m_questions);
        view->executeJavascriptWithResult(QCefView::MainFrameID, script, QString(), context);
        const auto answer = [&results, &context]() -> QVariant {
            for (const QList<QVariant>& result : qAsConst(results)) {
                if (result.at(2).toString() == context)
                    return result.at(3);
            }
            return QVariant();
        };
        QElapsedTimer waited;
        waited.start();
        while (!answer().isValid() && waited.elapsed() < 10000)
            results.wait(100);
        if (answer().isValid())
            return answer();
    }
    return QVariant();
}

QJsonObject TestWaveformPage::pageState()
{
    return QJsonDocument::fromJson(evaluate(QStringLiteral("JSON.stringify(window.waveformState())")).toString().toUtf8())
        .object();
}

int TestWaveformPage::stripWidth()
{
    return QJsonDocument::fromJson(
        evaluate(QStringLiteral("JSON.stringify({w: document.getElementById('wave').clientWidth})")).toString().toUtf8())
        .object()
        .value(QStringLiteral("w"))
        .toInt();
}

void TestWaveformPage::loadsAndReportsReady()
{
    auto* play = m_window->findChild<QPushButton*>(QStringLiteral("play_btn"));
    QTRY_VERIFY_WITH_TIMEOUT(!play->isHidden(), PageWaitMs);
    QCOMPARE(m_window->duration(), qint64(6));
    QCOMPARE(m_window->findChild<QLabel*>(QStringLiteral("lab_time"))->text(), QStringLiteral("00:00:00/00:00:06"));
    QCOMPARE(m_window->findChild<QTimeEdit*>(QStringLiteral("end_time_edit"))->time(), QTime(0, 0, 6));
    const QJsonObject state = pageState();
    QVERIFY(qAbs(state.value(QStringLiteral("duration")).toDouble() - 6.4) < 0.05);
    QCOMPARE(state.value(QStringLiteral("right")).toDouble(), 6.0);
    QTRY_VERIFY_WITH_TIMEOUT(!m_window->isLoading(), PageWaitMs);
}

void TestWaveformPage::handleDragComesBack()
{
    auto* start = m_window->findChild<QTimeEdit*>(QStringLiteral("start_time_edit"));
    QCOMPARE(start->time(), QTime(0, 0));
    // The left handle sits at the left edge of the strip; drag it to the middle of the file.
    auto* web = m_window->view()->findChild<QWebEngineView*>();
    QVERIFY(web);
    QVERIFY(web->width() > 100);
    // The view was hidden while the page loaded; the page learns the view's shown size later.
    QTRY_COMPARE_WITH_TIMEOUT(stripWidth(), web->width(), PageWaitMs);
    const int width = stripWidth();
    const double duration = pageState().value(QStringLiteral("duration")).toDouble();
    const int y = 18 + 28;
    const QPoint from(10, y);
    const QPoint to(10 + int((width - 20) * 3.0 / duration), y);
    QWidget* target = web->focusProxy();
    QVERIFY(target);
    QTest::mouseMove(target, from);
    QTest::mousePress(target, Qt::LeftButton, Qt::NoModifier, from);
    for (int step = 1; step <= 10; ++step)
        QTest::mouseMove(target, from + (to - from) * step / 10);
    QTest::mouseRelease(target, Qt::LeftButton, Qt::NoModifier, to);
    QTRY_COMPARE_WITH_TIMEOUT(start->time(), QTime(0, 0, 3), PageWaitMs);
    QCOMPARE(pageState().value(QStringLiteral("left")).toDouble(), 3.0);

    // The window's own change goes back to the page.
    start->setTime(QTime(0, 0, 1));
    QTRY_COMPARE_WITH_TIMEOUT(pageState().value(QStringLiteral("left")).toDouble(), 1.0, PageWaitMs);
}

void TestWaveformPage::playReportsPosition()
{
    auto* time = m_window->findChild<QLabel*>(QStringLiteral("lab_time"));
    m_window->findChild<QPushButton*>(QStringLiteral("play_btn"))->click();
    QTRY_VERIFY_WITH_TIMEOUT(m_window->position() >= 2, PageWaitMs);
    QVERIFY(time->text().startsWith(QStringLiteral("00:00:0")));
    QVERIFY(pageState().value(QStringLiteral("playing")).toBool());
    m_window->findChild<QPushButton*>(QStringLiteral("play_btn"))->click();
    QTRY_VERIFY_WITH_TIMEOUT(!pageState().value(QStringLiteral("playing")).toBool(), PageWaitMs);
}

void TestWaveformPage::speedAndVolumeReachThePage()
{
    m_window->findChild<QSlider*>(QStringLiteral("speed_slider"))->setValue(200);
    m_window->findChild<QSlider*>(QStringLiteral("volume_slider"))->setValue(50);
    QTRY_COMPARE_WITH_TIMEOUT(pageState().value(QStringLiteral("speed")).toDouble(), 2.0, PageWaitMs);
    QTRY_COMPARE_WITH_TIMEOUT(pageState().value(QStringLiteral("volume")).toDouble(), 1.5, PageWaitMs);
    // While playing, the source runs at the new rate and the gain follows the volume.
    m_window->findChild<QPushButton*>(QStringLiteral("play_btn"))->click();
    QTRY_COMPARE_WITH_TIMEOUT(pageState().value(QStringLiteral("rate")).toDouble(), 2.0, PageWaitMs);
    QTRY_VERIFY_WITH_TIMEOUT(qAbs(pageState().value(QStringLiteral("gain")).toDouble() - 1.5) < 0.05, PageWaitMs);
    m_window->findChild<QPushButton*>(QStringLiteral("play_btn"))->click();
}

void TestWaveformPage::renderForReview()
{
    QDir out(qEnvironmentVariable("HARLUNE_BIN_DIR") + QStringLiteral("/../render/trimmer"));
    QVERIFY(out.mkpath(QStringLiteral(".")));
    QTest::qWait(300);
    WidgetTestSupport::saveRender(m_window.get(), out, QStringLiteral("audio_trimmer"));
    // The waveform itself is drawn by the page: its purple shows in the view's own picture.
    const QImage strip = m_window->view()->grab().toImage();
    QVERIFY(WidgetTestSupport::hasColourNear(strip, QColor(0x74, 0x19, 0xE3), 30));
}

HARLUNE_TEST_MAIN(TestWaveformPage)
#include "tst_waveformpage.moc"
