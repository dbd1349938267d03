// A library the leak check test loads with dlopen: glibc then gives each thread that reaches its
// thread-local storage a block of its own from malloc, 48 bytes for these six words.
#include <cstdlib>

namespace {
thread_local void* t_words[6];
} // namespace

// The calling thread's block, holding an allocation that nothing else points to.
extern "C" __attribute__((visibility("default"))) void** harlune_thread_words()
{
    if (!t_words[1])
        t_words[1] = std::malloc(100);
    return t_words;
}

extern "C" __attribute__((visibility("default"))) void harlune_release_thread_words()
{
    std::free(t_words[1]);
    t_words[1] = nullptr;
}
