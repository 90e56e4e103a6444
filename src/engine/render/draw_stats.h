#pragma once

namespace engine {

struct DrawStats {
  int drawCalls = 0;
  int triangles = 0;
};

}  // namespace engine
