/*
 * Collects links and download settings in a popup and turns them into work for the queue. The
 * combos' slots store each choice in Config and in members, which onDownloadClicked() gathers into
 * one request. The chosen format decides the quality list, so those two slots run in a fixed
 * order. Pasted text is split into single links, lists and mixed links, and for the mixed ones the
 * user is asked. Single links then go to PastedLinkQueue and lists to PlaylistLoadMananger. The
 * folder chooser, the question and the ball's target are functions that callers can replace.
 */
#include "downloader/views/paste/PasteUrlDialog.h"
#include "ui_PasteUrlDialog.h"

#include "common/core/GAnalytics.h"
#include "common/core/JsonText.h"
#include "common/core/Teardown.h"
#include "common/widgets/BallWd.h"
#include "common/widgets/BubbleTipsWidget.h"
#include "downloader/app/FileUtils.h"
#include "downloader/app/TextFormat.h"
#include "downloader/app/UrlTools.h"
#include "downloader/app/ui/Clipboard.h"
#include "downloader/app/ui/FolderRefusal.h"
#include "downloader/engine/DataManage.h"
#include "downloader/engine/PlaylistLoadMananger.h"
#include "downloader/engine/Spindrel.h"
#include "downloader/storage/Config.h"
#include "downloader/app/TesselTranslatorManage.h"
#include "downloader/storage/LanguageTables.h"
#include "downloader/storage/StoragePath.h"
#include "downloader/views/paste/BallStartPoints.h"
#include "downloader/views/paste/PastedLinkQueue.h"
#include "downloader/views/paste/PlaylistBox.h"

#include <QApplication>
#include <QFileDialog>
#include <QKeyEvent>
#include <QMainWindow>
#include <QMouseEvent>
#include <QPointer>
#include <QSet>
#include <QTimer>

namespace {

// True from construction to destruction, not just while the dialog is visible. It is a single
// flag, so it fits one dialog at a time.
bool s_open = false;

// The values are text and are read through valueText() and toInt(). The names are stored in Config
// and compared with it, so renaming one loses the user's stored choice. The type must be "video"
// or "audio" for onFormatIndexChange() to set the media type.
const char* const kFormatList = R"json([
{"name":"MP3","type":"audio","quality":[{"name":"320k","value":"320"},{"name":"192k","value":"192"},
 {"name":"128k","value":"128"}]},
{"name":"MP4","type":"video","quality":[{"name":"Best","value":"8640"},{"name":"8K","value":"4320"},
 {"name":"4K","value":"2160"},{"name":"2K","value":"1440"},{"name":"1080p (HD)","value":"1080"},
 {"name":"720p (HD)","value":"720"},{"name":"480p","value":"480"},{"name":"360p","value":"360"},
 {"name":"240p","value":"240"}]}
])json";

const QString kShortHost = QStringLiteral("youtu.be/");
const QString kWatchHost = QStringLiteral("www.youtube.com/watch?v=");
// Added to a mixed address when the user wants the whole list rather than the one item.
const QString kListMarker = QStringLiteral("&PelmoraList=1");

// Returns a reference to a static function object, so that setFolderChooser() can assign through
// it. The default asks with the platform's folder dialog and gives an empty path when cancelled.
PasteUrlDialog::FolderChooser& folderChooser()
{
    static PasteUrlDialog::FolderChooser chooser = [](QWidget* parent, const QString& title, const QString& start) {
        return QFileDialog::getExistingDirectory(parent, title, start, QFileDialog::ShowDirsOnly);
    };
    return chooser;
}

// The answer is a dialog code: QDialog::Accepted means the whole list, and other codes mean the
// single item.
PasteUrlDialog::PlaylistQuestion& playlistQuestion()
{
    static PasteUrlDialog::PlaylistQuestion question = [](const QString& urlText) {
        PlaylistBox box;
        box.setUrlText(urlText);
        return box.exec();
    };
    return question;
}

