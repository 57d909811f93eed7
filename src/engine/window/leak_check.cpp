#ifdef __SANITIZE_ADDRESS__

/// The graphics driver keeps memory in its own globals. Unloading it would make that look leaked,
/// so under the sanitizers no library is ever unloaded.
extern "C" int dlclose(void*) noexcept {
    return 0;
}

/// The sanitizers' record of dynamic thread-local storage goes wrong on this C library once the
/// graphics driver is loaded, and the leak check then crashes as the process exits. Leaving those
/// blocks out of the leak check's roots costs nothing here: nothing of ours lives only in them.
extern "C" const char* __asan_default_options() {
    return "intercept_tls_get_addr=0";
}

#endif
