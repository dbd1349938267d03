/*
 * Switches between a paste guide and a page whose hint line is a link to elsewhere in the program.
 * Both hints go through setHint(), which fills in the accent colour and ties the label's click to
 * a signal of Pages. The mode last shown is kept, so that a language change can build the same
 * hint again in the new language.
 */
#include "downloader/views/library/NoFilesYet.h"
#include "ui_NoFilesYet.h"

#include "common/core/Teardown.h"
#include "downloader/app/Pages.h"
#include "downloader/views/paste/ParseUrlGuid.h"

#include <QLayout>

namespace {

const char* const AccentColour = "rgba(185, 125, 255, 1)";

} // namespace

NoFilesYet::NoFilesYet(QWidget* parent)
    : QWidget(parent)
    , m_ui(std::make_unique<Ui::NoFilesYet>())
{
    m_ui->setupUi(this);
    auto* guide = new ParseUrlGuid(m_ui->guidPage);
    guide->setObjectName(QStringLiteral("widget"));
    // The form has to give guidPage a layout, since it is used here without a test.
    m_ui->guidPage->layout()->addWidget(guide);
    m_ui->stackedWidget->setCurrentIndex(1);
}

NoFilesYet::~NoFilesYet()
{
    Teardown::detach(this);
}

QWidget* NoFilesYet::guidePage() const
{
    return m_ui->guidPage;
}

QString NoFilesYet::hintText() const
{
    return m_ui->toOtherPageLabel->text();
}

int NoFilesYet::currentPage() const
{
    return m_ui->stackedWidget->currentIndex();
}

void NoFilesYet::setHint(const QString& text, void (Pages::*navigate)())
{
    // One connection whatever the number of calls, so a click navigates once.
    disconnect(m_hintConnection);
    // The hint text must carry a %1, which takes the accent colour of the underlined words.
    m_ui->toOtherPageLabel->setText(text.arg(QLatin1String(AccentColour)));
    m_hintConnection = connect(m_ui->toOtherPageLabel, &StdLabel::sClicked, Pages::instance(), navigate);
}

void NoFilesYet::showHomeHint()
{
    m_hintMode = 0;
    setHint(tr("<html><head/><body><p>Please try to search keywords or paste URL from <span style=\"text-decoration: "
               "underline; color:%1;\">Home</span> to download files.</p></body></html>"),
        &Pages::sGotoHome);
}

void NoFilesYet::showDownloadedHint()
{
    m_hintMode = 1;
    setHint(tr("<html><head/><body><p style=\"font-family: 'Poppins', 'Microsoft YaHei'; font-size: 14px;\">If you "
               "can't find the downloaded file, you can check on <span style=\"text-decoration: underline; color:%1; "
               "font-family: 'Poppins', 'Microsoft YaHei'; font-size: 16px;\">Downloaded</span>.</p></body></html>"),
        &Pages::sGotoDownloaded);
}

void NoFilesYet::onLanguageChangedNotify()
{
    // The form's texts come first and the hint after them, so the label ends with the hint. If no
    // hint was ever asked for, the mode is still 0 and the Home hint appears.
    m_ui->retranslateUi(this);
    if (m_hintMode == 1)
        showDownloadedHint();
    else
        showHomeHint();
}