QMainWindow* mainWindow()
{
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (auto* window = qobject_cast<QMainWindow*>(widget))
            return window;
    }
    return nullptr;
}

// Worked out at the moment of the flight, so a window moved meanwhile is still hit. Without a main
// window it gives a null point.
PasteUrlDialog::BallEndPoint& ballEndPoint()
{
    static PasteUrlDialog::BallEndPoint endPoint = [] {
        QMainWindow* window = mainWindow();
        return window ? window->mapToGlobal(QPoint(0, 0)) : QPoint();
    };
    return endPoint;
}

// A missing key or a value that is no object ends as an empty string, which toInt() later turns
// into 0.
QString valueText(const QJsonValue& value)
{
    return value.toObject().value(QStringLiteral("value")).toString();
}

// Keeps the first of equal texts and the order of the rest: a, b, a gives a, b. The set does the
// lookups, since it has no order of its own to return.
QStringList withoutDuplicates(const QStringList& list)
{
    QStringList result;
    QSet<QString> seen;
    for (const QString& text : list) {
        if (!seen.contains(text)) {
            seen.insert(text);
            result.append(text);
        }
    }
    return result;
}

} // namespace

// The replacement stays in force for dialogs opened later too, as the function is shared by the
// whole program.
void PasteUrlDialog::setFolderChooser(FolderChooser chooser)
{
    folderChooser() = std::move(chooser);
}

void PasteUrlDialog::setPlaylistQuestion(PlaylistQuestion question)
{
    playlistQuestion() = std::move(question);
}

void PasteUrlDialog::setBallEndPoint(BallEndPoint endPoint)
{
    ballEndPoint() = std::move(endPoint);
}

