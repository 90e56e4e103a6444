/*
 * Reads a font with FreeType and keeps the widths of its characters and their shapes, drawn as
 * distance fields in one atlas. ShapeOf adds a missing shape through AddShape, which flattens the
 * outline, finds room and calls WriteDistanceField. ShapeAhead does this for the common characters
 * on another thread. Nothing here locks the face or the atlas, so the font must be fetched through
 * Shared, which waits for that thread; a reference kept from before ShapeAhead misses the wait.
 */
#include "engine/ui/font.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H

#include <future>
#include <optional>
#include <vector>

#include "engine/content/content.h"
#include "engine/ui/distance_field.h"

namespace engine {
namespace {

constexpr char32_t kFirstAscii = ' ';
constexpr char32_t kLastAscii = '~';

/// Turns an outline's curves into short straight edges.
struct Flattener {
  static constexpr int kEdgesPerCurve = 8;

  Vec2 At(const FT_Vector* point) const { return Vec2(point->x, point->y) * scale; }

  // The steps return 0 because FreeType stops decomposing an outline at any other value.
  int MoveTo(Vec2 to) {
    pen = to;
    return 0;
  }

  int LineTo(Vec2 to) {
    edges.push_back({pen, to});
    return MoveTo(to);
  }

  int CurveTo(Vec2 first, Vec2 second, Vec2 to) {
    const Vec2 from = pen;
    for (int i = 1; i < kEdgesPerCurve; ++i) {
      const float t = static_cast<float>(i) / kEdgesPerCurve;
      const float u = 1 - t;
      LineTo(u * u * u * from + 3 * u * u * t * first + 3 * u * t * t * second + t * t * t * to);
    }
    // The last of the eight edges goes to the given end point itself, so that rounding leaves no
    // gap before the next piece.
    return LineTo(to);
  }

  float scale = 1;
  Vec2 pen{0};
  std::vector<Edge> edges;
};

std::vector<Edge> Flatten(FT_Outline& outline, float scale) {
  FT_Outline_Funcs steps{};
  steps.move_to = [](const FT_Vector* to, void* user) {
    auto& self = *static_cast<Flattener*>(user);
    return self.MoveTo(self.At(to));
  };
  steps.line_to = [](const FT_Vector* to, void* user) {
    auto& self = *static_cast<Flattener*>(user);
    return self.LineTo(self.At(to));
  };
  steps.conic_to = [](const FT_Vector* control, const FT_Vector* to, void* user) {
    auto& self = *static_cast<Flattener*>(user);
    // Rewrites a curve with one control point as the same curve with two. On one axis, a start of
    // 0, a control of 3 and an end of 6 give the control points 2 and 4.
    const Vec2 pull = self.At(control) * 2.f;
    return self.CurveTo((self.pen + pull) / 3.f, (self.At(to) + pull) / 3.f, self.At(to));
  };
  steps.cubic_to = [](const FT_Vector* first, const FT_Vector* second, const FT_Vector* to, void* user) {
    auto& self = *static_cast<Flattener*>(user);
    return self.CurveTo(self.At(first), self.At(second), self.At(to));
  };
  Flattener flattener;
  flattener.scale = scale;
  // FreeType closes each contour back to its start, so the edges enclose an area, as the winding
  // count requires.
  FT_Outline_Decompose(&outline, &steps, &flattener);
  return flattener.edges;
}

}  // namespace

/// The font file, opened with FreeType.
class Font::Face {
 public:
  Face() { FT_Init_FreeType(&library); }
  // This also frees the face, which belongs to the library.
  ~Face() { FT_Done_FreeType(library); }
  Face(const Face&) = delete;
  Face& operator=(const Face&) = delete;

  bool Open(const std::string& path) {
    // Fonts made of bitmaps alone are refused, since shapes are built from outlines.
    return FT_New_Face(library, path.c_str(), 0, &face) == 0 && FT_IS_SCALABLE(face);
  }

  /// The character in design units, valid until the next call.
  FT_GlyphSlotRec& Load(char32_t character) {
    const auto standIn = standIns.find(character);
    // Unscaled loading gives design units, so no pixel size has to be set first.
    FT_Load_Char(face, standIn == standIns.end() ? character : standIn->second, FT_LOAD_NO_SCALE);
    return *face->glyph;
  }

  float DesignUnit() const { return 1.f / face->units_per_EM; }

  /// Characters that borrow the look of another.
  std::unordered_map<char32_t, char32_t> standIns;

