#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <QString>

// Conversions between JSON text and Qt's JSON values. Text that is not what the caller asked for
// gives an empty value or -1; nothing is logged. Callable from any thread.

QJsonObject jsonObjectFromString(const QString& text);
QJsonArray jsonArrayFromString(const QString& text);
// Indented form: one member per line, four spaces per level, a line feed at the end.
QString jsonObjectToString(const QJsonObject& object);

// 0 and `object` assigned when the text (up to a first NUL character) is a JSON object; -1 and
// `object` untouched otherwise.
int parseJsonObject(const QString& text, QJsonObject& object);
// The same for a top-level array.
int parseJsonArray(const QString& text, QJsonArray& array);
