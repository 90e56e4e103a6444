/*
 * Builds models from short YAML parts and measures the results instead of comparing them with
 * stored meshes: enclosed volume, bounds, triangle counts, corner places, colours and error texts.
 * The fixture switches the content root to the test shapes, where the kit models are found, and
 * restores it afterwards. The last test stands outside the fixture and so works on the models
 * under the usual root.
 */
#include "engine/shapes/model.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <set>

#include "engine/content/content.h"

namespace engine {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

class ModelTest : public testing::Test {
 protected:
  ModelTest() { Content::SetRoot("tests/fixtures/shapes"); }
  ~ModelTest() override { Content::SetRoot(usualRoot); }

  static Model Build(const std::string& yaml) { return Model::FromParts(Node::Parse(yaml)); }

 private:
  // Read before the constructor body switches the root; the destructor relies on that.
  std::filesystem::path usualRoot = Content::Root();
};

// The index must be below TriangleCount, because the index list is read unchecked; only the vertex
// lookup throws when out of range.
std::array<Vertex, 3> Triangle(const MeshData& mesh, int index) {
  const auto corner = [&](int i) { return mesh.vertices.at(mesh.indices[3 * index + i]); };
  return {corner(0), corner(1), corner(2)};
}

/// Right only for a closed surface whose triangles all face outward; measured from a point off its centre.
float Volume(const MeshData& mesh) {
  const Vec3 apex(0.3f, 0.7f, 0.5f);
  float volume = 0;
  for (int i = 0; i < mesh.TriangleCount(); ++i) {
    const auto [a, b, c] = Triangle(mesh, i);
    // Each triangle forms a tetrahedron with the apex, whose signed volume is a sixth of this
    // product. Faces turned away from the apex add and the others subtract, so the choice of apex
    // cancels out only when the surface is closed. A box of 1 by 2 by 3 gives 6, and the same box
    // inside out gives -6.
    volume += glm::dot(a.position - apex, glm::cross(b.position - apex, c.position - apex)) / 6;
  }
  return volume;
}

TEST_F(ModelTest, SolidsAreClosedAndFaceOutward) {
  // The volumes follow from geometry. A box of side 2 bevelled by 1 is a ball of radius 1, 4.19.
  // The capsule is a cylinder of radius 1 and length 2, 6.28, plus such a ball, 10.47. The tapered
  // box has ends of area 4 and 1, so 2 / 3 * (4 + 2 + 1) = 4.67. The mirrored box of volume 2
  // stands in four places, 8.
  const std::pair<const char*, float> cases[] = {
      {"box: [1, 2, 3]", 6},
      {"box: 2, bevel: 1, steps: 8", 4.19f},
      {"box: [1, 2, 3], bevel: 0.02", 6},
      {"sphere: [1, 2, 1]", 8.38f},
      {"sphere: 1, square: 0.5", 6.48f},
      {"capsule: [1, 4]", 10.47f},
      {"cylinder: [1, 2], bevel: 0.02", 6.28f},
      {"cone: [1, 3]", 3.14f},
      {"torus: [2, 0.5]", 8.89f},
      {"lathe: [[0, 2], [1, 2], [1, 0], [0, 0]]", 6.28f},
      {"extrude: [[0, 0], [0, 2], [1, 2], [1, 1], [2, 1], [2, 0]], depth: 2, bevel: 0.02", 6},
      {"star: [4, 2, 1], depth: 1", 5.66f},
      {"tube: [[0, 0, 0], [0, 0, 2]], radius: 1", 10.47f},
      {"tube: [[0, 0, 0], [2, 0, 0]], radius: 1, ends: flat, flatten: 0.5", 3.14f},
      {"hull: [[2, 1, 2], [0, 1, 2]]", 12.57f},
      {"box: 1, at: [2, 0, 0], scale: [-1, 2, 1], mirror: [x, z]", 8},
      {"box: [1, 4, 1], bend: {angle: 90, cuts: 16}", 4},
      {"box: 2, taper: 0.5, axis: -x", 4.67f},
      {"cylinder: [1, 2], stripes: [red, blue], count: 6, along: around", 6.28f},
      {"box: [1, 1, 9], stripes: [red, blue], count: 5, along: [1, 1, 1], flat: true", 9},
  };
  for (const auto& [part, volume] : cases) {
    SCOPED_TRACE(part);
    const MeshData mesh = Build(std::string("{detail: 64, ") + part + "}").mesh.Unsqueezed().Unpacked();
    // Two percent leaves room for curves made of flat faces and for what small bevels take away.
    EXPECT_NEAR(Volume(mesh), volume, volume * 0.02f);
    for (int i = 0; i < mesh.TriangleCount(); ++i) {
      const auto [a, b, c] = Triangle(mesh, i);
      const Vec3 outward = glm::cross(b.position - a.position, c.position - a.position);
      // Compares the winding with the stored normals. One small reversed triangle could hide
      // within the volume's tolerance but not here.
      ASSERT_GT(glm::dot(outward, a.normal + b.normal + c.normal), 0) << "triangle " << i;
      ASSERT_NEAR(glm::length(a.normal), 1, 1e-3f);
    }
  }
}

TEST_F(ModelTest, PartsArePlacedAndCopied) {
  // In the second case the repeats have sides 2, 1 and 0.5 and centres at heights 0, 4 and 8, so
  // the top is 8 + 0.25. In the third the base stays at height 1 while the copy doubles to a
  // height of 4, which puts the top at 5.
  const std::tuple<const char*, Vec3, Vec3> cases[] = {
      {"{box: [1, 4, 2], axis: x, on: [0, 1, 0]}", {-2, 1, -1}, {2, 2, 1}},
      {"{box: 2, at: [[0, 0, 0], [5, 0, 0]], repeat: {count: 3, step: [0, 4, 0], scale: 0.5}}",
       {-1, -1, -1},
       {6, 8.25f, 1}},
      {"{box: 2, on: [0, 1, 0], repeat: {count: 2, scale: 2}}", {-2, 1, -2}, {2, 5, 2}},
      {"{box: 2, at: [0, 0, 3], ring: {count: 3, arc: 180}}", {-4, -1, -1}, {4, 1, 4}},
      {"{box: 2, trim: {bottom: 0.5, left: -0.25}}", {-0.25f, 0.5f, -1}, {1, 1, 1}},
      {"{box: [0.2, 0.2, 0.2], onto: {box: 2, at: [0, 0, 3]}}", {-0.1f, -0.1f, 3.9f}, {0.1f, 0.1f, 4.1f}},
  };
  for (const auto& [part, least, most] : cases) {
    const Bounds bounds = Build(part).bounds;
    // Both corners share one tolerance, so an error in either fails the case.
    EXPECT_LT(glm::distance(bounds.min, least) + glm::distance(bounds.max, most), 1e-4f) << part;
  }
}

TEST_F(ModelTest, LongFacesAreCutForTheBendWithoutWaste) {
  const MeshData road = Build("{plane: [3, 35], at: [0, 0, 17.5], mirror: x}").mesh.Unsqueezed().Unpacked();
  // Two mirrored copies, each with 14 slices of two triangles; 35 / 14 makes every slice 2.5 long.
  EXPECT_EQ(road.TriangleCount(), 2 * 2 * 14);
  for (int i = 0; i < road.TriangleCount(); ++i) {
    Bounds bounds;
    for (const Vertex& corner : Triangle(road, i)) bounds.Include(corner.position);
    // A shorter slice fails as well as a longer one, so needless cuts are caught.
    EXPECT_NEAR(bounds.Size().z, Model::kLongestFace, 1e-4f);
  }
}

TEST_F(ModelTest, ChanceFollowsTheSeedAndTearsNothing) {
  // Gathers the distinct corner places, rounded to thousandths. Vertices that share a place but
  // differ in normal, as on a flat shaded box, count once.
  const auto corners = [](int seed) {
    std::set<std::array<long, 3>> places;
    const std::string rock = "{box: 1, cells: 2, jitter: 0.1, flat: true, scatter: {count: 2, area: 4}, seed: ";
    for (const PackedVertex& v : Build(rock + std::to_string(seed) + "}").mesh.Unsqueezed().vertices) {
      places.insert(
          {std::lround(v.position.x * 1e3f), std::lround(v.position.y * 1e3f), std::lround(v.position.z * 1e3f)});
    }
    return places;
  };
  EXPECT_EQ(corners(1), corners(1));
  EXPECT_NE(corners(1), corners(2));
  // Two cells a side give 3 * 3 * 3 places less the one inside, 26 for each of the two scattered
  // boxes. If jitter moved the corners of neighbouring faces apart, there would be more.
  EXPECT_EQ(corners(1).size(), 2u * 26);
}

TEST_F(ModelTest, ColoursAreInheritedSwappedAndTakenInTurn) {
  // A model keeps its colours in bytes.
  const auto first = [](const char* yaml) { return Build(yaml).mesh.Unsqueezed().vertices.front().color; };
  // The part names no colour and takes that of the model around it.
  EXPECT_EQ(first("{color: blue, parts: [{box: 1}]}"), glm::u8vec4(0, 0, 255, 255));
  EXPECT_EQ(first("{use: kit/lawn}"), glm::u8vec4(0, 128, 0, 255));
  // The swap does not simply put plain blue in place: the lawn's 128 of green becomes 128 of blue,
  // though blue by itself is 255 above.
  EXPECT_EQ(first("{use: kit/lawn, swap: {green: blue}}"), glm::u8vec4(0, 0, 128, 255));
  for (const char* yaml :
       {"{box: 1, at: [[0, -1, 0], [0, 1, 0]], color: [red, blue]}", "{box: 1, gradient: [red, blue]}"}) {
    for (const PackedVertex& vertex : Build(yaml).mesh.Unsqueezed().vertices) {
      // The copies lie wholly below and above zero, and the gradient box has corners only at its
      // two ends, so one test of height serves both models.
      EXPECT_EQ(vertex.color.b, vertex.position.y > 0 ? 255 : 0) << yaml;
    }
  }
}

TEST_F(ModelTest, MistakesNameTheirLine) {
  const std::pair<const char*, const char*> cases[] = {
      {"{sphear: 1}", "\"sphere\""},
      {"{box: 1, sphere: 1}", "one shape"},
      {"{sphere: 1, bevel: 0.1}", "unknown key \"bevel\""},
      {"{box: [1, 0, 1]}", "above zero"},
      {"{box: 1, color: redd+10}", "\"red\""},
      {"{tube: [[0, 0, 0], [0, 1, 0]]}", "radius"},
      {"{extrude: [[0, 0], [2, 2], [1, 0], [0, 1]]}", "crosses itself"},
      {"{box: 1, trim: {bottom: 2}}", "nothing is left"},
      {"{sphere: 1, detail: 96, ring: 500}", "triangles"},
      {"{use: kit/brik}", "kit/brick"},
      {"{use: kit/brick, swap: {blue: red}}", "no colour \"blue\""},
  };
  for (const auto& [part, message] : cases) {
    // A good first part puts the mistake on the second line, so the expected "text:2: " shows that
    // the line of the faulty part is named.
    const std::string text = std::string("- box: 1\n- ") + part;
    EXPECT_THAT([&] { Build(text); },
                ThrowsMessage<ContentError>(testing::AllOf(HasSubstr("text:2: "), HasSubstr(message))));
  }
  // The loop lies within the kit file, so the message points there and not at the text that used
  // it.
  EXPECT_THAT([] { Build("use: kit/hen"); },
              ThrowsMessage<ContentError>(HasSubstr("kit.yaml:5: \"kit/hen\" uses itself")));
}

TEST_F(ModelTest, AModelMayNameAPlainerFormForAfarWhichItsUsersLeaveOut) {
  const Model tower = Model::Named(Node().WithText("kit/tower"));
  ASSERT_TRUE(tower.far);
  EXPECT_EQ(tower.far.Name(), "kit/stub");
  EXPECT_EQ(tower.farFrom, 12);
  EXPECT_EQ(tower.mesh.TriangleCount(), 44);
  EXPECT_EQ(tower.far->mesh.TriangleCount(), 12);
  EXPECT_FALSE(tower.far->far);

  // Using the tower takes over all 44 of its triangles but not its far form.
  const Model used = Build("{use: kit/tower}");
  EXPECT_EQ(used.mesh.TriangleCount(), 44);
  EXPECT_FALSE(used.far);
  EXPECT_THAT([] { Model::Named(Node().WithText("kit/mast")); },
              ThrowsMessage<ContentError>(HasSubstr("kit.yaml:8: a far form has no far form of its own")));

  // The same parts with half the sides but no fewer than four, in those that it uses too; the plainest keep theirs.
  const Model spire = Model::Named(Node().WithText("kit/spire"));
  ASSERT_TRUE(spire.far);
  EXPECT_EQ(spire.farFrom, 8);
  const Model halved = Build(
      "[{sphere: 1, detail: 12}, {sphere: 1, detail: 6}, {sphere: 1, detail: 3},"
      " {tube: [[0, 0, 0], [0, 1, 0]], radius: 0.1, detail: 8}]");
  EXPECT_EQ(spire.far->mesh.TriangleCount(), halved.mesh.TriangleCount());
  EXPECT_LT(spire.far->mesh.TriangleCount(), spire.mesh.TriangleCount() / 2);
  // The reduced form is the end of the chain, just like a named one.
  EXPECT_FALSE(spire.far->far);
  EXPECT_THAT([] { Model::Named(Node().WithText("kit/both")); },
              ThrowsMessage<ContentError>(HasSubstr("kit.yaml:11: a far form is either a model or a detail scale")));
}

TEST(ShippedModels, AllBuild) {
  // EXPECT lets the loop go on after a failure, so one run names every model that does not build.
  for (const std::string& name : Model::Names()) EXPECT_NO_THROW(Model::Named(Node().WithText(name))) << name;
}

}  // namespace
}  // namespace engine
