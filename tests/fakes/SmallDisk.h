#pragma once

#include <QString>

// A real file system of a few kilobytes (tmpfs) mounted over a folder, so that writes into it
// fail with ENOSPC exactly as on a full disk, for every program that writes there. Mounting needs
// root (CI runs as root); where it is refused, mounted() is false and says why.
class SmallDisk final
{
public:
    SmallDisk(const QString& folder, qint64 bytes);
    ~SmallDisk();
    SmallDisk(const SmallDisk&) = delete;
    SmallDisk& operator=(const SmallDisk&) = delete;

    bool mounted() const { return m_mounted; }
    QString refusal() const { return m_refusal; }

private:
    QString m_folder;
    bool m_mounted = false;
    QString m_refusal;
};
