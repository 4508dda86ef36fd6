// Options the address sanitizer starts every executable of a sanitizer
// build with; ASAN_OPTIONS in the environment adds to them.
//
// intercept_tls_get_addr=0: GCC 12's runtime takes a thread-local block
// that malloc happened to place 16 bytes past a page boundary for the
// header of a glibc older than 2.25 and reads a bogus range from it, so the
// leak check's thread tracer crashes at exit now and then, after a test
// whose body passed. Which test it hits moves with the binary's layout.
//
// A process that starts a JVM leaves SIGSEGV to it (safepoint polls,
// implicit null checks).
extern "C" __attribute__((visibility("default"), used)) const char* __asan_default_options() {
#ifdef SANDBOX_STARTS_A_JVM
    return "intercept_tls_get_addr=0:handle_segv=0:allow_user_segv_handler=1";
#else
    return "intercept_tls_get_addr=0";
#endif
}
