/*
 * The ignored disposition is process-wide, so one call covers every thread.
 */
#include "platform/system/BrokenPipes.h"

#include <csignal>

namespace BrokenPipes {

void ignore()
{
    ::signal(SIGPIPE, SIG_IGN);
}

} // namespace BrokenPipes
