#pragma once

#include <QObject>
#include <QString>

// Short upper-case texts for the status codes the download engine reports for a failed download:
// transfer errors, the engine's own codes and HTTP statuses. Translated in this class's context
// at every call, so a change of language shows at once.
class NetworkErrorCode final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY(NetworkErrorCode)

public:
    // The engine's codes for a file it could not write: the disk is full, or the folder
    // refuses it. The filing of finished downloads reports the same.
    static constexpr int DiskFull = 3009;
    // The engine could not run one of its programs (yt-dlp, ffmpeg).
    static constexpr int ToolFailed = 3006;
    static constexpr int FolderRefused = 3010;
    // A list row whose list holds no entries.
    static constexpr int EmptyList = 10002;
    // Transfer codes the engine also reports for a page it could not fetch at all.
    static constexpr int UnknownHost = 6;
    static constexpr int CannotConnect = 7;
    static constexpr int TimedOut = 28;

    static NetworkErrorCode* instance();

    // "UNKNOWN" (translated) for a code without a text.
    QString errorText(int code) const;
    // The text for a status the page itself answered, before any file was known: a 404 there
    // means the page is missing, not a file; a page that could not be fetched tells why in the
    // user's words. Other codes read as errorText.
    QString pageErrorText(int code) const;

private:
    NetworkErrorCode() = default;
};
