/*
 * Draws small scenes without a window and checks the pixels, the draw statistics and what has been
 * uploaded. Tests on the fixture load a scene as text, change its objects and take a new picture
 * for each look, so the statistics read next belong to the latest picture. The mesh and picture
 * tests at the end open contexts and sessions of their own, or do without, to check what outlives
 * a context and when pixels are let go of and made again.
 */
#include "engine/render/renderer.h"

#include <fmt/core.h>

#include "engine/platform/gl_context.h"
#include "engine/render/camera.h"
#include "engine/render/camera_effects.h"
#include "engine/render/contact_shadow.h"
#include "engine/render/environment.h"
#include "engine/render/gl.h"
#include "engine/render/gl_object.h"
#include "engine/render/light.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_merger.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/picture.h"
#include "engine/render/sky.h"
#include "support/scene_test.h"

namespace engine {
namespace {

// The middle is pixel (80, 45), and rows of a picture count down from the top.
constexpr PixelSize kSize{160, 90};
constexpr glm::ivec3 kSkyBlue{0, 0, 255};
constexpr glm::ivec3 kRed{255, 0, 0};
constexpr glm::ivec3 kGreen{0, 255, 0};

/// A camera at the origin under an evenly blue sky, in white fog from 20 to 50.
class RendererTest : public SceneTest {
 protected:
  RendererTest() {
    // The scene texts name these components, so the types are registered before any Load.
    Types::Register<Camera, Bloom, Vignette, Atmosphere, MeshRenderer, MeshMerger, ContactShadow, Light>();
  }
  // The switch is static and one test turns it off, so it is set back here even when that test
  // ends early.
  ~RendererTest() override { MeshMerger::willMerge = true; }

  // The objects are appended at the top level of the scene text, so they must start without
  // indentation. Bloom and vignette are off, which lets tests compare colours exactly.
  static void Show(const std::string& objects) {
    Load(R"(
Eye: {components: {Camera: {}, Bloom: {enabled: false}, Vignette: {enabled: false}}}
Air: {components: {Atmosphere: {sky: {top: "#0000FF", horizon: "#0000FF"}, fogStart: 20, fogEnd: 50}}}
)" + objects);
  }

  /// An object with a red box that ignores the light.
  static std::string RedBox(const std::string& name, float size, Vec3 at) {
    return fmt::format("{}: {{model: {{box: {}, color: \"#FF0000\", glow: 1}}, position: [{}, {}, {}]}}\n", name, size,
                       at.x, at.y, at.z);
  }

  // Capture gives nothing without a context, so this relies on the one the fixture holds.
  static Bitmap Shot() { return *Renderer::Capture(kSize); }
  static glm::ivec3 ColorAt(int x, int y) { return Shot().At(x, y); }
  static glm::ivec3 Middle() { return ColorAt(kSize.x / 2, kSize.y / 2); }

