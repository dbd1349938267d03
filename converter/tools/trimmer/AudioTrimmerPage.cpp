/*
 * Edits the range and effects of one audio file, keeping a form of controls in step with a
 * waveform page through JSON messages. Once the page is loaded the source is sent to it, through
 * an MP3 copy made by ffmpeg if the page cannot decode it; the page answers with the length, which
 * sets the limits of the time fields. Changes on the form go out through sendToPage, and handle
 * moves come back through onPageMessage. Save packs the form into a cut record, stores it in the
 * row's item and signals it. The window can be opened again, so setSourceItem puts the form back
 * to what the item holds.
 */
#include "converter/tools/trimmer/AudioTrimmerPage.h"
#include "ui_AudioTrimmerPage.h"

#include "common/core/Teardown.h"
#include "common/widgets/ModalRunner.h"
#include "converter/app/StoragePath.h"
#include "converter/media/AudioEffectArgs.h"
#include "converter/tools/common/AVConverterListWidgetItem.h"
#include "converter/tools/common/MessageDialog.h"
#include "converter/tools/converter/AVConverterListItemWidget.h"
#include "converter/tools/trimmer/WaveformMessages.h"
#include "converter/webview/EmbeddedWebView.h"
#include "converter/widgets/StdButton.h"
#include "platform/system/BoundProcess.h"
#include "platform/system/ToolLocator.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDateTime>
#include <QDebug>
#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QJsonValue>
#include <QKeyEvent>
#include <QTimer>
#include <QUrl>

namespace {

constexpr int FirstLoadingDelayMs = 50;
// A fixed wait for the page to take a newly sent file; no message from the page shortens it. Both
// the end of the first loading state and the resending of effects after a reload depend on it.
constexpr int LoadSettleMs = 2000;
// Wait after a reverse message before the page is sent a further speed or pause.
constexpr int ReverseSettleMs = 1000;
// The speed slider counts hundredths, so a step of 25 is 0.25x.
constexpr int SpeedStep = 25;
const QString PlayIcon = QStringLiteral(":/image/audio_tool/play.png");
const QString PauseIcon = QStringLiteral(":/image/audio_tool/pause.png");

// Formats the page's decoder reads; the others are previewed through an MP3 copy.
const QStringList PageFormats { QStringLiteral("mp3"), QStringLiteral("wav"), QStringLiteral("ogg"),
    QStringLiteral("flac") };

// Holds the one receiver shared by all windows. It is empty until setScriptSink fills it, and
// sendToPage turns to it only when a window has no web view.
AudioTrimmerPage::ScriptSink& scriptSink()
{
    static AudioTrimmerPage::ScriptSink sink;
    return sink;
}

// Names previews after the source path and its state, so two files of one name never share a
// preview and a changed file never shows a stale one.
QString previewKey(const QString& path)
{
    const QFileInfo info(path);
    // The line breaks keep the fields apart: without them a time of 31 with size 2 and a time of 3
    // with size 12 would give the same bytes.
    const QByteArray key = info.absoluteFilePath().toUtf8() + '\n'
        + QByteArray::number(info.lastModified().toMSecsSinceEpoch()) + '\n' + QByteArray::number(info.size());
    // The digest is 32 hex digits whatever the path, so separators and unusual characters of the
    // source path stay out of the preview's file name.
    return QString::fromLatin1(QCryptographicHash::hash(key, QCryptographicHash::Md5).toHex());
}

// The common shape of most messages to the page; callers insert further fields such as "isOpen" or
// "url" into the result.
QJsonObject message(const QString& type, const QJsonValue& value)
{
    return QJsonObject { { QStringLiteral("type"), type }, { QStringLiteral("value"), value } };
}

} // namespace

