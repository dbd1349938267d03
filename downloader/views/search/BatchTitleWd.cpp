/*
 * Runs the bar above a batch selection, where format, quality and target folder are chosen before
 * a download. The format decides which qualities are offered, and the download button turns the
 * chosen entry into a type and quality by way of kQualities, then emits sDownload with an optional
 * folder. The skip option and the shown folder are kept in step with Config and StoragePath in
 * both directions. Texts set by code are renewed in changeEvent when the language changes.
 */
#include "downloader/views/search/BatchTitleWd.h"

#include "common/core/Teardown.h"
#include "downloader/app/EditionResources.h"
#include "downloader/app/TextFormat.h"
#include "downloader/app/ui/FolderRefusal.h"
#include "downloader/storage/Config.h"
#include "downloader/storage/StoragePath.h"
#include "downloader/views/search/model/SearchViewServices.h"
#include "ui_BatchTitleWd.h"

#include <QDateTime>
#include <QFileDialog>
#include <QSignalBlocker>

namespace {

const QString kAccent = QStringLiteral("rgba(185, 125, 255, 1)");
const QString kAccentHover = QStringLiteral("rgba(185, 125, 255, 0.7)");
const QString kAccentDisabled = QStringLiteral("rgba(185, 125, 255, 0.3)");

// Holds one chooser shared by all instances. It starts empty, and while it is empty chooseFolder
// opens the standard folder dialog.
BatchTitleWd::FolderChooser& folderChooser()
{
    static BatchTitleWd::FolderChooser chooser;
    return chooser;
}

QString chooseFolder(QWidget* parent, const QString& title, const QString& start)
{
    if (folderChooser())
        return folderChooser()(parent, title, start);
    return QFileDialog::getExistingDirectory(parent, title, start, QFileDialog::ShowDirsOnly);
}

// The object name goes into every selector, so the rules reach just that combo box and its popup.
// Each arg() call fills the lowest marker left, so the order of the three calls must match %1 to
// %3.
QString comboStyle(const QString& name, int arrowRight, int arrowTop)
{
    return QStringLiteral(
        "QComboBox#%1 { background-color: #fff; color: #101417; border-radius: 4px; padding-left: 12px;"
        " border: 1px solid #DEE3EF; font-size: 14px; }"
        "QComboBox#%1::drop-down { border: none; width: 20px; }"
        "QComboBox#%1::down-arrow { image: url(:/image/paste_url/dropdown.png); width: 12px; height: 12px;"
        " margin-right: %2px; margin-top: %3px; }"
        "QComboBox#%1 QAbstractItemView { background: #fff; border: 1px solid #DEE3EF; outline: 0; }"
        "QComboBox#%1 QAbstractItemView::item { min-height: 28px; height: 28px; padding-left: 12px; color: #101417; }"
        "QComboBox#%1 QAbstractItemView::item:selected { background: #F1F4F8; }")
        .arg(name)
        .arg(arrowRight)
        .arg(arrowTop);
}

// Ties a quality entry to what sDownload carries. The entry is compared exactly, including case,
// so an entry added to the combo box needs a row here too, or clicking Download would emit nothing
// for it.
struct QualityChoice
{
    const char* entry;
    int type;
    const char* quality;
};

// What Download sends for each quality entry: type 1 music, 3 video.
constexpr QualityChoice kQualities[] = { { "320K", 1, "320k" }, { "192K", 1, "192k" }, { "128K", 1, "128k" },
    { "Best", 3, "8640p" }, { "1080P", 3, "1080p" }, { "720P", 3, "720p" }, { "360P", 3, "360p" } };

} // namespace

