/*
 * Drives the page where the user picks download format, quality, languages, parallel task count,
 * duplicate and lyrics handling and the save folder, and keeps these in step with Config. Most
 * settings live twice in memory, as a pending value set by the widgets and a written value last
 * stored; apply() compares the two and stores the differences. Skip-downloaded, resume, audio
 * track and save folder bypass that pair and are stored directly. Loading fills the widgets from
 * Config, and the format box in turn refills the quality box through its change signal, so the
 * signal connections must exist before the quality list can appear. m_loaded keeps the format and
 * quality handlers from storing values while the page is being filled.
 */
#include "downloader/views/settings/DownloadSetting.h"

#include "common/core/GAnalytics.h"
#include "common/core/JsonText.h"
#include "common/core/Teardown.h"
#include "common/widgets/BubbleTipsWidget.h"
#include "downloader/app/TextFormat.h"
#include "downloader/app/ui/FolderRefusal.h"
#include "downloader/engine/Spindrel.h"
#include "downloader/storage/Config.h"
#include "downloader/app/TesselTranslatorManage.h"
#include "downloader/storage/LanguageTables.h"
#include "downloader/storage/StoragePath.h"
#include "downloader/views/settings/SettingStyles.h"
#include "ui_DownloadSetting.h"

#include <QEvent>
#include <QFileDialog>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTimer>

namespace {

// Builds a style sheet bound to one combo box by its object name, so the box must already be
// named, as it is after setupUi(). Each arg() call replaces the lowest-numbered marker left: first
// the name at every %1, then the right margin, then the top margin. With ("settingFormat", 6, 6)
// the rules start with QComboBox#settingFormat and the arrow gets 6px margins.
QString dropdownStyle(const QString& name, int right, int top)
{
    return QStringLiteral(
               "QComboBox#%1 { color: #5C5C5C; border-radius: 4px; padding-left: 12px;  border:1px solid "
               "#DEE3EF;font-size: 14px; font-weight:400;line-height:20px;} QComboBox#%1::drop-down { border-width: "
               "0px; border-image:url(:/image/paste_url/dropdown.png);width: 16px;height:16px; margin-right: %2px; "
               "margin-top : %3px; } QComboBox#%1 QListView { background-color: #FFF; border:1px solid #DEE3EF; "
               "font-size: 14px; border-radius: 4px; margin: 5px 0 0 0;} QComboBox#%1 QListView::item { height: "
               "28px; padding: 0 15px 0 9px; color: #5C5C5C; border-top-left-radius: 4px; border-top-right-radius: "
               "4px; border-bottom: 1px solid rgba(0,0,0,0.05); } QComboBox#%1 QListView::item:selected { "
               "background-color: #F1F4F8;}")
        .arg(name)
        .arg(right)
        .arg(top);
}

} // namespace