// The order matters here. The language combos and the check box are filled before their signals
// are connected, so showing stored values does not write them back. The formats come after the
// connections, because choosing one must run onFormatIndexChange() to build the quality list.
PasteUrlDialog::PasteUrlDialog(QWidget* parent)
    : BaseDialog(parent, true)
    , m_ui(std::make_unique<Ui::PasteUrlDialog>())
{
    setWindowFlags(windowFlags() | Qt::Popup);
    setCaptionVisible(false);
    setMovable(true);
    // As tall as the content: with the caption hidden a press almost anywhere drags the dialog.
    setCaptionHeight(596);
    m_ui->setupUi(contentFrame());
    // The form makes the cross before the laid-out heading, which would lie over its lower part.
    m_ui->closeBtn->raise();
    setObjectName(QStringLiteral("PasteUrlDialog"));
    setWindowTitle(contentFrame()->windowTitle());
    fitToContent();
    setCaptionTitle(tr("Parse URL"));
    setBorderRadius(8);
    moveToCenter(this, false);
    contentFrame()->setStyleSheet(QStringLiteral("QFrame#baseMainFrame{ background: #FFFFFF;}"));
    m_ui->parseLocationBtn->setStyleSheet(QStringLiteral(
        "QPushButton { border: 0; color: rgba(185, 125, 255, 1); font-size: 14px; border-radius: 4px; "
        "padding: 0 10px; }"));
    s_open = true;

    Config* config = Config::instance();
    // Without a stored subtitle language the system's language is taken, and it is stored further
    // down once its row is known.
    QString language = config->getPasteurlLang();
    if (language.isEmpty())
        language = LanguageTables::systemLanguageCode(subtitleLanguageTable);
    const QString audioTrack = config->getSettingsPasteAudiotrackLanguage();
    const QString uiLanguage = TesselTranslatorManage::instance()->language();
    // Combo rows and table rows run in step, which lets the slots turn a combo index straight into
    // a language code. Sorting or filtering a combo would break that.
    for (int i = 0; i < kLanguageRowCount; ++i) {
        m_ui->parseSubtitlesLangCombo->addItem(LanguageTables::shownName(subtitleLanguageTable, i, uiLanguage));
        m_ui->audioTrackCombo->addItem(LanguageTables::shownName(audioTrackLanguageTable, i, uiLanguage));
    }
    // A code the table does not know gives a negative index, which becomes row 0.
    m_ui->parseSubtitlesLangCombo->setCurrentIndex(
        qMax(0, LanguageTables::indexOfCode(subtitleLanguageTable, language)));
    const int track = qMax(0, LanguageTables::indexOfCode(audioTrackLanguageTable, audioTrack));
    m_ui->audioTrackCombo->setCurrentIndex(track);
    // Row 0 leaves the name empty, so the request then names no track. The name comes from the
    // table itself, not from the translated text shown in the combo.
    if (track != 0)
        m_audioTrackName = QString::fromUtf8(audioTrackLanguageTable[track].name);
    if (config->getPasteurlLang().isEmpty())
        config->setPasteurlLang(LanguageTables::codeAt(subtitleLanguageTable, m_ui->parseSubtitlesLangCombo->currentIndex()));
    // The setting stores the opposite of what the box shows, so it is inverted here and again in
    // onParseAutoCheckToggled().
    m_ui->parseAutoCheck->setChecked(!config->getPasteurlNoautoclipboard());

    m_saveFolder = StoragePath::instance()->getNativeLocation();
    setLocationText(m_saveFolder);

    connect(m_ui->parseDownloadBtn, &QPushButton::clicked, this, &PasteUrlDialog::onDownloadClicked);
    connect(m_ui->parseFormatCombo, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &PasteUrlDialog::onFormatIndexChange);
    connect(m_ui->parseQualityCombo, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &PasteUrlDialog::onQualityIndexChange);
    connect(m_ui->parseSubtitlesLangCombo, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &PasteUrlDialog::onSubtitlesLangIndexChange);
    connect(m_ui->audioTrackCombo, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &PasteUrlDialog::onAudioTrackIndexChange);
    connect(m_ui->parseLocationBtn, &QPushButton::clicked, this, &PasteUrlDialog::onLocationBtnClicked);
    connect(m_ui->parseUrlTextEdit, &QTextEdit::textChanged, this, &PasteUrlDialog::onUrlTextEditChanged);
    connect(m_ui->parseAutoCheck, &QPushButton::toggled, this, &PasteUrlDialog::onParseAutoCheckToggled);
    connect(m_ui->closeBtn, &QPushButton::clicked, this, &PasteUrlDialog::onClose);
    // The label is a separate widget; the filter lets a press on it toggle the box.
    m_ui->parseAutoCheckLabel->installEventFilter(this);

    QJsonArray formats;
    parseJsonArray(QString::fromUtf8(kFormatList), formats);
    setFormatList(formats);
    // The box has not changed yet, so the slot is called by hand to start with Download disabled.
    onUrlTextEditChanged();
    // Until this fires, the format, quality and subtitle slots update the dialog without writing
    // to Config, so the choices made during set-up are not stored. With the dialog as context, the
    // timer does nothing once the dialog is gone.
    QTimer::singleShot(100, this, [this] { m_ready = true; });

    GAnalytics::instance()->sendEvent(QStringLiteral("User"), QStringLiteral("paste_url_popup"),
        QStringLiteral("file_type"), config->getPasteurlFormat().toUpper());
    applyStyles();

    // The tip is placed on a widget outside the dialog: the parent's parent where there is one,
    // otherwise the parent. As the dialog does not own it as a child, the destructor deletes it.
    QWidget* tipHost = parent && parent->parentWidget() ? parent->parentWidget() : parent;
    m_qualityTip = new BubbleTipsWidget(tipHost, false);
    m_qualityTip->setWatchedWidget(m_ui->help_btn);
    m_qualityTip->setArrow(BubbleTipsWidget::ArrowTop, 0.46);
    m_qualityTip->setTipText(
        tr("If the selected quality is unavailable, files will be saved in the most similar quality present."),
        Qt::white, true);
    m_qualityTip->setTextWidth(288);
    m_qualityTip->hide();
}

