#pragma once

#include <QJsonObject>
#include <QString>

// The two directions of the waveform page's messages. Native code runs "window.cToJs ('<json>');"
// in the page; the page calls the bridge object with the JSON text of its message.
namespace WaveformMessages {

// The script that hands the object to the page: compact JSON inside a single-quoted JavaScript
// string, with backslashes and quotes escaped so the page receives exactly the JSON text.
QString script(const QJsonObject& message);

// The object a page message holds; false for text that is not a JSON object.
bool parse(const QString& text, QJsonObject* message);

// Seconds since 00:00:00 of an "HH:mm:ss" text, or -1 when it is not such a text.
int timeTextSeconds(const QString& text);

} // namespace WaveformMessages
