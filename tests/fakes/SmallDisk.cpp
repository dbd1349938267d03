#include "tests/fakes/SmallDisk.h"

#include "tests/fakes/TestMounts.h"

SmallDisk::SmallDisk(const QString& folder, qint64 bytes)
    : m_folder(folder)
{
    const QString refused = TestMounts::mountTmpfs(folder, int((bytes + 1023) / 1024));
    m_mounted = refused.isEmpty();
    if (!m_mounted)
        m_refusal = QStringLiteral("cannot mount a small file system: %1").arg(refused);
}

SmallDisk::~SmallDisk()
{
    // Detached: a file a child still holds open does not keep the mount in place.
    if (m_mounted)
        TestMounts::unmount(m_folder);
}
