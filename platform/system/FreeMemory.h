#pragma once

// Handing freed memory back to the system.
namespace FreeMemory {

// The C library keeps the memory of freed objects for later allocations; after a large release
// (a long list emptied) this gives the free pages back, so the program's resident size falls
// again. Costs a walk of the free lists, so callers use it after large releases only.
void releaseToSystem();

} // namespace FreeMemory
