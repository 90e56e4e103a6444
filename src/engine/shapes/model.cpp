/*
 * Builds models from content nodes. A builder walks the parts recursively: each part is shaped,
 * reshaped, copied to its places, laid onto a surface and mirrored, in that order, and then joins
 * the mesh of its group. Finishing checks the size, cuts long faces and packs the result. A named
 * model may also get a far form, either another model or the same parts built again with less
 * detail.
 */
#include "engine/shapes/model.h"

#include <fmt/core.h>

#include <span>

#include "engine/base/text.h"
#include "engine/content/content.h"
#include "engine/shapes/mesh_edit.h"
#include "engine/shapes/part_steps.h"

namespace engine {
namespace {

using namespace shapes;

constexpr size_t kMostTriangles = 200'000;
constexpr std::string_view kCommonKeys[] = {"color",   "glow",  "gloss",  "flat",     "detail",  "seed",  "gradient",
                                            "stripes", "count", "along",  "trim",     "omit",    "cells", "taper",
                                            "twist",   "bend",  "jitter", "twoSided", "axis",    "scale", "turn",
                                            "at",      "on",    "repeat", "ring",     "scatter", "onto",  "mirror"};

/// The key of a model's entry that gives its far form: `far: {model: farCoin, from: 14}`, or the same parts with
/// less detail, `far: {detailScale: 0.5, from: 14}`.
constexpr std::string_view kFar = "far";
constexpr std::string_view kTextured = "textured";

// Neither this nor the next has a build function. Shape tells them apart by address, so they must
// be passed by reference and never copied, and it takes a null build to mean that the vertices
// already have their colours.
const SolidKind kGroup{"parts", {}, nullptr};
const SolidKind kUse{"use", {"swap"}, nullptr};

/// Finds the part's shape, and checks that its other keys go with it.
const SolidKind& KindOf(const Node& part) {
  std::vector<const SolidKind*> kinds{&kGroup, &kUse};
  for (const SolidKind& kind : SolidKinds()) kinds.push_back(&kind);
  const SolidKind* found = nullptr;
  for (const auto& [key, value] : part.Entries()) {
    const auto kind = std::ranges::find(kinds, key, &SolidKind::key);
    if (kind == kinds.end()) continue;
    if (found) value.Fail(fmt::format("a part has one shape, not both \"{}\" and \"{}\"", found->key, key));
    found = *kind;
  }
  if (!found) {
    std::vector<std::string> known;
    known.reserve(kinds.size());
    for (const SolidKind* kind : kinds) known.emplace_back(kind->key);
    // Fail must not return, as `found` is dereferenced below.
    part.Fail(part.Entries().empty() ? "the part has no shape" : UnknownName("shape", part.Keys().front(), known));
  }
  std::vector<std::string_view> allowed = found->options;
  allowed.push_back(found->key);
  allowed.insert(allowed.end(), std::begin(kCommonKeys), std::end(kCommonKeys));
  part.AllowKeys(allowed);
  return *found;
}

/// The model that a name stands for: a name without a slash is a model of the file at hand.
std::string FullName(const Node& written, const std::string& file) {
  // In the file "island/props", "palm" stands for "island/props/palm".
  const bool isLocal = !file.empty() && written.Text().find('/') == std::string::npos;
  return isLocal ? file + '/' + written.Text() : written.Text();
}

/// The parts of a model's entry, without its far form and its texturing.
Node PartsOf(const Node& entry) {
  if (!entry.IsMap() || (!entry[kFar] && !entry[kTextured])) return entry;
  std::vector<Node::Entry> parts = entry.Entries();
  std::erase_if(parts, [](const Node::Entry& each) { return each.key == kFar || each.key == kTextured; });
  return entry.WithEntries(std::move(parts));
}

void CheckSize(size_t triangles, const Node& part) {
  if (triangles > kMostTriangles) part.Fail(fmt::format("more than {} triangles", kMostTriangles));
}

class Builder {
 public:
  MeshData Parts(const Node& parts, const PartStyle& style) {
    MeshData mesh;
    for (const Node& part : OneOrMore(parts)) {
      AddPart(mesh, part, style.Within(part));
      // Checked after each part, so that a runaway model stops early and not when it is complete.
      CheckSize(mesh.TriangleCount(), part);
    }
    return mesh;
  }

