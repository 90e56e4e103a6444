/*
 * Draws small scenes into an offscreen context and checks single pixels of the captured picture.
 * Draw loads the scene over a black background, runs a frame and keeps the capture in picture,
 * which Pixel then reads, so Draw must come first.
 */
#include "engine/platform/gl_context.h"
#include "engine/runtime/display.h"
#include "support/ui_test.h"

namespace engine {
namespace {

class DrawingTest : public UiTest {
 protected:
  void Draw(const std::string& children) {
    Load("C: {components: {Canvas: {}}, children: {Back: {image: {fill: '#000000'}}, " + children + "}}");
    Frames(1);
    picture = display.Capture();
  }

  /// At that offset from the middle of the screen.
  glm::ivec3 Pixel(int x, int y) const { return picture.At(picture.size.x / 2 + x, picture.size.y / 2 - y - 1); }

  // Members are built in this order, so the context exists before the display and outlives it.
  OffscreenContext context;
  Display display;
  Bitmap picture;
};

constexpr glm::ivec3 kBlackPixel{0}, kRedPixel{255, 0, 0}, kGreenPixel{0, 255, 0}, kBluePixel{0, 0, 255};

TEST_F(DrawingTest, LaterThingsCoverEarlierOnesThoughTheyShareDrawCalls) {
  Draw(R"(Round: {rect: {size: 100}, image: {fill: '#FF0000', radius: 40, outline: 6, outlineColor: '#0000FF'}},
          Square: {rect: {size: 20}, image: {fill: '#00FF00'}},
          Letter: {rect: {size: 300, at: [300, 0]}, label: {text: I, size: 200, color: '#0000FF'}},
          Dot: {rect: {size: 10, at: [300, 30]}, image: {fill: '#FF0000', radius: 2}})");
  EXPECT_EQ(Pixel(0, 0), kGreenPixel);
  EXPECT_EQ(Pixel(25, 0), kRedPixel);
  // The outline lies inside the edge at 50, so 47 is within its 6. At (47, 47) the rounded corner
  // has cut everything away.
  EXPECT_EQ(Pixel(47, 0), kBluePixel);
  EXPECT_EQ(Pixel(47, 47), kBlackPixel);
  EXPECT_EQ(Pixel(298, 0), kBluePixel);
  EXPECT_EQ(Pixel(300, 30), kRedPixel);
}

TEST_F(DrawingTest, ClipsListsCutsFilledImagesAndFadesGroups) {
  Draw(R"(List: {rect: {size: 100}, components: {ScrollView: {content: Tall}}, children: {
            Tall: {rect: {anchor: FillTop, size: 400}, image: {fill: '#FF0000'}}}},
          Half: {rect: {size: 100, at: [200, 0]}, image: {fill: '#00FF00', radius: 10, amount: 0.5}},
          Faded: {rect: {size: 100, at: [-200, 0]}, alpha: 0.2, children: {Inner: {image: {fill: '#0000FF'}}}})");
  // The window ends 50 below the middle, so the 400 high image shows at -48 and is cut off at -52.
  EXPECT_EQ(Pixel(0, -48), kRedPixel);
  EXPECT_EQ(Pixel(0, -52), kBlackPixel);
  EXPECT_EQ(Pixel(198, 0), kGreenPixel);
  EXPECT_EQ(Pixel(202, 0), kBlackPixel);
  // 0.2 * 255 = 51 over black.
  EXPECT_NEAR(Pixel(-200, 0).b, 51, 1);
}

TEST_F(DrawingTest, AFadingLetterDoesNotShowItsOutlineThroughItsFace) {
  Draw(R"(Faded: {rect: {size: 300}, alpha: 0.5, children: {
            Letter: {label: {text: I, size: 200, color: '#FF0000', outline: 8, outlineColor: '#0000FF'}}}})");
  EXPECT_NEAR(Pixel(0, 0).r, 128, 2);
  EXPECT_EQ(Pixel(0, 0).b, 0);
  EXPECT_GT(Pixel(-19, 0).b, 100) << "the outline still shows beside the face";
}

}  // namespace
}  // namespace engine
