/*
 * Builds real translation catalogues with Qt's lrelease and rcc tools, registers them as a
 * resource and switches the translator manager between them. After each switch it compares
 * translated texts, number format and the stored language. A second group loads small TS files and
 * looks up which context a source text belongs to. The manager is one instance shared by all
 * tests, so its language and context map carry over from one test or row to the next.
 */
#include "accounts/UserManager.h"
#include "converter/app/TesselTranslatorManage.h"
#include "converter/app/Utils.h"
#include "tests/fakes/TestEnvironment.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QProcess>
#include <QResource>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>

namespace {

// Counts language changes while installed as an event filter on the application object. Such a
// filter sees the events of every object in the main thread, so one switch may count more than
// once; only "above zero" is a sound check.
class LanguageChangeCounter final : public QObject
{
public:
    int count = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::LanguageChange)
            ++count;
        // The base class returns false, so counting does not keep the event from its receiver.
        return QObject::eventFilter(watched, event);
    }
};

// Gives a TS source with one entry, "Hello" in context HomePage. The two-argument arg() fills both
// places in one pass, so a percent sign in the language cannot be mistaken for a place marker.
QString catalogue(const QString& language, const QString& hello)
{
    return QStringLiteral(
        "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<!DOCTYPE TS>\n<TS version=\"2.1\" "
        "language=\"%1\">\n<context>\n<name>HomePage</name>\n<message>\n<source>Hello</source>\n"
        "<translation>%2</translation>\n</message>\n</context>\n</TS>\n")
        .arg(language, hello);
}

bool writeFile(const QString& path, const QByteArray& content)
{
    QFile file(path);
    // write() returns the bytes taken or -1, so a short write also counts as failure. The file is
    // closed when this function returns, before a tool is started to read it.
    return file.open(QIODevice::WriteOnly) && file.write(content) == content.size();
}

bool runTool(const QString& tool, const QStringList& arguments)
{
    QProcess process;
    process.start(QLibraryInfo::location(QLibraryInfo::BinariesPath) + QLatin1Char('/') + tool, arguments);
    // A tool that cannot be started, or that runs past 30 seconds, fails at waitForFinished(). The
    // exit code means something only after a normal exit, hence the order of the checks.
    return process.waitForFinished(30000) && process.exitStatus() == QProcess::NormalExit
        && process.exitCode() == 0;
}

} // namespace

class TestTranslator : public QObject
{
    Q_OBJECT

private slots:
    // Has to stay the first test slot. Qt Test runs initTestCase() first wherever it is declared,
    // then the tests in declaration order; if another test called instance() earlier, the worker
    // would no longer be the one creating the manager.
    void createdOnTheApplicationThread();
    void initTestCase();
    void cleanupTestCase();

    void setLanguage_data();
    void setLanguage();
    void contextMap_data();
    void contextMap();

private:
    QString tsFile(const QString& name, const QByteArray& body);

    // Holds the sources, catalogues and resource file, and is removed with the test object, after
    // cleanupTestCase() has unregistered the resource.
    QTemporaryDir m_dir;
    QString m_resource;
};

void TestTranslator::createdOnTheApplicationThread()
{
    // First use from a worker must still leave the manager (and its translator) on the GUI thread.
    TesselTranslatorManage* manager = nullptr;
    QThread* worker = QThread::create([&manager] { manager = TesselTranslatorManage::instance(); });
    worker->start();
    // This thread runs no event loop while it waits, so creating the manager from a worker must
    // not need a queued call to be handled here, or the ten seconds run out. The pointer may be
    // read only once the wait has succeeded.
    QVERIFY(worker->wait(10000));
    delete worker;
    QVERIFY(manager);
    QCOMPARE(manager->thread(), QCoreApplication::instance()->thread());
    QCOMPARE(TesselTranslatorManage::instance(), manager);
}

void TestTranslator::initTestCase()
{
    QVERIFY(m_dir.isValid());
    const QString root = m_dir.path();
    QVERIFY(writeFile(
        root + QStringLiteral("/de.ts"), catalogue(QStringLiteral("de"), QStringLiteral("Hallo")).toUtf8()));
    QVERIFY(writeFile(root + QStringLiteral("/fr.ts"),
        catalogue(QStringLiteral("fr"), QStringLiteral("Bonjour")).toUtf8()));
    // The English catalogue has no entries, so "Hello" comes out as its own source text.
    QVERIFY(writeFile(root + QStringLiteral("/en.ts"),
        "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<!DOCTYPE TS>\n<TS version=\"2.1\" language=\"en\">\n"
        "</TS>\n"));
    for (const char* code : { "de", "fr", "en" }) {
        const QString base = root + QLatin1Char('/') + QLatin1String(code);
        QVERIFY(runTool(QStringLiteral("lrelease"),
            { base + QStringLiteral(".ts"), QStringLiteral("-qm"), base + QStringLiteral(".qm") }));
    }
    // Names in a qrc file are relative to it, so the catalogues beside it become :/ts/de.qm,
    // :/ts/fr.qm and :/ts/en.qm.
    QVERIFY(writeFile(root + QStringLiteral("/ts.qrc"),
        "<RCC><qresource prefix=\"/ts\"><file>de.qm</file><file>fr.qm</file><file>en.qm</file>"
        "</qresource></RCC>"));
    m_resource = root + QStringLiteral("/ts.rcc");
    QVERIFY(runTool(QStringLiteral("rcc"),
        { QStringLiteral("-binary"), root + QStringLiteral("/ts.qrc"), QStringLiteral("-o"), m_resource }));
    QVERIFY(QResource::registerResource(m_resource));
}

