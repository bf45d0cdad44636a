// Libraries that keep memory until the process ends, which LeakSanitizer can't tell from a leak.
extern "C" const char* __lsan_default_suppressions() {
  return "leak:libfontconfig.so\nleak:libdbus-1.so\nleak:libjvm.so\nleak:libzip.so\n";
}

extern "C" const char* __lsan_default_options() { return "print_suppressions=0"; }

// Nothing is unloaded: what the GL driver's statics hold would look leaked, by a module without a name.
extern "C" int dlclose(void*) { return 0; }

// The sanitizer misreads this C library's thread-local blocks, and then crashes in the leak check.
extern "C" const char* __asan_default_options() { return "intercept_tls_get_addr=0"; }
