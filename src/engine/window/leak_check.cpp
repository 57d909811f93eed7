#ifdef __SANITIZE_ADDRESS__

/// The graphics driver keeps memory in its own globals. Unloading it would make that look leaked,
/// so under the sanitizers no library is ever unloaded.
extern "C" int dlclose(void*) noexcept {
    return 0;
}

#endif
