#include "platform/system/FreeMemory.h"

// Any C library header defines __GLIBC__ where the C library is glibc; without one the test below
// would always fail.
#include <cstdlib>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace FreeMemory {

void releaseToSystem()
{
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

} // namespace FreeMemory
