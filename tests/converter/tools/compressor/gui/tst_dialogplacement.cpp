// Where the tools' dialogs open: centred over the window they belong to, with a compositor and
// without one (where they give up their shadow band before they are first shown), never at the
// screen's corner. Under Xvfb, with no window manager to place them otherwise.

#include "common/widgets/CompositorWatch.h"
#include "common/widgets/KitServices.h"
#include "converter/tools/common/AboutDialog.h"
#include "converter/tools/common/AddFileDialog.h"
#include "converter/tools/common/AddFileFailedDialog.h"
#include "converter/tools/common/AudioSettingDlg.h"
#include "converter/tools/common/MessageDialog.h"
#include "converter/tools/common/QuestionDialog.h"
#include "converter/tools/common/StdDeleteFileQuestionDialog.h"
#include "converter/tools/common/VideoPreviewDialog.h"
#include "converter/tools/compressor/AVCompressorItemSettingsDialog.h"
#include "converter/tools/format/CustomOutputSettingsDialog.h"
#include "converter/tools/format/VideoCutDialog.h"
#include "tests/fakes/TestEnvironment.h"

#include <QtTest>

#include <memory>

// Opens one dialog per data row over a shared main window and compares the centres of the two
// frames. The compositor state is forced per row through CompositorWatch, so both looks are tested
// whatever the display offers.
class TestDialogPlacement : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        m_main = std::make_unique<QWidget>();
        m_main->setWindowFlags(Qt::FramelessWindowHint);
        // Placed away from the screen's corner, so a dialog left at 0,0 cannot pass for a centred
        // one. Without a frame, the frame geometry used below is this rectangle, with its centre
        // at 941,499.
        m_main->setGeometry(420, 160, 1044, 680);
        m_main->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_main.get()));
        // The dialogs' common code learns the program's window from here, which matters when a
        // dialog's own parent lies elsewhere.
        KitServices::setMainWindow(m_main.get());
    }

    // Runs after each row, a failed one too, so a forced compositor state does not leak into the
    // next.
    void cleanup() { CompositorWatch::instance()->setOverride(std::nullopt); }

    void opensOverItsWindow_data()
    {
        QTest::addColumn<QString>("dialog");
        QTest::addColumn<bool>("compositing");
        // Twelve dialogs in two compositor states make 24 rows.
        for (const bool compositing : { false, true }) {
            const char* how = compositing ? "with a compositor" : "without a compositor";
            for (const char* dialog :
                { "compression setting", "preview", "preview from a moved setting", "cut", "add file", "add file failed", "delete question",
                    "custom size", "audio setting", "message", "question", "about" })
                QTest::addRow("%s, %s", dialog, how) << QString::fromLatin1(dialog) << compositing;
        }
    }
    void opensOverItsWindow()
    {
        QFETCH(QString, dialog);
        QFETCH(bool, compositing);
        // Set before the dialog is built, so that its constructor and its first show see the same
        // state.
        CompositorWatch::instance()->setOverride(compositing);
        // Declared before shown, so destroyed after it. A preview has to go before the setting
        // dialog it was opened from, because a QWidget deletes the children it still has and shown
        // would then delete the preview a second time.
        std::unique_ptr<QDialog> settings;
        std::unique_ptr<QDialog> shown;
        if (dialog == QLatin1String("compression setting")) {
            shown = std::make_unique<AVCompressorItemSettingsDialog>(m_main.get());
        } else if (dialog == QLatin1String("preview")) {
            // Opened from the compression setting, over it.
            settings = std::make_unique<AVCompressorItemSettingsDialog>(m_main.get());
            settings->show();
            QVERIFY(QTest::qWaitForWindowExposed(settings.get()));
            shown = std::make_unique<VideoPreviewDialog>(settings.get());
        } else if (dialog == QLatin1String("preview from a moved setting")) {
            // The setting dialog lies elsewhere (dragged, or where a window manager left the
            // position Qt knows of it): the preview still opens over the program's window.
            settings = std::make_unique<AVCompressorItemSettingsDialog>(m_main.get());
            settings->show();
            QVERIFY(QTest::qWaitForWindowExposed(settings.get()));
            // Done after the window is exposed, so the move is not undone by its own first
            // placement. A preview centred on this dialog would now miss the main window's centre
            // by far more than the tolerance.
            settings->move(0, 0);
            shown = std::make_unique<VideoPreviewDialog>(settings.get());
        } else if (dialog == QLatin1String("add file")) {
            shown = std::make_unique<AddFileDialog>(m_main.get());
        } else if (dialog == QLatin1String("add file failed")) {
            // Kept under its own type until the files are set, as QDialog has no setFailedFiles;
            // ownership then moves to shown.
            auto failed = std::make_unique<AddFileFailedDialog>(m_main.get());
            failed->setFailedFiles({ QStringLiteral("/home/user/notes.txt") }, {});
            shown = std::move(failed);
        } else if (dialog == QLatin1String("cut")) {
            shown = std::make_unique<VideoCutDialog>(m_main.get());
        } else if (dialog == QLatin1String("delete question")) {
            shown = std::make_unique<StdDeleteFileQuestionDialog>(m_main.get());
        } else if (dialog == QLatin1String("custom size")) {
            shown = std::make_unique<CustomOutputSettingsDialog>(m_main.get());
        } else if (dialog == QLatin1String("audio setting")) {
            shown = std::make_unique<AudioSettingDlg>(m_main.get());
        } else if (dialog == QLatin1String("message")) {
            shown = std::make_unique<MessageDialog>(QStringLiteral("The file was saved."), m_main.get());
        } else if (dialog == QLatin1String("question")) {
            shown = std::make_unique<QuestionDialog>(QStringLiteral("Remove the file?"), m_main.get());
        } else {
            // Takes "about" and also any name without a branch, so a dialog added to the data
            // needs its branch here or the row would test AboutDialog instead.
            shown = std::make_unique<AboutDialog>(m_main.get());
        }
        shown->show();
        QVERIFY(QTest::qWaitForWindowExposed(shown.get()));
        // QRect::center works in whole pixels and rounds, so centres may differ by a pixel on each
        // axis: an offset of 1,1 adds up to 2 and passes, 2,1 does not.
        const QPoint offset = shown->frameGeometry().center() - m_main->frameGeometry().center();
        QVERIFY2(offset.manhattanLength() <= 2,
            qPrintable(QStringLiteral("%1,%2 from the window's centre; the dialog lies at %3,%4")
                           .arg(offset.x())
                           .arg(offset.y())
                           .arg(shown->x())
                           .arg(shown->y())));
        // Equal centres are not enough: a dialog wider than 1044 or higher than 680 would stick
        // out and fail here.
        QVERIFY(m_main->frameGeometry().contains(shown->frameGeometry()));
    }

private:
    std::unique_ptr<QWidget> m_main;
};

HARLUNE_TEST_MAIN(TestDialogPlacement)
#include "tst_dialogplacement.moc"
