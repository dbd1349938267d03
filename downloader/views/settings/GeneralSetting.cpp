/*
 * Runs a settings page whose download folder and session start are each held as a chosen and an
 * applied value. A slot changes the chosen value and calls apply(), which writes just what
 * differs, while the adult setting goes straight to Config. The constructor fills the boxes
 * through loadConfig() before it connects their signals, so opening the page does not run the
 * slots. The cache line is a label that acts as a button: eventFilter() redraws it on hover, and
 * on a click runs onClearWebCache() and shows the freed amount.
 */
#include "downloader/views/settings/GeneralSetting.h"

#include "common/core/GAnalytics.h"
#include "common/core/InterfaceLocale.h"
#include "common/core/Teardown.h"
#include "common/widgets/AutoCloseMessageBox.h"
#include "downloader/app/SystemUtils.h"
#include "downloader/app/TextFormat.h"
#include "downloader/app/ui/FolderRefusal.h"
#include "downloader/storage/Config.h"
#include "downloader/storage/StoragePath.h"
#include "downloader/views/settings/SettingStyles.h"
#include "downloader/views/settings/WebCache.h"
#include "ui_GeneralSetting.h"

#include <QElapsedTimer>
#include <QEvent>
#include <QFileDialog>
#include <QLabel>
#include <QMouseEvent>
#include <QTimer>

namespace {

// Handed out by reference so that setFolderChooser() can replace it. Until then the function
// object is empty, tests as false, and onChangeLocationBtnClicked() opens Qt's own dialog.
GeneralSetting::FolderChooser& folderChooser()
{
    static GeneralSetting::FolderChooser chooser;
    return chooser;
}

// A readable part of a path still shows where the page has little room.
constexpr int MinimumLocationWidth = 120;

// One MB is 1048576 bytes here, shown with two decimals and the locale's decimal sign: 1572864
// bytes give 1.50 or 1,50.
QString megabytes(qint64 bytes)
{
    return InterfaceLocale::current().toString(double(bytes) / 1048576.0, 'f', 2);
}

} // namespace

GeneralSetting::GeneralSetting(QWidget* parent)
    : QFrame(parent)
    , m_ui(std::make_unique<Ui::generalSettingFrame>())
{
    m_ui->setupUi(this);
    // The location box takes the room beside its button up to its own maximum, whatever the
    // length of the path; a path longer than the box is elided to the width it has.
    QLabel* box = m_ui->settingDownloadLocation;
    m_ui->horizontalLayout_2->setStretchFactor(box, 1);
    box->setMinimumWidth(MinimumLocationWidth);
    // The box can change its width when the layout moves, so eventFilter() watches its resizes and
    // elides the path again.
    box->installEventFilter(this);
    m_ui->sdult_box->hide();
    m_ui->stack_wgt->setCurrentWidget(m_ui->general_page);
    loadConfig();
    connect(m_ui->settingChangeLocation, &QPushButton::clicked, this, &GeneralSetting::onChangeLocationBtnClicked);
    connect(m_ui->autoStartup, &QCheckBox::toggled, this, &GeneralSetting::onAutoSystemStartup);
    connect(m_ui->sdult_box, &QCheckBox::toggled, this, &GeneralSetting::onShowAdult);
    initStyle();
}

// Defined here and not in the header, because the unique_ptr needs the complete Ui type to delete
// it and the header only declares that type.
GeneralSetting::~GeneralSetting()
{
    Teardown::detach(this);
}

void GeneralSetting::setFolderChooser(FolderChooser chooser)
{
    folderChooser() = std::move(chooser);
}

QString GeneralSetting::cacheLine() const
{
    return m_ui->claear_label->text();
}

// The full path is kept apart from the label, whose text may be shortened; a wider box can then
// show more of it again.
void GeneralSetting::showLocation(const QString& folder)
{
    m_shownLocation = folder;
    elideLocation();
}

void GeneralSetting::elideLocation()
{
    // Elided to the box with the font its style sheet gives it, inside its border, padding and
    // the indent a framed label keeps; until the box is laid out, to its widest.
    QLabel* box = m_ui->settingDownloadLocation;
    box->ensurePolished();
    // Before the layout has sized the box, width() is only Qt's default and would cut the path far
    // too short.
    const int width = box->testAttribute(Qt::WA_Resized) || box->isVisible() ? box->width() : box->maximumWidth();
    box->setText(elideMiddle(m_shownLocation, box->font(), width - 18));
}

