// Pictures of the settings dialog on each of its pages, signed in and out, and of the e-mail change
// window, written under <build>/render/downloader_settings for review.

#include "accounts/UserManager.h"
#include "downloader/app/TesselTranslatorManage.h"
#include "downloader/engine/Spindrel.h"
#include "downloader/views/settings/ChangeEmailWindow.h"
#include "downloader/views/settings/SettingDialog.h"
#include "tests/fakes/FakeEngine.h"
#include "tests/fakes/TestEnvironment.h"
#include "tests/fakes/WidgetTestSupport.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QFile>
#include <QJsonObject>
#include <QLabel>
#include <QResource>
#include <QScopeGuard>
#include <QScrollArea>
#include <QScrollBar>
#include <QtTest>

#include <memory>

using namespace WidgetTestSupport;

class TestRenderSettings : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // The program's resource file: pictures and the catalogues of every language.
        QVERIFY(QResource::registerResource(qEnvironmentVariable("HARLUNE_BIN_DIR") + QStringLiteral("/Fenwisk.dll")));
        QVERIFY(Spindrel::setEnginePath(FakeEngine::libraryPath()));
        m_fake = std::make_unique<FakeEngine>();
        useInterfaceFonts();
        m_dir = renderDir(QStringLiteral("downloader_settings"));
        QVERIFY(m_dir.mkpath(QStringLiteral(".")));
        // As the program shows the dialog: under its application style sheet.
        QFile sheet(QStringLiteral(":/qss/pelmora_harlune_dl.qss"));
        QVERIFY(sheet.open(QIODevice::ReadOnly));
        qApp->setStyleSheet(QString::fromUtf8(sheet.readAll()));
    }

    void pages_data()
    {
        QTest::addColumn<bool>("signedIn");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("page");
        QTest::newRow("download") << false << "settingsNavDownloadBtn" << "stackDownloadPage";
        QTest::newRow("general") << false << "settingsNavGeneralBtn" << "stackGeneralPage";
        QTest::newRow("notification") << false << "settingsNotificationBtn" << "stackNotificationPage";
        QTest::newRow("account") << true << "settingsNavAccountBtn" << "stackAccountPage";
    }

    void pages()
    {
        QFETCH(bool, signedIn);
        QFETCH(QString, button);
        QFETCH(QString, page);
        if (signedIn) {
            UserManager* user = UserManager::Instance();
            user->updateData(QJsonObject{{QStringLiteral("token"), QStringLiteral("t0k3n")},
                                         {QStringLiteral("email"), QStringLiteral("first.last+dl@example.org")},
                                         {QStringLiteral("id"), 7}});
            user->updateData2(false);
        }
        SettingDialog dialog(nullptr);
        dialog.show();
        auto* nav = dialog.findChild<QAbstractButton*>(button);
        QVERIFY2(nav, qPrintable(button));
        QTRY_VERIFY(nav->isVisible());
        // The Download button starts checked over the General page, so leave it first.
        dialog.findChild<QAbstractButton*>(QStringLiteral("settingsNavGeneralBtn"))->click();
        nav->click();
        QCOMPARE(dialog.currentPage()->objectName(), page);
        check(&dialog, QStringLiteral("settings_") + QString::fromLatin1(QTest::currentDataTag()));
        // The menu's own look: the chosen entry in the accent colour, the others flat on the
        // menu's background, not the platform's buttons.
        const QImage chosen = nav->grab().toImage();
        QCOMPARE(chosen.pixelColor(3, chosen.height() / 2), QColor(185, 125, 255));
        auto* other = dialog.findChild<QAbstractButton*>(nav->objectName() == QLatin1String("settingsNavGeneralBtn")
                ? QStringLiteral("settingsNavDownloadBtn") : QStringLiteral("settingsNavGeneralBtn"));
        const QImage menu = other->parentWidget()->grab().toImage();
        QCOMPARE(menu.pixelColor(other->geometry().topLeft() + QPoint(1, 1)), QColor(0xF1, 0xF4, 0xF8));
        // Every page is white to its corners, without a frame line along its edge.
        QWidget* shown = dialog.currentPage();
        const QImage pagePicture = shown->grab().toImage();
        for (const QPoint& at : { QPoint(pagePicture.width() - 20, pagePicture.height() - 20),
                                  QPoint(0, pagePicture.height() / 2), QPoint(pagePicture.width() / 2, 0) }) {
            const QColor colour = pagePicture.pixelColor(at);
            QVERIFY2(colour.lightness() >= 248, qPrintable(colour.name()));
        }
        if (signedIn)
            UserManager::Instance()->updateUserInfo(0, QString(), QString(), false);
    }

    void pagesFitInEveryLanguage_data()
    {
        QTest::addColumn<QString>("language");
        for (const char* code : { "de", "en", "es", "fr", "it", "ja", "ko", "nl", "pl", "pt", "sv", "zh-cn", "zh-tw" })
            QTest::newRow(code) << QString::fromLatin1(code);
    }

    void pagesFitInEveryLanguage()
    {
        // The dialog has a fixed size: every text of its pages fits beside the menu, with no
        // sideways scrolling and no label or check box cut at its end.
        QFETCH(QString, language);
        TesselTranslatorManage::instance()->setLanguage(language);
        const auto back = qScopeGuard([] { TesselTranslatorManage::instance()->setLanguage(QStringLiteral("en")); });
        SettingDialog dialog(nullptr);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        auto* title = dialog.findChild<QLabel*>(QStringLiteral("title_label"));
        QVERIFY(title);
        QCOMPARE(title->text() == QLatin1String("Settings"), language == QLatin1String("en"));
        for (const char* name : { "settingsNavGeneralBtn", "settingsNavDownloadBtn", "settingsNotificationBtn" }) {
            auto* nav = dialog.findChild<QAbstractButton*>(QLatin1String(name));
            QVERIFY(nav);
            QVERIFY2(nav->fontMetrics().horizontalAdvance(nav->text()) + 16 <= nav->width(), qPrintable(nav->text()));
            nav->click();
            QApplication::processEvents();
            auto* scroll = dialog.currentPage()->findChild<QScrollArea*>();
            QVERIFY(scroll);
            // The page's scroll area fills the page and no more, so what it shows is what is seen.
            QCOMPARE(scroll->geometry(), dialog.currentPage()->rect());
            QWidget* view = scroll->viewport();
            for (QWidget* shown : scroll->widget()->findChildren<QWidget*>()) {
                if (!shown->isVisibleTo(scroll))
                    continue;
                auto* label = qobject_cast<QLabel*>(shown);
                const bool text = qobject_cast<QCheckBox*>(shown) || (label && !label->wordWrap() && !label->text().isEmpty());
                if (!text)
                    continue;
                const QString what = QStringLiteral("%1 on %2: \"%3\" %4 of %5").arg(shown->objectName(), QLatin1String(name),
                    label ? label->text() : static_cast<QCheckBox*>(shown)->text()).arg(shown->width()).arg(shown->sizeHint().width());
                QVERIFY2(shown->width() >= shown->sizeHint().width(), qPrintable(what));
                // Where its text ends (the widget itself may be stretched wider).
                const int end = shown->mapTo(view, QPoint(qMin(shown->width(), shown->sizeHint().width()), 0)).x();
                QVERIFY2(end <= view->width(), qPrintable(what));
            }
            // Nor does anything else make the page wider than the room beside the menu.
            QVERIFY2(scroll->horizontalScrollBar()->maximum() == 0,
                     qPrintable(QStringLiteral("%1 needs %2 of %3").arg(QLatin1String(name))
                                    .arg(scroll->widget()->minimumSizeHint().width()).arg(view->width())));
        }
    }

    void changeEmail()
    {
        ChangeEmailWindow window(nullptr);
        check(&window, QStringLiteral("change_email"));
    }

private:
    void check(QWidget* widget, const QString& name)
    {
        const QImage picture = showAndSaveRender(widget, m_dir, name);
        QVERIFY2(!picture.isNull(), qPrintable(name));
        QVERIFY2(colourCount(picture) > 2, qPrintable(name));
    }

    std::unique_ptr<FakeEngine> m_fake;
    QDir m_dir;
};

HARLUNE_TEST_MAIN(TestRenderSettings)
#include "tst_render_settings.moc"
