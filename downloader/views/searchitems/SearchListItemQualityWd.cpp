/*
 * Shows one quality as a checkable row and carries the addresses needed to download it. setQuality
 * writes the quality, badge and format labels, setFileSize writes the size, and the button's
 * toggled signal swaps the check picture. setQuality reads the extension, so setExt has to be
 * called before it. What is shown can differ from what the getters return: the labels are for the
 * user, while quality(), ext() and format() feed the download request.
 */
#include "downloader/views/searchitems/SearchListItemQualityWd.h"

#include "common/core/Teardown.h"
#include "downloader/app/TextFormat.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

const char LabelStyle[] = "font-size: 12px; font-family: 'Open Sans'; color: #585858;";

} // namespace

SearchListItemQualityWd::SearchListItemQualityWd(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("SearchListItemQualityWd"));
    resize(263, 30);
    setMinimumSize(250, 30);
    setFixedHeight(30);
    setCursor(Qt::ArrowCursor);
    setMouseTracking(true);

    auto* outer = new QVBoxLayout(this);
    outer->setSpacing(5);
    outer->setContentsMargins(0, 0, 0, 0);
    m_button = new QPushButton(this);
    m_button->setObjectName(QStringLiteral("button"));
    m_button->setCheckable(true);
    m_button->setCursor(Qt::PointingHandCursor);
    m_button->setStyleSheet(QStringLiteral("border: 0;"));
    outer->addWidget(m_button);

    // The labels sit in a layout on the button itself, so a click on the text or the badge toggles
    // the row as well.
    auto* row = new QHBoxLayout(m_button);
    row->setSpacing(7);
    row->setContentsMargins(0, 0, 0, 0);
    m_checkLabel = new QLabel(m_button);
    m_checkLabel->setObjectName(QStringLiteral("checkLabel"));
    m_checkLabel->setFixedSize(16, 16);
    m_checkLabel->setScaledContents(true);
    m_checkLabel->setPixmap(QPixmap(QStringLiteral(":/image/checkable@2x.png")));
    m_qualityLabel = new QLabel(QStringLiteral("320k"), m_button);
    m_qualityLabel->setObjectName(QStringLiteral("qualityLabel"));
    m_qualityLabel->setMinimumSize(44, 14);
    m_qualityLabel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_qualityLabel->setStyleSheet(QString::fromLatin1(LabelStyle));
    m_hqLabel = new QLabel(m_button);
    m_hqLabel->setObjectName(QStringLiteral("hqLabel"));
    m_hqLabel->setFixedSize(28, 16);
    m_hqLabel->setStyleSheet(QStringLiteral("font-size: 14px; font-family: 'Open Sans'; color: #000000;"));
    m_formatLabel = new QLabel(QStringLiteral("MP3"), m_button);
    m_formatLabel->setObjectName(QStringLiteral("formatLabel"));
    m_formatLabel->setMinimumHeight(14);
    m_formatLabel->setStyleSheet(QString::fromLatin1(LabelStyle));
    m_sizeLabel = new QLabel(QStringLiteral("720.43M"), m_button);
    m_sizeLabel->setObjectName(QStringLiteral("sizeLabel"));
    m_sizeLabel->setMinimumHeight(14);
    m_sizeLabel->setStyleSheet(QString::fromLatin1(LabelStyle));
    row->addWidget(m_checkLabel);
    row->addWidget(m_qualityLabel);
    row->addWidget(m_hqLabel);
    row->addSpacerItem(new QSpacerItem(10, 20, QSizePolicy::Fixed, QSizePolicy::Minimum));
    row->addWidget(m_formatLabel);
    row->addSpacerItem(new QSpacerItem(5, 20, QSizePolicy::Fixed, QSizePolicy::Minimum));
    row->addWidget(m_sizeLabel);
    row->addSpacerItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));

    showBadge(QString());
    connect(m_button, &QPushButton::toggled, this, &SearchListItemQualityWd::onButtonToggled);
}

SearchListItemQualityWd::~SearchListItemQualityWd()
{
    Teardown::detach(this);
}