void GeneralSetting::loadConfig()
{
    const QString location = StoragePath::instance()->getNativeDefaultLocation();
    // Both values start equal, so isChanged() is false until the user picks something.
    m_chosenLocation = m_appliedLocation = location;
    showLocation(location);
    const bool startup = Config::instance()->getAutoSysStartup();
    m_appliedStartup = m_chosenStartup = startup;
    m_ui->autoStartup->setChecked(startup);
    if (Config::instance()->hasShowAdult()) {
        m_showAdult = Config::instance()->getShowAdult();
    } else {
        // With nothing stored yet, the default is written at once, so the stored value and the box
        // agree from the first run.
        m_showAdult = true;
        Config::instance()->setShowAdult(true);
    }
    // The box means "hide", the opposite of the stored flag: a stored true leaves it unchecked.
    m_ui->sdult_box->setChecked(!m_showAdult);
}

void GeneralSetting::initStyle()
{
    m_ui->autoStartup->setStyleSheet(SettingStyles::checkBox());
    m_ui->sdult_box->setStyleSheet(SettingStyles::checkBox());
    const QString title = QStringLiteral("QLabel#%1{font-size: 14px;font-weight:460; line-height: 16px; color: %2; }");
    m_ui->gen_title_label->setStyleSheet(title.arg(m_ui->gen_title_label->objectName(), QStringLiteral("#101417")));
    m_ui->gen_clear_label->setStyleSheet(title.arg(m_ui->gen_clear_label->objectName(), QStringLiteral("#101417")));
    m_ui->settingChangeLocation->setStyleSheet(
        QStringLiteral("QPushButton{background:rgba(185, 125, 255, 1);border-radius:4px;font-size:12px;"
                       "font-weight:460;line-height:18px;color:#FFFFFF;}"));
    m_ui->cacheTip->setStyleSheet(
        QStringLiteral("font-size:14px;font-weight:400;line-height:18px;color:#797979;"));
    m_ui->claear_label->installEventFilter(this);
    m_ui->claear_label->setTextFormat(Qt::RichText);
    // The places are the size, the words after it and the clickable action. It must be set before
    // the first refreshCacheLabel(), which fills it in.
    m_cacheTemplate = QStringLiteral(
        "\n        <span style=\"font-weight: 400; font-size: 14px; line-height: 18px; color: #797979;\">\n"
        "            %1 MB %2, %3\n        </span>\n    ");
    refreshCacheLabel(true);
}

// Measures the cache anew on every call, so hovering also brings the figure up to date. The action
// is underlined at rest and plain under the pointer.
void GeneralSetting::refreshCacheLabel(bool underlined)
{
    const QString actionTemplate = underlined
        ? QStringLiteral("<u><span style=\"color: %1;font-size:14px;\"> %2</span></u>")
        : QStringLiteral("<span style=\"color: %1; font-size:14px;\">%2</span>");
    const QString action = actionTemplate.arg(QStringLiteral("rgba(185, 125, 255, 1)"), QObject::tr("clear now>"));
    // The three texts go into one arg() call, which replaces all places in a single pass; a
    // percent sign inside a text is not taken for a place. The words are translated in QObject's
    // context, not this class's.
    m_ui->claear_label->setText(
        m_cacheTemplate.arg(megabytes(WebCache::size()), QObject::tr("of cache"), action));
}

bool GeneralSetting::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_ui->settingDownloadLocation && event->type() == QEvent::Resize)
        elideLocation();
    if (watched == m_ui->claear_label) {
        if (event->type() == QEvent::Enter) {
            refreshCacheLabel(false);
        } else if (event->type() == QEvent::Leave) {
            refreshCacheLabel(true);
        } else if (event->type() == QEvent::MouseButtonPress
                   && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
            refreshCacheLabel(false);
            // Returns only after the wait for the files to go, and has then set m_cleanedBytes,
            // which the toast below reads.
            onClearWebCache();
            QRect rect = m_ui->tip_wd->geometry();
            // The rectangle is read in the page's coordinates and moved to screen coordinates with
            // its size kept.
            rect.moveTopLeft(mapToGlobal(rect.topLeft()));
            m_lastToast = tr("%1 MB of cache cleaned.").arg(megabytes(m_cleanedBytes));
            AutoCloseMessageBox::showMessage(m_lastToast, rect, m_ui->tip_wd, 0, 0, true, true);
            refreshCacheLabel(false);
        }
    }
    return QFrame::eventFilter(watched, event);
}