PasteUrlDialog::~PasteUrlDialog()
{
    Teardown::detach(this);
    s_open = false;
    delete m_qualityTip;
}

bool PasteUrlDialog::isOpen()
{
    return s_open;
}

// Blocks until the dialog is closed. Clipboard text is put in when it matches the address pattern;
// otherwise the box starts empty.
void PasteUrlDialog::openFromClipboard(QWidget* parent, QPoint ballStart)
{
    GAnalytics::instance()->sendEvent(QStringLiteral("paste_url_button"));
    const QString text = clipboardText().trimmed();
    // exec() runs its own event loop, in which the dialog may be destroyed along with its parent.
    // The guarded pointer is then null, and deleting null does nothing.
    QPointer<PasteUrlDialog> dialog = new PasteUrlDialog(parent);
    dialog->setBallStartPoint(ballStart);
    if (matchesUrlPattern(text))
        dialog->setUrlText(text);
    // Size and place are worked out again, since the dialog now has its final content.
    dialog->fitToContent();
    moveToCenter(dialog, false);
    dialog->exec();
    delete dialog.data();
}

void PasteUrlDialog::applyStyles()
{
    m_ui->parseDownloadBtn->setStyleSheet(QStringLiteral(
        "QPushButton { background: rgba(185, 125, 255, 1); border-radius: 6px; font-size: 20px; font-weight: 460; "
        "color: #FFFFFF; }QPushButton:disabled { background: rgba(185, 125, 255, 0.3); }"));
    for (QComboBox* combo : {static_cast<QComboBox*>(m_ui->parseFormatCombo),
                             static_cast<QComboBox*>(m_ui->parseQualityCombo),
                             static_cast<QComboBox*>(m_ui->parseSubtitlesLangCombo),
                             static_cast<QComboBox*>(m_ui->audioTrackCombo)}) {
        // The %1 becomes the combo's object name, so the rules apply to that combo and its parts.
        combo->setStyleSheet(QStringLiteral(
            "QComboBox#%1 { background: #F1F4F8; color: #101417; border-radius: 4px; padding-left: 12px; "
            "font-size: 14px; }QComboBox#%1::drop-down { border: 0; width: 28px; }"
            "QComboBox#%1::down-arrow { image: url(:/image/paste_url/dropdown.png); width: 16px; height: 16px; }"
            "QComboBox#%1 QAbstractItemView { background: #FFFFFF; border: 1px solid #DEE3EF; outline: 0; }"
            "QComboBox#%1 QAbstractItemView::item { min-height: 28px; padding-left: 12px; color: #5C5C5C; }"
            "QComboBox#%1 QAbstractItemView::item:selected { background: #F1F4F8; color: #101417; }")
                                 .arg(combo->objectName()));
    }
    m_ui->parseUrlTextEdit->setStyleSheet(QStringLiteral(
        "QTextEdit { background: #EAEFF3; border: 1px solid #DEE3EF; border-radius: 8px; }"));
    QPalette palette = m_ui->parseUrlTextEdit->palette();
    palette.setColor(QPalette::PlaceholderText, QColor(156, 156, 156, 128));
    m_ui->parseUrlTextEdit->setPalette(palette);
}

void PasteUrlDialog::setUrlText(const QString& text)
{
    m_ui->parseUrlTextEdit->setPlainText(text);
    // Typing or pasting more goes after the links put in.
    m_ui->parseUrlTextEdit->moveCursor(QTextCursor::End);
}

void PasteUrlDialog::setBallStartPoint(QPoint point)
{
    m_ballStart = point;
}

