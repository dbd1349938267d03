#pragma once

#include <QPixmap>
#include <QString>

class QWidget;

// Style-sheet builders and sizing helpers the downloader's views share.

// Colours of the play-queue rows that are not playing: the title, and the number and time.
extern const QString kPlayQueueTitleColor;
extern const QString kPlayQueueMinorColor;

// Replaces the widget's style sheet with a plain track and handle, for either orientation.
void scrollBarStyle(QWidget* widget, const QString& trackColor, const QString& handleColor,
    const QString& handleHoverColor, const QString& handlePressedColor, int handleMinLength, int radius,
    int thickness);

// The scroll-bar sheet scrollBarStyle sets.
QString scrollBarStyleSheet(const QString& trackColor, const QString& handleColor, const QString& handleHoverColor,
    const QString& handlePressedColor, int handleMinLength, int radius, int thickness);

// Fixes the widget's width to the text's width in its font plus twice the padding, or to the
// minimum when the text fits into it.
void fitWidgetWidthToText(const QString& text, int minWidth, QWidget* widget, int padding);

// The picture with its corners cut round and transparent. GUI thread only.
QPixmap roundedPixmap(const QPixmap& source, int radius);