void GeneralSetting::onClearWebCache()
{
    GAnalytics::instance()->sendEvent(QStringLiteral("set_clear_cache"));
    const qint64 before = WebCache::size();
    WebCache::clear();
    // The profile removes its files in the background, one after the other: wait (at most 3 s)
    // until the folder has stopped shrinking, so the toast tells what was really freed.
    QElapsedTimer waited;
    waited.start();
    qint64 previous = before;
    qint64 after = WebCache::size();
    // Goes on while nothing has gone yet or the last look still saw a drop. With 100 before and
    // looks of 100, 60 and 60, the first two go on and the third ends it. An empty cache is not
    // waited for.
    while (before > 0 && waited.elapsed() < 3000 && (after >= before || after < previous)) {
        previous = after;
        QEventLoop loop;
        // Waits 100 ms in an event loop rather than a sleep, so the thread goes on handling events
        // between two looks.
        QTimer::singleShot(100, &loop, &QEventLoop::quit);
        loop.exec();
        after = WebCache::size();
    }
    // Then what the profile keeps of its caches on disk.
    WebCache::removeCacheFiles();
    after = WebCache::size();
    // The cache may have grown meanwhile: 5 MB before and 6 MB after count as 0, not as a negative
    // amount.
    m_cleanedBytes = qMax<qint64>(0, before - after);
}

void GeneralSetting::onChangeLocationBtnClicked()
{
    const QString caption = tr("Select Save Location");
    QString folder = folderChooser()
        ? folderChooser()(this, caption, m_chosenLocation)
        : QFileDialog::getExistingDirectory(this, caption, m_chosenLocation, QFileDialog::ShowDirsOnly);
    // An empty name means the choice was cancelled. In both cases the old folder stays chosen,
    // shown and stored.
    if (folder.isEmpty() || FolderRefusal::refuseUnwritable(folder, this))
        return;
    m_chosenLocation = folder;
    showLocation(folder);
    // The page is the timer's context object, so the call is dropped if the page is destroyed
    // within the 300 ms.
    QTimer::singleShot(300, this, [this] { m_ui->settingDownloadLocation->repaint(); });
    apply();
}

void GeneralSetting::onAutoSystemStartup(bool bFlag)
{
    Q_UNUSED(bFlag)
    const bool state = m_ui->autoStartup->isChecked();
    if (!setAutoStart(state)) {
        // Only what the session will really do is recorded: the box goes back.
        const bool blocked = m_ui->autoStartup->blockSignals(true);
        // With signals on, setChecked() would emit toggled and enter this slot a second time.
        m_ui->autoStartup->setChecked(m_chosenStartup);
        m_ui->autoStartup->blockSignals(blocked);
        return;
    }
    m_chosenStartup = state;
    apply();
}

// The box is inverted, so checking it stores false. The value is written here and takes no part in
// isChanged() or apply().
void GeneralSetting::onShowAdult(bool bFlag)
{
    if (bFlag)
        GAnalytics::instance()->sendEvent(QStringLiteral("User"), QStringLiteral("set_hide_adult"), QString(), QString());
    m_showAdult = !bFlag;
    // The open pages follow the setting's change signal.
    Config::instance()->setShowAdult(m_showAdult);
}

bool GeneralSetting::isChanged()
{
    return m_chosenLocation != m_appliedLocation || m_chosenStartup != m_appliedStartup;
}

// Each applied value is brought level after its write, so a second call without a new choice
// writes nothing and sends no event.
void GeneralSetting::apply()
{
    if (m_chosenLocation != m_appliedLocation) {
        StoragePath::instance()->setLocation(m_chosenLocation);
        m_appliedLocation = m_chosenLocation;
        GAnalytics::instance()->sendEvent(QStringLiteral("User"), QStringLiteral("set_chage_location"),
                                          QStringLiteral("id"), QStringLiteral("Setting"));
    }
    if (m_chosenStartup != m_appliedStartup) {
        Config::instance()->setAutoSysStartup(m_chosenStartup);
        m_appliedStartup = m_chosenStartup;
    }
}

void GeneralSetting::resizeEvent(QResizeEvent* event)
{
    const int width = textWidth(m_ui->settingChangeLocation->text(), m_ui->settingChangeLocation->font());
    // A text of 80 pixels or more gets 30 pixels of margin, a shorter one a fixed 96: 90 gives
    // 120, and 60 gives 96.
    m_ui->settingChangeLocation->setFixedWidth(width >= 80 ? width + 30 : 96);
    QFrame::resizeEvent(event);
}

void GeneralSetting::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) {
        // This puts the form's own texts back into the labels, so the path and the cache line have
        // to be written again after it.
        m_ui->retranslateUi(this);
        showLocation(m_chosenLocation);
        refreshCacheLabel(true);
        return;
    }
    QFrame::changeEvent(event);
}