AudioTrimmerPage::AudioTrimmerPage(const QString& filePath, QWidget* parent)
    : BaseDialog(parent, true)
    , m_form(std::make_unique<Ui::audio_trimmer_pageClass>())
    , m_sourcePath(filePath)
    , m_loadingOverlay(this)
{
    m_form->setupUi(contentFrame());
    fitToContent();
    setCaptionHeight(40);
    setCaptionVisible(false);
    setMovable(true);
    setContentSize(580, 460);
    setBorderRadius(8);

    // Playing makes no sense before the page has the audio; both widgets appear on its
    // "audioReady" message.
    m_form->play_btn->hide();
    m_form->lab_time->hide();
    initWebView();

    const QString key = previewKey(m_sourcePath);
    const QString temp = StoragePath::instance()->tempDir();
    // The directory is joined without a separator, so tempDir() has to end with one. The plain
    // copy and the levelled version have separate names, so switching levelling on and off can
    // show either one without another ffmpeg run.
    m_previewCopyPath = temp + QStringLiteral("preview-") + key + QStringLiteral(".mp3");
    m_normalizedPath = temp + QStringLiteral("preview-") + key + QStringLiteral("-levelled.mp3");

    m_form->help->setNormalPixmap(QPixmap(QStringLiteral(":/image/question_tip@2x.png")));
    m_form->help->setPressedPixmap(QPixmap(QStringLiteral(":/image/question_tip@2x.png")));
    m_form->help->setHoverPixmap(QPixmap(QStringLiteral(":/image/question_tip.hover@2x.png")));
    m_form->help->setTipText(tr(" Analyze audio loudness and balance the volume automatically."));

    QFont timeFont(QStringLiteral("Courier New"), 12);
    timeFont.setStyleHint(QFont::Monospace);
    m_form->lab_time->setFont(timeFont);
    m_form->fadein_slider->setEnabled(m_form->fadein_check->isChecked());
    m_form->fadeout_slider->setEnabled(m_form->fadeout_check->isChecked());
    m_loadingOverlay.hide();
    // Keeps the untouched form's effects. showSaved goes back to them when the item holds no saved
    // trim.
    m_unsaved = effectsOnForm();

    // Centres the overlay after a short delay, when the dialog has its size: a 100 wide overlay in
    // a 600 wide window lands at x = 250.
    QTimer::singleShot(FirstLoadingDelayMs, this, [this] {
        m_loadingOverlay.move((width() - m_loadingOverlay.width()) / 2, (height() - m_loadingOverlay.height()) / 2);
        // Without a page nothing loads, and nothing would end the loading state.
        if (m_view)
            setLoading(true);
    });
    // Comes after the form's initial state is set, so that setup sends no messages to the page.
    initConnections();
}

AudioTrimmerPage::~AudioTrimmerPage()
{
    // The runs are children: detached, a run killed here reports to nobody.
    Teardown::detach(this);
    // Ends conversions still running and gives each up to a second to exit, so that they let go of
    // the preview files before those are removed below.
    for (BoundProcess* process : findChildren<BoundProcess*>()) {
        process->kill();
        process->waitForFinished(1000);
    }
    // Either file may never have been made; removing a missing file just returns false.
    QFile::remove(m_previewCopyPath);
    QFile::remove(m_normalizedPath);
}

// Replaces the receiver for all windows, including those already open. An empty function switches
// it off.
void AudioTrimmerPage::setScriptSink(ScriptSink sink)
{
    scriptSink() = std::move(sink);
}

// Judges by the suffix alone, ignoring case: "Song.FLAC" passes, while a file without a suffix
// does not and takes the way through the MP3 copy.
bool AudioTrimmerPage::pageDecodes(const QString& path)
{
    return PageFormats.contains(QFileInfo(path).suffix().toLower());
}

void AudioTrimmerPage::installAsRowTrimmer()
{
    AVConverterListItemWidget::setAudioTrimmerOpener([](AVConverterListItemWidget* row) {
        AVConverterListWidgetItem* item = row->item();
        if (!item)
            return;
        // Looks for a window this row already has. The signal is connected only when a window is
        // created, so opening the trimmer again does not deliver each save twice.
        auto* window = row->findChild<AudioTrimmerPage*>(QString(), Qt::FindDirectChildrenOnly);
        if (!window) {
            window = new AudioTrimmerPage(item->filePath(), row);
            connect(window, &AudioTrimmerPage::videoCutInfoChanged, row,
                &AVConverterListItemWidget::onAudioTrimInfoChanged);
        }
        // Must precede setOutputFormat, which reads the source suffix from this item and may
        // switch off the levelling that restoring the saved effects has just switched on.
        window->setSourceItem(item);
        window->setOutputFormat(item->outputFormat());
        ModalRunner::exec(window);
    });
}

