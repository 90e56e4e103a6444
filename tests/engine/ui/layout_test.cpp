/*
 * Loads canvases from scene text, lets the layout place them and compares the resulting bounds
 * with numbers worked out by hand. Bounds are in screen units from the bottom left corner, given
 * as left, bottom, right, top. Unless a test sets another screen size, the canvas is 1280 by 720.
 * CanvasLayout::RunHidden is tested beside the normal layout, which it must leave undisturbed.
 */
#include "engine/ui/canvas_layout.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "support/ui_test.h"

namespace engine {
namespace {

class LayoutTest : public UiTest {
 protected:
  void Show(const std::string& children) {
    Load("Canvas: {components: {Canvas: {}}, children: {" + children + "}}");
    Frames(1);
  }

  static void ExpectBounds(const std::string& path, Vec4 expected) {
    const Rect bounds = BoundsOf("Canvas/" + path);
    const Vec4 actual{bounds.min, bounds.max};
    for (int i = 0; i < 4; ++i) EXPECT_NEAR(actual[i], expected[i], 0.01f) << path << ", number " << i;
  }
};

TEST_F(LayoutTest, PlacesRectanglesByTheirAnchorsAndTheirObjectsPose) {
  // The margin reads left, top, right, bottom: [10, 0, 30, 5] on FillBottom gives 10 to 1280 - 30
  // = 1250 across, and 5 to 55 upwards. Turned by 90 degrees, 200 by 100 becomes 100 by 200 around
  // the middle (645, 330). With its pivot on the left edge, scaling to a quarter keeps that edge
  // at 540 and leaves a width of 50.
  const std::pair<const char*, Vec4> cases[] = {
      {"rect: {size: [200, 100]}", {540, 310, 740, 410}},
      {"rect: {anchor: TopRight, at: [-20, -10], size: [200, 100]}", {1060, 610, 1260, 710}},
      {"rect: {anchor: FillBottom, size: 50, margin: [10, 0, 30, 5]}", {10, 5, 1250, 55}},
      {"rect: {anchor: [0.5, 0, 1, 0.5], margin: 10}", {650, 10, 1270, 350}},
      {"rect: {size: [200, 100]}, position: [5, -30, 0], rotation: [0, 0, 90]", {595, 230, 695, 430}},
      {"rect: {size: [200, 100], pivot: [0, 0.5]}, scale: [0.25, 1, 1]", {540, 310, 590, 410}},
  };
  for (const auto& [object, expected] : cases) {
    SCOPED_TRACE(object);
    Show(std::string("A: {") + object + "}");
    ExpectBounds("A", expected);
  }
}

TEST_F(LayoutTest, ScalesTheCanvasSoThatTheReferenceSizeJustFits) {
  // The smaller of the two ratios wins: 1024 / 1280 = 0.8 here, so 100 becomes 80. At 2400 by 1080
  // it is 1080 / 720 = 1.5, so 100 becomes 150.
  App::SetScreenSize({1024, 768});
  Show("A: {rect: {anchor: TopRight, size: 100}}");
  ExpectBounds("A", {944, 688, 1024, 768});

  App::SetScreenSize({2400, 1080});
  Frames(1);
  ExpectBounds("A", {2250, 930, 2400, 1080});
}

TEST_F(LayoutTest, HiddenCanvasesArePlacedAsTheyWillShowWithoutShowing) {
  Load(R"(Boss: {active: false, children: {Display: {components: {Canvas: {}}, children: {
            Face: {rect: {anchor: TopRight, at: [-20, -10], size: [200, 100]}, image: {blocks: true}},
            Later: {active: false, rect: {size: 10}}}}}})");
  Frames(1);
  CanvasLayout hidden;
  hidden.RunHidden(At("Boss"), App::ScreenSize());
  ASSERT_EQ(hidden.Elements().size(), 3u) << "with what is hidden inside the hidden canvas";
  const Rect face = BoundsOf("Boss/Display/Face");
  EXPECT_EQ(Vec4(face.min, face.max), Vec4(1060, 610, 1260, 710));
  // Having bounds is not enough to be found by touch: the face blocks input, yet nothing is there
  // until its canvas shows.
  EXPECT_EQ(Ui::ElementAt(face.Center()), nullptr);

  At("Boss").SetActive(true);
  Frames(1);
  EXPECT_EQ(Ui::ElementAt(face.Center()), &ComponentAt<Image>("Boss/Display/Face"));
  // Now that Boss is active, only Later is still hidden, so it alone is left for RunHidden.
  hidden.RunHidden(At("Boss"), App::ScreenSize());
  ASSERT_EQ(hidden.Elements().size(), 1u) << "what shows is left to the layout";
  EXPECT_EQ(&hidden.Elements()[0]->Object(), &At("Boss/Display/Later"));
}

