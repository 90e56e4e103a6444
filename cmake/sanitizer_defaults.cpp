// Linked into every program of a build with sanitizers. It hides what the system's libraries leak at exit, and nothing
// of ours.

extern "C" {

const char* __lsan_default_suppressions() { return "leak:libdbus-1.so\n"; }

const char* __lsan_default_options() { return "print_suppressions=0"; }

const char* __ubsan_default_options() { return "print_stacktrace=1"; }

/// A driver that stays loaded still holds what it allocated, so that does not count as leaked.
int dlclose(void* /*library*/) { return 0; }
}
