#pragma once

#include <QJsonObject>
#include <QString>

// The edition's resource file ("Fenwisk.dll" beside the program, a binary Qt resource file) and the
// JSON documents read from it into process-wide stores. The stores are written during start-up,
// before any worker thread exists, and only read afterwards.

// The edition literal, which names the configuration documents, the style sheet and the
// single-instance key.
QString editionName();
QString editionResourceFilePath();

// Registers the resource file at ":/" and reads the information, theme and URL documents (and the
// site sources). False when the file or one of the three documents is missing or not an object.
bool loadSkinAndSiteConfig();

// Gives the edition file's pages that have been read so far back to the system. Start-up reads most
// of the file (the fonts registered in place are scanned whole); a hidden window needs none of it,
// and whatever is read later comes back from the file on first touch.
void releaseEditionResourcePages();

QJsonObject& infoJson();
QJsonObject& themeJson();
QJsonObject& urlJson();
// The URL document as read or replaced under a lock: the remote configuration may replace it on
// the GUI thread while worker threads read it. The bare store above is for the start-up's loading
// and for tests.
QJsonObject urlJsonSnapshot();
void replaceUrlJson(const QJsonObject& document);

// The getter rule of the stores: an absent key or a value of another JSON type gives the empty
// value; an integer that is not whole reads as 0.
QString jsonText(const QJsonObject& store, const QString& key);
int jsonInt(const QJsonObject& store, const QString& key);
bool jsonBool(const QJsonObject& store, const QString& key);
QJsonObject jsonObject(const QJsonObject& store, const QString& key);
