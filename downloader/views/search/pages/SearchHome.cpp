/*
 * Builds the start page at fixed positions and keeps its texts in the interface language.
 * updateTips sets the texts once the constructor has made the labels, and again on each language
 * change. The picture waits for the first showEvent.
 */
#include "downloader/views/search/pages/SearchHome.h"

#include "downloader/app/TesselTranslatorManage.h"

#include <QCoreApplication>
#include <QEvent>
#include <QLabel>
#include <QPixmap>

SearchHome::SearchHome(QWidget* parent)
    : QFrame(parent)
{
    setObjectName(QStringLiteral("SearchHome"));
    resize(939, 593);
    setStyleSheet(QStringLiteral("background: #FFF;"));
    label = new QLabel(this);
    label->setObjectName(QStringLiteral("label"));
    label->setGeometry(10, 10, 448, 265);
    label->setFixedSize(448, 265);
    // The picture is stretched to the fixed 448 by 265 label, whatever its own size.
    label->setScaledContents(true);
    const QString tipStyle = QStringLiteral("font-size: 14px;\ncolor: #000000;");
    label_tip1 = new QLabel(this);
    label_tip1->setObjectName(QStringLiteral("label_tip1"));
    label_tip1->setGeometry(50, 250, 308, 111);
    label_tip1->setStyleSheet(tipStyle);
    label_tip1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label_tip1->setWordWrap(true);
    label_tip2 = new QLabel(this);
    label_tip2->setObjectName(QStringLiteral("label_tip2"));
    label_tip2->setGeometry(450, 210, 371, 121);
    label_tip2->setStyleSheet(tipStyle);
    label_tip2->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label_tip2->setWordWrap(true);
    updateTips();
}

void SearchHome::updateTips()
{
    label_tip1->setText(tr("Search for any content you want to download."));
    // The tip names the title bar's paste button as that button reads in the interface language.
    const QString button = QStringLiteral("+ ") + QCoreApplication::translate("TitleWd", "Paste URL");
    label_tip2->setText(tr("Copy a music or video link, and click \"%1\" to download.").arg(button));
    const QString language = TesselTranslatorManage::instance()->language();
    const bool chinese = language == QLatin1String("zh-cn") || language == QLatin1String("zh-tw");
    // The second tip sits 5 pixels lower in Chinese, at 215 instead of 210. Both cases are set, so
    // switching back restores the position.
    label_tip2->move(450, chinese ? 215 : 210);
}

void SearchHome::showEvent(QShowEvent* event)
{
    QFrame::showEvent(event);
    // The illustration is decoded when the page first shows, not in every hidden start.
    if (!m_illustrated) {
        // The flag makes later shows skip the decoding.
        m_illustrated = true;
        label->setPixmap(QPixmap(QStringLiteral(":/image/search_tip.png")));
    }
}

void SearchHome::changeEvent(QEvent* event)
{
    // The event arrives after the translators have changed, so tr() already returns the new texts.
    // It is not passed to QFrame; other events are.
    if (event->type() == QEvent::LanguageChange) {
        updateTips();
        return;
    }
    QFrame::changeEvent(event);
}
