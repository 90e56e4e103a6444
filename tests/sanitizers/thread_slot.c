// A library loaded while the program runs, with one thread-local variable: what the C library allocates for it in
// each thread that touches it comes from the program's allocator.

static __thread void* slot;

void** thread_slot(void) { return &slot; }
