#pragma once

#include <QString>
#include <QStringList>

// The file types the converter accepts, as lower-case extensions without the dot.
QStringList supportedVideoExtensions();
QStringList supportedAudioExtensions();
QStringList supportedMediaExtensions();
QStringList supportedImageExtensions();

// "Files(*.a *.b );;All Files(*.*)" for an open-file dialog.
QString fileDialogFilter(const QStringList& extensions);
QString mediaFileFilter();
QString videoFileFilter();
QString imageFileFilter();

// True when the text after the file name's last dot, in lower case, is one of the extensions.
bool hasSupportedSuffix(const QString& fileName, const QStringList& extensions);
