#pragma once

#include <QDateTime>
#include <QString>

#include <functional>

// Where the machine is, as a public geo-IP service sees its address: cached in the settings and
// asked again when missing or 24 hours old. Blocks its thread; meant for a pool thread.
void updateCountryCity(QString& city, QString& country);
// The same at the given moment.
void updateCountryCity(QString& city, QString& country, const QDateTime& now);

// The longest wait for the geo-IP service.
constexpr int kCountryCityTimeoutMs = 10000;

// Runs one lookup on Qt's global thread pool and returns at once; `done` runs on that thread.
// Called on the GUI thread; from the application's aboutToQuit on, the lookup gives up its request,
// so the end of the program never waits for the geo-IP service.
void runLocationLookup(std::function<void(const QString& country, const QString& city)> done = {});
