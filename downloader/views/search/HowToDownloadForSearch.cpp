/*
 * Covers its parent with a guide whose tip is built from the settings at run time. updateTipText
 * builds it at construction, when the format or quality setting changes, and after a language
 * change. Both ways out close the frame and clear the first-time flag in Config; the settings
 * route then also emits sOpenSettings.
 */
#include "downloader/views/search/HowToDownloadForSearch.h"

#include "common/core/Teardown.h"
#include "downloader/app/AppTheme.h"
#include "downloader/storage/Config.h"
#include "ui_HowToDownloadForSearch.h"

#include <QEvent>
#include <QKeyEvent>

HowToDownloadForSearch::HowToDownloadForSearch(QWidget* parent)
    : QFrame(parent)
    , m_ui(std::make_unique<Ui::HowToDownloadForSearch>())
{
    m_ui->setupUi(this);
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint | Qt::WindowMinimizeButtonHint);
    setAttribute(Qt::WA_TranslucentBackground);
    updateTipText();
    // Appended, so the form's own rules for the background stay. Values go in by number and not by
    // place: %1 is the normal fill, %2 the hover fill and %3 the text colour, though %3 stands
    // before %2.
    m_ui->background->setStyleSheet(m_ui->background->styleSheet()
                                    + QStringLiteral("QPushButton { background: %1; color: %3;}QPushButton:hover { "
                                                     "background: %2; }")
                                          .arg(QStringLiteral("rgba(185, 125, 255, 1)"),
                                               QStringLiteral("rgba(185, 125, 255, 0.7)"),
                                               AppTheme::instance()->appButtonText()));
    connect(m_ui->close, &StdLabel::sClicked, this, &HowToDownloadForSearch::closeDialog);
    connect(m_ui->gotoSettings, &QPushButton::clicked, this, &HowToDownloadForSearch::gotoSettings);
    connect(Config::instance(), &Config::sSettingDownloadFormatChanged, this, &HowToDownloadForSearch::updateTipText);
    connect(Config::instance(), &Config::sSettingDownloadQualityChanged, this, &HowToDownloadForSearch::updateTipText);
}

HowToDownloadForSearch::~HowToDownloadForSearch()
{
    Teardown::detach(this);
}

void HowToDownloadForSearch::moveTipTo(QPoint point)
{
    m_ui->widget->move(point);
}

void HowToDownloadForSearch::closeDialog()
{
    close();
    Config::instance()->setFirstTimeShowSearchHowToDownloadTooltip(false);
}

void HowToDownloadForSearch::gotoSettings()
{
    close();
    Config::instance()->setFirstTimeShowSearchHowToDownloadTooltip(false);
    // Sent last, when the guide is closed and the flag is set, so the receiver does not open the
    // settings beneath it.
    emit sOpenSettings();
}

void HowToDownloadForSearch::updateTipText()
{
    Config* config = Config::instance();
    const QString format = config->getSettingsDownloadFormat().toUpper();
    const int quality = config->getSettingsDownloadQuality();
    // MP4 with 1080 reads "1080p", and from 8640 up "Best"; any other format, such as MP3 with
    // 320, reads "320k".
    QString qualityText;
    if (format == QLatin1String("MP4"))
        qualityText = quality < 8640 ? QString::number(quality) + QLatin1Char('p') : tr("Best");
    else
        qualityText = QString::number(quality) + QLatin1Char('k');
    // One arg() call with every value: a value is never read again as a place marker.
    m_ui->tipLabel->setText(
        tr("<html><head/><body><p><span style=\"font-size:12pt;\">Click \"%3<span style=\"font-size:12pt;\">\" to "
           "download with just one-click. Your current format and quality are %1 and %2.</span></p></body></html>")
            .arg(format.toHtmlEscaped(), qualityText.toHtmlEscaped(), format.toHtmlEscaped()));
}

QString HowToDownloadForSearch::tipText() const
{
    return m_ui->tipLabel->text();
}

void HowToDownloadForSearch::keyPressEvent(QKeyEvent* event)
{
    // No key closes the guide, and none reaches the page beneath it.
    event->accept();
}

void HowToDownloadForSearch::resizeEvent(QResizeEvent* event)
{
    QFrame::resizeEvent(event);
    // Whatever size was asked for, the frame returns to its parent's full area. The nested resize
    // ends by itself, since setGeometry with an unchanged size sends no further event.
    if (QWidget* parent = parentWidget())
        setGeometry(0, 0, parent->width(), parent->height());
}

void HowToDownloadForSearch::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) {
        m_ui->retranslateUi(this);
        // Must follow retranslateUi, which knows the form's texts but not the current format and
        // quality.
        updateTipText();
        return;
    }
    QFrame::changeEvent(event);
}