// Creates the waveform view and routes its callbacks to onPageLoaded and onPageMessage. If no view
// can be made, m_web and m_view stay null, and the rest of the class tests them before use.
void AudioTrimmerPage::initWebView()
{
    const QString page = QCoreApplication::applicationDirPath() + QStringLiteral("/web/waveform.html");
    EmbeddedWebView::Options options;
    options.url = QUrl::fromLocalFile(page).toString();
    options.frameRate = 60;
    // Play is pressed in the window, not in the page, so the page may start sound by itself.
    options.playbackWithoutGesture = true;
    options.loadFinished = [this](bool) { onPageLoaded(); };
    options.webCall = [this](const QString& data, int, int) { onPageMessage(data); };
    m_web = EmbeddedWebView::create(options, m_form->cefContaint);
    if (!m_web)
        return;
    m_view = m_web->widget();
    m_view->setObjectName(QStringLiteral("waveformView"));
    // Stays hidden until the page has loaded, so no blank view covers the form.
    m_view->hide();
    auto* layout = new QHBoxLayout(m_form->cefContaint);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_view);
}

void AudioTrimmerPage::initConnections()
{
    Ui::audio_trimmer_pageClass* f = m_form.get();
    connect(f->fadein_slider, &QSlider::valueChanged, this, &AudioTrimmerPage::onFadeInSliderValueChanged);
    connect(f->fadeout_slider, &QSlider::valueChanged, this, &AudioTrimmerPage::onFadeOutSliderValueChanged);
    connect(f->volume_slider, &QSlider::valueChanged, this, &AudioTrimmerPage::onVolumeSliderValueChanged);
    // The value is not passed on because onSnapToStep reads the slider itself; it may move the
    // slider before anything is sent.
    connect(f->speed_slider, &QSlider::valueChanged, this, [this] { onSnapToStep(m_form->speed_slider, SpeedStep); });
    // A time is taken when it is complete (Return or leaving the field): each keystroke sent on
    // would have the page move its handle to a half-typed time and send it back into the field.
    f->start_time_edit->setKeyboardTracking(false);
    f->end_time_edit->setKeyboardTracking(false);
    connect(f->start_time_edit, &QTimeEdit::timeChanged, this, &AudioTrimmerPage::onStartTimeChanged);
    connect(f->end_time_edit, &QTimeEdit::timeChanged, this, &AudioTrimmerPage::onEndTimeChanged);
    connect(f->audio_level_check, &QCheckBox::toggled, this, &AudioTrimmerPage::onAutoVolumeToggled);
    connect(f->reverse_audio_check, &QCheckBox::toggled, this, &AudioTrimmerPage::onReverseToggled);
    // The switch state goes straight in as the argument, so switching a fade off also sends a
    // message, with "isOpen" false.
    connect(f->fadein_check, &QCheckBox::toggled, this, &AudioTrimmerPage::sendFadeIn);
    connect(f->fadeout_check, &QCheckBox::toggled, this, &AudioTrimmerPage::sendFadeOut);
    connect(f->start_curtime_btn, &QPushButton::clicked, this, [this] { setHandleToCurrentTime(true); });
    connect(f->end_curtime_btn, &QPushButton::clicked, this, [this] { setHandleToCurrentTime(false); });
    connect(f->ok_btn, &QPushButton::clicked, this, &AudioTrimmerPage::onSave);
    connect(f->cancel_btn, &QPushButton::clicked, this, &AudioTrimmerPage::closeWindow);
    connect(f->close_btn, &QPushButton::clicked, this, &AudioTrimmerPage::closeWindow);
    connect(f->play_btn, &QPushButton::clicked, this, &AudioTrimmerPage::togglePlay);
}

// Called at each opening, before the window is shown. A null item is allowed: the form then shows
// the effects it was built with.
void AudioTrimmerPage::setSourceItem(AVConverterListWidgetItem* item)
{
    m_sourceItem = item;
    showSaved();
}

