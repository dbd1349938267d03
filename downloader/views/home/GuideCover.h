#pragma once

#include <QPixmap>

class QWidget;

// Places a guide over the content frame of the downloader's main window: the guide's top-left
// corner goes to the main window's position plus the content frame's offset in it, and its size
// becomes the frame's size. Without a main window the guide keeps its own place and size.
void coverMainWindowContent(QWidget* guide);

// The content frame the guide covers, as a picture, while nothing composites: a translucent
// window then shows black wherever it is see-through, so the guide paints what lies under it
// itself before dimming it. A null picture with a compositor or without a main window.
QPixmap coveredContentWithoutCompositor();

// Paints a guide's cover over the whole of `guide`: `backdrop` (the picture above, when there is
// one), dimmed by half.
void paintGuideCover(QWidget* guide, const QPixmap& backdrop);
