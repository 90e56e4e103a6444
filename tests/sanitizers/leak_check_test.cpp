#if defined(__SANITIZE_ADDRESS__)

#include <dlfcn.h>
#include <gtest/gtest.h>
#include <sanitizer/lsan_interface.h>

#include <cstdint>
#include <cstdlib>
#include <thread>
#include <vector>

namespace {

constexpr std::uintptr_t kPage = 4096;

// Allocates blocks the size of the library's thread-local one until the next is due 16 bytes past a page, then lets
// the library allocate its block. Says whether it landed there.
bool PlaceJustPastAPage(void** (*slot)(), std::vector<void*>& blocks) {
  while (blocks.size() + 1 < blocks.capacity()) {
    blocks.push_back(std::malloc(sizeof(void*)));
    if (blocks.size() < 2) continue;
    const auto last = reinterpret_cast<std::uintptr_t>(blocks.back());
    const auto next = 2 * last - reinterpret_cast<std::uintptr_t>(blocks[blocks.size() - 2]);
    if (next % kPage == 16) return reinterpret_cast<std::uintptr_t>(slot()) % kPage == 16;
  }
  return false;
}

}  // namespace

// Graphics drivers keep thread-local variables in libraries that they load. The leak checker once took a block of
// them that began 16 bytes past a page for one with a header of the C library's, read a range from it and crashed.
TEST(LeakCheck, ScansAThreadLocalBlockThatBeginsJustPastAPage) {
  void* library = dlopen(THREAD_SLOT_LIBRARY, RTLD_NOW);
  ASSERT_TRUE(library) << dlerror();
  const auto slot = reinterpret_cast<void** (*)()>(dlsym(library, "thread_slot"));
  ASSERT_TRUE(slot);

  bool placed = false;
  int leaks = 0;
  for (int attempt = 0; attempt < 16 && !placed; ++attempt) {
    std::thread([&] {
      std::vector<void*> blocks;
      blocks.reserve(4096);
      placed = PlaceJustPastAPage(slot, blocks);
      if (placed) leaks = __lsan_do_recoverable_leak_check();
      for (void* block : blocks) std::free(block);
    }).join();
  }
  if (!placed) GTEST_SKIP() << "the allocator never offered a block just past a page";
  EXPECT_EQ(leaks, 0);
}

#endif
