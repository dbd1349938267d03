#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

class QWidget;

// Where the download lists open their popups: the anchor moved up and left by offset, kept inside
// the available area of the primary screen.
QPoint popupTopLeft(const QPoint& anchor, const QPoint& offset, const QSize& popupSize, const QRect& available);
QRect primaryAvailableGeometry();
// Popups open this far more to the left while the main window is maximised.
constexpr int MaximizedMenuShift = 186;
// The anchor shifted left when the downloader's main window (or, without one, the widget's own
// window) is maximised.
QPoint menuAnchor(const QPoint& globalPoint, const QWidget* widget);
// The downloader's main window, or the widget's own window when none is registered.
QWidget* downloaderMainWindow(const QWidget* widget);
