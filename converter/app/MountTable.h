#pragma once

#include <QSet>
#include <QString>

// Where drives go, and whether a folder stands where a drive is not mounted now. A drive that is not
// mounted leaves its mount point behind (or nothing at all): what is made there lands on the disk below,
// where the drive hides it once it is mounted again, and a file missing there was not deleted.
//
// A folder is such a mount point when nothing is mounted on it and it is listed in the file-system
// table, or something was mounted on it earlier in this run, or it is an empty folder of root's directly
// in /media, /media/<user>, /run/media/<user> or /mnt, where the system mounts removable drives.
class MountTable final
{
public:
    // The mounts of now, read afresh; they are remembered for the rest of the run.
    static MountTable current();

    // False when the mounts of now could not be read: then no folder is taken for an absent drive.
    bool isRead() const { return !m_mounted.isEmpty(); }

    // Whether the path (which need not exist) lies under a mount point with nothing mounted on it, below
    // the mount it stands on now.
    bool isOnAbsentDrive(const QString& path) const;

    // Read instead of /etc/fstab; an empty path goes back to it.
    static void setFileSystemTableForTesting(const QString& path);

private:
    MountTable() = default;
    bool isLeftByRemovableDrive(const QString& folder) const;

    QSet<QString> m_mounted;
    // Listed in the file-system table, or mounted at some time in this run.
    QSet<QString> m_mountPoints;
};