void TestTranslator::cleanupTestCase()
{
    QResource::unregisterResource(m_resource);
}

void TestTranslator::setLanguage_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("hello");
    // Qt's own standard button text, from the catalogues Qt ships.
    QTest::addColumn<QString>("cancel");
    // A size as the rows write it, in the language's figures rather than the system's.
    QTest::addColumn<QString>("size");
    QTest::newRow("switch to another language")
        << QStringLiteral("fr") << QStringLiteral("fr") << QStringLiteral("Bonjour")
        << QStringLiteral("Annuler") << QStringLiteral("1,50KB");
    QTest::newRow("english") << QStringLiteral("en") << QStringLiteral("en") << QStringLiteral("Hello")
                             << QStringLiteral("Cancel") << QStringLiteral("1.50KB");
    // An empty code resolves to English: the manager reports "en", while the user manager keeps
    // the empty string.
    QTest::newRow("empty code") << QString() << QStringLiteral("en") << QStringLiteral("Hello")
                                << QStringLiteral("Cancel") << QStringLiteral("1.50KB");
    // A code without a catalogue is still reported as "xx"; the texts fall back to the source and
    // the size to a decimal point.
    QTest::newRow("no catalogue") << QStringLiteral("xx") << QStringLiteral("xx") << QStringLiteral("Hello")
                                  << QStringLiteral("Cancel") << QStringLiteral("1.50KB");
}

void TestTranslator::setLanguage()
{
    QFETCH(QString, code);
    QFETCH(QString, language);
    QFETCH(QString, hello);
    QFETCH(QString, cancel);
    QFETCH(QString, size);
    TesselTranslatorManage* manager = TesselTranslatorManage::instance();
    // Each row starts in German, so a text left over from before the switch would show in the
    // comparisons.
    manager->setLanguage(QStringLiteral("de"));
    QCOMPARE(QCoreApplication::translate("HomePage", "Hello"), QStringLiteral("Hallo"));
    // 1536 / 1024 is 1.5, written with two decimals and the German comma.
    QCOMPARE(formatFileSize(1536), QStringLiteral("1,50KB"));
    QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Abbrechen"));

    LanguageChangeCounter counter;
    // Installed only now, so the events sent for the switch to German are not counted.
    QCoreApplication::instance()->installEventFilter(&counter);
    manager->setLanguage(code);
    QCoreApplication::instance()->removeEventFilter(&counter);

    // Widgets only retranslate on the event, so leaving German behind needs one too.
    QVERIFY(counter.count > 0);
    QCOMPARE(QCoreApplication::translate("HomePage", "Hello"), hello);
    QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), cancel);
    QCOMPARE(manager->language(), language);
    QCOMPARE(UserManager::Instance()->language(), code);
    QCOMPARE(formatFileSize(1536), size);
}

// Puts the XML header before body, which must bring its own closing TS tag. An existing file of
// that name is overwritten, and an empty result means the write failed.
QString TestTranslator::tsFile(const QString& name, const QByteArray& body)
{
    const QString path = m_dir.path() + QLatin1Char('/') + name;
    if (!writeFile(
            path, "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<!DOCTYPE TS>\n<TS version=\"2.1\">\n" + body))
        return QString();
    return path;
}

void TestTranslator::contextMap_data()
{
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QString>("source");
    QTest::addColumn<QByteArray>("context");
    const QByteArray two
        = "<context><name>First</name><message><source>Open</source></message>"
          "<message><source>Only first</source></message></context>"
          "<context><name>Second</name><message><source>Open</source></message></context></TS>";
    // "Open" occurs in both contexts and the map keeps one per text, so the later one replaces the
    // earlier.
    QTest::newRow("last context wins") << two << QStringLiteral("Open") << QByteArray("Second");
    QTest::newRow("single context") << two << QStringLiteral("Only first") << QByteArray("First");
    QTest::newRow("unknown text") << two << QStringLiteral("Close") << QByteArray();
    // The name is split after \x9C because a hex escape takes in every hex digit that follows, and
    // the "be" of "bersicht" would be read as two more.
    QTest::newRow("escaped and non-ASCII")
        << QByteArray("<context><name>\xC3\x9C"
                      "bersicht</name><message><source>Save &amp; close</source></message></context></TS>")
        << QStringLiteral("Save & close")
        << QByteArray("\xC3\x9C"
                      "bersicht");
    // The misspelt closing tag makes the XML ill-formed inside the second context. Entries
    // finished before that point stay, and the one being read is not added.
    const QByteArray broken
        = "<context><name>Good</name><message><source>Before</source></message></context>"
          "<context><name>Bad</name><message><source>After</sourc></message></context></TS>";
    QTest::newRow("before an error") << broken << QStringLiteral("Before") << QByteArray("Good");
    QTest::newRow("after an error") << broken << QStringLiteral("After") << QByteArray();
}

void TestTranslator::contextMap()
{
    QFETCH(QByteArray, body);
    QFETCH(QString, source);
    QFETCH(QByteArray, context);
    TesselTranslatorManage* manager = TesselTranslatorManage::instance();
    const QString path = tsFile(QStringLiteral("map.ts"), body);
    QVERIFY(!path.isEmpty());
    manager->loadContextMap(path);
    QCOMPARE(manager->contextOf(source), context);

    // A file that cannot be read leaves nothing from the previous one.
    manager->loadContextMap(m_dir.path() + QStringLiteral("/missing.ts"));
    QCOMPARE(manager->contextOf(source), QByteArray());
}

HARLUNE_TEST_GUILESS_MAIN(TestTranslator)
#include "tst_translator.moc"