  MeshData Named(const Node& written, PartStyle style) {
    const std::string name = FullName(written, style.file);
    const Node parts = PartsOf(Content::Entry("models", written.WithText(name)));
    // Must come before the name is pushed. Without it, models that use each other would recurse
    // without end.
    if (std::ranges::count(inUse, name)) written.Fail(fmt::format("\"{}\" uses itself", name));
    // Short names inside this model are looked up in its own file, not in the file of the model
    // that uses it.
    style.file = name.substr(0, name.rfind('/'));
    inUse.push_back(name);
    MeshData mesh = Parts(parts, style);
    // Taken off again, so that the same model can be used twice side by side; only nesting is
    // refused.
    inUse.pop_back();
    return mesh;
  }

 private:
  void AddPart(MeshData& mesh, const Node& part, PartStyle style) {
    const SolidKind& kind = KindOf(part);
    std::vector<MeshData> variants;
    for (const Node& color : OneOrMore(part["color"])) {
      if (color) style.color = style.ReadColor(color);
      // The whole shape is built once for each colour. There must be at least one variant, as the
      // first is used below.
      variants.push_back(Shape(kind, part, style));
    }

    MeshData copies;
    const std::vector<Mat4> places = Placements(variants.front(), part, style);
    // Multiplied out before anything is copied: 1000 places of 300 triangles fail here without
    // first filling memory.
    CheckSize(places.size() * variants.front().TriangleCount(), part);
    // The colours take turns over the places: with two colours, five places get 0, 1, 0, 1, 0.
    for (size_t i = 0; i < places.size(); ++i) copies.Append(variants[i % variants.size()], places[i]);
    if (const Node surface = part["onto"])
      LayOnto(copies, Parts(surface, PartStyle{.detailScale = style.detailScale, .file = style.file}));
    if (const Node mirror = part["mirror"]) {
      for (const Node& axis : OneOrMore(mirror)) {
        // The axis (1, 0, 0) gives the scale (-1, 1, 1). Through abs, left and right mean the same
        // mirror.
        const Vec3 flip = kOne - 2.0f * glm::abs(ReadDirection(axis.WithText(axis.Text()), kRight));
        // Appends a copy because a mesh cannot be appended to itself. Every axis doubles what is
        // there, so two axes make four.
        copies.Append(MeshData(copies), Compose(kZero, kNoRotation, flip));
      }
    }
    mesh.Append(copies);
  }

  MeshData Shape(const SolidKind& kind, const Node& part, const PartStyle& style) {
    const Node value = part.Require(kind.key);
    MeshData mesh = &kind == &kGroup ? Parts(value, style)
                    : &kind == &kUse ? Used(part, style)
                                     : kind.build(value, part, style.Sides(kind.detailPerSide));
    // Groups and used models keep the colour, glow and gloss that their own parts were given.
    if (kind.build) {
      for (Vertex& vertex : mesh.vertices) {
        vertex.color = style.color;
        vertex.glow = style.glow;
        vertex.gloss = style.gloss;
      }
    }
    Reshape(mesh, part, style);
    // Parts within a group were made flat on their own, but jitter ends by smoothing the normals,
    // so a jittered group has to be faceted again.
    if (style.flat && (kind.build || part["jitter"])) Facet(mesh);
    // Comes last, because smoothing a mesh with back faces would add opposite normals at the same
    // points and cancel them.
    if (part.Get("twoSided", false)) AddBackFaces(mesh);
    return mesh;
  }

  MeshData Used(const Node& part, const PartStyle& outer) {
    PartStyle style = outer;
    for (const auto& [name, color] : part["swap"].Entries()) {
      // The colour is read with the outer style, so swaps in one list do not affect each other.
      // The pointer is shared, so a swap marked as used through a copy of the style shows up here.
      style.swaps.push_back(std::make_shared<PartStyle::Swap>(PartStyle::Swap{name, outer.ReadColor(color)}));
    }
    MeshData mesh = Named(part["use"], style);
    // Skips the swaps inherited from outside, which the `use` that wrote them checks.
    for (const auto& swap : std::span(style.swaps).subspan(outer.swaps.size())) {
      if (!swap->used) part["swap"].Fail(fmt::format("\"{}\" has no colour \"{}\"", part["use"].Text(), swap->name));
    }
    return mesh;
  }