BatchTitleWd::BatchTitleWd(QWidget* parent)
    : QWidget(parent)
    , ui(std::make_unique<Ui::BatchTitleWd>())
{
    ui->setupUi(this);
    // Zero lies far more than a second in the past, so the first click is accepted.
    m_lastDownloadClickMs = 0;
    showPath(StoragePath::instance()->getLocation(false));

    const QList<QPair<QPushButton*, QLabel*>> closeButtons { { ui->batch_title_close_btn, ui->batch_title_close_label },
        { ui->batch_title_close_btn_2, ui->batch_title_close_label_2 } };
    for (const auto& close : closeButtons) {
        close.first->layout()->setSpacing(10);
        close.first->layout()->setContentsMargins(16, 0, 16, 0);
        // The two halves are filled separately because %2 is the full accent colour in the border
        // and the faded one in the hover background.
        close.first->setStyleSheet(
            QStringLiteral("QPushButton#%1 { background:transparent; border: 1px solid %2;").arg(close.first->objectName(), kAccent)
            + QStringLiteral("border-radius: 6px;} QPushButton#%1:hover { background: %2; }")
                  .arg(close.first->objectName(), kAccentDisabled));
        close.second->setStyleSheet(QStringLiteral("font-size: 14px;font-weight:460; color: %1").arg(kAccent));
    }
    const QPixmap back(QStringLiteral(":/image/back_blue@2x_%1.png").arg(editionName()));
    ui->batch_title_close_icon->setPixmap(back);
    ui->batch_title_close_icon_2->setPixmap(back);
    ui->batch_title_path_btn->setStyleSheet(QStringLiteral("QPushButton{border: 0; font-size: 12px; color: %1;}").arg(kAccent)
        + QStringLiteral("QPushButton:hover{border: 0; color: %1;}").arg(kAccentHover));
    ui->batch_title_download_btn->setStyleSheet(
        QStringLiteral("QPushButton{border:0px;border-radius:6px;;font-size: 16px;font-weight: 460;color:#fff;background:%1;}")
            .arg(kAccent)
        + QStringLiteral("QPushButton:hover{border:0px;border-radius:6px;;font-size: 16px;font-weight: 460;color:#fff;background:%1;}")
              .arg(kAccentHover)
        + QStringLiteral(
            "QPushButton:disabled{border:0px;border-radius:6px;;font-size: 16px;font-weight: 460;color:#fff;background:%1;}")
              .arg(kAccentDisabled));
    ui->fmtCombox->setStyleSheet(comboStyle(ui->fmtCombox->objectName(), 6, 6));
    ui->qualityCombox->setStyleSheet(comboStyle(ui->qualityCombox->objectName(), 6, 6));

    // Both boxes are filled before onFmtComboxIndexChanged is connected. The first item added
    // becomes current, and that would otherwise run the handler and emit sUpdateRepeatDownState
    // during construction.
    ui->fmtCombox->addItems({ QStringLiteral("MP3"), QStringLiteral("MP4") });
    ui->qualityCombox->addItems({ QStringLiteral("320K"), QStringLiteral("192K"), QStringLiteral("128K") });
    // Also done before its connect, so showing the stored value does not write it back to Config.
    ui->skipDownCheckbox->setChecked(Config::instance()->getSkipDownloadedNew());

    ui->batch_title_close_btn_2->hide();
    ui->widget_2->show();
    setFixedHeight(141);

    connect(ui->batch_title_close_btn, &QPushButton::clicked, this, &BatchTitleWd::onBatchTitleCloseBtnClicked);
    connect(ui->batch_title_close_btn_2, &QPushButton::clicked, this, &BatchTitleWd::onBatchTitleCloseBtnClicked);
    connect(ui->batch_title_path_btn, &QPushButton::clicked, this, &BatchTitleWd::onBatchTitlePathBtnClicked);
    connect(ui->batch_title_download_btn, &QPushButton::clicked, this, &BatchTitleWd::onBatchTitleDownloadBtnClicked);
    connect(ui->fmtCombox, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
        &BatchTitleWd::onFmtComboxIndexChanged);
    // Only a full check counts as on. Config's change signal leads back to onSkipDownloadedChange,
    // which updates the box with its signals blocked.
    connect(ui->skipDownCheckbox, &QCheckBox::stateChanged, this,
        [](int state) { Config::instance()->setSkipDownloadedNew(state == Qt::Checked); });
    connect(Config::instance(), &Config::sSkipDownloadChange, this, &BatchTitleWd::onSkipDownloadedChange);
    connect(StoragePath::instance(), &StoragePath::sGlobalLocationChange, this, &BatchTitleWd::onGlobalLocationChange);
    connect(StoragePath::instance(), &StoragePath::sUseLocation, this, &BatchTitleWd::onUseLocation);

    ui->fmtCombox->setCurrentIndex(0);
    // Comes after the style sheets, since the font size set there decides how wide the text is.
    fitCloseButtons();
}

