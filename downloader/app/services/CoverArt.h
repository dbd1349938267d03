#pragma once

#include <QString>

// Tags and a front cover for a downloaded audio file, and plain file copies.

// Writes the non-empty tags and, when the cover (a picture address, looked up in the snapshot
// folder first) can be had, a front cover into the audio file with ffmpeg. The file is replaced
// only by a complete result: 0 then, -1 on any failure with the file unchanged. Blocks its thread
// until ffmpeg ends; safe on any thread.
int embedCoverArt(const QString& audioPath, const QString& coverUrl, const QString& title, const QString& artist,
    const QString& album, const QString& track);

// Fetches an http/https picture (at most 10 s) into a new file of the snapshot folder; true and
// `path` set to that file on success.
bool downloadToCacheFile(const QString& url, QString& path);

// Copies `source` to `target`, creating its folder. An existing target is kept (true) unless
// `replace` is set.
bool copyFileTo(const QString& source, const QString& target, bool replace);