// Fills the combo with its signals blocked, then selects the stored format, or the first entry
// when the stored name is not in the list.
void PasteUrlDialog::setFormatList(const QJsonArray& formats)
{
    m_formats = formats;
    const QString stored = Config::instance()->getPasteurlFormat();
    int selected = 0;
    m_ui->parseFormatCombo->blockSignals(true);
    m_ui->parseFormatCombo->clear();
    for (int i = 0; i < formats.size(); ++i) {
        const QString name = formats.at(i).toObject().value(QStringLiteral("name")).toString();
        m_ui->parseFormatCombo->addItem(name);
        if (name == stored)
            selected = i;
    }
    m_ui->parseFormatCombo->blockSignals(false);
    // Adding items may already have made row 0 current, and selecting it again would send no
    // signal. Going through -1 makes the second call a real change, so onFormatIndexChange() runs
    // for row 0 too.
    m_ui->parseFormatCombo->setCurrentIndex(-1);
    m_ui->parseFormatCombo->setCurrentIndex(selected);
}

void PasteUrlDialog::setLocationText(const QString& path)
{
    // Whole where it fits the box, in the font its style sheet gives it; elided in the middle beyond.
    QLabel* box = m_ui->parseLocationEdit;
    box->ensurePolished();
    box->setText(elideMiddle(path, box->font(), box->contentsRect().width()));
}

// Takes over the entry's qualities and media type, 1 for video and 2 for audio, and then rebuilds
// the quality combo. An index outside the list, such as the -1 from setFormatList(), keeps the
// former qualities.
void PasteUrlDialog::onFormatIndexChange(int nIndex)
{
    const bool found = nIndex >= 0 && nIndex < m_formats.size();
    if (found) {
        const QJsonObject entry = m_formats.at(nIndex).toObject();
        const QString name = entry.value(QStringLiteral("name")).toString();
        if (m_ready && name != Config::instance()->getPasteurlFormat())
            Config::instance()->setPasteurlFormat(name);
        m_qualities = entry.value(QStringLiteral("quality")).toArray();
        const QString type = entry.value(QStringLiteral("type")).toString();
        if (type == QLatin1String("video"))
            m_mediaType = 1;
        else if (type == QLatin1String("audio"))
            m_mediaType = 2;
    }
    rebuildQualityList();
    if (found) {
        m_ui->parseQualityCombo->setCurrentIndex(m_rebuiltIndex);
        // Row 0 is already current after the rebuild and sends no signal, so the stored quality
        // survives. With 1080 stored, a change to MP3 finds no match and takes 320 at row 0; back
        // on MP4, 1080 is found again at row 4.
        if (m_rebuiltIndex != 0)
            onQualityIndexChange(m_rebuiltIndex);
    }
}

// Refills the combo and picks the row to select, in m_rebuiltIndex, without selecting it. The slot
// is disconnected meanwhile, because clearing and adding change the current row and would
// overwrite m_quality and the stored value.
void PasteUrlDialog::rebuildQualityList()
{
    disconnect(m_ui->parseQualityCombo, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
               &PasteUrlDialog::onQualityIndexChange);
    m_ui->parseQualityCombo->clear();
    const int stored = Config::instance()->getPasteurlQuality().toInt();
    m_rebuiltIndex = -1;
    bool matched = false;
    for (int i = 0; i < m_qualities.size(); ++i) {
        const QJsonObject entry = m_qualities.at(i).toObject();
        // Just the shown text is translated. Matching below goes by value, so the language has no
        // influence on it.
        m_ui->parseQualityCombo->addItem(entry.value(QStringLiteral("name")).toString() == QLatin1String("Best")
                                             ? tr("Best")
                                             : entry.value(QStringLiteral("name")).toString());
        const int value = valueText(entry).toInt();
        // An exact match wins even after a fallback was taken. The fallback is the first row of at
        // most 8640: a stored 192 in the MP3 list takes row 0 first and then row 1.
        if (value == stored) {
            m_rebuiltIndex = m_qualityIndex = i;
            m_quality = value;
            matched = true;
        } else if (!matched && m_rebuiltIndex < 0 && value <= 8640) {
            m_rebuiltIndex = m_qualityIndex = i;
            m_quality = value;
        }
    }
    connect(m_ui->parseQualityCombo, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &PasteUrlDialog::onQualityIndexChange);
}