BatchTitleWd::~BatchTitleWd()
{
    Teardown::detach(this);
}

// Replaces the folder dialog for every instance; passing an empty chooser brings the standard
// dialog back.
void BatchTitleWd::setFolderChooser(FolderChooser chooser)
{
    folderChooser() = std::move(chooser);
}

QString BatchTitleWd::currentFormat() const
{
    return ui->fmtCombox->currentText().toLower();
}

void BatchTitleWd::setDownloadEnabled(bool enabled)
{
    ui->batch_title_download_btn->setEnabled(enabled);
}

// Any stored format other than "mp3" selects MP4. If the index really changes,
// onFmtComboxIndexChanged refills the qualities as well.
void BatchTitleWd::loadFormatFromSettings()
{
    ui->fmtCombox->setCurrentIndex(Config::instance()->getSettingsDownloadFormat() == QLatin1String("mp3") ? 0 : 1);
}

void BatchTitleWd::setCompact(bool compact)
{
    if (compact)
        ui->verticalSpacer->changeSize(0, 0, QSizePolicy::Fixed, QSizePolicy::Fixed);
    else
        ui->verticalSpacer->changeSize(20, 14, QSizePolicy::Minimum, QSizePolicy::Expanding);
    // A layout does not notice changeSize on a spacer it already holds, so it has to be
    // invalidated for the new size to take effect.
    ui->verticalLayout_2->invalidate();
    ui->widget_2->setVisible(!compact);
    ui->skipDownCheckbox->setVisible(!compact);
    ui->batch_title_close_btn_2->setVisible(compact);
}

void BatchTitleWd::onLanguageChangedNotify()
{
    // The form follows the widget's own language-change event.
}

void BatchTitleWd::showPath(const QString& path)
{
    // The full path is kept here because the label may hold just a shortened form of it.
    m_shownPath = path;
    ui->batch_title_path_label->setText(elideMiddle(path, ui->batch_title_path_label->font(), 400));
}

void BatchTitleWd::onFmtComboxIndexChanged(int index)
{
    Q_UNUSED(index)
    ui->qualityCombox->clear();
    if (ui->fmtCombox->currentText() == QLatin1String("MP3")) {
        ui->qualityCombox->addItems({ QStringLiteral("320K"), QStringLiteral("192K"), QStringLiteral("128K") });
        emit sUpdateRepeatDownState(QStringLiteral("mp3"));
    } else {
        // The entry's own name goes with it as data; only "Best" is a word to translate.
        ui->qualityCombox->addItem(tr("Best"), QStringLiteral("Best"));
        ui->qualityCombox->addItems({ QStringLiteral("1080P"), QStringLiteral("720P"), QStringLiteral("360P") });
        emit sUpdateRepeatDownState(QStringLiteral("mp4"));
    }
    ui->qualityCombox->setCurrentIndex(0);
}

