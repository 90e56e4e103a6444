#pragma once

#include <cstdint>

namespace playtest {

/// How often this thread has called `new` so far.
std::int64_t AllocationCount();

}  // namespace playtest
