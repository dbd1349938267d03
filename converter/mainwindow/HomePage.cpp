/*
 * Builds the first page as a form inside a scroll area and turns card clicks into requests. The
 * audio grid is current at the start; the second card page is built when the stacked widget first
 * turns to it. Local tables pair each card with its page type, flags, web path or event name, and
 * loops connect them. A click either emits sButtonClicked, leaving the receiver to open the tool,
 * or opens a web page, and some clicks also send an analytics event. The form has to be set up
 * before initToolCards(), which uses its widgets.
 */
#include "converter/mainwindow/HomePage.h"

#include "common/core/DeploymentSettings.h"
#include "common/core/GAnalytics.h"
#include "common/core/Teardown.h"
#include "converter/app/Utils.h"
#include "converter/mainwindow/HomePageBtn_2.h"
#include "converter/widgets/HoverMoveWd.h"
#include "ui_HomeOrmoPage.h"
#include "ui_HomePage.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QPixmap>
#include <QScrollArea>

HomePage::HomePage(QWidget* parent)
    : QWidget(parent)
    , m_ui(std::make_unique<Ui::HomePage>())
{
    setObjectName(QStringLiteral("HomePage"));
    resize(921, 770);
    auto* layout = new QHBoxLayout(this);
    layout->setObjectName(QStringLiteral("horizontalLayout"));
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* scrollArea = new QScrollArea(this);
    scrollArea->setObjectName(QStringLiteral("scrollArea"));
    scrollArea->setStyleSheet(QStringLiteral("QScrollArea {\nborder: none;\n}"));
    scrollArea->setLineWidth(0);
    scrollArea->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    scrollArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The contents follow the viewport's size down to their own minimum height; below that the
    // vertical bar appears.
    scrollArea->setWidgetResizable(true);
    scrollArea->setAlignment(Qt::AlignCenter);
    // The form fills the scroll area's page once the page is in place: a scroll area moves the page
    // it is given, and moving the built form would restyle every widget in it.
    // Named first: the scroll area takes in a page's style rules as it takes the page.
    m_contents = new QWidget;
    m_contents->setObjectName(QStringLiteral("scrollAreaWidgetContents"));
    // The scroll area takes ownership. m_contents is kept only because retranslateUi() needs the
    // widget that setupUi() was given.
    scrollArea->setWidget(m_contents);
    m_ui->setupUi(m_contents);
    layout->addWidget(scrollArea);
    initToolCards();
}

// Defined here because the header only forward-declares the Ui types, and unique_ptr must see them
// whole to delete them.
HomePage::~HomePage()
{
    Teardown::detach(this);
}

QString HomePage::tagEditorUrl()
{
    // The path brings its own leading slash, so the configured address is expected without one at
    // its end.
    return DeploymentSettings::instance().address(QStringLiteral("makerWebSite"))
        + QStringLiteral("/Glimmeret/?td=product_audiotool");
}

void HomePage::initToolCards()
{
    buildAudioToolGrid();
}

