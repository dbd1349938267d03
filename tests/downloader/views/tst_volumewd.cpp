/*
 * Checks the volume popup with no player behind it: slider, percent label and the
 * changeCurrentVolume signal have to agree. A volume comes in by slider, wheel or
 * onNotifyHistoryVolume(). Each test builds its own popup, so the tests share no state.
 */
#include "downloader/views/player/VolumeWd.h"
#include "tests/fakes/TestEnvironment.h"
#include "tests/fakes/WidgetTestSupport.h"

#include <QLabel>
#include <QSignalSpy>
#include <QSlider>
#include <QtTest>

class TestVolumeWd : public QObject
{
    Q_OBJECT

private slots:
    void startsAtFifty();
    void sliderTopCountsAsFull_data();
    void sliderTopCountsAsFull();
    void wheelSteps_data();
    void wheelSteps();
    void restoredVolume();
    void focusLossOutsideHides();
};

void TestVolumeWd::startsAtFifty()
{
    VolumeWd popup(nullptr);
    QCOMPARE(popup.slider()->value(), 50);
    QCOMPARE(popup.label()->text(), QStringLiteral("50%"));
    QCOMPARE(popup.size(), QSize(94, 242));
}

void TestVolumeWd::sliderTopCountsAsFull_data()
{
    QTest::addColumn<int>("slider");
    QTest::addColumn<int>("sent");
    QTest::newRow("99") << 99 << 100;
    // 98 is the lowest slider value that is rounded up to 100; 97 is sent as it is.
    QTest::newRow("98") << 98 << 100;
    QTest::newRow("97") << 97 << 97;
    QTest::newRow("0") << 0 << 0;
}

void TestVolumeWd::sliderTopCountsAsFull()
{
    QFETCH(int, slider);
    QFETCH(int, sent);
    VolumeWd popup(nullptr);
    QSignalSpy spy(&popup, &VolumeWd::changeCurrentVolume);
    popup.slider()->setValue(slider);
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0).at(0).toInt(), sent);
    QCOMPARE(popup.label()->text(), QString::number(sent) + QLatin1Char('%'));
}

void TestVolumeWd::wheelSteps_data()
{
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("delta");
    QTest::addColumn<int>("shown");
    // A wheel delta of 120 moves the volume by 5, held within 0 and 100: 96 + 5 would be 101 and
    // gives 100, and 4 - 5 gives 0.
    QTest::newRow("up from 96") << 96 << 120 << 100;
    QTest::newRow("up from 95") << 95 << 120 << 100;
    QTest::newRow("up from 90") << 90 << 120 << 95;
    QTest::newRow("down from 4") << 4 << -120 << 0;
    QTest::newRow("down from 5") << 5 << -120 << 0;
    QTest::newRow("down from 10") << 10 << -120 << 5;
}

void TestVolumeWd::wheelSteps()
{
    QFETCH(int, from);
    QFETCH(int, delta);
    QFETCH(int, shown);
    VolumeWd popup(nullptr);
    popup.slider()->setValue(from);
    // Made after setValue(), so that only the signal caused by the wheel is counted.
    QSignalSpy spy(&popup, &VolumeWd::changeCurrentVolume);
    WidgetTestSupport::sendWheel(&popup, delta);
    QCOMPARE(popup.label()->text(), QString::number(shown) + QLatin1Char('%'));
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0).at(0).toInt(), shown);
}

void TestVolumeWd::restoredVolume()
{
    VolumeWd popup(nullptr);
    QSignalSpy spy(&popup, &VolumeWd::changeCurrentVolume);
    popup.onNotifyHistoryVolume(50);
    // The popup already stands at 50, so restoring 50 changes nothing and sends nothing.
    QCOMPARE(spy.count(), 0);
    popup.onNotifyHistoryVolume(100);
    QCOMPARE(popup.label()->text(), QStringLiteral("100%"));
    QCOMPARE(popup.slider()->value(), popup.slider()->maximum());
}

void TestVolumeWd::focusLossOutsideHides()
{
    QWidget window;
    window.resize(600, 600);
    // The window owns the popup and deletes it.
    auto* popup = new VolumeWd(&window);
    window.show();
    popup->move(400, 300);
    popup->show();
    // Both halves send the same focus event; only the pointer, outside the popup here and inside
    // it below, decides whether it hides.
    QCursor::setPos(window.mapToGlobal(QPoint(5, 5)));
    QFocusEvent out(QEvent::FocusOut, Qt::MouseFocusReason);
    QApplication::sendEvent(popup, &out);
    QVERIFY(!popup->isVisible());

    popup->show();
    QCursor::setPos(popup->mapToGlobal(QPoint(40, 100)));
    // Some platforms ignore setPos(), and then the second half would test nothing.
    if (QCursor::pos() != popup->mapToGlobal(QPoint(40, 100)))
        QSKIP("this platform does not move the pointer");
    QApplication::sendEvent(popup, &out);
    QVERIFY(popup->isVisible());
}

HARLUNE_TEST_MAIN(TestVolumeWd)
#include "tst_volumewd.moc"
