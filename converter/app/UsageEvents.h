#pragma once

#include <QString>
#include <QtGlobal>

// Analytics events for the kinds of files users import and export. The send functions may be
// called from the add-file worker threads as well as the GUI thread.

void sendImportFormatEvent(const QString& extension);
void sendImportFileSizeEvent(qint64 bytes);
void sendImportResolutionEvent(int width, int height);
// Sent instead of sendImportResolutionEvent when only video is accepted (the video-to-GIF page).
void sendGifImportResolutionEvent(int width, int height);
// Formats outside the known list send nothing.
void sendExportFormatEvent(const QString& extension);
void sendExportResolutionEvent(int width, int height);

// The event names the send functions use; an empty name means no event.
QString importFormatEventName(const QString& extension);
QString exportFormatEventName(const QString& extension);
QString importFileSizeEventName(qint64 bytes);
QString importResolutionEventName(int width, int height);
QString gifImportResolutionEventName(int width, int height);
QString exportResolutionEventName(int width, int height);
