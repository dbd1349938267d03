#pragma once

#include <QString>
#include <QStringList>

// Deciding whether text is a web address and what kind of page it names. Stateless; callable from
// any thread (the engine's answers come from the engine library on the calling thread).

bool isUrl(const QString& text);
// The address pattern on the text as it stands: no trimming, no test for spaces inside.
bool matchesUrlPattern(const QString& text);

// Pasted text to single-item addresses, sorted and without duplicates. The first address the
// engine calls a list (or an item inside a list) goes to `firstListUrl` when given.
QStringList splitPastedUrls(const QString& text, QString* firstListUrl = nullptr);
// Also sorts out list pages (`listUrls`, emptied first) and items inside a list (`mixedUrls`,
// appended to).
QStringList splitPastedUrlsByKind(const QString& text, QStringList& listUrls, QStringList& mixedUrls);
// Every address in a copied text, sorted and without duplicates.
QStringList extractUrls(const QString& text);

// The engine's own answers; false while no engine is bound.
bool isSearchListUrl(const QString& url);
bool isSearchMixedUrl(const QString& url);
using EngineUrlTest = bool (*)(const QString& url);
// The program binds the engine's two tests at start-up; tests bind their own.
void setEngineUrlTests(EngineUrlTest isList, EngineUrlTest isMixed);

bool isTikTokPlaylistUrl(const QString& url);
bool isTikTokAccountUrl(const QString& url);
bool isTikTokTagUrl(const QString& url);
bool isTikTokSearchUrl(const QString& url);
bool isYouTubeHistoryUrl(const QString& url);
// False for pages that hold nothing to download: front pages, account and about pages, filtered
// search results.
bool isParsablePageUrl(const QString& url);

// The download key packs an address with the quality, type and subtitle language chosen for it.
QString composeDownloadKey(
    const QString& url, const QString& quality, const QString& type, const QString& subtitleLanguage);
QString downloadKeyUrl(const QString& key);
QString faviconUrl(const QString& url);