 private:
  FT_Library library = nullptr;
  FT_Face face = nullptr;
};

namespace {

std::optional<Font> sharedFont;
/// After the font, so that the end of the program waits for the shapes before the font goes.
std::future<void> shapingAhead;

}  // namespace

Font& Font::Shared() {
  if (!sharedFont) sharedFont.emplace(Content::File("ui/style.yaml"));
  // Getting the result empties the future, so later calls pass straight through. An exception
  // thrown while shaping comes out here.
  if (shapingAhead.valid()) shapingAhead.get();
  return *sharedFont;
}

void Font::ShapeAhead() {
  Font& font = Shared();
  // Shared has already waited for an earlier task, so the atlas can be read here, and texels that
  // exist mean the shapes are not made twice.
  if (font.atlas.texels.empty()) shapingAhead = std::async(std::launch::async, [&font] { font.AddCommonShapes(); });
}

Font::Font(const Node& style) : face(std::make_unique<Face>()) {
  for (const auto& [character, standIn] : style["standIns"].Entries()) {
    // The size counts bytes, so a character that takes several bytes in UTF-8 is refused too.
    if (character.size() != 1 || standIn.Text().size() != 1) standIn.Fail("expected one ASCII character for another");
    face->standIns[static_cast<char32_t>(character[0])] = static_cast<char32_t>(standIn.Text()[0]);
  }
  const Node file = style.Require("font");
  if (!face->Open(file.Text())) file.Fail("cannot open the font " + file.Text());
  capitalHeight = static_cast<float>(face->Load('H').metrics.horiBearingY) * face->DesignUnit();
  for (char32_t character = kFirstAscii; character <= kLastAscii; ++character) Advance(character);
}

// Defined here, where Face is a complete type, as its unique_ptr needs in order to delete it.
Font::~Font() = default;

float Font::Advance(char32_t character) {
  const auto [known, isNew] = advances.try_emplace(character);
  if (isNew) known->second = static_cast<float>(face->Load(character).metrics.horiAdvance) * face->DesignUnit();
  return known->second;
}

const Font::Shape& Font::ShapeOf(char32_t character) {
  if (atlas.texels.empty()) AddCommonShapes();
  const auto known = shapes.find(character);
  return known != shapes.end() ? known->second : AddShape(character);
}

void Font::AddCommonShapes() {
  // The new texels are 0, which reads as far outside any shape.
  atlas.texels.resize(std::size_t{DistanceAtlas::kSide} * DistanceAtlas::kSide);
  for (char32_t common = kFirstAscii; common <= kLastAscii; ++common) AddShape(common);
}

const Font::Shape& Font::AddShape(char32_t character) {
  // The entry is made first, so a character without an outline, such as the space, or without room
  // in the atlas is remembered as an empty shape and not tried again.
  Shape& shape = shapes[character];
  std::vector<Edge> edges = Flatten(face->Load(character).outline, face->DesignUnit() * kTexelsPerSize);
  if (edges.empty()) return shape;

  Rect bounds{edges[0].from, edges[0].from};
  for (const Edge& edge : edges) bounds = bounds.Union({edge.to, edge.to});
  // Whole texels keep the shape aligned with the atlas, and the margin leaves room for the
  // distances to fade out around it.
  bounds = Rect{glm::floor(bounds.min), glm::ceil(bounds.max)}.Grown(Vec2(DistanceAtlas::kSpread));
  const glm::ivec2 size = bounds.Size();

  // Shapes stand side by side on shelves. One that would pass the right side starts a new shelf,
  // just beyond the tallest shape of the current one.
  if (nextCorner.x + size.x > DistanceAtlas::kSide) {
    nextCorner = {0, nextCorner.y + shelfHeight};
    shelfHeight = 0;
  }
  if (nextCorner.y + size.y > DistanceAtlas::kSide) return shape;

  // WriteDistanceField expects edges measured from the corner of the shape's own rectangle.
  for (Edge& edge : edges) edge = {edge.from - bounds.min, edge.to - bounds.min};
  WriteDistanceField(edges, nextCorner, size, atlas);
  // The first rectangle is in font sizes, relative to the character's origin; the second is in
  // texels of the atlas.
  shape = {{bounds.min / kTexelsPerSize, bounds.max / kTexelsPerSize}, {nextCorner, nextCorner + size}};
  nextCorner.x += size.x;
  shelfHeight = std::max(shelfHeight, size.y);
  return shape;
}

}  // namespace engine
