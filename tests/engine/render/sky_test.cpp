/*
 * Checks that skies naming the same backdrop point at one shared object, and that another name
 * gives another object. The fixture points the content root at the test shapes and puts the former
 * root back afterwards.
 */
#include "engine/render/sky.h"

#include <gtest/gtest.h>

#include "engine/content/content.h"

namespace engine {
namespace {

class SkyTest : public testing::Test {
 protected:
  SkyTest() { Content::SetRoot("tests/fixtures/shapes"); }
  ~SkyTest() override { Content::SetRoot(usualRoot); }

  static Sky Showing(const std::string& backdrop) {
    return Sky(Node::Parse(R"({top: "#2CC3DC", horizon: "#FFFFFF", backdrop: )" + backdrop + "}"));
  }

 private:
  // Initialised before the constructor body changes the root, so it holds the earlier one.
  std::filesystem::path usualRoot = Content::Root();
};

TEST_F(SkyTest, SkiesThatShowOneBackdropShareItsTriangles) {
  const Sky day = Showing("kit/brick");
  const Sky dusk = Showing("kit/brick");
  const Sky garden = Showing("kit/lawn");
  ASSERT_NE(day.backdrop, nullptr);
  EXPECT_EQ(day.backdrop, dusk.backdrop);
  EXPECT_NE(day.backdrop, garden.backdrop);
}

}  // namespace
}  // namespace engine
