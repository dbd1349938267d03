/*
 * Builds the widget tree of an empty result page inside a given host: a picture, a message and a
 * contact line, centred between two stretching spacers. Neither text is set here. The two labels
 * come back through the struct's pointers, and the caller fills them after setupUi.
 */
#include "downloader/views/searchitems/rows/NoResultForm.h"

#include "common/widgets/StdLabel.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QSpacerItem>
#include <QVBoxLayout>

// Call it once for a host without a layout, since Qt refuses to install a second one. The host
// owns the widgets through the parent chain, so the two label pointers must not be used after the
// host is gone. contactMaxHeight limits the contact line alone.
void NoResultForm::setupUi(QWidget* host, int contactMaxHeight)
{
    host->resize(661, 467);
    host->setCursor(Qt::ArrowCursor);
    host->setMouseTracking(true);
    auto* verizontalLayout_4 = new QVBoxLayout(host);
    verizontalLayout_4->setObjectName(QStringLiteral("verizontalLayout_4"));
    verizontalLayout_4->setSpacing(5);
    verizontalLayout_4->setContentsMargins(0, 0, 0, 10);
    auto* frame_2 = new QFrame(host);
    frame_2->setObjectName(QStringLiteral("frame_2"));
    // 16777215 is Qt's largest widget size, so the width is unlimited and only the height is
    // capped.
    frame_2->setMaximumSize(16777215, 248);
    frame_2->setFrameShape(QFrame::NoFrame);
    verizontalLayout_4->addWidget(frame_2);
    auto* verticalLayout_4 = new QVBoxLayout(frame_2);
    verticalLayout_4->setSpacing(6);
    verticalLayout_4->setContentsMargins(0, 0, 0, 0);
    auto* widget_8 = new QWidget(frame_2);
    widget_8->setObjectName(QStringLiteral("widget_8"));
    verticalLayout_4->addWidget(widget_8);
    auto* horizontalLayout_9 = new QHBoxLayout(widget_8);
    horizontalLayout_9->setSpacing(6);
    horizontalLayout_9->setContentsMargins(0, 0, 0, 0);
    horizontalLayout_9->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    auto* widget_9 = new QWidget(widget_8);
    widget_9->setObjectName(QStringLiteral("widget_9"));
    widget_9->setMaximumSize(16777215, 180);
    horizontalLayout_9->addWidget(widget_9);
    horizontalLayout_9->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    auto* verticalLayout_5 = new QVBoxLayout(widget_9);
    verticalLayout_5->setSpacing(6);
    verticalLayout_5->setContentsMargins(0, 0, 0, 0);
    auto* label = new QLabel(widget_9);
    label->setObjectName(QStringLiteral("label"));
    label->setFixedSize(120, 100);
    label->setPixmap(QPixmap(QStringLiteral(":/image/no_result_found@2x.png")));
    // Scales the picture to the fixed 120 by 100 label, whatever its own pixel size.
    label->setScaledContents(true);
    verticalLayout_5->addWidget(label, 0, Qt::AlignHCenter);
    verticalLayout_5->addItem(new QSpacerItem(20, 16, QSizePolicy::Minimum, QSizePolicy::Fixed));
    label_2 = new QLabel(widget_9);
    label_2->setObjectName(QStringLiteral("label_2"));
    label_2->setStyleSheet(QStringLiteral("font-size: 20px;\nfont-weight:460;\n\ncolor: #000000;"));
    label_2->setAlignment(Qt::AlignCenter);
    verticalLayout_5->addWidget(label_2);
    label_contact = new StdLabel(widget_9);
    label_contact->setObjectName(QStringLiteral("label_contact"));
    label_contact->setMaximumSize(16777215, contactMaxHeight);
    label_contact->setCursor(Qt::PointingHandCursor);
    label_contact->setStyleSheet(QStringLiteral("font-size: 14px;\nfont-family: \"Open Sans\";\n\ncolor: #000000;"));
    label_contact->setAlignment(Qt::AlignCenter);
    verticalLayout_5->addWidget(label_contact);
}
