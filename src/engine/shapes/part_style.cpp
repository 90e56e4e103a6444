/*
 * Resolves what a part inherits and reads the small values that the shape steps share. Within
 * copies the style and lays the part's own keys over it, so the outer style stays as it was.
 * ReadColor splits off a lightening or darkening and leaves the name to NamedColor, which searches
 * from the nearest meaning to the most general.
 */
#include "engine/shapes/part_style.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

#include "engine/base/text.h"
#include "engine/content/content.h"

namespace engine::shapes {
namespace {

Color NamedColor(const PartStyle& style, const std::string& name, const Node& place) {
  // Searched from the back, so the innermost swap wins, even over "own" and the palettes. Swaps
  // are held by shared pointer, so the `used` mark shows in every copy of the style.
  for (auto swap = style.swaps.rbegin(); swap != style.swaps.rend(); ++swap) {
    if ((*swap)->name != name) continue;
    (*swap)->used = true;
    return (*swap)->color;
  }
  if (name == "own") return style.color;
  if (name.starts_with('#')) return place.WithText(name).As<Color>();

  // The palette of the model's own file comes before the shared one, so a model can redefine a
  // shared name.
  const Node own = style.file.empty() ? Node() : Content::File(fmt::format("models/{}.yaml", style.file))["palette"];
  if (const Node color = own[name]) return color.As<Color>();
  const Node shared = Content::File("palette.yaml");
  if (const Node color = shared[name]) return color.As<Color>();

  std::vector<std::string> known = shared.Keys();
  for (const std::string& key : own.Keys()) known.push_back(key);
  place.Fail(UnknownName("colour", name, known));
}

}  // namespace

PartStyle PartStyle::Within(const Node& part) const {
  PartStyle style = *this;
  style.glow = part.Get("glow", glow);
  style.gloss = part.Get("gloss", gloss);
  style.flat = part.Get("flat", flat);
  // Seeds add up instead of replacing: 3 inside 5 gives 8.
  style.seed += static_cast<std::uint32_t>(part.Get("seed", 0));
  if (const Node own = part["detail"]) style.detail = ReadCount(own, 3, 96);
  return style;
}

int PartStyle::Sides(int detailPerSide) const {
  // The plainest shapes, as pyramids, have few sides on purpose, and keep them.
  constexpr int kPlainest = 4;
  const int sides = std::max(3, detail / detailPerSide);
  if (sides <= kPlainest) return sides;
  // At a scale of 0.5, 12 sides become 6, while 6 would become 3 and are held at 4.
  return std::max(kPlainest, static_cast<int>(std::lround(static_cast<float>(sides) * detailScale)));
}

Color PartStyle::ReadColor(const Node& text) const {
  const std::string& written = text.Text();
  // Only the last sign can start a percentage, and only if a whole number follows. "sea-green"
  // therefore stays a name, and "sea-green-20" is "sea-green" taken 20% towards black, with its
  // alpha kept.
  const size_t sign = written.find_last_of("+-");
  const std::optional<int> percent = sign == std::string::npos ? std::nullopt : ParseInt(written.substr(sign + 1));
  if (!percent) return NamedColor(*this, written, text);
  const Color base = NamedColor(*this, written.substr(0, sign), text);
  return Lerp(base, (written[sign] == '+' ? kWhite : kBlack).WithAlpha(base.a), static_cast<float>(*percent) / 100);
}

int ReadCount(const Node& node, int least, int most) {
  const int count = node.As<int>();
  if (count < least || count > most) node.Fail(fmt::format("expected a number from {} to {}", least, most));
  return count;
}

Vec3 ReadDirection(const Node& node, const Vec3& fallback) {
  if (!node) return fallback;
  if (node.IsList()) {
    const Vec3 direction = Normalized(node.As<Vec3>());
    if (direction == kZero) node.Fail("a direction needs a length");
    return direction;
  }
  static constexpr std::string_view kAxes[] = {"x", "y", "z", "-x", "-y", "-z"};
  const int choice = node.AsChoice(kAxes, std::size(kAxes));
  Vec3 direction(0);
  direction[choice % 3] = choice < 3 ? 1 : -1;
  return direction;
}

std::vector<Node> OneOrMore(const Node& node) {
  if (!node.IsList()) return {node};
  // The result has at least one item, so callers may take front().
  if (node.Items().empty()) node.Fail("the list is empty");
  return node.Items();
}

}  // namespace engine::shapes
