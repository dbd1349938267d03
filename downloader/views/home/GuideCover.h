#pragma once

class QWidget;

// Places a guide over the content frame of the downloader's main window: the guide's top-left
// corner goes to the main window's position plus the content frame's offset in it, and its size
// becomes the frame's size. Without a main window the guide keeps its own place and size.
void coverMainWindowContent(QWidget* guide);
