/*
 * Loads each of the 40 pairings of four worlds and ten scenery forms, draws it off screen and
 * holds its triangles and draw calls below fixed limits.
 */
#include <fmt/core.h>

#include "app/component_types.h"
#include "engine/platform/gl_context.h"
#include "engine/render/renderer.h"
#include "engine/runtime/engine_types.h"
#include "support/scene_test.h"

namespace dravik {
namespace {

using SceneryTest = engine::SceneTest;

/// A frame may have 70,000 triangles and 100 draw calls, and the hero, the road's contents and the HUD need their
/// share.
TEST_F(SceneryTest, NoBlockTakesMoreThanItsShareOfAFrame) {
  engine::RegisterEngineTypes();
  RegisterComponentTypes();
  const engine::OffscreenContext context;
  engine::Renderer renderer;
  for (const char* world : {"Island", "City", "Toy", "Ice"}) {
    for (const char* form : {"Scenery1", "Scenery2", "Scenery3", "Scenery4", "Scenery5", "Scenery6", "ArenaScenery",
                             "CloudScenery", "WaterScenery", "PortalScenery"}) {
      // Near and Far are the same prefab 35 apart, so the limits hold for two pieces together. For
      // Island and Scenery1, {0}{1} becomes IslandScenery1, and the doubled braces come out as
      // single ones.
      Load(fmt::format(R"(
Eye: {{position: [0, 0.7, 10], rotation: [15, 0, 0], components: {{Camera: {{}}}}}}
Weather: Weather
Near: {0}{1}
Far: {{prefab: {0}{1}, position: [0, 0, 35]}}
)",
                       world, form));
      renderer.DrawOffscreen({64, 36});
      EXPECT_LT(renderer.Stats().triangles, 38000) << world << form;
      EXPECT_LT(renderer.Stats().drawCalls, 30) << world << form;
    }
  }
}

}  // namespace
}  // namespace dravik
