#include "tests/fakes/ClosedStandardDescriptors.h"

#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

ClosedStandardDescriptors::ClosedStandardDescriptors(const QVector<int>& closed)
{
    std::fflush(stdout);
    std::fflush(stderr);
    for (const int fd : closed) {
        if (fd < 0 || fd > STDERR_FILENO || m_saved[fd] >= 0)
            continue;
        // Far above what the process uses, so the lowest free numbers are the closed ones.
        m_saved[fd] = ::fcntl(fd, F_DUPFD_CLOEXEC, 100);
        if (m_saved[fd] >= 0)
            ::close(fd);
    }
}

ClosedStandardDescriptors::~ClosedStandardDescriptors()
{
    for (int fd = 0; fd <= STDERR_FILENO; ++fd) {
        if (m_saved[fd] < 0)
            continue;
        ::dup2(m_saved[fd], fd);
        ::close(m_saved[fd]);
    }
}