  // The names of the models being built at the moment, outermost first.
  std::vector<std::string> inUse;
};

/// All faces are cut at the same places, so that what lies on a road stays on it when the road bends.
/// Only a model that is `textured` keeps the coordinates of a texture: the others are smaller without them, and their
/// corners that differ in nothing else are kept once.
Model Finished(MeshData mesh, const Node& place, bool textured = true) {
  if (!textured) {
    for (Vertex& vertex : mesh.vertices) vertex.uv = Vec2(0);
  }
  constexpr float kLongestModel = 5000;
  const Bounds bounds = mesh.ComputeBounds();
  // Negated so that NaN is refused too, as is an empty mesh, whose box still holds the largest
  // floats. The loop below relies on finite bounds to end.
  if (!(glm::length(bounds.min) + glm::length(bounds.max) < kLongestModel)) {
    place.Fail("the model is too large");
  }
  std::vector<float> levels;
  // A model from z = -3 to 4 is cut at -2.5, 0 and 2.5.
  for (float cell = std::ceil(bounds.min.z / Model::kLongestFace); cell * Model::kLongestFace < bounds.max.z; ++cell) {
    levels.push_back(cell * Model::kLongestFace);
  }
  // The small excess keeps rounding from cutting a face that is exactly as long as allowed.
  if (bounds.Size().z > Model::kLongestFace) Cut(mesh, kForward, levels, Model::kLongestFace * 1.001f);
  // Models stay loaded while the game runs, packed and squeezed.
  return {SqueezedMesh(PackedMesh(mesh)), bounds};
}

}  // namespace

std::shared_ptr<Model> Model::Load(const Node& node) {
  return std::make_shared<Model>(node.IsScalar() ? Named(node) : FromParts(node));
}

Model Model::Named(const Node& name) {
  const Node entry = Content::Entry("models", name);
  const bool textured = entry.IsMap() && entry[kTextured] && entry[kTextured].As<bool>();
  Model model = Finished(Builder().Named(name, {}), name, textured);
  const Node far = entry.IsMap() ? entry[kFar] : Node();
  if (!far) return model;

  far.AllowKeys({"model", "detailScale", "from"});
  model.farFrom = far.Require("from").As<float>();
  if (const Node scale = far["detailScale"]) {
    if (far["model"]) far.Fail("a far form is either a model or a detail scale");
    const float detailScale = scale.As<float>();
    if (!(detailScale > 0 && detailScale < 1)) scale.Fail("expected a number between 0 and 1");
    model.far = Asset<Model>(
        std::make_shared<Model>(Finished(Builder().Named(name, {.detailScale = detailScale}), name, textured)),
        name.Text() + " far");
    return model;
  }
  const Node written = far.Require("model");
  // A short name is looked up in the file of the near model: for "island/props/palm", "farPalm"
  // means "island/props/farPalm".
  const Node farName = written.WithText(FullName(written, name.Text().substr(0, name.Text().rfind('/'))));
  const Node farEntry = Content::Entry("models", farName);
  // Far forms therefore end after one step, and two models cannot name each other as theirs.
  if (farEntry.IsMap() && farEntry[kFar]) written.Fail("a far form has no far form of its own");
  model.far = Asset<Model>::FromNode(farName);
  return model;
}

Model Model::FromParts(const Node& parts) { return Finished(Builder().Parts(parts, {}), parts); }

const PackedMesh& UnsqueezedModels::Of(const Model& model) {
  // The key is the model's address, so a model must stay alive and in place while this is in use.
  // References handed out earlier stay valid as the map grows.
  const auto [found, isNew] = meshes.try_emplace(&model);
  if (isNew) found->second = model.mesh.Unsqueezed();
  return found->second;
}

std::vector<std::string> Model::Names() {
  std::vector<std::string> names = Content::EntryNames("models");
  std::erase_if(names, [](const std::string& name) { return name.ends_with("/palette"); });
  return names;
}

}  // namespace engine
