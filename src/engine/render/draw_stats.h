/*
 * Holds counts of draw calls and triangles, comparable as a whole.
 */
#pragma once

namespace engine {

struct DrawStats {
  int drawCalls = 0;
  int triangles = 0;

  bool operator==(const DrawStats&) const = default;
};

}  // namespace engine
