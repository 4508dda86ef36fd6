// What the JVM allocates for its life is not a leak of ours. (Its signals
// are left to it by the sanitizer's default options, cmake/SanitizerDefaults.cpp.)
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libjvm.so\nleak:libjli.so\nleak:libjava.so\nleak:libzip.so\n";
}