void HomePage::buildOrmoPage()
{
    // m_ormo doubles as the built flag. The stacked widget reports each turn to this page, and a
    // second build would add the widgets and connections again.
    if (m_ormo)
        return;
    m_ormo = std::make_unique<Ui::HomeOrmoPage>();
    // The widgets become children of home_Ormo, a page of the first form; m_ormo holds only
    // pointers to them.
    m_ormo->setupUi(m_ui->home_Ormo);
    m_ormo->label->setText(tr("More Tools"));

    // Maps each card to the page type it asks for. The table lives only during this call, so the
    // loop copies what the lambdas need.
    const struct
    {
        QPushButton* card;
        HomePageType type;
    } tools[] = {
        { m_ormo->btnConverter, Converter },
        { m_ormo->btnDownloader, Downloader },
        { m_ormo->btnCompressor, Compressor },
        { m_ormo->btnTrimmer, Trimmer },
        { m_ormo->btnMerger, Merger },
        { m_ormo->btnImageConverter, ImageConverter },
        { m_ormo->btnVideoToGif, VideoToGif },
    };
    for (const auto& entry : tools) {
        const HomePageType type = entry.type;
        // Both flags are false, a plain request for the page: the GIF card, for example, emits
        // (VideoToGif, false, false).
        connect(entry.card, &QPushButton::clicked, this, [this, type] { emit sButtonClicked(type, false, false); });
    }

    // These cards lead to web pages instead of tool pages, so they emit no sButtonClicked.
    const struct
    {
        QPushButton* card;
        const char* path;
        const char* event;
    } online[] = {
        { m_ormo->btnVideoDownloader, "/online-video-download-2/", "click_Video_Downloader" },
        { m_ormo->btnMP3Downloader, "/free-mp3-finder-online-5/", "click_MP3_Downloader" },
        { m_ormo->btnBackgroundRemover, "/background-remover/remove-background-from-image/",
            "click_Background_Remover" },
        { m_ormo->btnWatermarkRemover, "/watermark-remover/remove-watermark-from-photo/", "click_Watermark_Remover" },
    };
    for (const auto& entry : online) {
        // Put together once, when the page is built, so a later change of the configured address
        // does not reach these cards.
        const QString url = DeploymentSettings::instance().address(QStringLiteral("makerWebSite"))
            + QLatin1String(entry.path);
        const QString event = QString::fromLatin1(entry.event);
        // The event is sent after openUrl() returns, without looking at whether a page was opened.
        connect(entry.card, &QPushButton::clicked, this, [url, event] {
            openUrl(url);
            GAnalytics::instance()->sendEvent(event);
        });
    }
}