// Puts the saved effects on the form and sends the page only what differs. The time range is
// handled last, and only once the length is known.
void AudioTrimmerPage::showSaved()
{
    // What a Cancel left on the form is not what the row holds: a Save from there would apply it.
    const AVAudioEffects saved
        = m_sourceItem && m_sourceItem->cutInfo().effects.trim ? m_sourceItem->cutInfo().effects : m_unsaved;
    Ui::audio_trimmer_pageClass* f = m_form.get();
    // Compared before the controls are set, since afterwards the difference is gone. The sliders
    // hold whole seconds, so a saved 2.4 counts as 2.
    const bool fadeInChanged = f->fadein_check->isChecked() != saved.fadeIn
        || f->fadein_slider->value() != qRound(saved.fadeInSeconds);
    const bool fadeOutChanged = f->fadeout_check->isChecked() != saved.fadeOut
        || f->fadeout_slider->value() != qRound(saved.fadeOutSeconds);
    {
        // The fades are sent once, with their switches, below.
        const QSignalBlocker fadeInBlocker(f->fadein_slider);
        const QSignalBlocker fadeOutBlocker(f->fadeout_slider);
        const QSignalBlocker fadeInCheckBlocker(f->fadein_check);
        const QSignalBlocker fadeOutCheckBlocker(f->fadeout_check);
        f->fadein_slider->setValue(qRound(saved.fadeInSeconds));
        f->fadeout_slider->setValue(qRound(saved.fadeOutSeconds));
        f->fadein_lab->setText(QString::number(f->fadein_slider->value()) + QLatin1Char('s'));
        f->fadeout_lab->setText(QString::number(f->fadeout_slider->value()) + QLatin1Char('s'));
        f->fadein_check->setChecked(saved.fadeIn);
        f->fadeout_check->setChecked(saved.fadeOut);
    }
    if (fadeInChanged)
        sendFadeIn(saved.fadeIn);
    if (fadeOutChanged)
        sendFadeOut(saved.fadeOut);
    // Each control tells the page of its own change.
    f->speed_slider->setValue(qRound(saved.speed * 100));
    // The slider holds the offset from 100 percent: a saved volume of 1.5 becomes 50. Levelling
    // replaces the volume, so it shows 0. A slider set to the value it already has emits nothing,
    // so the page hears only of real changes.
    f->volume_slider->setValue(saved.normalize ? 0 : qRound(saved.volume * 100) - 100);
    f->reverse_audio_check->setChecked(saved.reverse);
    // A change here runs onAutoVolumeToggled, which reloads the audio and later sends the effects
    // again.
    f->audio_level_check->setChecked(saved.normalize);
    // Until "audioReady" has given the length, the time fields have no valid limits, so the range
    // is left alone.
    if (!m_rangeKnown)
        return;
    // Fractions of a second are dropped: 12.7 becomes 12. Without a saved trim the range is the
    // whole file, with an end of at least 1.
    const int start = saved.trim ? int(saved.startSeconds) : 0;
    const int end = saved.trim ? int(saved.endSeconds) : int(qMax<qint64>(1, m_duration));
    if (start == timeToSeconds(f->start_time_edit->time()) && end == timeToSeconds(f->end_time_edit->time()))
        return;
    {
        // Both fields change silently, so the page gets one message with the final pair and not
        // one in between that mixes a new start with an old end.
        const QSignalBlocker startBlocker(f->start_time_edit);
        const QSignalBlocker endBlocker(f->end_time_edit);
        f->start_time_edit->setTime(QTime(0, 0).addSecs(start));
        f->end_time_edit->setTime(QTime(0, 0).addSecs(end));
    }
    sendHandles(start, end);
}

// Levelling is not offered for WMA and WMV output, nor for M4A made from AC3; M4A from an MP3
// source keeps it. Suffixes are lowered first because rows hold them in capitals.
void AudioTrimmerPage::setOutputFormat(const AVOutputFormat& format)
{
    const QString suffix = format.suffix.toLower();
    const QString source = m_sourceItem ? QFileInfo(m_sourceItem->filePath()).suffix().toLower()
                                        : QFileInfo(m_sourcePath).suffix().toLower();
    const bool dropsLevelling = suffix == QLatin1String("wma") || suffix == QLatin1String("wmv")
        || (suffix == QLatin1String("m4a") && source == QLatin1String("ac3"));
    // If the box was on, clearing it also runs onAutoVolumeToggled, so the page goes back to the
    // plain source.
    if (dropsLevelling)
        m_form->audio_level_check->setChecked(false);
    m_form->audio_level_check->setEnabled(!dropsLevelling);
}

// A plain switch, not a counter: a single call with false ends the loading state however many
// calls switched it on.
void AudioTrimmerPage::setLoading(bool on)
{
    m_loading = on;
    m_form->widget->setEnabled(!on);
    m_form->widget_4->setEnabled(!on);
    m_form->cefContaint2->setEnabled(!on);
    m_loadingOverlay.setVisible(on);
    if (on)
        m_loadingOverlay.raise();
}

void AudioTrimmerPage::onPageLoaded()
{
    prepareAndLoadAudio(m_sourcePath);
    if (m_view)
        m_view->show();
    // The first loading state is ended by time, 2000 ms after the page has loaded; "audioReady"
    // does not touch it.
    QTimer::singleShot(LoadSettleMs, this, [this] { setLoading(false); });
}

