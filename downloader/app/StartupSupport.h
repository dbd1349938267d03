#pragma once

#include <QString>
#include <QStringList>

// Pieces of the downloader's start-up that can be checked apart from it.

// What the converter passes on the command line.
struct StartArguments
{
    QString product;
    QString version;
    QString language;
    bool hidden = false;
};

// Each argument is tested for containing "-product=", "-version=" or "-lan=", in that order, and
// the first one decides; its value is the text between the first and the second "=". "-m" must
// be a whole argument. Everything else is left alone.
StartArguments readStartArguments(const QStringList& arguments);
bool hasStartMinimizedSwitch(const QStringList& arguments);

// Where the machine has no graphics device, OpenGL could only be the driver's software rasteriser,
// and nothing in this program needs it: its pages draw with Qt Quick's software renderer. The
// program then starts without Qt's OpenGL integration, which spares loading the driver before the
// first window and its memory. A backend or integration the user configured stands. Called before
// the application object; true when OpenGL was left out.
bool startWithoutOpenGl(bool hasRenderDevice);
// After the application object: programs started from here choose their integration themselves.
void releaseOpenGlChoice();

QString styleSheetResourcePath(const QString& name);
QString fontResourcePath(const QString& name);
// Registers a font for the whole application and returns its first family; empty on failure.
QString loadApplicationFont(const QString& path);

// The browser's copy of the command line: every argument but those starting with "-product=" or
// "-version=". The pointers stay valid until the next call; the last one is null.
struct FilteredArguments
{
    int argc = 0;
    char** argv = nullptr;
};
FilteredArguments filterCefArguments(int argc, char** argv);
