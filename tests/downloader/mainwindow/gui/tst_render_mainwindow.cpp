#include "Config.h"
#include "DataManage.h"
#include "DownloadWarningWd.h"
#include "FakeEngine.h"
#include "FocusLineEdit.h"
#include "IPCClient.h"
#include "MainMidWidget.h"
#include "MainTitleWd.h"
#include "MainWindow.h"
#include "SearchMusicHistoryList.h"
#include "Spindrel.h"
#include "TesselTranslatorManage.h"
#include "TestEnvironment.h"
#include "WidgetTestSupport.h"

#include <QApplication>
#include <QDateTime>
#include <QResource>
#include <QtTest>

#include <memory>

using namespace WidgetTestSupport;

// Pictures of the whole downloader window, written under <build>/render/downloader_mainwindow for
// review: the start page, the pages of the navigation with the badge, the search box with its
// history, the warning banner with the player strip, maximised, and in German.
class TestRenderMainWindow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void window();

private:
    void check(const QString& name);

    std::unique_ptr<FakeEngine> m_engine;
    MainWindow* m_main = nullptr;
    QDir m_dir;
};

void TestRenderMainWindow::initTestCase()
{
    QVERIFY(QResource::registerResource(QStringLiteral(HARLUNE_FENWISK_FILE_TEXT)));
    useInterfaceFonts();
    QVERIFY(Spindrel::setEnginePath(FakeEngine::libraryPath()));
    m_engine = std::make_unique<FakeEngine>();
    IPCClient::instance()->setQuitOnConnectionLost(false);
    m_dir = renderDir(QStringLiteral("downloader_mainwindow"));
    QVERIFY(m_dir.mkpath(QStringLiteral(".")));
    TesselTranslatorManage::instance()->setLanguage(QStringLiteral("en"));
    m_main = new MainWindow;
    m_main->resize(1180, 760);
}

void TestRenderMainWindow::cleanupTestCase()
{
    delete m_main;
}

void TestRenderMainWindow::check(const QString& name)
{
    QTest::qWait(50);
    const QImage picture = showAndSaveRender(m_main, m_dir, name);
    QVERIFY(!picture.isNull());
    QVERIFY2(colourCount(picture) > 2, qPrintable(name));
}

void TestRenderMainWindow::window()
{
    m_main->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_main));
    check(QStringLiteral("start"));

    MainMidWidget* mid = m_main->midWidget();
    mid->onDownloadingCountChanged(7);
    mid->onSwitchToPage(MainMidWidget::DownloadingPage, true);
    check(QStringLiteral("downloading_badge_7"));
    mid->onDownloadingCountChanged(120);
    mid->onSwitchToPage(MainMidWidget::DownloadedPage, true);
    check(QStringLiteral("downloaded_badge_99plus"));

    FocusLineEdit* edit = m_main->titleBar()->searchEdit();
    QApplication::setActiveWindow(m_main);
    edit->setFocus();
    QTRY_VERIFY(edit->hasFocus());
    Spindrel::instance()->emitAssociateHistory(1, QStringLiteral("[\"lo fi beats\",\"daft punk\",\"https:\\/\\/youtu.be\\/abc\"]"));
    QTRY_VERIFY(m_main->historyList()->isVisible());
    check(QStringLiteral("search_history"));
    m_main->titleBar()->setFocus();

    Config::instance()->setLargeDownloadTipTime(0);
    DataManage::instance()->showLargeDownloadTip();
    m_main->onShowPlayer(true);
    QTRY_VERIFY(m_main->warningBanner() && m_main->warningBanner()->isVisible());
    check(QStringLiteral("banner_with_player"));

    m_main->titleBar()->onMaxBtnClicked();
    QTRY_VERIFY(m_main->isMaximized());
    check(QStringLiteral("maximised"));
    m_main->titleBar()->onResBtnClicked();
    QTRY_VERIFY(!m_main->isMaximized());

    TesselTranslatorManage::instance()->setLanguage(QStringLiteral("de"));
    mid->onSwitchToPage(MainMidWidget::HomePage, true);
    check(QStringLiteral("german"));
    TesselTranslatorManage::instance()->setLanguage(QStringLiteral("en"));
}

HARLUNE_TEST_MAIN(TestRenderMainWindow)
#include "tst_render_mainwindow.moc"
