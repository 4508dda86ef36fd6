// The JVM uses SIGSEGV itself (safepoint polls, implicit null checks), so
// AddressSanitizer must leave that signal to it; and what the JVM allocates
// for its life is not a leak of ours.
extern "C" const char* __asan_default_options() {
    return "handle_segv=0:allow_user_segv_handler=1";
}

extern "C" const char* __lsan_default_suppressions() {
    return "leak:libjvm.so\nleak:libjli.so\nleak:libjava.so\nleak:libzip.so\n";
}
