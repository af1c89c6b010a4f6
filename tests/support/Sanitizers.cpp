// The address sanitizer follows the thread-local storage of every library loaded at run time, so that the leak check
// can look into it. The GL driver that the window tests load is unloaded again with the window, and what the sanitizer
// kept of its storage can then be stale: the leak check at the end of the tests reads it and crashes. Nothing of the
// game lives in a library loaded at run time, so the leak check loses nothing of ours without it.
#if defined(__SANITIZE_ADDRESS__)
extern "C" const char* __asan_default_options() {
    return "intercept_tls_get_addr=0";
}
#endif