void BatchTitleWd::onBatchTitlePathBtnClicked()
{
    StoragePath* storage = StoragePath::instance();
    QString folder = chooseFolder(this, tr("Change saved Folder"), storage->getLocation(false));
    // A cancelled dialog gives an empty string. In that case, or when the folder is refused, the
    // stored location, the label and the custom path all stay as they were.
    if (folder.isEmpty() || FolderRefusal::refuseUnwritable(folder, this))
        return;
    // The slash goes on before the folder is stored, shown and compared, so all three use the same
    // form: "/data/music" becomes "/data/music/".
    folder += QLatin1Char('/');
    storage->setLocation(folder);
    SearchViewServices::instance()->sendEvent(QStringLiteral("set_chage_location_Search"));
    showPath(folder);
    // Only a folder that the location store reports differently has to travel with the download.
    if (folder == storage->getLocation(false)) {
        m_useCustomPath = false;
        m_customPath.clear();
    } else {
        // The download handler sends m_customPath only while this flag is set; otherwise it sends
        // an empty path.
        m_useCustomPath = true;
        m_customPath = folder;
    }
}

void BatchTitleWd::onGlobalLocationChange(QString path)
{
    showPath(path);
}

void BatchTitleWd::onUseLocation(int locationId, QString location)
{
    Q_UNUSED(locationId)
    Q_UNUSED(location)
}

void BatchTitleWd::onButtonClicked(QAbstractButton* btn, bool checked)
{
    Q_UNUSED(btn)
    Q_UNUSED(checked)
}

void BatchTitleWd::onSkipDownloadedChange()
{
    // Without the blocker, setChecked would emit stateChanged and the value just read from Config
    // would be written straight back to it.
    const QSignalBlocker blocker(ui->skipDownCheckbox);
    ui->skipDownCheckbox->setChecked(Config::instance()->getSkipDownloadedNew());
}

void BatchTitleWd::onBatchTitleDownloadBtnClicked()
{
    const qint64 now = QDateTime::currentMSecsSinceEpoch();
    // Stops a double click from starting the batch twice. The time is stored for accepted clicks
    // alone, so of clicks at 0, 600 and 1100 ms the first and the third go through.
    if (now - m_lastDownloadClickMs < 1000)
        return;
    m_lastDownloadClickMs = now;
    // "Best" is the one entry with data, and its visible text may be translated. The others have
    // no data and are matched by their text: "1080P" gives type 3 and "1080p".
    const QVariant named = ui->qualityCombox->currentData();
    const QString entry = named.isValid() ? named.toString() : ui->qualityCombox->currentText();
    for (const QualityChoice& choice : kQualities) {
        if (entry != QLatin1String(choice.entry))
            continue;
        const QString path = m_useCustomPath ? m_customPath : QString();
        SearchViewServices::instance()->sendEvent(QStringLiteral("dl_batch_download"));
        emit sDownload(choice.type, QString::fromLatin1(choice.quality), path);
        return;
    }
}

void BatchTitleWd::onBatchTitleCloseBtnClicked()
{
    // setDownloadEnabled may have switched the button off, and this leaves it usable the next time
    // the bar is shown.
    ui->batch_title_download_btn->setEnabled(true);
    emit sClose();
}

void BatchTitleWd::fitCloseButtons()
{
    // The style sheet's font is applied only when the label is polished. Measuring before that
    // would use the wrong font.
    ui->batch_title_close_label->ensurePolished();
    // The extra 60 covers the button layout's side margins of 16 each and its spacing of 10, which
    // leaves 18 for what stands beside the text.
    const int width = textWidth(ui->batch_title_close_label->text(), ui->batch_title_close_label->font()) + 60;
    ui->batch_title_close_btn->setFixedWidth(width);
    ui->batch_title_close_btn_2->setFixedWidth(width);
}

void BatchTitleWd::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) {
        ui->retranslateUi(this);
        // The translated text can be longer or shorter, so the button widths are measured again.
        fitCloseButtons();
        // Looked up by data, since the visible text is still in the previous language. With MP3
        // selected there is no such entry, findData gives -1 and nothing is renamed.
        const int best = ui->qualityCombox->findData(QStringLiteral("Best"));
        if (best >= 0)
            ui->qualityCombox->setItemText(best, tr("Best"));
    }
    QWidget::changeEvent(event);
}