// Runs ffmpeg in the background and calls done once, with true only for a usable result. The
// output path is used just for checking, so it must be the file the arguments write. The process
// is a child of this window, which is how the destructor finds it.
BoundProcess* AudioTrimmerPage::runFfmpeg(
    const QStringList& arguments, const QString& output, std::function<void(bool)> done)
{
    auto* process = new BoundProcess(this);
    connect(process, qOverload<int, QProcess::ExitStatus>(&BoundProcess::finished), this,
        [process, output, done](int exitCode, QProcess::ExitStatus status) {
            // Deleted later, not at once, because this runs inside a signal of the process itself.
            process->deleteLater();
            // A normal exit with code 0 is not enough: an absent or empty output has size 0 and
            // counts as failure.
            const bool ok = status == QProcess::NormalExit && exitCode == 0 && QFileInfo(output).size() > 0;
            if (!ok)
                qWarning() << "[audio trimmer] ffmpeg failed with" << exitCode << "for" << output;
            done(ok);
        });
    connect(process, &BoundProcess::errorOccurred, this, [process, done](QProcess::ProcessError error) {
        // Other errors, such as a crash, are followed by the finished signal, which reports them.
        // A process that never started sends no finished signal, so this is the one error handled
        // here; reporting the rest too would call done twice.
        if (error != QProcess::FailedToStart)
            return;
        qWarning() << "[audio trimmer] ffmpeg could not be started";
        process->deleteLater();
        done(false);
    });
    // Started after both connections are made, since a failed start can be reported during this
    // call.
    process->start(ToolLocator::ffmpeg(), arguments);
    return process;
}

// Sends a decodable file as it is, an undecodable one through its MP3 copy, which is made only if
// it is not there yet. The levelled version is an MP3, so it takes the direct way.
void AudioTrimmerPage::prepareAndLoadAudio(const QString& path)
{
    if (pageDecodes(path)) {
        loadAudio(path);
        return;
    }
    if (QFileInfo(m_previewCopyPath).size() > 0) {
        loadAudio(m_previewCopyPath);
        return;
    }
    runFfmpeg(buildMp3PreviewArgs(path, m_previewCopyPath), m_previewCopyPath, [this](bool ok) {
        if (ok) {
            loadAudio(m_previewCopyPath);
            return;
        }
        // Removes a partial copy; otherwise the size check above would take it for a finished
        // preview next time.
        QFile::remove(m_previewCopyPath);
        setLoading(false);
    });
}

// Sends the file both as a path and as an encoded address. Encoding matters for names with special
// characters: "take #2.mp3" becomes "take%20%232.mp3", where a bare # would cut the address short.
void AudioTrimmerPage::loadAudio(const QString& path)
{
    QJsonObject load = message(QStringLiteral("loadAudio"), path);
    // The page reads the file through this address; "value" stays the path as held here.
    load.insert(QStringLiteral("url"), QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath()).toString(QUrl::FullyEncoded));
    sendToPage(load);
}

// The single way out to the page. The script goes to the web view if there is one, else to the
// sink; with neither it is dropped.
void AudioTrimmerPage::sendToPage(const QJsonObject& object)
{
    const QString code = WaveformMessages::script(object);
    if (m_web)
        m_web->runJavascript(code);
    else if (const ScriptSink& sink = scriptSink())
        sink(code);
}

void AudioTrimmerPage::togglePlay()
{
    m_playing = !m_playing;
    m_form->play_btn->setIcon(QIcon(m_playing ? PauseIcon : PlayIcon));
    sendToPage(message(QStringLiteral("play"), m_playing));
}

// Sets the state to playing and toggles it, so the result is paused whatever it was before. The
// page gets its stop message even when the window already believed it was paused.
void AudioTrimmerPage::pause()
{
    m_playing = true;
    togglePlay();
}

// Closing alone tells the page nothing, so playback is stopped first.
void AudioTrimmerPage::closeWindow()
{
    pause();
    close();
}

void AudioTrimmerPage::keyPressEvent(QKeyEvent* event)
{
    // Escape leaves as Cancel does, like the suite's other dialogs; Return stays with the time
    // fields, which take a typed time on it.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        closeWindow();
        return;
    }
    BaseDialog::keyPressEvent(event);
}

void AudioTrimmerPage::onFadeInSliderValueChanged(int value)
{
    m_form->fadein_lab->setText(QString::number(value) + QLatin1Char('s'));
    // The slider is enabled only while its fade is switched on, so a move always means an active
    // fade. showSaved blocks this signal and sets the label itself.
    sendFadeIn(true);
}

