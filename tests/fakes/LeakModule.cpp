// Preloaded into a program a test starts: one allocation that nothing points to, for the leak check
// at that program's end to find. The programs it starts in turn do not load it.
#include <cstdlib>
#include <cstring>

namespace {

[[gnu::noinline]] void harluneLoseAnAllocation()
{
    auto* lost = static_cast<char*>(std::malloc(4096));
    std::memset(lost, 0x5a, 4096);
    // Kept from being optimised away; the only pointer to it goes with this frame.
    asm volatile("" : : "r"(lost) : "memory");
}

__attribute__((constructor)) void loseAnAllocationAtStart()
{
    ::unsetenv("LD_PRELOAD");
    harluneLoseAnAllocation();
}

} // namespace
