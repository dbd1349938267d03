/*
 * Shows the three-step guide as a layer exactly over the main window's content. The constructor
 * places and styles it and fills in the translated tips; the setters let a caller put in other
 * texts. Each show takes a fresh backdrop, which every paint then draws under the dimming. Both
 * buttons just close the guide, while the help line first emits sOpenHelpCenter.
 */
#include "downloader/views/home/HowToDownload10.h"

#include "common/core/Teardown.h"
#include "downloader/app/AppTheme.h"
#include "downloader/app/EditionResources.h"
#include "downloader/views/home/GuideCover.h"
#include "ui_HowToDownload10.h"

#include <QEvent>

namespace {
}

HowToDownload10::HowToDownload10(QWidget* parent)
    : QDialog(parent)
    , m_ui(std::make_unique<Ui::HowToDownload10>())
{
    m_ui->setupUi(this);
    setModal(true);
    coverMainWindowContent(this);
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint | Qt::WindowMinimizeButtonHint);
    setAttribute(Qt::WA_TranslucentBackground);

    m_ui->howtodownload_gotitBtn->setStyleSheet(
        QStringLiteral("QPushButton#howtodownload_gotitBtn{ background: %1; border-radius:8px; font-size:16px; "
                       "font-weight:460; color: %3;}QPushButton#howtodownload_gotitBtn:hover { background: %2; }")
            .arg(QStringLiteral("rgba(185, 125, 255, 1)"), QStringLiteral("rgba(185, 125, 255, 0.7)"),
                 AppTheme::instance()->appButtonText()));
    setStyleSheet(QStringLiteral("QWidget#background { border-radius: 8px; background-color: %1; }")
                      .arg(QStringLiteral("#F7FBFF")));
    // The first arg() fills %1 with the step and the second fills %2 with the edition, so step 2
    // loads HowToDownload_2_ followed by the edition's name.
    const QString picture = QStringLiteral("border-image:url(:/image/HowToDownload_%1_%2.png)");
    m_ui->HowToDownload_1->setStyleSheet(picture.arg(1).arg(editionName()));
    m_ui->HowToDownload_2->setStyleSheet(picture.arg(2).arg(editionName()));
    m_ui->HowToDownload_3->setStyleSheet(picture.arg(3).arg(editionName()));

    connect(m_ui->closeBtn, &QPushButton::clicked, this, &HowToDownload10::onCloseClicked);
    connect(m_ui->howtodownload_gotitBtn, &QPushButton::clicked, this, &HowToDownload10::onGotItClicked);
    connect(m_ui->stillHaveQuestionLabel, &StdLabel::sClicked, this, &HowToDownload10::onHelpClicked);
    applyTexts();
}

HowToDownload10::~HowToDownload10()
{
    Teardown::detach(this);
}

// Runs at construction and again on each language change, replacing whatever the setters put into
// tips 2 and 3 and the help line. The label of step 1 is not touched here and keeps its text.
void HowToDownload10::applyTexts()
{
    m_ui->howtodl_label2->setText(
        tr("Tip 1. Click \"MP3\" or \"MP4\" button to download directly according to your Settings."));
    m_ui->howtodl_label3->setText(tr("Tip 2. Click \"Download\" button to select formats and quality, and download."));
    m_ui->stillHaveQuestionLabel->setText(
        tr("<html><head/><body><p>Have question? Go to <span style=\"text-decoration: underline;\">Help "
           "Center</span> &gt;</p></body></html>"));
}

void HowToDownload10::setStep1Text(const QString& text)
{
    // Plain text keeps characters such as < or & in a caller's string from being read as markup.
    m_ui->howtodl_label1->setTextFormat(Qt::PlainText);
    m_ui->howtodl_label1->setText(text);
}

void HowToDownload10::setStep2Text(const QString& text)
{
    m_ui->howtodl_label2->setTextFormat(Qt::PlainText);
    m_ui->howtodl_label2->setText(text);
}

void HowToDownload10::setStep3Text(const QString& text)
{
    m_ui->howtodl_label3->setTextFormat(Qt::PlainText);
    m_ui->howtodl_label3->setText(text);
}

void HowToDownload10::setHelpText(const QString& text)
{
    m_ui->stillHaveQuestionLabel->setText(text);
}

void HowToDownload10::onGotItClicked()
{
    close();
}

void HowToDownload10::onCloseClicked()
{
    close();
}

void HowToDownload10::onHelpClicked()
{
    // Emitted before close(), so directly connected slots run while the guide is still open.
    emit sOpenHelpCenter();
    close();
}

void HowToDownload10::showEvent(QShowEvent* event)
{
    // Taken anew at each show, ahead of the first paint, so the picture matches the content as it
    // is now.
    m_backdrop = coveredContentWithoutCompositor();
    QDialog::showEvent(event);
}

void HowToDownload10::paintEvent(QPaintEvent* event)
{
    QDialog::paintEvent(event);
    // Qt paints child widgets after their parent, so the card and its labels stay undimmed on top
    // of the cover.
    paintGuideCover(this, m_backdrop);
}

void HowToDownload10::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) {
        applyTexts();
        return;
    }
    QDialog::changeEvent(event);
}