void AudioTrimmerPage::onFadeOutSliderValueChanged(int value)
{
    m_form->fadeout_lab->setText(QString::number(value) + QLatin1Char('s'));
    sendFadeOut(true);
}

// The label shows the percentage and the page gets the offset: a slider at 50 reads "150%" and
// sends 50.
void AudioTrimmerPage::onVolumeSliderValueChanged(int value)
{
    m_form->volume_lab->setText(QString::number(value + 100) + QLatin1Char('%'));
    sendToPage(message(QStringLiteral("volume"), value));
}

void AudioTrimmerPage::sendFadeIn(bool on)
{
    // Keeps the slider's usability tied to the switch. The seconds are sent even when the fade is
    // off; "isOpen" tells the page whether to use them.
    m_form->fadein_slider->setEnabled(on);
    QJsonObject fade = message(QStringLiteral("fadeIn"), double(m_form->fadein_slider->value()));
    fade.insert(QStringLiteral("isOpen"), on);
    sendToPage(fade);
}

void AudioTrimmerPage::sendFadeOut(bool on)
{
    m_form->fadeout_slider->setEnabled(on);
    QJsonObject fade = message(QStringLiteral("fadeOut"), double(m_form->fadeout_slider->value()));
    fade.insert(QStringLiteral("isOpen"), on);
    sendToPage(fade);
}

// Moves the slider to the nearest step counted from its minimum, then sends the speed. Called
// without a move, it simply sends the current speed again, which the delayed calls after a reload
// or a reverse rely on.
void AudioTrimmerPage::onSnapToStep(QSlider* slider, int step)
{
    const int m = slider->minimum();
    // Adding half a step before the integer division rounds to the nearest. With a minimum of 50
    // and a step of 25, 90 gives (12 + 40) / 25 = 2 and so 100, while 85 gives 47 / 25 = 1 and so
    // 75.
    const int value = step * ((step / 2 + slider->value() - m) / step) + m;
    const int snapped = qBound(m, value, slider->maximum());
    if (snapped != slider->value()) {
        // The slider's own change signal comes back here with the snapped value.
        slider->setValue(snapped);
        return;
    }
    // Reached only with a snapped value, so each change is sent once: 125 gives 1.25, shown as
    // "1.25x".
    m_speed = snapped / 100.0;
    m_form->speed_lab->setText(QString::number(m_speed, 'g', 6) + QLatin1Char('x'));
    sendToPage(message(QStringLiteral("speed"), m_speed));
}

// Both ends always travel together, in whole seconds, so callers that change one end have to read
// the other from its field.
void AudioTrimmerPage::sendHandles(int left, int right)
{
    sendToPage(QJsonObject { { QStringLiteral("type"), QStringLiteral("handleMove") },
        { QStringLiteral("leftTime"), left }, { QStringLiteral("rightTime"), right } });
}

void AudioTrimmerPage::onStartTimeChanged(const QTime& time)
{
    sendHandles(timeToSeconds(time), timeToSeconds(m_form->end_time_edit->time()));
}

void AudioTrimmerPage::onEndTimeChanged(const QTime& time)
{
    sendHandles(timeToSeconds(m_form->start_time_edit->time()), timeToSeconds(time));
}

// Moves one end of the range to the playing position but keeps at least one second between them.
// With the end at 30 and the position at 40, the start becomes 29; with the start at 30 and the
// position at 10, the end becomes 31.
void AudioTrimmerPage::setHandleToCurrentTime(bool start)
{
    qint64 position = m_position;
    if (start) {
        const int end = timeToSeconds(m_form->end_time_edit->time());
        if (position >= end)
            position = end - 1;
        m_form->start_time_edit->setTime(QTime(0, 0).addSecs(int(position)));
        // Setting a field to the time it already shows emits no signal, so the handles are sent
        // explicitly as well.
        sendHandles(int(position), end);
    } else {
        const int begin = timeToSeconds(m_form->start_time_edit->time());
        if (begin >= position)
            position = begin + 1;
        m_form->end_time_edit->setTime(QTime(0, 0).addSecs(int(position)));
        sendHandles(begin, int(position));
    }
}