DownloadSetting::DownloadSetting(QWidget* parent)
    : QFrame(parent)
    , m_ui(std::make_unique<Ui::downloadSettingFrame>())
{
    m_ui->setupUi(this);
    m_ui->start_box->hide();
    m_ui->download_lab->hide();

    // Empty rows come first because showLanguageNames() only rewrites the text of existing rows.
    // Both boxes get kLanguageRowCount rows, so a row number doubles as an index into the language
    // tables.
    for (int i = 0; i < kLanguageRowCount; ++i) {
        m_ui->settingSubtitlesLang->addItem(QString());
        m_ui->settingAudioTrackLang->addItem(QString());
    }
    showLanguageNames();
    // Row i stands for i + 1 tasks, so the six rows cover 1 to 6; loadFromConfig() and
    // onMaxDownloadTasksIndexChange() rely on this offset.
    m_ui->settingMaxDownloadTasks->addItem(tr("1 Task"));
    for (int i = 2; i <= 6; ++i)
        m_ui->settingMaxDownloadTasks->addItem(tr("%1 Tasks").arg(i));

    // This first load runs before the connections below, so no handler reacts to it and the
    // quality box is not filled yet. The second load, 300 ms later, runs with the handlers
    // connected, and its format change fills the quality box. The timer is tied to this object, so
    // it does not fire once the page is destroyed.
    loadFromConfig();
    QTimer::singleShot(300, this, &DownloadSetting::loadFromConfig);

    connect(m_ui->settingFormat, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &DownloadSetting::onFormatIndexChange);
    connect(m_ui->settingQuality, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &DownloadSetting::onDownloadQualityIndexChange);
    connect(m_ui->settingSubtitlesLang, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &DownloadSetting::onSubtitleLanguageIndexChange);
    connect(m_ui->settingMaxDownloadTasks, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &DownloadSetting::onMaxDownloadTasksIndexChange);
    connect(m_ui->RepeatDownbox, &QCheckBox::toggled, this, &DownloadSetting::onFilterDuplicateFileCheckToggled);
    connect(m_ui->saveLrcLocalBox, &QCheckBox::toggled, this, &DownloadSetting::onSaveLrcLocalToggled);
    connect(m_ui->saveLrcTagBox, &QCheckBox::toggled, this, &DownloadSetting::onSaveLrcTagToggled);
    connect(m_ui->skip_box, &QCheckBox::toggled, this, &DownloadSetting::onSkipDownloaded);
    // Config can report a skip-downloaded change that did not come from this page; the handler
    // then brings the check box in line.
    connect(Config::instance(), &Config::sSkipDownloadChange, this, &DownloadSetting::onSkipDownloadedChange);
    connect(m_ui->start_box, &QCheckBox::toggled, this, &DownloadSetting::onResumeDownload);
    connect(m_ui->changeBtn, &QPushButton::clicked, this, &DownloadSetting::onChangeLocationBtnClicked);
    connect(m_ui->lycFormat, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &DownloadSetting::onLycFormatIndexChange);
    connect(m_ui->settingAudioTrackLang, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &DownloadSetting::onAudioTrackIndexChange);

    m_ui->download_lab->setPixmap(QPixmap(QStringLiteral(":/image/setting/%1/smart.png").arg(QStringLiteral("harlune_dl"))));
    applyStyles();
    m_ui->RepeatDownbox->hide();
    m_ui->quality_lab->hide();
    m_ui->lang_lab->hide();
    m_ui->lang_lab_2->hide();
}

DownloadSetting::~DownloadSetting()
{
    Teardown::detach(this);
}

// Returns the presets as compact JSON, which loadFromConfig() parses into m_presets. The order of
// entries matters: a preset's position becomes its row in the format box, a quality's position its
// row in the quality box, and the first quality is the fallback when no stored value matches.
QString DownloadSetting::downloadPresetText() const
{
    QJsonArray video;
    const QList<QPair<QString, int>> videoRows{{tr("Best Quality"), 8640}, {QStringLiteral("8K"), 4320},
        {QStringLiteral("4K"), 2160}, {QStringLiteral("2K"), 1440}, {QStringLiteral("1080p (HD)"), 1080},
        {QStringLiteral("720p (HD)"), 720}, {QStringLiteral("480p"), 480}, {QStringLiteral("360p"), 360},
        {QStringLiteral("240p"), 240}};
    // Values are written as strings, such as "1080", because the readers use toString().toInt(); a
    // JSON number would come back from toString() as empty text and so turn into 0. Only the name
    // is shown, so translating "Best Quality" does not affect the stored 8640.
    for (const auto& row : videoRows)
        video.append(QJsonObject{{QStringLiteral("name"), row.first}, {QStringLiteral("value"), QString::number(row.second)}});
    QJsonArray audio;
    for (int value : {320, 192, 128})
        audio.append(QJsonObject{{QStringLiteral("name"), QStringLiteral("%1k").arg(value)},
                                 {QStringLiteral("value"), QString::number(value)}});
    const QJsonArray presets{
        QJsonObject{{QStringLiteral("name"), QStringLiteral("MP4")}, {QStringLiteral("type"), QStringLiteral("video")},
                    {QStringLiteral("quality"), video}},
        QJsonObject{{QStringLiteral("name"), QStringLiteral("MP3")}, {QStringLiteral("type"), QStringLiteral("audio")},
                    {QStringLiteral("quality"), audio}}};
    return QString::fromUtf8(QJsonDocument(presets).toJson(QJsonDocument::Compact));
}