void HomePage::buildAudioToolGrid()
{
    // Chosen before the connection below, so this first switch does not run the lambda.
    m_ui->stackedWidget->setCurrentWidget(m_ui->home_audio_tool);
    // Compares the widget and not the index, so the order of the pages in the form does not
    // matter.
    connect(m_ui->stackedWidget, &QStackedWidget::currentChanged, this, [this] {
        if (m_ui->stackedWidget->currentWidget() == m_ui->home_Ormo)
            buildOrmoPage();
    });

    // QT_TR_NOOP marks the titles for the translation tools, which cannot see a text that reaches
    // tr() through a variable; the translation itself happens in the loop.
    const struct
    {
        HomePageBtn_2* card;
        const char* title;
        const char* icon;
    } cards[] = {
        { m_ui->audio_change_volume_btn, QT_TR_NOOP("Change Volume"), "sound" },
        { m_ui->audio_change_speed_btn, QT_TR_NOOP("Change Speed"), "speed" },
        { m_ui->audio_channel_btn, QT_TR_NOOP("Convert Audio Channels"), "audio_converter" },
        { m_ui->audio_extract_btn, QT_TR_NOOP("Extract Audio from Video"), "audio" },
        { m_ui->audio_fadein_btn, QT_TR_NOOP("Audio Fade In/Out"), "fadein" },
        { m_ui->audio_reverse_btn, QT_TR_NOOP("Audio Reverse"), "reverse" },
        { m_ui->audio_samplerate_btn, QT_TR_NOOP("Adjust Sample Rate"), "samplerate" },
        { m_ui->audio_id3_btn, QT_TR_NOOP("Edit ID3 Tag"), "id3" },
        { m_ui->audio_download_btn, QT_TR_NOOP("MP3 Downloader"), "icon_downloader" },
    };
    for (const auto& card : cards) {
        card.card->setCardText(tr(card.title));
        // The icon name is a stem: "sound" gives :/image/audio_tool/sound_n.png and
        // :/image/audio_tool/sound_h.png.
        const QString stem = QStringLiteral(":/image/audio_tool/") + QLatin1String(card.icon);
        card.card->setIcons(
            QPixmap(stem + QStringLiteral("_n.png")), QPixmap(stem + QStringLiteral("_h.png")));
    }

    // Each row has two clickable widgets for one tool, and both are connected to the same request.
    const struct
    {
        HoverMoveWd* card;
        QPushButton* button;
        HomePageType type;
        const char* picture;
    } large[] = {
        { m_ui->audio_converter_btn, m_ui->audio_converter_btn_2, Converter, ":/image/converter_bg.png" },
        { m_ui->audio_compressor_btn, m_ui->audio_compressor_btn_2, Compressor, ":/image/compressor_bg.png" },
        { m_ui->audio_trimmer, m_ui->audio_trimmer_2, Trimmer, ":/image/audio_trimmer_bg.png" },
        { m_ui->audio_merger_btn, m_ui->audio_merger_btn_2, Merger, ":/image/audio_merge_bg.png" },
    };
    for (const auto& entry : large) {
        // The backgrounds are the largest pictures of the first window: they are decoded on threads
        // while the window is shown instead of by the style sheet while it is built.
        entry.card->setBackgroundPicture(QString::fromLatin1(entry.picture));
        const HomePageType type = entry.type;
        connect(entry.card, &HoverMoveWd::sClicked, this,
            [this, type] { emit sButtonClicked(type, false, false); });
        connect(entry.button, &QPushButton::clicked, this,
            [this, type] { emit sButtonClicked(type, false, false); });
    }

    // The flags are handed to sButtonClicked unchanged, and each row sets exactly one. Change
    // Volume emits (Trimmer, true, false), asking for a file, while Adjust Sample Rate emits
    // (Converter, false, true), asking for the audio settings. The ID3 card has no row because it
    // opens a web page and is connected after the loop.
    const struct
    {
        HomePageBtn_2* card;
        HomePageType type;
        bool openFile;
        bool openAudioSetting;
        const char* event;
    } small[] = {
        { m_ui->audio_change_volume_btn, Trimmer, true, false, "home_audio_volume" },
        { m_ui->audio_change_speed_btn, Trimmer, true, false, "home_audio_speeed" },
        { m_ui->audio_fadein_btn, Trimmer, true, false, "home_audio_fade" },
        { m_ui->audio_reverse_btn, Trimmer, true, false, "home_audio_reverse" },
        { m_ui->audio_channel_btn, Converter, false, true, "home_audio_channel" },
        { m_ui->audio_samplerate_btn, Converter, false, true, "home_audio_samplerate" },
        { m_ui->audio_extract_btn, Converter, true, false, "home_audio_extractor" },
        { m_ui->audio_download_btn, Downloader, true, false, "home_downloader" },
    };
    for (const auto& entry : small) {
        const HomePageType type = entry.type;
        const bool openFile = entry.openFile;
        const bool openAudioSetting = entry.openAudioSetting;
        const QString event = QString::fromLatin1(entry.event);
        connect(entry.card, &QPushButton::clicked, this, [this, type, openFile, openAudioSetting, event] {
            // Slots connected directly run to their end inside this emit, so the analytics event
            // goes out only after them.
            emit sButtonClicked(type, openFile, openAudioSetting);
            GAnalytics::instance()->sendEvent(event);
        });
    }
    // Needs no page state, since tagEditorUrl() is static; the address is worked out anew on each
    // click.
    connect(m_ui->audio_id3_btn, &QPushButton::clicked, this, [] {
        openUrl(tagEditorUrl());
        GAnalytics::instance()->sendEvent(QStringLiteral("home_audio_id3tag"));
    });
}

void HomePage::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) {
        m_ui->retranslateUi(m_contents);
        // The second page may not exist yet; if it is built later, buildOrmoPage() sets this label
        // in the language then in use.
        if (m_ormo)
            m_ormo->label->setText(tr("More Tools"));
        return;
    }
    QWidget::changeEvent(event);
}