// Handles three kinds of message: the playing position, moved handles and a loaded file. Text that
// does not parse is ignored, and other types are only logged.
void AudioTrimmerPage::onPageMessage(const QString& text)
{
    QJsonObject object;
    if (!WaveformMessages::parse(text, &object))
        return;
    qDebug() << "[audio trimmer] page:" << object;
    const QString type = object.value(QStringLiteral("type")).toString();
    if (type == QLatin1String("curTime")) {
        // Fractions are dropped, so the position used by the current-time buttons is a whole
        // second.
        m_position = qint64(object.value(QStringLiteral("pos")).toDouble());
        m_form->lab_time->setText(secondsToHms(m_position) + QLatin1Char('/') + m_durationText);
    } else if (type == QLatin1String("handleMove")) {
        const auto apply = [](QTimeEdit* edit, const QString& text) {
            // A negative result stands for a time that could not be read; the field then keeps its
            // value.
            const int seconds = WaveformMessages::timeTextSeconds(text);
            if (seconds < 0)
                return;
            // Without the block the field would send the handles straight back to the page that
            // has just moved them.
            const QSignalBlocker blocker(edit);
            edit->setTime(QTime(0, 0).addSecs(seconds));
        };
        apply(m_form->start_time_edit, object.value(QStringLiteral("leftTime")).toString());
        apply(m_form->end_time_edit, object.value(QStringLiteral("rightTime")).toString());
    } else if (type == QLatin1String("audioReady")) {
        // Arrives after each load, including the reloads that levelling causes, so everything here
        // has to bear being repeated.
        m_duration = qint64(object.value(QStringLiteral("duration")).toDouble());
        if (m_view)
            m_view->show();
        m_form->play_btn->show();
        m_form->lab_time->show();
        m_durationText = secondsToHms(m_duration);
        m_form->lab_time->setText(secondsToHms(m_position) + QLatin1Char('/') + m_durationText);
        // Keeps the view, shown again above, from covering the play button.
        if (m_view)
            m_view->stackUnder(m_form->play_btn);
        {
            const QSignalBlocker startBlocker(m_form->start_time_edit);
            const QSignalBlocker endBlocker(m_form->end_time_edit);
            // The limits leave room for at least one second: for 90 seconds the start runs from
            // 00:00:00 to 00:01:29 and the end from 00:00:01 to 00:01:30.
            m_form->start_time_edit->setTimeRange(QTime(0, 0), QTime(0, 0).addSecs(int(qMax<qint64>(0, m_duration - 1))));
            m_form->end_time_edit->setTimeRange(QTime(0, 0, 1), QTime(0, 0).addSecs(int(qMax<qint64>(1, m_duration))));
            // The first time the length is known the range is the whole file.
            if (!m_rangeKnown) {
                m_form->start_time_edit->setTime(QTime(0, 0));
                m_form->end_time_edit->setTime(QTime(0, 0).addSecs(int(qMax<qint64>(1, m_duration))));
            }
        }
        // Only the first load sets and sends the whole file as range, so a reload does not discard
        // the one chosen meanwhile.
        if (!m_rangeKnown) {
            m_rangeKnown = true;
            sendHandles(timeToSeconds(m_form->start_time_edit->time()), timeToSeconds(m_form->end_time_edit->time()));
        }
    }
}

void AudioTrimmerPage::onReverseToggled(bool checked)
{
    sendToPage(message(QStringLiteral("reverse"), checked));
    // Only the window's own state goes back to paused here; no play message is sent.
    m_form->play_btn->setIcon(QIcon(PlayIcon));
    m_playing = false;
    // Sends the speed again after a second, although the slider has not moved.
    QTimer::singleShot(ReverseSettleMs, this, [this] { onSnapToStep(m_form->speed_slider, SpeedStep); });
}

// Picks what the page plays: the source, a levelled version already made, or one to be made first.
// Loading starts here and is ended by restoreEffects, or by startAutoVolume if its run fails.
void AudioTrimmerPage::onAutoVolumeToggled(bool checked)
{
    m_form->volume_slider->setEnabled(!checked);
    setLoading(true);
    if (!checked) {
        reloadAudio(m_sourcePath);
    } else if (QFileInfo(m_normalizedPath).size() > 0) {
        reloadAudio(m_normalizedPath);
    } else {
        startAutoVolume();
    }
}

void AudioTrimmerPage::startAutoVolume()
{
    // Drops the handlers of an earlier run, so its result is not taken for that of the new one.
    if (m_normalizeProcess)
        m_normalizeProcess->disconnect(this);
    m_normalizeProcess = runFfmpeg(buildLoudnormArgs(m_sourcePath, m_normalizedPath), m_normalizedPath, [this](bool ok) {
        // A run that ends after the box was switched off again is not shown.
        if (!m_form->audio_level_check->isChecked())
            return;
        if (ok)
            reloadAudio(m_normalizedPath);
        else
            setLoading(false);
    });
}