// Fills the page from Config, and can be run again while the handlers are connected. Each pending
// and written pair is set before its widget is touched, so a handler that calls apply() in
// response finds no difference to store.
void DownloadSetting::loadFromConfig()
{
    Config* config = Config::instance();
    // While this is false, onFormatIndexChange() and onDownloadQualityIndexChange() update memory
    // but do not call apply(), so the steps of refilling the boxes do not overwrite the stored
    // format and quality.
    m_loaded = false;
    m_skipDuplicatesWritten = m_skipDuplicatesPending = config->getFilterDuplicateFile();
    m_ui->RepeatDownbox->setChecked(m_skipDuplicatesPending);
    m_lyricsFilesWritten = m_lyricsFilesPending = config->getSaveLyricsLocal();
    m_ui->saveLrcLocalBox->setChecked(m_lyricsFilesPending);
    m_lyricsTagsWritten = m_lyricsTagsPending = config->getSaveLyricsTag();
    m_ui->saveLrcTagBox->setChecked(m_lyricsTagsPending);

    m_maxTasksWritten = m_maxTasksPending = config->getSettingsMaxDownloadTasks();
    // Only the row shown is limited to the six choices: a stored 0 selects row 0 and a stored 9
    // selects row 5, while the pending value keeps the number read.
    m_ui->settingMaxDownloadTasks->setCurrentIndex(qBound(1, m_maxTasksPending, 6) - 1);

    m_subtitleWritten = m_subtitlePending = config->getSettingsIsHideDownloadSubtitles();
    // The language area is visible when this flag is true, whatever the getter's name suggests.
    m_ui->languageWd->setVisible(m_subtitlePending);

    m_subtitleLanguageWritten = m_subtitleLanguagePending = config->getSettingsSubtitleLanguage();
    m_audioTrackLanguage = config->getSettingsAudiotrackLanguage();
    const int subtitleRow = LanguageTables::indexOfCode(subtitleLanguageTable, m_subtitleLanguagePending);
    // A code missing from the table gives a negative row. The box then keeps its current row and
    // the pending value keeps the stored code.
    if (subtitleRow >= 0)
        m_ui->settingSubtitlesLang->setCurrentIndex(subtitleRow);
    const int audioRow = LanguageTables::indexOfCode(audioTrackLanguageTable, m_audioTrackLanguage);
    if (audioRow >= 0)
        m_ui->settingAudioTrackLang->setCurrentIndex(audioRow);

    parseJsonArray(downloadPresetText(), m_presets);
    // Once the handlers are connected, clear() reports row -1, and adding the first item makes row
    // 0 current and reports that too. onFormatIndexChange() therefore runs several times during
    // one load and has to cope with -1.
    m_ui->settingFormat->clear();
    int remembered = 0;
    const QString storedFormat = config->getSettingsDownloadFormat();
    for (int i = 0; i < m_presets.size(); ++i) {
        const QJsonObject preset = m_presets.at(i).toObject();
        const QString format = preset.value(QStringLiteral("type")).toString() == QLatin1String("video")
            ? QStringLiteral("mp4")
            : QStringLiteral("mp3");
        // If no preset matches the stored format, row 0 is selected and the format pair keeps the
        // values it had.
        if (format == storedFormat) {
            m_formatWritten = m_formatPending = format;
            remembered = i;
        }
        m_ui->settingFormat->addItem(preset.value(QStringLiteral("name")).toString());
    }
    // For the second row this reports a change and the quality box is refilled for that format.
    // For row 0 nothing is reported, as adding the first item already selected it.
    m_ui->settingFormat->setCurrentIndex(remembered);
    m_ui->skip_box->setChecked(config->getSkipDownloadedNew());
    // What the page shows after loading counts as stored: only the user's changes are written, so
    // opening and closing the page leaves the settings as they were.
    m_qualityWritten = m_qualityPending;
    m_loaded = true;
}

// Compares the copies in memory without reading Config, so a value changed there by other code is
// not noticed until the next loadFromConfig().
bool DownloadSetting::hasChanges()
{
    return m_formatPending != m_formatWritten || m_qualityPending != m_qualityWritten
        || m_subtitlePending != m_subtitleWritten || m_subtitleLanguagePending != m_subtitleLanguageWritten
        || m_maxTasksPending != m_maxTasksWritten || m_skipDuplicatesPending != m_skipDuplicatesWritten;
}

