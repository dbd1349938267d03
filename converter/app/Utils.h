#pragma once

#include "common/core/JsonText.h"

#include <QFont>
#include <QImage>
#include <QString>
#include <QtGlobal>

#include <functional>

// Small stateless helpers shared by every part of the converter. They run on the caller's thread;
// padImageToSize is also called from add-file worker threads and touches no GUI-only type.

// "--" for a count below 1 when dashForZero is set, else "%1B" up to 1023 bytes, then KB, MB, GB
// with two decimals in the interface language's figures (InterfaceLocale) and no blank before the
// unit.
QString formatFileSize(qint64 bytes, bool dashForZero = false);
// "mm:ss" below an hour, "hh:mm:ss" from an hour on; "00:00" for a negative value.
QString formatDuration(int seconds);
// "hh:mm:ss" with hours not wrapped at 24.
QString formatHms(qint64 seconds);
// formatHms of the whole seconds, then "." and three digits of milliseconds.
QString formatHmsMs(qint64 milliseconds);
// Reads "h:m:s.fff" style texts (any number of fields, fractions allowed, unreadable fields 0)
// and returns milliseconds, truncated toward zero.
qint64 timeTextToSeconds(const QString& text);
// The same reading under the name the trim dialogs use.
qint64 timeTextToMsecs(const QString& text);

QString elideRight(const QString& text, const QFont& font, int width);
QString elideMiddle(const QString& text, const QFont& font, int width);

QString toolTipHtml(const QString& text);
QString toolTipStyleSheet();
// Style sheet of borderless icon buttons that show a tool tip.
QString toolTipButtonStyleSheet();

// A file name built from outside text: simplified white space, the characters \ / : * ? " < > | ' % _ #
// each turned into a blank, at most 128 characters and never "." or "..".
QString sanitizeFileName(const QString& text);
// The wanted path, or the first free "base(n).suffix" beside it, as an absolute path.
QString uniqueFilePath(const QString& path);
// Creates the folder with its missing parents and returns the path unchanged.
QString ensureDirectory(const QString& path);
// MD5 of the whole file as 32 lower-case hex digits; an unreadable file hashes as empty content.
QString fileMd5(const QString& path);
// True for a missing folder (with a warning in the log) and for a folder without any entry.
bool isDirEmpty(const QString& path);
// Registers the font file (or resource) and returns its first family name, empty on failure.
QString loadApplicationFont(const QString& path);
// Draws the image centred on a white width x height canvas (shrunk to fit, never enlarged),
// saves the canvas over the file and returns it.
QImage padImageToSize(const QString& path, int width, int height);
// The same canvas for a picture in memory, written nowhere: for a thumbnail whose file goes.
QImage padImage(const QImage& image, int width, int height);

// Opens an outside address with the desktop's handler; only http, https and mailto are accepted.
void openUrl(const QString& url);
// Opens a local file or folder with its default handler; false when the desktop could not.
bool openLocalFile(const QString& path);
// Shows the file selected in the file manager, or opens its folder where that is not possible;
// onFailed runs (possibly later) when nothing could be opened.
void showInExplorer(const QString& path, std::function<void()> onFailed = {});