  // Declared before the renderer, so it is there when the renderer is made and outlasts it.
  OffscreenContext context;
  Renderer renderer;
};

TEST_F(RendererTest, RightIsRightUpIsUpAndMirroredThingsShowTheirOutside) {
  Show(RedBox("Box", 1, {1, 1, 4}) + R"(
Mirrored:
  model: {plane: [1, 1], axis: -z, color: "#FF0000", glow: 1}
  position: [-1, -1, 4]
  scale: [-1, 1, 1]
)");
  // At a distance of 4 one unit covers 45 / (4 * tan 30°) = 19.5 pixels, so the box stands around
  // column 99.5 and row 25.5, and the mirrored plane around column 60.5 and row 64.5. A negative
  // scale turns the winding of triangles round, and the plane would vanish if its front were then
  // taken for its back.
  EXPECT_EQ(ColorAt(100, 25), kRed);
  EXPECT_EQ(ColorAt(60, 25), kSkyBlue);
  EXPECT_EQ(ColorAt(60, 65), kRed);
  const Vec2 onScreen = *Camera::Main()->ToScreen({1, 1, 4}, kSize);
  EXPECT_NEAR(onScreen.x, 99.5f, 0.5f);
  // The screen counts up from the bottom: 45 + 19.5 = 64.5, where the picture has row 25.
  EXPECT_NEAR(onScreen.y, 64.5f, 0.5f);
}

TEST_F(RendererTest, ATexturedMaterialShowsItsTextureWhereTheModelPlacesIt) {
  Show(R"(Poster: {model: {plane: [2, 2], axis: -z, color: "#FFFFFF", glow: 1}, position: [0, 0, 3]})");
  Bitmap halves({2, 1});
  halves.At(0, 0) = Bitmap::Pixel(255, 0, 0, 255);
  halves.At(1, 0) = Bitmap::Pixel(0, 255, 0, 255);
  const Ref<MeshRenderer> poster = At("Poster").Get<MeshRenderer>();
  // A copy of the poster's material, so that its glow stays and just the texture changes.
  const auto material = std::make_shared<Material>(Material::OrPlain(poster->GetMaterial().Pointer()));
  material->SetTexture("_MainTex", std::make_shared<Texture>(halves));
  poster->SetMaterial(Asset<Material>(material));
  const Bitmap shot = Shot();
  // The poster covers about 26 pixels either side of the middle, so 15 lies well inside each half
  // and clear of the seam, where the colours could blend. Which half is red is left open.
  const glm::ivec3 left = shot.At(kSize.x / 2 - 15, kSize.y / 2);
  const glm::ivec3 right = shot.At(kSize.x / 2 + 15, kSize.y / 2);
  EXPECT_NE(left, right);
  for (const glm::ivec3 side : {left, right}) {
    EXPECT_TRUE(side == kRed || side == kGreen) << side.r << " " << side.g << " " << side.b;
  }
}

TEST_F(RendererTest, FarThingsDissolveIntoTheSkyBeforeTheyAreCulled) {
  Show(RedBox("Box", 2, {0, 0, 44}));
  EXPECT_GT(Middle().r, 100);
  const int withBox = renderer.Stats().triangles;

  // The near face is at 49.9, just short of the fog's end at 50: the box is still drawn, but
  // hardly differs from the sky.
  At("Box").SetPosition({0, 0, 50.9f});
  EXPECT_LT(Middle().r, 4);
  EXPECT_EQ(renderer.Stats().triangles, withBox);

  // Past the fog, behind the camera and off to the side. Each time the box's 12 triangles, two for
  // each of six faces, must be gone.
  for (const Vec3 unseen : {Vec3(0, 0, 52), Vec3(0, 0, -5), Vec3(20, 0, 5)}) {
    At("Box").SetPosition(unseen);
    Shot();
    EXPECT_EQ(renderer.Stats().triangles, withBox - 12);
  }
}

TEST_F(RendererTest, WhatTheBendBringsIntoViewIsDrawn) {
  Show(RedBox("Box", 1, {0, 0, 16}));
  Camera::Main()->SetFieldOfView(3);
  Environment::SetGlobal("_CurveSide", 4);
  Pass(2);
  EXPECT_EQ(Middle(), kSkyBlue);
  // Set off to the side by as much as the bend moves things at 16, the box appears in the middle.
  // Culling has to go by the bent place, as the view is just 3 degrees high.
  At("Box").SetPosition({-Bend::FromCurve(0, 4).At(16).x, 0, 16});
  EXPECT_EQ(Middle(), kRed);
}

TEST(BendTest, AnObstacleIsInSightTwoAndAHalfSecondsAheadAtTheStrongestCurve) {
  constexpr float kEyeHeight = 0.7f, kObstacleHeight = 0.25f, kAhead = 2.5f * 11 + 0.9f;
  const Bend bend = Bend::FromCurve(0.007f, 0);
  // Compares the slope from the eye to the obstacle's top, on bent ground 2.5 * 11 + 0.9 = 28.4
  // ahead, with the slope of the horizon. If it were lower, the ground in between would hide the
  // obstacle.
  EXPECT_GT((bend.At(kAhead).y + kObstacleHeight - kEyeHeight) / kAhead, bend.HorizonSlope(kEyeHeight, 100));
}

TEST_F(RendererTest, AModelShowsItsFarFormFromItsDistanceOnAndBothAreUploadedAhead) {
  // Like Show, with a camera that keeps the width of its view in a tall picture.
  Load(R"(
Eye: {components: {Camera: {narrowestAspect: 1.7}, Bloom: {enabled: false}, Vignette: {enabled: false}}}
Air: {components: {Atmosphere: {sky: {top: "#0000FF", horizon: "#0000FF"}, fogStart: 20, fogEnd: 50}}}
)"
       "Pool: {active: false, children: {" +
       RedBox("Box", 1, {0, 0, 10.4f}) + "}}\n");
  Model near = Model::FromParts(Node::Parse(R"({box: 1, color: "#FF0000", glow: 1})"));
  near.far =
      Asset<Model>(std::make_shared<Model>(Model::FromParts(Node::Parse(R"({box: 1, color: "#00FF00", glow: 1})"))));
  near.farFrom = 10;
  const Ref<MeshRenderer> box = At("Pool/Box").Get<MeshRenderer>();
  box->SetModel(Asset<Model>(std::make_shared<Model>(std::move(near))));
  // The same mesh that the box's renderer draws, so its upload can be watched from here.
  const std::shared_ptr<Mesh> mesh = Mesh::Shared({{box->GetModel()}});
  ASSERT_NE(mesh->Far(), nullptr);
  // The pool is inactive, so nothing in it is drawn by the next picture and the uploads can come
  // from this request alone.
  MeshRenderer::UploadSoonBelow(At("Pool"));
  Shot();
  EXPECT_TRUE(mesh->IsUploaded());
  EXPECT_TRUE(mesh->Far()->IsUploaded());

  At("Pool").SetActive(true);
  // The box's near face is at 10.4 - 0.5 = 9.9, just under 10. Moved to 10.6 it is at 10.1 and the
  // far form takes over.
  EXPECT_EQ(Middle(), kRed);
  // The distance is to the nearest of the box.
  At("Pool/Box").SetPosition({0, 0, 10.6f});
  EXPECT_EQ(Middle(), kGreen);
  // Through a narrower lens it shows as large as it did nearer.
  Camera::Main()->SetFieldOfView(30);
  // Narrowing 60 degrees to 30 counts distances at tan 15° / tan 30° = 0.46, so 10.1 counts as
  // 4.7. At 22.5 the near face, 22 away, counts as 10.2 and the far form is back.
  EXPECT_EQ(Middle(), kRed);
  At("Pool/Box").SetPosition({0, 0, 22.5f});
  EXPECT_LT(Middle().r, 20) << "the fog begins at 20";

  // A tall picture shows more above and below, which makes nothing smaller across.
  Camera::Main()->SetFieldOfView(60);
  At("Pool/Box").SetPosition({0, 0, 5.5f});
  // At an aspect of 90 / 160 the camera opens its height about threefold to keep its width.
  // Counted by height, the far form would begin near 10 / 3 = 3.3 and the box with its face at 5
  // would already be green. It has to change between 5 and 6 instead.
  constexpr PixelSize kTall{90, 160};
  EXPECT_EQ(glm::ivec3(Renderer::Capture(kTall)->At(45, 80)), kRed);
  At("Pool/Box").SetPosition({0, 0, 6.5f});
  EXPECT_EQ(glm::ivec3(Renderer::Capture(kTall)->At(45, 80)), kGreen);
}

TEST_F(RendererTest, MergedModelsShowInTheirFarFormsBandByBand) {
  // One mesh of two bands, the second from z 5 on: red boxes and balls that are green far off, and a yellow box with
  // no far form. The big ball crosses into the first band, and the small one lets the sky through.
  Show(R"(
Block:
  children:
    Near: {model: {box: 1}, position: [-1, 0, 0]}
    Far: {model: {box: 1}, position: [1, 0, 10]}
    Plain: {model: {box: 2, color: "#FFFF00", glow: 1}, position: [3, 0, 10]}
    Ball: {model: {box: 1}, position: [5.5, 0, 5.5]}
    Glass: {model: {box: 1}, position: [2.5, 2.5, 10]}
)");
  // Makes a red model whose far form is green from 8 on. The alpha is two hex digits put after
  // both colours, or empty for opaque, and tripled braces leave one literal brace beside the
  // inserted text.
  const auto withFarForm = [](const char* shape, const char* farShape, const char* alpha) {
    Model near = Model::FromParts(Node::Parse(fmt::format(R"({{{}, color: "#FF0000{}", glow: 1}})", shape, alpha)));
    near.far = Asset<Model>(std::make_shared<Model>(
        Model::FromParts(Node::Parse(fmt::format(R"({{{}, color: "#00FF00{}", glow: 1}})", farShape, alpha)))));
    near.farFrom = 8;
    return Asset<Model>(std::make_shared<Model>(std::move(near)));
  };
  const Asset<Model> box = withFarForm("box: 2", "box: 2", "");
  for (const char* path : {"Block/Near", "Block/Far"}) At(path).Get<MeshRenderer>()->SetModel(box);
  At("Block/Ball").Get<MeshRenderer>()->SetModel(withFarForm("sphere: 1.5, detail: 24", "sphere: 1.5, detail: 6", ""));
  At("Block/Glass")
      .Get<MeshRenderer>()
      ->SetModel(withFarForm("sphere: 0.5, detail: 24", "sphere: 0.5, detail: 6", "80"));
  // Added last, when each child already holds the model it is to be merged with.
  At("Block").Add<MeshMerger>();
  // The screen counts up from the bottom, the picture down from the top.
  const auto colorOf = [](Vec3 place) {
    const Vec2 point = *Camera::Main()->ToScreen(place, kSize);
    return glm::ivec3(Shot().At(static_cast<int>(point.x), kSize.y - 1 - static_cast<int>(point.y)));
  };
  constexpr glm::ivec3 kYellow{255, 255, 0};

  At("Block").SetPosition({0, 0, 5});
  // Near's face is 4 away and keeps the first band red. Far's face, at 14, lies past 8, so the
  // second band is green.
  EXPECT_EQ(colorOf({-1, 0, 5}), kRed);
  EXPECT_EQ(colorOf({1, 0, 15}), kGreen);
  EXPECT_EQ(colorOf({3, 0, 15}), kYellow);
  EXPECT_EQ(colorOf({5.5f, 0, 10.5f}), kGreen) << "the ball's near side is in the first band";
  const int bothForms = renderer.Stats().drawCalls;
  At("Block").SetPosition({0, 0, 9.2f});
  EXPECT_EQ(colorOf({-1, 0, 9.2f}), kGreen);
  EXPECT_EQ(colorOf({1, 0, 19.2f}), kGreen);
  EXPECT_EQ(colorOf({3, 0, 19.2f}), kYellow);
  // With the block at 9.2 even Near's face is 8.2 away. Both bands now show far forms and take one
  // call less than a near and a far one did.
  EXPECT_EQ(renderer.Stats().drawCalls, bothForms - 1);

  // The ball brings the second band near, and the glass ball with it, though it is farther off itself.
  At("Block").SetPosition({0, 0, 2.8f});
  At("Block").SetPosition({0, 0, 2.8f});
  // The glass ball is over 12 away, but the big ball's near side has come within 8 and the whole
  // band changes form together. Alpha 80 is 128 of 255, so about half of the red shows over the
  // blue sky.
  const glm::ivec3 glass = colorOf({2.5f, 2.5f, 12.8f});
  EXPECT_GT(glass.r, 100);
  EXPECT_LT(glass.g, 20);
}

TEST_F(RendererTest, MaterialsSwapAndFadeAtRunTime) {
  Show(RedBox("Box", 1, {0, 0, 3}));
  const auto material = Asset<Material>::FromNode(Node::Parse("{alpha: 0.5}"));
  At("Box").Get<MeshRenderer>()->SetMaterial(material);
  // Half of the box's red over half of the sky's blue: 255 / 2 is about 128 in both channels.
  EXPECT_NEAR(Middle().r, 128, 2);
  EXPECT_NEAR(Middle().b, 128, 2);

  // The material is changed in place without being set again, and the next picture has to show it.
  // An alpha below zero counts as none and must not take colour away from the sky.
  material->SetFloat("_Alpha", -0.3f);
  EXPECT_EQ(Middle(), kSkyBlue);
  material->SetFloat("_Alpha", 1);
  material->SetTexture("_EmissionMap", std::make_shared<Texture>(Bitmap({1, 1}, {0, 255, 0, 255})));
  // The green map adds to the red that the box already shows, which makes yellow.
  EXPECT_EQ(Middle(), glm::ivec3(255, 255, 0));
  // A name that the material does not know throws, so a misspelt one cannot pass unnoticed.
  EXPECT_THROW(material->SetFloat("_Alpah", 1), std::invalid_argument);
}

TEST_F(RendererTest, MergingSavesCallsKeepsThePictureAndLeavesMovingPartsAlone) {
  const std::string block = R"(
Block:
  components: {MeshMerger: {}}
  children:
    Left: {model: {box: 1, color: red}, position: [-2, 0, 5], rotation: [0, 30, 0]}
    Group: {position: [2, 0, 5], scale: 2, children: {Right: {model: {box: 0.5, color: green}}}}
    Lamp: {model: {box: 1, color: "#FF0000", glow: 1}, position: [0, 20, 5], light: {intensity: 0}}
)";
  // Set before Show, as the block is loaded once under each setting and the two pictures are
  // compared.
  MeshMerger::willMerge = false;
  Show(block);
  const Bitmap apart = Shot();
  const int callsApart = renderer.Stats().drawCalls;

  MeshMerger::willMerge = true;
  Show(block);
  const Bitmap merged = Shot();
  // Left and Right become one call instead of two. Lamp hangs at y 20, out of view.
  EXPECT_EQ(renderer.Stats().drawCalls, callsApart - 1);
  // Left box, sky and right box. A small difference in colour is allowed, so the pictures need not
  // match bit for bit.
  for (const int x : {45, 80, 115}) {
    EXPECT_LT(glm::distance(Vec3(merged.At(x, 45)), Vec3(apart.At(x, 45))), 12) << x;
  }
  // Lamp carries a light and stays an object of its own. Had it been merged, moving it would not
  // bring its box to the middle.
  At("Block/Lamp").SetPosition({0, 0, 5});
  EXPECT_EQ(Middle(), kRed);
}

TEST_F(RendererTest, CopiesOfAModelShareOneCall) {
  Show(RedBox("Box", 1, {0, 0, 5}));
  Shot();
  const DrawStats one = renderer.Stats();
  At("Box").Copy({2, 0, 5}, kNoRotation);
  // At a distance of 5 two units are 31 pixels, so the copy stands around column 111.
  EXPECT_EQ(ColorAt(112, 45), kRed);
  // No further call, but 12 more triangles: both boxes are drawn by the same call.
  EXPECT_EQ(renderer.Stats().drawCalls, one.drawCalls);
  EXPECT_EQ(renderer.Stats().triangles, one.triangles + 12);
}

TEST_F(RendererTest, AFrameShowsTheSceneOfTheFrameBeforeAndAPictureThatOfItsOwn) {
  Show(RedBox("Box", 1, {0, 0, 4}));
  // Draws a frame as the screen would get it and reads its middle pixel back. Unlike Shot, this
  // moves the renderer on by one frame.
  const auto drawnMiddle = [this](PixelSize size) {
    renderer.DrawOffscreen(size);
    glm::u8vec4 pixel;
    glReadPixels(size.x / 2, size.y / 2, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, &pixel);
    return glm::ivec3(pixel);
  };
  // The first frame has no scene before it.
  EXPECT_EQ(drawnMiddle(kSize), kRed);
  At("Box").SetPosition({0, 0, -5});
  EXPECT_EQ(drawnMiddle(kSize), kRed);
  At("Box").SetPosition({0, 0, 4});
  // The picture shows the box where it is now and does not count as a frame: the next frame still
  // shows the scene from when the box was behind the camera.
  EXPECT_EQ(Middle(), kRed);
  EXPECT_EQ(drawnMiddle(kSize), kSkyBlue);
  EXPECT_EQ(drawnMiddle(kSize), kRed);

  // Nor has a frame of another size, or from another camera.
  At("Box").SetPosition({0, 0, -5});
  drawnMiddle(kSize);
  At("Box").SetPosition({0, 0, 4});
  // Kept from the frame before is a scene without the box, so red proves that the new size started
  // afresh. Going back to the first size does so again, and shows the sky at once.
  EXPECT_EQ(drawnMiddle({90, 160}), kRed);
  At("Box").SetPosition({0, 0, -5});
  EXPECT_EQ(drawnMiddle(kSize), kSkyBlue);
  // The copy looks backwards, to where the box is now. The frame before was drawn from the other
  // camera and showed sky, so red proves that its scene was not used.
  At("Eye").Copy(kZero, glm::angleAxis(kPi, Vec3(0, 1, 0)));
  EXPECT_EQ(drawnMiddle(kSize), kRed);
}

TEST_F(RendererTest, EachFrameCountsAllThatItDrawsButTheWarmUp) {
  Show(RedBox("Box", 1, {0, 0, 4}));
  std::vector<DrawStats> frames;
  for (int i = 0; i < 3; ++i) {
    renderer.DrawOffscreen(kSize);
    frames.push_back(renderer.Stats());
  }
  // The first frame has no scene before it and does extra work. If that were counted, its
  // statistics would differ from those of the later ones.
  EXPECT_EQ(frames[1], frames[0]);
  EXPECT_EQ(frames[2], frames[0]);
}

TEST_F(RendererTest, AMeshOfMoreCornersThanShortIndicesReachIsDrawnWhole) {
  // The box's corners come after the wall's 66,049.
  Show(R"(
Wall:
  model:
    - {plane: [2, 2], axis: -z, cells: [256, 1, 256], at: [-1, 0, 0], color: "#FF0000", glow: 1}
    - {box: 0.5, at: [1.2, 0, 0], color: "#FF0000", glow: 1}
  position: [0, 0, 4]
)");
  EXPECT_EQ(ColorAt(60, 45), kRed);
  // The wall has 257 * 257 corners, more than the 65,536 that 16 bits can number, and two
  // triangles in each of its 256 * 256 cells.
  EXPECT_GT(renderer.Stats().triangles, 2 * 256 * 256);
  // The box at 1.2 is around column 80 + 1.2 * 19.5 = 103. Indices cut to 16 bits would point back
  // into the wall and leave sky here.
  EXPECT_EQ(ColorAt(104, 45), kRed);
}

TEST_F(RendererTest, MeshesAskedForAreUploadedByTheNextFrameThoughNothingShowsThem) {
  Show("Pool: {active: false, children: {" + RedBox("Box", 1, {0, 0, 5}) + "}}\n" +
       "Shelf: {active: false, children: {" + RedBox("Box", 2, {0, 0, 5}) + "}}\n");
  const auto meshOf = [](std::string_view path) { return Mesh::Shared({{At(path).Get<MeshRenderer>()->GetModel()}}); };
  MeshRenderer::UploadSoonBelow(At("Pool"));
  Shot();
  EXPECT_TRUE(meshOf("Pool/Box")->IsUploaded());
  // Nobody asked for the shelf, so being loaded is not enough to be uploaded.
  EXPECT_FALSE(meshOf("Shelf/Box")->IsUploaded());
}

TEST_F(RendererTest, ABackdropIsUploadedByTheNextFrameThoughItsSkyHasNotShown) {
  Show(RedBox("Box", 1, {0, 0, 5}));
  const Sky evening(Node::Parse(R"({top: "#203060", horizon: "#FFC080", backdrop: {sphere: 7, detail: 8}})"));
  // Reading the sky does not upload yet, so the upload seen below is the work of the next picture.
  // The scene itself never gets this sky.
  ASSERT_FALSE(evening.backdrop->mesh->IsUploaded());
  Shot();
  EXPECT_TRUE(evening.backdrop->mesh->IsUploaded());
}

TEST(MeshTest, ABackdropIsUploadedWholeAgainForANewContext) {
  const Sky evening(Node::Parse(R"({top: "#203060", horizon: "#FFC080", backdrop: {sphere: 7, detail: 8}})"));
  const auto triangles = [&] { return evening.backdrop->mesh->Slices().front().indexCount / 3; };
  OffscreenContext context;
  int first = 0;
  {
    // The session ends with its block, and what was uploaded goes with it. The second session has
    // to upload the mesh again from what the mesh itself still holds.
    const gl::Session session;
    first = triangles();
  }
  const gl::Session next;
  // Without this, two empty uploads would pass as equal.
  EXPECT_GT(first, 0);
  EXPECT_EQ(triangles(), first);
}

TEST(MeshTest, ItsGridHoldsEachCornerWithinHalfAStepAndRoundNumbersExactly) {
  struct Case {
    Bounds bounds;
    float coarsestStep;
    Vec3 round;
  };
  // At its coarsest step each case's longest side takes fewer than 65,536 steps, for example 35 *
  // 1024 = 35,840 for the paving and 600 * 64 = 38,400 for the backdrop.
  const Case cases[] = {
      {{{-2.9f, 0, 0}, {2.9f, 0, 35}}, 1.f / 1024, {2, 0, 35}},  // a block's paving, flat
      {{{-65.5f, -2, 0}, {65.5f, 0.2f, 38.2f}}, 1.f / 256, {-65, -2, 35}},
      {{{-300, -20, -300}, {300, 156.4f, 300}}, 1.f / 64, {-300, 100, 300}},  // a sky's backdrop
      {{{-0.15f, 0, -0.1f}, {0.15f, 0.3f, 0.1f}}, 1.f / 65536, {0, 0, 0}},
  };
  for (const auto& [bounds, coarsestStep, round] : cases) {
    const Mesh::Grid grid = Mesh::Grid::Around(bounds);
    for (int axis = 0; axis < 3; ++axis) {
      int exponent = 0;
      // frexp splits off a factor from 0.5 up to 1, which is exactly 0.5 for a power of two alone.
      // For a step of zero it would be 0, so an axis without extent, like the paving's y, still
      // needs a real step.
      EXPECT_EQ(std::frexp(grid.step[axis], &exponent), 0.5f) << "a power of two";
      EXPECT_LE(grid.step[axis], coarsestStep);
    }
    for (const Vec3& point : {bounds.min, bounds.max, bounds.Center(), Vec3(bounds.min.x, bounds.max.y, 0.07f)}) {
      // Rounding is off by at most half a step on each axis, so the distance is at most half the
      // diagonal of one grid cell.
      EXPECT_LE(glm::length(grid.PointAt(grid.StepsTo(point)) - point), glm::length(grid.step) / 2) << point.x;
    }
    // Compared exactly: steps that are powers of two hit these whole numbers without rounding, so
    // parts that meet there leave no gap.
    EXPECT_EQ(grid.PointAt(grid.StepsTo(round)), round);
  }
}

TEST_F(RendererTest, ABackdropAllTheWayRoundFillsThePictureWhicheverWayTheCameraLooks) {
  // Tall red walls that overlap stand all the way round, whatever shows of them.
  Load(R"(
Eye: {components: {Camera: {}, Bloom: {enabled: false}, Vignette: {enabled: false}}}
Air:
  components:
    Atmosphere:
      sky: {top: "#0000FF", horizon: "#0000FF", backdrop: {box: [30, 400, 1], at: [0, 0, 100], ring: 24, color: "#FF0000", glow: 1}}
)");
  // Level, looking up and down, and rolled, as each turns other corners of the view towards the
  // walls.
  for (const Vec2 pitchAndRoll : {Vec2(0, 0), Vec2(25, 0), Vec2(-25, 0), Vec2(0, 35)}) {
    for (int step = 0; step < 48; ++step) {
      // 48 steps of 7.5 degrees make a full turn. The 24 walls stand 15 degrees apart, so the
      // view's middle falls in turn on a wall's centre and on a joint. A wall is 30 wide where 2 *
      // 100 * tan 7.5° = 26.3 would do.
      const float yaw = 7.5f * static_cast<float>(step);
      At("Eye").SetEulerAngles({pitchAndRoll.x, yaw, pitchAndRoll.y});
      const Bitmap shot = Shot();
      // Corners, edge middles and centre: if part of the ring were wrongly culled, the blue sky
      // would show there first.
      for (const int x : {0, kSize.x / 2, kSize.x - 1}) {
        for (const int y : {0, kSize.y / 2, kSize.y - 1}) {
          EXPECT_EQ(glm::ivec3(shot.At(x, y)), kRed)
              << "at " << x << ", " << y << " looking " << pitchAndRoll.x << ", " << yaw << ", " << pitchAndRoll.y;
        }
      }
    }
  }
}

TEST_F(RendererTest, ShadowsFadeWithHeightAndEffectsWorkOnlyWhileEnabled) {
  Show("Thing: {shadow: {size: 3, groundY: -1}, position: [0, -1, 3]}\n" + RedBox("Box", 0.5f, {0, 1, 3}));
  // One unit down at a distance of 3 is 26 pixels, so the ground at -1 is seen in row 45 + 26 =
  // 71. The shadow darkens the blue there, and less so once Thing is raised by 2.
  const int onTheGround = ColorAt(80, 71).b;
  At("Thing").SetPosition({0, 1, 3});
  EXPECT_LT(onTheGround, ColorAt(80, 71).b - 20);

  EXPECT_EQ(ColorAt(0, 0), kSkyBlue);
  // Just right of the red box: sky while bloom is off, with some red spilled over once it is on.
  EXPECT_EQ(ColorAt(89, 17), kSkyBlue);
  At("Eye").Get<Bloom>()->SetEnabled(true);
  EXPECT_GT(ColorAt(89, 17).r, 0);
  At("Eye").Get<Vignette>()->SetEnabled(true);
  // The corner is where a vignette darkens most. It was full blue above, before the effect was
  // enabled.
  EXPECT_LT(ColorAt(0, 0).b, 220);
}

TEST_F(RendererTest, APortraitFillsItsPictureOnAClearBackground) {
  const auto picture = Picture::Load(Node::Parse("{model: {sphere: 7, color: \"#FF0000\", glow: 1, detail: 24}}"));
  const Bitmap& pixels = picture->TextureAt(60).Pixels();
  const int side = pixels.size.y;
  EXPECT_GE(side, 60);
  // Red a twelfth below the top edge but clear in the first row: the ball nearly fills the picture
  // without being cut off.
  EXPECT_EQ(pixels.At(side / 2, side / 12), Bitmap::Pixel(255, 0, 0, 255));
  EXPECT_EQ(pixels.At(side / 2, 0).a, 0);
  EXPECT_EQ(pixels.At(3, 3).a, 0);
}

TEST_F(RendererTest, APortraitMadeAheadStaysUntilItIsShownAgain) {
  const auto picture = Picture::Load(Node::Parse("{model: {sphere: 7, color: \"#FF0000\", glow: 1}}"));
  // Far taller than the screen, so it would go if it had been shown.
  picture->Prefetch(600);
  // Throws away the calls counted while painting ahead, so that the check below sees new ones
  // alone.
  gl::TakeDrawStats();
  for (int frame = 0; frame < 300; ++frame) Picture::LetGoOfUnshown(kSize);
  // This counts as showing it, which ends the protection that being made ahead gave. The second
  // Prefetch has to renew it, though the texture is already there.
  picture->TextureAt(600);
  EXPECT_EQ(gl::TakeDrawStats().drawCalls, 0) << "not painted again";

  // Once shown, it is wanted ahead again.
  picture->Prefetch(600);
  for (int frame = 0; frame < 300; ++frame) Picture::LetGoOfUnshown(kSize);
  picture->TextureAt(600);
  EXPECT_EQ(gl::TakeDrawStats().drawCalls, 0) << "not painted again after it was wanted ahead again";
}

TEST_F(RendererTest, OnlyFramesDrawnAheadCountTowardsLettingGoOfAnUnshownPicture) {
  Show("");
  Picture picture(R"(<svg xmlns="http://www.w3.org/2000/svg" width="4" height="4"><rect width="4" height="4"/></svg>)",
                  1);
  const Texture& shown = picture.TextureAt(kSize.y);
  // Binding uploads the texture and empties its pixels. From here on empty pixels mean that it is
  // still the same texture, and filled ones that it was drawn again.
  shown.Bind();
  for (int frame = 0; frame < 300; ++frame) Shot();
  // Asking for the texture also shows the picture, so the 300 frames below count from zero.
  EXPECT_TRUE(picture.TextureAt(kSize.y).Pixels().pixels.empty()) << "pictures of the screen do not count";
  for (int frame = 0; frame < 300; ++frame) renderer.DrawOffscreen(kSize);
  EXPECT_FALSE(picture.TextureAt(kSize.y).Pixels().pixels.empty()) << "drawn again";
}

TEST(PictureTest, ReadsFilesAndBytesWithoutAContext) {
  const auto svg = Picture::FromBytes(
      R"(<svg xmlns="http://www.w3.org/2000/svg" width="8" height="4"><rect width="8" height="2" fill="red" opacity="0.5"/></svg>)");
  ASSERT_TRUE(svg);
  EXPECT_EQ(svg->Aspect(), 2);
  const Bitmap& pixels = svg->TextureAt(4).Pixels();
  // Half-opaque red reads 127 and not 255, as the colour is stored multiplied by its alpha.
  EXPECT_NEAR(pixels.At(0, 0).r, 127, 2);
  EXPECT_EQ(pixels.At(0, 3).a, 0);

  // Bytes that are no picture give null, while a missing named asset throws.
  EXPECT_FALSE(Picture::FromBytes("<html>not found</html>"));
  EXPECT_THROW(Asset<Picture>::Named("icons/no_such_icon"), ContentError);
  EXPECT_FALSE(Renderer::Capture(kSize));
}

TEST(PictureTest, ADrawingMadeAheadIsTheOneShownAndIsMadeOnce) {
  const std::string svg =
      R"(<svg xmlns="http://www.w3.org/2000/svg" width="8" height="4"><circle cx="3" cy="2" r="2" fill="#3080F0"/></svg>)";
  Picture ahead(svg, 2);
  Picture plain(svg, 2);
  ahead.Prefetch(37);
  ahead.Prefetch(36);
  const Texture& shown = ahead.TextureAt(36);
  EXPECT_EQ(&shown, &ahead.TextureAt(37)) << "heights of one step share a texture";
  EXPECT_EQ(shown.Size(), PixelSize(74, 37));
  // Compared with a picture that was never prefetched: drawing ahead must give the very same
  // pixels.
  EXPECT_EQ(shown.Pixels().pixels, plain.TextureAt(37).Pixels().pixels);

  // A picture that goes while its drawing is under way waits for it.
  Picture(svg, 2).Prefetch(1500);
}

TEST(PictureTest, ADrawingLetsGoOfItsPixelsOnceUploadedAndIsDrawnAgainForANewContext) {
  Picture picture(R"(<svg xmlns="http://www.w3.org/2000/svg" width="8" height="4"><rect width="8" height="4"/></svg>)",
                  2);
  OffscreenContext context;
  {
    const gl::Session session;
    const Texture& shown = picture.TextureAt(4);
    shown.Bind();
    // The pixels are gone after the upload, yet the size stays known and the same texture is
    // handed out.
    EXPECT_TRUE(shown.Pixels().pixels.empty());
    EXPECT_EQ(shown.Size(), PixelSize(16, 8));
    EXPECT_EQ(&shown, &picture.TextureAt(4));
  }
  const gl::Session next;
  EXPECT_EQ(picture.TextureAt(4).Pixels().pixels.size(), 16u * 8) << "the upload went with the first context";
}

TEST(PictureTest, MaterialsShareItsTextureWhichLetsGoOfItsPixelsOnceUploadedAndPaintsThemAgainForANewContext) {
  const Bitmap square({4, 4}, Bitmap::Pixel(200, 40, 40, 255));
  int paints = 0;
  // The function paints the pixels anew when they are needed again after having been let go of. It
  // counts its runs.
  const Texture texture(square, Texture::Sampling::Mipmapped, [&] {
    ++paints;
    return Bitmap(square);
  });
  // It paints from its own copy of the drawing, as the materials that share it may outlive the picture.
  std::shared_ptr<const Texture> surface;
  {
    Picture picture(
        R"(<svg xmlns="http://www.w3.org/2000/svg" width="8" height="4"><rect width="8" height="4"/></svg>)", 2);
    // Held beyond the block, in which the picture itself is destroyed.
    surface = picture.SurfaceTexture();
    EXPECT_EQ(picture.SurfaceTexture(), surface);
  }
  OffscreenContext context;
  for (const int session : {1, 2}) {
    const gl::Session current;
    for (const Texture* each : {&texture, surface.get()}) {
      // In the second session the pixels are already gone, so this holds because the texture can
      // paint them again.
      ASSERT_TRUE(each->CanBind());
      each->Bind();
      EXPECT_TRUE(each->Pixels().pixels.empty()) << "let go of once uploaded";
    }
    // No run in the first session, one in the second.
    EXPECT_EQ(paints, session - 1) << "the first upload has its pixels";
  }
}

TEST(PictureTest, ADrawingAsTallOrAsWideAsTheScreenGoesOnceUnshownForFiveSecondsAndIsDrawnAgainWhenShown) {
  constexpr PixelSize kScreen{400, 300};
  const std::string square =
      R"(<svg xmlns="http://www.w3.org/2000/svg" width="4" height="4"><rect width="4" height="4"/></svg>)";
  Picture unshown(square, 1);
  Picture shown(square, 1);
  Picture small(square, 1);
  Picture wide(R"(<svg xmlns="http://www.w3.org/2000/svg" width="12" height="4"><rect width="12" height="4"/></svg>)",
               3);
  OffscreenContext context;
  const gl::Session session;
  // Uploads the texture and tells whether its pixels went. It has to hold at the start, or filled
  // pixels later on would not prove a new drawing.
  const auto uploaded = [](const Texture& texture) {
    texture.Bind();
    return texture.Pixels().pixels.empty();
  };
  ASSERT_TRUE(uploaded(unshown.TextureAt(600)));
  ASSERT_TRUE(uploaded(shown.TextureAt(600)));
  ASSERT_TRUE(uploaded(small.TextureAt(200)));
  // Asked for at 200 tall, it is about 600 wide: less tall than the screen's 300 but wider than
  // its 400.
  ASSERT_TRUE(uploaded(wide.TextureAt(200)));
  for (int frame = 0; frame < 300; ++frame) {
    Picture::LetGoOfUnshown(kScreen);
    // Shown at frames 0 and 200, so it never goes unshown for the 300 frames that let a picture
    // go.
    if (frame % 200 == 0) shown.TextureAt(600);
  }
  EXPECT_FALSE(unshown.TextureAt(600).Pixels().pixels.empty()) << "drawn again";
  EXPECT_TRUE(shown.TextureAt(600).Pixels().pixels.empty()) << "kept while shown";
  EXPECT_TRUE(small.TextureAt(200).Pixels().pixels.empty()) << "one less tall and less wide than the screen is kept";
  EXPECT_FALSE(wide.TextureAt(200).Pixels().pixels.empty()) << "one as wide as the screen drawn again";

  // No picture is made taller than 2048 pixels, however tall the screen.
  Picture tallest(
      R"(<svg xmlns="http://www.w3.org/2000/svg" width="1" height="100"><rect width="1" height="100"/></svg>)", 0.01f);
  ASSERT_TRUE(uploaded(tallest.TextureAt(5000)));
  // A wide picture may be wider than that, and is kept while narrower than the screen.
  Picture wider(R"(<svg xmlns="http://www.w3.org/2000/svg" width="12" height="4"><rect width="12" height="4"/></svg>)",
                3);
  ASSERT_TRUE(uploaded(wider.TextureAt(700)));
  // The tallest is 2048 and so below this screen's 5000, but it goes all the same, as it cannot
  // get taller. The wide one is about 2100 by 700, under the screen both ways.
  for (int frame = 0; frame < 300; ++frame) Picture::LetGoOfUnshown({8000, 5000});
  EXPECT_FALSE(tallest.TextureAt(5000).Pixels().pixels.empty()) << "the tallest drawn again";
  EXPECT_TRUE(wider.TextureAt(700).Pixels().pixels.empty())
      << "one wider than 2048 pixels but narrower than the screen kept";
}

}  // namespace
}  // namespace engine
