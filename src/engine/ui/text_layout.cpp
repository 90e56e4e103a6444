/*
 * Turns a text into letters with a place for each, in three passes that Set runs in order. Read
 * takes the characters and tags into `letters`, with advances for a font size of 1, so no later
 * pass asks the font for widths. BreakLines cuts them into lines and measures `extent` at the
 * current `fontSize`, again for each smaller size tried. Place then gives the letters of the final
 * lines their pens.
 */
#include "engine/ui/text_layout.h"

#include <bit>
#include <limits>

#include "engine/base/text.h"
#include "engine/ui/font.h"

namespace engine {
namespace {

constexpr float kLineHeight = 1.15f;
constexpr float kLetterSpacing = 0.015f;
constexpr float kShrinkStep = 0.95f;
constexpr float kSmallestShare = 0.3f;
constexpr float kFitTolerance = 0.01f;

/// Takes one character off the front; a broken sequence reads as a question mark.
char32_t TakeCharacter(std::string_view& text) {
  // The number of leading one bits is the length of the sequence; 0 means ASCII, and 1 a
  // continuation byte with no start. For the bytes C3 A9 the length is 2, the lead keeps 3, and 3
  // << 6 | 0x29 gives 0xE9. `text` must not be empty.
  const auto lead = static_cast<unsigned char>(text.front());
  text.remove_prefix(1);
  const int length = std::countl_one(lead);
  if (length == 0) return lead;
  if (length == 1 || length > 4) return '?';

  char32_t character = lead & (0x7FU >> length);
  for (int i = 1; i < length; ++i) {
    // The byte that breaks the sequence stays in `text` and is read as the start of the next
    // character.
    if (text.empty() || (text.front() & 0xC0) != 0x80) return '?';
    character = character << 6 | static_cast<char32_t>(text.front() & 0x3F);
    text.remove_prefix(1);
  }
  return character;
}

/// What stands between `prefix` and `suffix`; empty when the tag is of another form.
std::string_view Argument(std::string_view tag, std::string_view prefix, std::string_view suffix) {
  if (!tag.starts_with(prefix) || !tag.ends_with(suffix)) return {};
  return tag.substr(prefix.size(), tag.size() - prefix.size() - suffix.size());
}

}  // namespace

void TextLayout::Set(std::string_view text, const TextFormat& format, const Rect& area, Font& font) {
  Read(text, format.rich, font);
  const Vec2 room = area.Size() + kFitTolerance;
  // `fontSize` must be set before BreakLines, which measures with it. The check comes after the
  // measuring, so the last size can lie just under the limit: 28 shrinks at most 24 times, to
  // about 8.2, and is then placed whether it fits or not.
  for (fontSize = format.size;; fontSize *= kShrinkStep) {
    BreakLines(format.wrap ? room.x / fontSize : std::numeric_limits<float>::max());
    const bool fits = extent.x <= room.x && extent.y <= room.y;
    if (fits || !format.shrink || fontSize <= format.size * kSmallestShare) break;
  }
  Place(area, format.alignment, font.CapitalHeight());
}

void TextLayout::Read(std::string_view text, bool rich, Font& font) {
  letters.clear();
  openSizes.clear();
  openColors.clear();
  while (!text.empty()) {
    if (rich && text.front() == '<' && TakeTag(text)) continue;
    Letter& letter = letters.emplace_back();
    letter.character = TakeCharacter(text);
    // The innermost tag replaces those around it: 50% inside 200% gives 0.5, not 1.
    if (!openSizes.empty()) letter.scale = openSizes.back();
    if (!openColors.empty()) letter.color = openColors.back();
    if (letter.character != '\n') letter.advance = (font.Advance(letter.character) + kLetterSpacing) * letter.scale;
  }
}

bool TextLayout::TakeTag(std::string_view& text) {
  const std::size_t close = text.find('>');
  if (close == std::string_view::npos) return false;

  const std::string_view tag = text.substr(0, close + 1);
  if (tag == "</size>") {
    if (!openSizes.empty()) openSizes.pop_back();
  } else if (tag == "</color>") {
    if (!openColors.empty()) openColors.pop_back();
  } else if (const auto percent = ParseFloat(Argument(tag, "<size=", "%>"))) {
    openSizes.push_back(*percent / 100);
  } else if (const auto color = Color::Parse(Argument(tag, "<color=", ">"))) {
    openColors.push_back(*color);
  } else {
    // The tag stays in `text`, so Read shows its '<' as an ordinary letter.
    return false;
  }
  text.remove_prefix(tag.size());
  return true;
}

void TextLayout::BreakLines(float width) {
  lines.clear();
  extent = Vec2(0);
  std::size_t first = 0;
  std::size_t wordStart = 0;
  float lineWidth = 0;
  for (std::size_t i = 0; i < letters.size(); ++i) {
    lineWidth += letters[i].advance;
    if (letters[i].character == '\n') {
      AddLine(first, i);
      first = wordStart = i + 1;
      lineWidth = 0;
    } else if (letters[i].character == ' ') {
      wordStart = i + 1;
    } else if (lineWidth > width && wordStart > first) {
      // A word that alone is wider than the line has `wordStart` equal to `first` and runs over
      // instead of being split.
      AddLine(first, wordStart);
      // The word begun moves down whole, so the new line keeps the width of its letters up to `i`.
      for (; first < wordStart; ++first) lineWidth -= letters[first].advance;
    }
  }
  AddLine(first, letters.size());
}

void TextLayout::AddLine(std::size_t first, std::size_t end) {
  while (end > first && letters[end - 1].character == ' ') --end;
  // An empty line counts as scale 1 and keeps its height. Others start from 0, so a line of only
  // small letters is lower.
  Line line{.first = first, .end = end, .scale = first == end ? 1.f : 0.f};
  for (std::size_t i = first; i < end; ++i) {
    line.width += letters[i].advance;
    line.scale = std::max(line.scale, letters[i].scale);
  }
  lines.push_back(line);
  extent.x = std::max(extent.x, line.width * fontSize);
  extent.y += line.scale * kLineHeight * fontSize;
}

void TextLayout::Place(const Rect& area, Vec2 alignment, float capitalHeight) {
  float top = area.At(alignment).y + extent.y * (1 - alignment.y);
  for (const Line& line : lines) {
    const float lineSize = line.scale * fontSize;
    // Centres the capitals in the line's height. With a capital height of 0.7 and a line size of
    // 20, the line is 23 high and the baseline 18.5 below its top, which leaves 4.5 above and
    // below the capitals.
    Vec2 pen{area.At(alignment).x - line.width * fontSize * alignment.x,
             top - (kLineHeight + capitalHeight) * lineSize / 2};
    for (std::size_t i = line.first; i < line.end; ++i) {
      letters[i].pen = pen;
      pen.x += letters[i].advance * fontSize;
    }
    top -= kLineHeight * lineSize;
  }
}

}  // namespace engine