// Stores each setting whose pending value differs from the written one, then makes the two equal.
// A repeated call without a new change stores nothing, which lets the handlers call it freely.
void DownloadSetting::apply()
{
    Config* config = Config::instance();
    if (m_formatPending != m_formatWritten) {
        config->setSettingsDownloadFormat(m_formatPending);
        m_formatWritten = m_formatPending;
    }
    if (m_qualityPending != m_qualityWritten) {
        config->setSettingsDownloadQuality(m_qualityPending);
        m_qualityWritten = m_qualityPending;
        // The event is tied to a changed quality; changing only other settings does not send it.
        GAnalytics::instance()->sendEvent(QStringLiteral("set_dl_preset"));
    }
    if (m_subtitlePending != m_subtitleWritten) {
        config->setSettingsIsHideDownloadSubtitles(m_subtitlePending);
        m_subtitleWritten = m_subtitlePending;
    }
    if (m_subtitleLanguagePending != m_subtitleLanguageWritten) {
        config->setSettingsSubtitleLanguage(m_subtitleLanguagePending);
        m_subtitleLanguageWritten = m_subtitleLanguagePending;
    }
    if (m_maxTasksPending != m_maxTasksWritten) {
        config->setSettingsMaxDownloadTasks(m_maxTasksPending);
        m_maxTasksWritten = m_maxTasksPending;
        // The engine gets the new task count right away, in addition to Config.
        Spindrel::instance()->setDownloadTask(m_maxTasksPending);
    }
    if (m_skipDuplicatesPending != m_skipDuplicatesWritten) {
        config->setFilterDuplicateFile(m_skipDuplicatesPending);
        m_skipDuplicatesWritten = m_skipDuplicatesPending;
    }
    if (m_lyricsFilesPending != m_lyricsFilesWritten) {
        config->setSaveLyricsLocal(m_lyricsFilesPending);
        m_lyricsFilesWritten = m_lyricsFilesPending;
    }
    if (m_lyricsTagsPending != m_lyricsTagsWritten) {
        config->setSaveLyricsTag(m_lyricsTagsPending);
        m_lyricsTagsWritten = m_lyricsTagsPending;
    }
}

// Refills the quality box for the chosen format and picks the row that matches the stored quality.
// After loading, switching from MP4 at 1080 to MP3 finds no audio row of 1080, so row 0 is taken
// and 320 is stored. Going back to MP4 finds no 320 among the video rows and ends at 8640.
void DownloadSetting::onFormatIndexChange(int nIndex)
{
    Config* config = Config::instance();
    const bool found = nIndex >= 0 && nIndex < m_presets.size();
    if (found) {
        const QJsonObject preset = m_presets.at(nIndex).toObject();
        m_qualityRows = preset.value(QStringLiteral("quality")).toArray();
        const QString type = preset.value(QStringLiteral("type")).toString();
        const QString format = type == QLatin1String("video") ? QStringLiteral("mp4")
            : type == QLatin1String("audio")                  ? QStringLiteral("mp3")
                                                              : QString();
        // The format is stored before the quality list is rebuilt, and only for a real change
        // after loading.
        if (!format.isEmpty() && m_loaded && config->getSettingsDownloadFormat() != format) {
            m_formatPending = format;
            apply();
        }
    }
    const int first = m_qualityRows.isEmpty()
        ? 0
        : m_qualityRows.first().toObject().value(QStringLiteral("value")).toString().toInt();
    // The stored quality must be read before the box is refilled: adding the first row triggers
    // onDownloadQualityIndexChange(0), which after loading stores that row's value. A stored 0
    // means no choice yet and is replaced by the first row's value.
    int stored = config->getSettingsDownloadQuality();
    if (stored == 0) {
        stored = first;
        m_qualityPending = first;
        if (m_loaded)
            apply();
    }
    m_ui->settingQuality->clear();
    // With row -1, as reported by clear(), the quality box stays empty until a valid format row
    // arrives.
    if (!found)
        return;
    int chosen = 0;
    for (int i = 0; i < m_qualityRows.size(); ++i) {
        const QJsonObject row = m_qualityRows.at(i).toObject();
        m_ui->settingQuality->addItem(row.value(QStringLiteral("name")).toString());
        if (row.value(QStringLiteral("value")).toString().toInt() == stored && chosen == 0)
            chosen = i;
    }
    // Set after the loop because the refill has already moved these members to row 0. Reading the
    // chosen row needs a non-empty list, which holds as both presets carry qualities.
    m_qualityRow = chosen;
    m_qualityValue = m_qualityRows.at(chosen).toObject().value(QStringLiteral("value")).toString().toInt();
    // The refill also left row 0's value pending, so the chosen value is put back and stored here.
    // During loading this step is skipped, and the pending value follows from the quality box's
    // own signal.
    if (m_loaded) {
        m_qualityPending = m_qualityValue;
        apply();
    }
    m_ui->settingQuality->setCurrentIndex(chosen);
}