TEST_F(LayoutTest, HiddenPartsOfAShownCanvasArePlacedAndWhatShowsIsLeftAlone) {
  Load(R"(Canvas: {components: {Canvas: {}}, children: {
            Shown: {rect: {size: 100}, image: {blocks: true}},
            Banner: {active: false, rect: {anchor: TopRight, size: [400, 200]}, children: {
              Sign: {rect: {anchor: BottomLeft, at: [10, 20], size: [100, 50]}, image: {}}}}}}
Popup: {components: {Canvas: {order: 1}}})");
  Frames(1);
  // The popup alone takes input, as while a modal window shows.
  Ui::Layout(&At("Popup"));
  ASSERT_FALSE(ComponentAt<Image>("Canvas/Shown").Placed().takesInput);

  CanvasLayout hidden;
  // Banner spans 880 to 1280 across and 520 to 720 upwards. Sign stands 10 and 20 in from its
  // bottom left corner, which gives 890 and 540.
  hidden.RunHidden(At("Canvas/Banner"), App::ScreenSize());
  for (const Ref<UiElement>& element : hidden.Elements()) EXPECT_TRUE(element->Object().IsWithin(At("Canvas/Banner")));
  const Rect sign = BoundsOf("Canvas/Banner/Sign");
  EXPECT_EQ(Vec4(sign.min, sign.max), Vec4(890, 540, 990, 590));
  // The layout for the popup had turned this off. A RunHidden that placed the whole canvas again
  // would turn it back on.
  EXPECT_FALSE(ComponentAt<Image>("Canvas/Shown").Placed().takesInput) << "the shown layout's placement stays";
}

TEST_F(LayoutTest, RowsShareSpareRoomAndPassOverHiddenAndFreeChildren) {
  // The padding leaves 360 across. A and C take 90 and the two gaps 20, so B, which fills, gets
  // 250: from 80 to 330. Hidden takes neither room nor a gap, and Free keeps to the middle of the
  // row at (200, 50).
  Show(R"(Row: {rect: {anchor: BottomLeft, size: [400, 100]}, layout: {spacing: 10, padding: 20}, children: {
            A: {rect: {size: 50, anchor: Top}}, Hidden: {rect: {size: 50}, active: false},
            Free: {rect: {size: 10, free: true}}, B: {rect: {anchor: Fill}}, C: {rect: {size: 40}}}})");
  ExpectBounds("Row/A", {20, 30, 70, 80});
  ExpectBounds("Row/B", {80, 20, 330, 80});
  ExpectBounds("Row/C", {340, 30, 380, 70});
  ExpectBounds("Row/Free", {195, 45, 205, 55});
}

TEST_F(LayoutTest, FittingLayoutsGrowWithWhatTheyHold) {
  // The grid is 30 + 4 + 30 = 64 each way, so the column is 64 wide and 50 + 10 + 64 = 124 high. A
  // is centred, (64 - 50) / 2 = 7 from the left, while Z starts the second row at the left because
  // of align: Start.
  Show(R"(Column: {rect: {anchor: BottomLeft}, layout: {kind: Column, spacing: 10, fit: true}, children: {
            A: {rect: {size: 50}},
            Grid: {rect: {}, layout: {kind: Grid, columns: 2, spacing: 4, align: Start, fit: true}, children: {
              X: {rect: {size: 30}}, Y: {rect: {size: 30}}, Z: {rect: {size: 30}}}}}})");
  ExpectBounds("Column", {0, 0, 64, 124});
  ExpectBounds("Column/A", {7, 74, 57, 124});
  ExpectBounds("Column/Grid/Y", {34, 34, 64, 64});
  ExpectBounds("Column/Grid/Z", {0, 0, 30, 30});
}

TEST_F(LayoutTest, AFittingLabelFollowsItsTextButStaysInItsRow) {
  Show("Row: {rect: {size: [200, 50]}, layout: {}, children: {Text: {rect: {}, label: {text: Go, fit: true}}}}");
  EXPECT_LT(BoundsOf("Canvas/Row/Text").Size().x, 50);

  ComponentAt<Label>("Canvas/Row/Text").SetText("A text that is much too long for this row");
  // The new text changes the bounds only at the next layout, where the row's width of 200 caps
  // them.
  Frames(1);
  EXPECT_NEAR(BoundsOf("Canvas/Row/Text").Size().x, 200, 0.01f);
}

}  // namespace
}  // namespace engine
