// Linked into every program of a build with sanitizers: their defaults. They hide what the system's libraries leak at
// exit, and nothing of ours.

extern "C" {

/// The address checker's watch on thread-local blocks of loaded libraries takes a block that begins 16 bytes past a
/// page for one with a header of the C library's in front. When the block is one of its own allocations, the leak
/// checker then scans the range that it reads from there, and crashes. Without that watch the leak checker still
/// scans those blocks, as everything that the dynamic linker allocates counts as reachable.
const char* __asan_default_options() { return "intercept_tls_get_addr=0"; }

const char* __lsan_default_suppressions() { return "leak:libdbus-1.so\n"; }

const char* __lsan_default_options() { return "print_suppressions=0"; }

const char* __ubsan_default_options() { return "print_stacktrace=1"; }

/// A driver that stays loaded still holds what it allocated, so that does not count as leaked.
int dlclose(void* /*library*/) { return 0; }
}