void DownloadSetting::onDownloadQualityIndexChange(int nIndex)
{
    // Clearing the box reports -1, which must not disturb the remembered row or the pending
    // quality.
    if (nIndex < 0)
        return;
    // A row without an entry in m_qualityRows cannot be read, so the box returns to the last valid
    // row.
    if (nIndex >= m_qualityRows.size()) {
        m_ui->settingQuality->setCurrentIndex(m_qualityRow);
        return;
    }
    m_qualityRow = nIndex;
    m_qualityValue = m_qualityRows.at(nIndex).toObject().value(QStringLiteral("value")).toString().toInt();
    m_qualityPending = m_qualityValue;
    if (m_loaded)
        apply();
}

void DownloadSetting::onDownloadSubtitlesLyricsCheckToggled(bool bFlag)
{
    Q_UNUSED(bFlag)
    m_ui->languageWd->setVisible(m_subtitlePending);
    apply();
}

// Turns the row into the table's language code, since the code and not the displayed name is
// stored; the choice thus survives a change of interface language.
void DownloadSetting::onSubtitleLanguageIndexChange(int nIndex)
{
    if (nIndex < 0 || nIndex >= kLanguageRowCount)
        return;
    m_subtitleLanguagePending = LanguageTables::codeAt(subtitleLanguageTable, nIndex);
    apply();
}

void DownloadSetting::onMaxDownloadTasksIndexChange(int nIndex)
{
    // Rows 0 to 5 map to 1 to 6 tasks, so row 2 stores 3.
    if (nIndex < 0 || nIndex > 5)
        return;
    m_maxTasksPending = nIndex + 1;
    apply();
}

// Needs no m_loaded check: loadFromConfig() sets both copies of the flag before it sets the check
// box, so apply() sees no difference then. The two lyrics handlers work the same way.
void DownloadSetting::onFilterDuplicateFileCheckToggled(bool bFlag)
{
    m_skipDuplicatesPending = bFlag;
    apply();
}

void DownloadSetting::onSaveLrcLocalToggled(bool bFlag)
{
    m_lyricsFilesPending = bFlag;
    apply();
}

void DownloadSetting::onSaveLrcTagToggled(bool bFlag)
{
    m_lyricsTagsPending = bFlag;
    apply();
}

void DownloadSetting::onSkipDownloaded(bool bFlag)
{
    Config::instance()->setSkipDownloadedNew(bFlag);
}

// Follows a change announced by Config. Signals are blocked while the box is set, otherwise
// onSkipDownloaded() would write the value straight back to Config. The earlier blocking state is
// restored instead of simply unblocking, so an outer block stays in force.
void DownloadSetting::onSkipDownloadedChange()
{
    const bool blocked = m_ui->skip_box->blockSignals(true);
    m_ui->skip_box->setChecked(Config::instance()->getSkipDownloadedNew());
    m_ui->skip_box->blockSignals(blocked);
}

void DownloadSetting::onResumeDownload(bool bFlag)
{
    Config::instance()->setResumeDownload(bFlag);
}

// Lets the user pick the save folder, starting from the last one chosen here. Cancelling gives an
// empty path, and that or a refused folder returns before anything has changed.
void DownloadSetting::onChangeLocationBtnClicked()
{
    QString folder = QFileDialog::getExistingDirectory(this, tr("Select Save Location"), m_chosenFolder,
                                                       QFileDialog::ShowDirsOnly);
    if (folder.isEmpty() || FolderRefusal::refuseUnwritable(folder, this))
        return;
    m_chosenFolder = folder;
    // The shortened text is for display only; the full path is kept in m_chosenFolder and passed
    // to StoragePath.
    m_ui->downloadEdit->setText(elideMiddle(folder, m_ui->downloadEdit->font(), 380));
    QTimer::singleShot(300, this, [this] { m_ui->downloadEdit->repaint(); });
    StoragePath::instance()->setLocation(m_chosenFolder);
}

void DownloadSetting::onLycFormatIndexChange(int nIndex)
{
    m_formatPending = m_ui->lycFormat->currentText();
    if (nIndex < 0 || nIndex > 2)
        return;
    if (m_formatPending != m_formatWritten) {
        Config::instance()->setSettingsDownloadFormat(m_formatPending);
        m_formatWritten = m_formatPending;
    }
    apply();
}