// A newly loaded file has none of the form's effects, so they are sent again after the settling
// time. The wait counts from this call, not from the page's answer.
void AudioTrimmerPage::reloadAudio(const QString& path)
{
    prepareAndLoadAudio(path);
    QTimer::singleShot(LoadSettleMs, this, &AudioTrimmerPage::restoreEffects);
}

// Sends the form's state to the page in stages. Counted from reloadAudio, fades, volume and
// reverse go out at 2000 ms, the pause after a reverse at 3000 ms and the speed at 4000 ms. The
// controls are usable from the first stage on.
void AudioTrimmerPage::restoreEffects()
{
    if (m_form->fadein_check->isChecked())
        sendFadeIn(true);
    if (m_form->fadeout_check->isChecked())
        sendFadeOut(true);
    sendToPage(message(QStringLiteral("volume"), m_form->volume_slider->value()));
    QTimer::singleShot(LoadSettleMs, this, [this] { onSnapToStep(m_form->speed_slider, SpeedStep); });
    if (m_form->reverse_audio_check->isChecked()) {
        sendToPage(message(QStringLiteral("reverse"), true));
        QTimer::singleShot(ReverseSettleMs, this, &AudioTrimmerPage::pause);
    }
    setLoading(false);
}

void AudioTrimmerPage::onSave()
{
    pause();
    const int start = timeToSeconds(m_form->start_time_edit->time());
    const int end = timeToSeconds(m_form->end_time_edit->time());
    // Equal times are refused too, as the range would be empty. The window stays open, so the
    // times can be corrected.
    if (start >= end) {
        MessageDialog::information(tr("The start time must be earlier than the end time."), this);
        return;
    }
    AVCutInfo record;
    record.effects = effectsOnForm();
    // Set even when the range is the whole file, because showSaved takes this flag as the sign
    // that the item holds saved effects. Without it, a save of just a fade would not come back at
    // the next opening.
    record.effects.trim = true;
    record.effects.startSeconds = start;
    record.effects.endSeconds = end;
    if (m_sourceItem) {
        // The row's picture size stays known to the conversion.
        record.sourceVideoWidth = m_sourceItem->videoWidth();
        record.sourceVideoHeight = m_sourceItem->videoHeight();
        // Stored before the signal, so a slot that reads the item finds the new record. Without an
        // item the signal is the only way the record leaves the window.
        m_sourceItem->setCutInfo(record);
    }
    emit videoCutInfoChanged(record);
    close();
}

// Reads the effects off the form, leaving the trim flag and the range to onSave. Speed and volume
// are always marked as changed; an untouched control then gives the neutral 1.0.
AVAudioEffects AudioTrimmerPage::effectsOnForm() const
{
    AVAudioEffects fx;
    fx.fadeIn = m_form->fadein_check->isChecked();
    fx.fadeInSeconds = m_form->fadein_slider->value();
    fx.fadeOut = m_form->fadeout_check->isChecked();
    fx.fadeOutSeconds = m_form->fadeout_slider->value();
    fx.changeSpeed = true;
    fx.speed = m_speed;
    fx.changeVolume = true;
    // Turns the slider's offset back into a factor, 50 into 1.5. With levelling on the factor is
    // 1.0, so the two do not add up.
    fx.volume = m_form->audio_level_check->isChecked() ? 1.0 : 0.01 * (m_form->volume_slider->value() + 100);
    fx.reverse = m_form->reverse_audio_check->isChecked();
    fx.normalize = m_form->audio_level_check->isChecked();
    return fx;
}

// A clock time ends below 24 hours: 3725 gives "01:02:05", while 86400 would need hour 24 and
// gives an empty text, as a negative value does.
QString AudioTrimmerPage::secondsToHms(qint64 seconds)
{
    const QTime time(int(seconds / 3600), int(seconds % 3600 / 60), int(seconds % 60));
    return time.isValid() ? time.toString(QStringLiteral("HH:mm:ss")) : QString();
}

// The reverse of the above, 01:02:05 giving 3725. An invalid time gives -1, which cannot be
// mistaken for a real second.
int AudioTrimmerPage::timeToSeconds(const QTime& time)
{
    return time.isValid() ? time.hour() * 3600 + time.minute() * 60 + time.second() : -1;
}

void AudioTrimmerPage::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) {
        // Rewrites the texts in place, so an open window keeps its range and effects when the
        // language changes.
        m_form->retranslateUi(this);
        return;
    }
    BaseDialog::changeEvent(event);
}
