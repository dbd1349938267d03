/*
 * Checks that the offline page emits its signal once for each click on the button, and that its
 * texts change with the application language in both directions. The language test installs a
 * translator that marks each text, waits for the page to take it over, then removes it and expects
 * the English texts back.
 */
#include "common/widgets/OfflinePage.h"
#include "tests/fakes/TestEnvironment.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTranslator>
#include <QtTest>

namespace {

// Answers every text of the offline page with a marked copy, as a loaded catalogue would.
class MarkingTranslator final : public QTranslator
{
public:
    QString translate(const char* context, const char* source, const char*, int) const override
    {
        // Texts of other contexts get a null string, so Qt shows their source text.
        if (qstrcmp(context, "OfflinePage") != 0)
            return QString();
        return QStringLiteral("[xx] ") + QString::fromUtf8(source);
    }
    // installTranslator() returns true and announces the new language only for a translator that
    // is not empty.
    bool isEmpty() const override { return false; }
};

} // namespace

class TestOfflinePage : public QObject
{
    Q_OBJECT

private slots:
    void tryAgainAsksOncePerClick();
    void textsFollowTheLanguage();
};

void TestOfflinePage::tryAgainAsksOncePerClick()
{
    OfflinePage page;
    QSignalSpy tryAgain(&page, &OfflinePage::sTryAgain);
    QTest::mouseClick(page.tryAgainButton(), Qt::LeftButton);
    QCOMPARE(tryAgain.count(), 1);
    QTest::mouseClick(page.tryAgainButton(), Qt::LeftButton);
    QCOMPARE(tryAgain.count(), 2);
    QVERIFY(!page.textLabel()->text().isEmpty());
    QCOMPARE(page.tryAgainButton()->text(), QStringLiteral("Try again"));
}

void TestOfflinePage::textsFollowTheLanguage()
{
    OfflinePage page;
    // Read from the page, so the test does not depend on the wording.
    const QString english = page.textLabel()->text();
    MarkingTranslator translator;
    QVERIFY(QCoreApplication::installTranslator(&translator));
    // The application hands the change to its windows through the event loop.
    QTRY_COMPARE(page.textLabel()->text(), QStringLiteral("[xx] ") + english);
    // No second wait: the button must have changed by the time the label has.
    QCOMPARE(page.tryAgainButton()->text(), QStringLiteral("[xx] Try again"));
    QVERIFY(QCoreApplication::removeTranslator(&translator));
    QTRY_COMPARE(page.textLabel()->text(), english);
    QCOMPARE(page.tryAgainButton()->text(), QStringLiteral("Try again"));
}

HARLUNE_TEST_MAIN(TestOfflinePage)
#include "tst_offlinepage.moc"