// The audio track language has no written copy and is not handled by apply(), so it is stored here
// on each valid change.
void DownloadSetting::onAudioTrackIndexChange(int nIndex)
{
    if (nIndex < 0 || nIndex >= kLanguageRowCount)
        return;
    m_audioTrackLanguage = LanguageTables::codeAt(audioTrackLanguageTable, nIndex);
    Config::instance()->setSettingsAudiotrackLanguage(m_audioTrackLanguage);
}

void DownloadSetting::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) {
        m_ui->retranslateUi(this);
        m_ui->changeBtn->adjustSize();
        // Language names come from the language tables, not from the form's translated texts, so
        // they are set separately after retranslateUi().
        showLanguageNames();
        return;
    }
    QWidget::changeEvent(event);
}

// Rewrites the texts in place. Clearing and refilling the boxes instead would move the current row
// and fire the handlers, which would store another language.
void DownloadSetting::showLanguageNames()
{
    const QString uiLanguage = TesselTranslatorManage::instance()->language();
    for (int i = 0; i < kLanguageRowCount; ++i) {
        m_ui->settingSubtitlesLang->setItemText(i, LanguageTables::shownName(subtitleLanguageTable, i, uiLanguage));
        m_ui->settingAudioTrackLang->setItemText(i, LanguageTables::shownName(audioTrackLanguageTable, i, uiLanguage));
    }
}

// Runs after setupUi(), because the style sheets select widgets by object name and the tips below
// take their text from labels of the form.
void DownloadSetting::applyStyles()
{
    for (StdIconDropdown* box : {m_ui->settingFormat, m_ui->settingQuality, m_ui->settingSubtitlesLang,
                                 m_ui->settingAudioTrackLang, m_ui->lycFormat})
        box->setStyleSheet(dropdownStyle(box->objectName(), 6, 6));
    m_ui->settingMaxDownloadTasks->setStyleSheet(dropdownStyle(m_ui->settingMaxDownloadTasks->objectName(), 4, 4));
    for (QCheckBox* box : {m_ui->RepeatDownbox, m_ui->skip_box, m_ui->start_box, m_ui->saveLrcLocalBox,
                           m_ui->saveLrcTagBox})
        box->setStyleSheet(SettingStyles::checkBox());
    const QString title = QStringLiteral("QLabel#%1{font-size: %2px; font-weight:460;; line-height: 16px; color: %3; }");
    const QList<std::tuple<QLabel*, int, QString>> titles{{m_ui->down_title_lab, 14, QStringLiteral("#101417")},
        {m_ui->task_lab, 14, QStringLiteral("#101417")}, {m_ui->formatLabel, 12, QStringLiteral("#797979")},
        {m_ui->qualityLabel, 12, QStringLiteral("#797979")}, {m_ui->subtitle_lab, 12, QStringLiteral("#797979")},
        {m_ui->audioTrack_lab, 12, QStringLiteral("#797979")}};
    // The arguments go in as name, font size and colour, matching %1, %2 and %3.
    for (const auto& t : titles)
        std::get<0>(t)->setStyleSheet(title.arg(std::get<0>(t)->objectName()).arg(std::get<1>(t)).arg(std::get<2>(t)));
    for (QLabel* note : {m_ui->tip_label, m_ui->lang_lab, m_ui->quality_lab})
        note->setStyleSheet(
            QStringLiteral("QLabel#%1{font-size: 12px; font-weight: 400; line-height: 18px; color: #9C9C9C; }")
                .arg(note->objectName()));
    m_ui->stackedWidget->setCurrentWidget(m_ui->page_common);
    const QList<std::tuple<QPushButton*, QLabel*, int>> bubbles{
        {m_ui->quality_tip, m_ui->quality_lab, 245}, {m_ui->sub_tip, m_ui->lang_lab, 170},
        {m_ui->audio_tip, m_ui->lang_lab_2, 170}};
    // Each bubble watches its button and shows the text of a label that the constructor hides
    // afterwards, so those labels serve only as a source of text. m_bubbles needs a slot for each
    // of the three entries.
    for (int i = 0; i < bubbles.size(); ++i) {
        auto* bubble = new BubbleTipsWidget(this, false);
        bubble->setWatchedWidget(std::get<0>(bubbles.at(i)));
        bubble->setArrow(4, 0.46);
        bubble->setTipText(std::get<1>(bubbles.at(i))->text(), QColor(255, 255, 255, 255), false);
        bubble->setTextWidth(std::get<2>(bubbles.at(i)));
        m_bubbles[i] = bubble;
    }
}
