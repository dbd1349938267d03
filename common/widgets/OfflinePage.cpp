/*
 * Builds an opaque replacement page in code: a picture, a sentence and a button in a centred
 * column. The stored answer status is the single source of the sentence, so both a new status and
 * a language change go through retranslate(), which rebuilds the texts and then calls fitText().
 * Resizing calls fitText() alone, because the wording stays the same and only the wrapping
 * changes. The button does nothing itself beyond emitting sTryAgain(); the owner does the
 * retrying.
 */
#include "common/widgets/OfflinePage.h"

#include "common/core/Teardown.h"
#include "common/widgets/KitServices.h"

#include <QEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

QString buttonColor()
{
    const QString themed = KitServices::appButton();
    // The converter has no edition theme; its primary buttons use the suite's accent.
    return themed.isEmpty() ? QStringLiteral("rgb(116, 25, 227)") : themed;
}

} // namespace

OfflinePage::OfflinePage(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("OfflinePage"));
    // Enough room for its content wherever it is put, even in an area that has nothing else.
    setMinimumSize(320, 300);

    m_picture = new QLabel(this);
    m_picture->setObjectName(QStringLiteral("offlinePicture"));
    m_picture->setFixedSize(86, 99);
    m_picture->setScaledContents(true);
    m_picture->setPixmap(QPixmap(QStringLiteral(":/image/webview_network_error.png")));

    m_text = new QLabel(this);
    m_text->setObjectName(QStringLiteral("offlineText"));
    m_text->setAlignment(Qt::AlignCenter);
    m_text->setWordWrap(true);
    // Keeps a translated sentence from being interpreted as rich text.
    m_text->setTextFormat(Qt::PlainText);
    m_text->setStyleSheet(QStringLiteral("QLabel#offlineText { font-size: 16px; color: #000000; background: transparent; }"));

    m_tryAgain = new QPushButton(this);
    m_tryAgain->setObjectName(QStringLiteral("offlineTryAgain"));
    m_tryAgain->setCursor(Qt::PointingHandCursor);
    m_tryAgain->setMinimumSize(160, 40);
    m_tryAgain->setStyleSheet(QStringLiteral("QPushButton#offlineTryAgain { background: %1; border: none; border-radius: 8px;"
                                             " font-size: 16px; color: #FFFFFF; padding: 0 24px; }")
                                  .arg(buttonColor()));
    connect(m_tryAgain, &QPushButton::clicked, this, &OfflinePage::sTryAgain);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(24, 24, 24, 24);
    // Zero spacing leaves the two explicit 24 pixel gaps as the only distance between the items,
    // and the equal stretches at both ends centre the column.
    layout->setSpacing(0);
    layout->addStretch(1);
    layout->addWidget(m_picture, 0, Qt::AlignHCenter);
    layout->addSpacing(24);
    layout->addWidget(m_text, 0, Qt::AlignHCenter);
    layout->addSpacing(24);
    layout->addWidget(m_tryAgain, 0, Qt::AlignHCenter);
    layout->addStretch(1);
    // Comes last because it writes to the label and the button, which must exist by then.
    retranslate();
}

OfflinePage::~OfflinePage()
{
    Teardown::detach(this);
}

void OfflinePage::setAnswerStatus(int httpStatus)
{
    // An unchanged status needs no new text and no new measurement.
    if (m_answerStatus == httpStatus)
        return;
    m_answerStatus = httpStatus;
    retranslate();
}

// Picks the sentence by status: -1 leaves it empty, 404 names the HTTP code, and 0 or any other
// value below 400 gives the connection sentence. The fit comes last because the height depends on
// the new text.
void OfflinePage::retranslate()
{
    if (m_answerStatus < 0)
        m_text->clear();
    else if (m_answerStatus >= 400)
        m_text->setText(tr("The page answered with an error (HTTP %1). Try again later.").arg(m_answerStatus));
    else
        m_text->setText(tr("This page can't be reached right now; check your internet connection and try again."));
    m_tryAgain->setText(tr("Try again"));
    fitText();
}

void OfflinePage::fitText()
{
    // Applies the style sheet's 16px font first; otherwise the height could be measured with the
    // default font.
    m_text->ensurePolished();
    // The 48 is the layout's left and right margin together. A 320 pixel page gives 272, a 600
    // pixel one is capped at 440, and 120 is the lower limit.
    const int width = qBound(120, this->width() - 48, 440);
    m_text->setFixedSize(width, m_text->heightForWidth(width));
}

void OfflinePage::resizeEvent(QResizeEvent* event)
{
    fitText();
    QWidget::resizeEvent(event);
}

void OfflinePage::paintEvent(QPaintEvent*)
{
    // Opaque, so nothing of a failed page behind it shows through.
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
}

void OfflinePage::changeEvent(QEvent* event)
{
    // The text is rebuilt from m_answerStatus, so an HTTP error keeps its code in the new
    // language.
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QWidget::changeEvent(event);
}
