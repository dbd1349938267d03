/*
 * Checks that loading a language code switches the application's translations, and that
 * withdrawing, releasing or deleting the owner object brings the source texts back. The effect is
 * read through one fixture text, looked up anew at each check. A second test covers an owner born
 * on another thread, which has to move to the application's thread before a catalogue is built on
 * it.
 */
#include "common/core/LanguageCatalogue.h"

#include <QCoreApplication>
#include <QThread>
#include <QtTest>

namespace {

// Counts the language changes the application object receives; each is sent to every widget.
class ChangeCounter final : public QObject
{
public:
    int changes = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // A filter on the application object also sees events meant for other objects of its
        // thread, so the receiver is compared as well; otherwise one change could count several
        // times.
        if (watched == QCoreApplication::instance() && event->type() == QEvent::LanguageChange)
            ++changes;
        // False passes the event on to its receiver, so counting does not disturb the switch.
        return false;
    }
};

// Translates at the time of the call, so the result follows the translators installed then;
// without a match it is the source text "Hello".
QString hello()
{
    return QCoreApplication::translate("Fixture", "Hello");
}

} // namespace

class TestLanguageCatalogue : public QObject
{
    Q_OBJECT

private slots:
    void switching_data();
    void switching();
    void ownerCreatedOnAnotherThreadMovesToTheApplications();
};

void TestLanguageCatalogue::switching_data()
{
    QTest::addColumn<QStringList>("codes");
    QTest::addColumn<bool>("lastLoaded");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("shownAfterOneWithdraw");
    QTest::newRow("empty code is English") << QStringList{QString()} << true << "Hello" << "Hello";
    QTest::newRow("German") << QStringList{QStringLiteral("de")} << true << "Hallo" << "Hello";
    // Setting the language in use again keeps it, and one withdrawal still takes it out.
    QTest::newRow("German set again") << QStringList{QStringLiteral("de"), QStringLiteral("de"),
        QStringLiteral("de")} << true << "Hallo" << "Hello";
    QTest::newRow("German then English") << QStringList{QStringLiteral("de"), QStringLiteral("en")} << true << "Hello"
                                         << "Hello";
    // The translator is emptied by the failed load: the source texts show even before a withdrawal.
    QTest::newRow("German then a code without catalogue")
        << QStringList{QStringLiteral("de"), QStringLiteral("xx")} << false << "Hello" << "Hello";
}

void TestLanguageCatalogue::switching()
{
    QFETCH(QStringList, codes);
    QFETCH(bool, lastLoaded);
    QFETCH(QString, shown);
    QFETCH(QString, shownAfterOneWithdraw);
    QObject owner;
    LanguageCatalogue catalogue(&owner, QStringLiteral(HARLUNE_FIXTURE_CATALOGUES));
    bool loaded = false;
    // Only the result of the last load is kept: for "de" then "xx" it is false although "de" had
    // loaded.
    for (const QString& code : qAsConst(codes))
        loaded = catalogue.load(code);
    QCOMPARE(loaded, lastLoaded);
    QCOMPARE(hello(), shown);
    catalogue.withdraw();
    QCOMPARE(hello(), shownAfterOneWithdraw);
    // Release comes after a withdrawal here, so it has to cope with a translator that is already
    // out.
    catalogue.release();
    QCOMPARE(hello(), QStringLiteral("Hello"));
}

void TestLanguageCatalogue::ownerCreatedOnAnotherThreadMovesToTheApplications()
{
    QObject* owner = nullptr;
    // The owner belongs to the thread that creates it, and a QObject can be moved only from its
    // own thread, so the adoption runs inside the worker.
    QThread* creator = QThread::create([&owner] {
        owner = new QObject;
        LanguageCatalogue::adoptApplicationThread(owner);
    });
    creator->start();
    // Waiting for the thread to end makes the owner pointer, written through a reference, fit to
    // read here.
    QVERIFY(creator->wait(5000));
    delete creator;
    QVERIFY(owner);
    QCOMPARE(owner->thread(), QCoreApplication::instance()->thread());
    LanguageCatalogue catalogue(owner, QStringLiteral(HARLUNE_FIXTURE_CATALOGUES));
    ChangeCounter counter;
    qApp->installEventFilter(&counter);
    QVERIFY(catalogue.load(QStringLiteral("de")));
    // Widgets retranslate before load returns: the change is sent on this thread, not posted.
    QCOMPARE(counter.changes, 1);
    qApp->removeEventFilter(&counter);
    QCOMPARE(hello(), QStringLiteral("Hallo"));
    // The catalogue is still in scope, so it is the owner's end, not the catalogue's, that takes
    // the translator out.
    delete owner;
    QCOMPARE(hello(), QStringLiteral("Hello"));
}

QTEST_GUILESS_MAIN(TestLanguageCatalogue)

#include "tst_languagecatalogue.moc"