void PasteUrlDialog::onQualityIndexChange(int nIndex)
{
    // Goes back to the last valid row instead of reading outside the list.
    if (nIndex < 0 || nIndex >= m_qualities.size()) {
        m_ui->parseQualityCombo->setCurrentIndex(m_qualityIndex);
        return;
    }
    const QString value = valueText(m_qualities.at(nIndex));
    m_quality = value.toInt();
    m_qualityIndex = nIndex;
    if (m_ready)
        Config::instance()->setPasteurlQuality(value);
}

void PasteUrlDialog::onSubtitlesLangIndexChange(int nIndex)
{
    if (m_ready)
        Config::instance()->setPasteurlLang(LanguageTables::codeAt(subtitleLanguageTable, nIndex));
}

// Stores the choice without asking m_ready; the constructor sets the first row before connecting,
// so that one does not arrive here. Row 0 or an unknown code clears the track's name.
void PasteUrlDialog::onAudioTrackIndexChange(int nIndex)
{
    const QString code = LanguageTables::codeAt(audioTrackLanguageTable, nIndex);
    Config::instance()->setSettingsPasteAudiotrackLanguage(code);
    const int row = LanguageTables::indexOfCode(audioTrackLanguageTable, code);
    m_audioTrackName = row > 0 ? QString::fromUtf8(audioTrackLanguageTable[row].name) : QString();
}

void PasteUrlDialog::onLocationBtnClicked()
{
    QString path = folderChooser()(this, tr("Select Save Location"), m_saveFolder);
    // An empty path means the chooser was cancelled. In that case, or when the folder is refused,
    // the former folder stays in use.
    if (path.isEmpty() || FolderRefusal::refuseUnwritable(path, this))
        return;
    path += tr("/");
    // Changes the program's storage location, not just this dialog's, so the next dialog starts
    // from it.
    StoragePath::instance()->setLocation(path);
    m_saveFolder = path;
    setLocationText(path);
}

// Keeps the Download button and the notice in step with the text. An empty box disables the button
// without a word, text without a link also shows the red notice, and one single or list link is
// enough to enable it.
void PasteUrlDialog::onUrlTextEditChanged()
{
    const QString text = m_ui->parseUrlTextEdit->toPlainText();
    if (text.isEmpty()) {
        m_ui->parseDownloadBtn->setEnabled(false);
        m_ui->parseNoticeLink_1->setText(QString());
        return;
    }
    QString firstList;
    const QStringList single = splitPastedUrls(text, &firstList);
    if (single.isEmpty() && firstList.isEmpty()) {
        m_ui->parseDownloadBtn->setEnabled(false);
        m_ui->parseNoticeLink_1->setStyleSheet(
            QStringLiteral("font-size: 12px; font-weight: 400; color: #FF5555;line-height: 18px;"));
        m_ui->parseNoticeLink_1->setText(tr("No valid URL"));
        return;
    }
    m_ui->parseDownloadBtn->setEnabled(true);
    m_ui->parseNoticeLink_1->setText(QString());
}

void PasteUrlDialog::onParseAutoCheckToggled(bool flag)
{
    Config::instance()->setPasteurlNoautoclipboard(!flag);
}

void PasteUrlDialog::onClose()
{
    reject();
}

bool PasteUrlDialog::eventFilter(QObject* object, QEvent* event)
{
    // The event still goes on to the base, so the label's press is watched and not swallowed.
    if (object == m_ui->parseAutoCheckLabel && event->type() == QEvent::MouseButtonPress)
        m_ui->parseAutoCheck->toggle();
    return BaseDialog::eventFilter(object, event);
}

void PasteUrlDialog::resizeEvent(QResizeEvent* event)
{
    // The cross is placed by hand, 75 from the right edge: in a dialog 800 wide it stands at x
    // 725.
    m_ui->closeBtn->move(width() - 75, 15);
    BaseDialog::resizeEvent(event);
}

