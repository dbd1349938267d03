// Compiled into every target of the sanitizer build only (HARLUNE_SANITIZE). LeakSanitizer looks
// for leaks at the very end of the process, after libraries have been unloaded (Mesa unloads its
// OpenGL driver when the X display closes); a leak of an unloaded library has no name, so it can be
// neither read nor suppressed. In that build no library is ever unloaded.
extern "C" __attribute__((weak, visibility("default"))) int dlclose(void*)
{
    return 0;
}
