/*
 * Shows the guide for downloading from sites and, when dismissed, shrinks it towards an anchor
 * point. Either button leads to startClosing, which swaps the panel for a single picture and
 * starts the timer; each onTimeout moves and shrinks that picture until it is narrow enough, then
 * closes and deletes the dialog. Upgrade is blocked from construction to destruction, so the
 * object's lifetime matters, not just its visibility.
 */
#include "downloader/views/home/HowToDownloadForSites10.h"

#include "common/core/Teardown.h"
#include "downloader/app/AppTheme.h"
#include "downloader/app/EditionResources.h"
#include "downloader/views/home/GuideCover.h"
#include "downloader/views/upgrade/Upgrade.h"
#include "ui_HowToDownloadForSites10.h"

#include <QLabel>
#include <QPixmap>

namespace {
}

HowToDownloadForSites10::HowToDownloadForSites10(QWidget* parent)
    : QDialog(parent)
    , m_ui(std::make_unique<Ui::HowToDownloadForSites10>())
    , m_anchor(0, 0)
{
    m_ui->setupUi(this);
    setModal(true);
    coverMainWindowContent(this);
    // Lifted again only in the destructor, so a guide that is hidden but still alive keeps the
    // block.
    Upgrade::instance()->setBlocked(true);
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint | Qt::WindowMinimizeButtonHint);
    setAttribute(Qt::WA_TranslucentBackground);

    const QList<QPair<QLabel*, QString>> pictures{
        {m_ui->label_2, QStringLiteral(":/image/HowDLSites_N_1_%1.png")},
        {m_ui->label_3, QStringLiteral(":/image/HowDLSites_N_2_%1.png")},
        {m_ui->label_4, QStringLiteral(":/image/HowDLSites_N_3_%1.png")},
        {m_ui->label_8, QStringLiteral(":/image/HowDLSites_1_%1.png")},
        {m_ui->label_9, QStringLiteral(":/image/HowDLSites_2_%1.png")},
        {m_ui->label_10, QStringLiteral(":/image/HowDLSites_3_%1.png")}};
    for (const auto& picture : pictures) {
        picture.first->setPixmap(QPixmap(picture.second.arg(editionName())));
        picture.first->setScaledContents(true);
    }

    m_ui->background->setStyleSheet(
        m_ui->background->styleSheet()
        + QStringLiteral("QPushButton#howtodownloadforsites_gotitBtn { background: %1; border-radius:8px; "
                         "font-size:14px; font-family:Poppins,Microsoft YaHei;font-weight:600; color: %3;}"
                         "QPushButton#howtodownloadforsites_gotitBtn:hover { background: %2; }QWidget#background { "
                         "border-radius: 8px; background-color: %4; }")
              .arg(QStringLiteral("rgba(185, 125, 255, 1)"), QStringLiteral("rgba(185, 125, 255, 0.7)"),
                   AppTheme::instance()->appButtonText(), QStringLiteral("#F7FBFF")));

    connect(m_ui->closeBtn, &QPushButton::clicked, this, &HowToDownloadForSites10::onCloseClicked);
    connect(m_ui->howtodownloadforsites_gotitBtn, &QPushButton::clicked, this, &HowToDownloadForSites10::onGotItClicked);
    connect(&m_timer, &QTimer::timeout, this, &HowToDownloadForSites10::onTimeout);

    // Owned by the dialog as its child and kept hidden until startClosing puts it in the panel's
    // place.
    m_closingPicture = new QLabel(this);
    m_closingPicture->setPixmap(QPixmap(QStringLiteral(":/image/how_to_download_for_sites.png")));
    m_closingPicture->setScaledContents(true);
    m_closingPicture->hide();
}

HowToDownloadForSites10::~HowToDownloadForSites10()
{
    Teardown::detach(this);
    m_timer.stop();
    Upgrade::instance()->setBlocked(false);
}

// Takes a rectangle in screen coordinates and keeps just its top-left corner, converted to the
// dialog's own. The conversion depends on where the dialog stands, so a later move would leave the
// anchor stale. Without a call the picture shrinks towards the dialog's top-left corner.
void HowToDownloadForSites10::setAnchorRect(const QRect& rect)
{
    m_anchor = mapFromGlobal(rect.topLeft());
}

void HowToDownloadForSites10::setStep1Text(const QString& text)
{
    m_ui->howtodlsites_label1->setTextFormat(Qt::PlainText);
    m_ui->howtodlsites_label1->setText(text);
}

void HowToDownloadForSites10::setStep2Text(const QString& text)
{
    m_ui->howtodlsites_label2->setTextFormat(Qt::PlainText);
    m_ui->howtodlsites_label2->setText(text);
}

void HowToDownloadForSites10::setStep3Text(const QString& text)
{
    m_ui->howtodlsites_label3->setTextFormat(Qt::PlainText);
    m_ui->howtodlsites_label3->setText(text);
}

void HowToDownloadForSites10::onGotItClicked()
{
    startClosing();
}

void HowToDownloadForSites10::onCloseClicked()
{
    startClosing();
}

void HowToDownloadForSites10::startClosing()
{
    // The first tick needs the event loop, so the picture already has the panel's geometry when
    // onTimeout reads it.
    m_timer.start(TickMs);
    const QRect panel = m_ui->background->geometry();
    m_ui->background->hide();
    m_closingPicture->show();
    m_closingPicture->setGeometry(panel);
}

void HowToDownloadForSites10::onTimeout()
{
    const QRect current = m_closingPicture->geometry();
    const int x = current.x();
    const int y = current.y();
    const int w = current.width();
    if (w < EndWidth) {
        close();
        // Deletion waits for the event loop because this slot still runs inside the object. The
        // guide must therefore live on the heap, and callers must not use their pointer once it
        // has closed.
        deleteLater();
        return;
    }
    const int tx = m_anchor.x() + 20;
    const int ty = m_anchor.y() + 6;
    // A sixth of the width goes at each step: 600 loses 100. Below 6 pixels this rounds to 0 and
    // the shrinking stops, so EndWidth must be at least 6 for the guide to close.
    const int dw = int(w - w / 1.2);
    // Puts the new right edge halfway between x + w - dw and tx. With x 200, w 600, dw 100 and tx
    // 900, left becomes 200 + 100 = 300 and the right edge 800, midway between 700 and 900. The
    // top likewise covers half its distance to ty.
    const int left = x - (x + w - dw - tx) / 2;
    const int top = y - (y - ty) / 2;
    const int width = w - dw;
    const int height = int(w / 1.7);
    m_closingPicture->setGeometry(left, top, width, height);
}

void HowToDownloadForSites10::showEvent(QShowEvent* event)
{
    m_backdrop = coveredContentWithoutCompositor();
    QDialog::showEvent(event);
}

void HowToDownloadForSites10::paintEvent(QPaintEvent* event)
{
    QDialog::paintEvent(event);
    // Painted on the dialog and not on the panel, so the dimming stays while the closing picture
    // shrinks.
    paintGuideCover(this, m_backdrop);
}