void PasteUrlDialog::keyPressEvent(QKeyEvent* event)
{
    // Escape closes as the cross does; Return stays with the link box, whose lines it separates.
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        onClose();
        return;
    }
    BaseDialog::keyPressEvent(event);
}

// Adds to both lists and settles the mixed links, which name an item as well as a list, by one
// question for all of them.
void PasteUrlDialog::splitUrls(const QString& text, QStringList& singleUrls, QStringList& listUrls)
{
    QStringList mixed;
    singleUrls += splitPastedUrlsByKind(text, listUrls, mixed);
    if (mixed.isEmpty())
        return;
    // Repeats go before the count, so the same link pasted twice still counts as one and is shown
    // in the question. Two different links give an empty text instead.
    mixed = withoutDuplicates(mixed);
    // Closes the dialog before the question appears. The object lives on, because exec() in
    // openFromClipboard() cannot return until this slot has finished.
    accept();
    const bool wholeList = playlistQuestion()(mixed.size() == 1 ? mixed.first() : QString()) == QDialog::Accepted;
    for (const QString& url : qAsConst(mixed)) {
        if (wholeList)
            listUrls.append(url + kListMarker);
        else
            singleUrls.append(url);
    }
}

// Reads the settings from the members and Config rather than from the combos, then hands lists and
// single links to their own queues. It stops early when the text is blank or holds no link.
void PasteUrlDialog::onDownloadClicked()
{
    const QString folder = normalizeDirPath(ensureDir(m_saveFolder));
    // Line breaks and runs of spaces become single spaces, so a box of blank lines counts as
    // empty.
    const QString text = m_ui->parseUrlTextEdit->toPlainText().simplified();
    if (text.isEmpty())
        return;
    QStringList singleUrls;
    QStringList listUrls;
    splitUrls(text, singleUrls, listUrls);
    if (singleUrls.isEmpty() && listUrls.isEmpty())
        return;
    // Done before the duplicates are removed below, so a short and a long address of the same
    // video can count as one.
    for (QString& url : singleUrls)
        url.replace(kShortHost, kWatchHost);

    // These fields change together: MP4 gives kind 2, location 18, mp4 and vtt subtitles, MP3
    // gives 1, 17, mp3 and lrc. A media type other than 1 is handled as audio.
    const bool video = m_mediaType == 1;
    PastedLinkQueue::Request request;
    request.quality = m_quality;
    request.kind = video ? 2 : 1;
    request.mediaLocation = video ? 18 : 17;
    request.format = video ? QStringLiteral("mp4") : QStringLiteral("mp3");
    request.folder = folder;
    request.audioTrack = m_audioTrackName;
    Config* config = Config::instance();
    const QString language = config->getPasteurlLang();
    // With "none" the two subtitle fields keep the request's defaults.
    if (language != QLatin1String("none")) {
        request.subtitleFormat = video ? QStringLiteral("vtt") : QStringLiteral("lrc");
        request.subtitleLanguage = language;
    }

    const QString listFormat = config->getPasteurlFormat();
    // Remembered before the loaders start, so the point is there when the list's row is announced.
    // The key is the address as passed to start(), with the marker if one was added.
    if (!listUrls.isEmpty())
        BallStartPoints::remember(listUrls.first(), m_ballStart);
    // The flag is true for the first list alone, the one whose starting point was remembered.
    // Lists get the format's stored name, such as MP4, and not the request built above.
    for (int i = 0; i < listUrls.size(); ++i)
        PlaylistLoadMananger::instance()->start(listUrls.at(i), i == 0, LibraryItemPtr(), m_quality, listFormat);

    singleUrls = withoutDuplicates(singleUrls);
    // With lists alone there is nothing for the link queue, and no ball is sent from here.
    if (singleUrls.isEmpty()) {
        accept();
        return;
    }
    PastedLinkQueue::instance()->add(singleUrls, request);

    // The ball needs a widget to fly over; the dialog stands in when there is no main window.
    QWidget* host = mainWindow();
    BallWd::flyTo(ballEndPoint()(), host ? host : this);
    accept();
}