// The button must stay a direct child of this widget: SearchInsListItemWd finds the row again
// through the button's parentWidget().
QAbstractButton* SearchListItemQualityWd::button() const
{
    return m_button;
}

void SearchListItemQualityWd::setExt(const QString& ext)
{
    m_ext = ext;
}

// The path is kept beside the pixmap so that badge() can report it. An empty path clears the label
// with a null pixmap.
void SearchListItemQualityWd::showBadge(const QString& picture)
{
    m_badge = picture;
    m_hqLabel->setPixmap(picture.isEmpty() ? QPixmap() : QPixmap(picture));
}

// Only kinds 1 and 2 set the type, the flag, the badge and the format text; another kind changes
// just the quality text. For audio with the extension "m3u8" the label reads MP3.
void SearchListItemQualityWd::setQuality(int kind, bool high, const QString& quality)
{
    m_quality = quality.toLower();
    if (kind == 1) {
        m_kind = kind;
        m_high = high;
        if (high)
            showBadge(QStringLiteral(":/image/quality_HQ@2x.png"));
        m_formatLabel->setText(isM3u8() ? QStringLiteral("MP3") : m_ext.toUpper());
    } else if (kind == 2) {
        m_kind = kind;
        m_high = high;
        if (high)
            showBadge(QStringLiteral(":/image/quality_HD@2x.png"));
        // These exact matches replace the HD badge set above and don't depend on the flag: "2160P"
        // is lower-cased and gets 4K, but "2160p60" matches neither.
        if (m_quality == QLatin1String("1440p"))
            showBadge(QStringLiteral(":/image/quality_2K@2x.png"));
        else if (m_quality == QLatin1String("2160p"))
            showBadge(QStringLiteral(":/image/quality_4K@2x.png"));
        // Both stream types are labelled MP4, while format() still returns "m3u8" or "mpd" for
        // such a video row.
        m_formatLabel->setText(isM3u8() || isMpd() ? QStringLiteral("MP4") : m_ext.toUpper());
    }
    // A height the engine has not learnt yet comes blank (a page's bare video, answered before its
    // probe) or as "0p": it is shown as unknown, as an unknown size is.
    const bool unknownHeight = m_quality.isEmpty() || m_quality == QLatin1String("0p");
    // Only the label shows "--"; m_quality keeps "0p" or the empty text for quality().
    m_qualityLabel->setText(kind == 2 && unknownHeight ? QStringLiteral("--") : m_quality);
}

void SearchListItemQualityWd::setFileSize(const QString& size)
{
    // The engine writes sizes with a decimal point whatever the interface language.
    m_sizeLabel->setText(localizedSizeText(size.toUpper()));
}

// Audio "webm" gives "mp3" and audio "m4a" stays "m4a"; a video row returns its extension as it
// was set. Before setQuality has run with kind 1 or 2 the type is 0, so the extension is returned
// too.
QString SearchListItemQualityWd::format() const
{
    if (m_kind == 1 && !isM3u8() && !isM4a() && !isMpd())
        return QStringLiteral("mp3");
    return m_ext;
}

bool SearchListItemQualityWd::isM3u8() const
{
    return m_ext.compare(QLatin1String("m3u8"), Qt::CaseInsensitive) == 0;
}

bool SearchListItemQualityWd::isM4a() const
{
    return m_ext.compare(QLatin1String("m4a"), Qt::CaseInsensitive) == 0;
}

bool SearchListItemQualityWd::isMpd() const
{
    return m_ext.compare(QLatin1String("mpd"), Qt::CaseInsensitive) == 0;
}

// Driven by toggled, not clicked, so the picture also follows when code checks the button or when
// an exclusive group unchecks it.
void SearchListItemQualityWd::onButtonToggled(bool bToggled)
{
    m_checkLabel->setPixmap(QPixmap(bToggled ? QStringLiteral(":/image/checked@2x_harlune_dl.png")
                                             : QStringLiteral(":/image/checkable@2x.png")));
}
