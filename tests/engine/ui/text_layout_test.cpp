/*
 * Checks how text is turned into placed letters, with its tags, broken bytes, wrapping and
 * shrinking, and how the font stores letter shapes in its distance atlas. The layout tests go
 * through Set, whose default room is large enough for their short texts, and look at the letters
 * that come out.
 */
#include "engine/ui/text_layout.h"

#include <gtest/gtest.h>

#include "engine/content/content.h"
#include "engine/ui/font.h"

namespace engine {
namespace {

TextLayout Set(std::string_view text, const TextFormat& format, Vec2 room = {1000, 1000}) {
  TextLayout layout;
  layout.Set(text, format, {Vec2(0), room}, Font::Shared());
  return layout;
}

std::u32string Characters(const TextLayout& layout) {
  std::u32string characters;
  for (const TextLayout::Letter& letter : layout.Letters()) characters += letter.character;
  return characters;
}

TEST(TextLayoutTest, ObeysNestedTags) {
  const TextLayout layout = Set("a<color=#FF000080><size=150%>b</size>c</color>d", {});
  ASSERT_EQ(Characters(layout), U"abcd");
  // Closing the size brings c back to scale 1 while the colour around it still holds. Letter d has
  // no colour of its own, which reads as false.
  const auto letters = layout.Letters();
  EXPECT_EQ(letters[1].scale, 1.5f);
  EXPECT_EQ(letters[2].scale, 1);
  EXPECT_EQ(letters[2].color, Color::Parse("#FF000080"));
  EXPECT_FALSE(letters[3].color);
}

TEST(TextLayoutTest, ShowsWhatIsNoTagAndSurvivesBrokenText) {
  // A size that cannot be read stays as text, but the stray closing tag is still swallowed.
  EXPECT_EQ(Characters(Set("1 < 2 <size=big> </size><", {})), U"1 < 2 <size=big> <");
  EXPECT_EQ(Characters(Set("<size=50%>", {.rich = false})), U"<size=50%>");
  // The lone byte FF and the character cut short after two bytes each become one question mark.
  EXPECT_EQ(Characters(Set("\xC3\xA9\xFF\xE2\x82", {})), U"\u00E9??");
}

TEST(TextLayoutTest, WrapsAtBlanksAndShrinksOnlyAsFarAsNeeded) {
  const TextFormat format{.size = 40, .alignment = {0, 1}, .wrap = true};
  const TextLayout wrapped = Set("one two three", format, {150, 200});
  EXPECT_EQ(wrapped.FontSize(), 40);
  // Blanks count as letters, so 4 is the t of "two" and 8 the t of "three", which starts the
  // second line.
  EXPECT_EQ(wrapped.Letters()[4].pen.y, wrapped.Letters()[0].pen.y);
  EXPECT_LT(wrapped.Letters()[8].pen.y, wrapped.Letters()[0].pen.y);
  EXPECT_EQ(wrapped.Letters()[8].pen.x, 0);

  const TextLayout shrunk = Set("one two three", format, {150, 50});
  EXPECT_LE(shrunk.Extent().x, 150);
  EXPECT_LE(shrunk.Extent().y, 50);
  EXPECT_GT(shrunk.FontSize(), 20);
}

TEST(FontTest, StoresTheInkOfALetterAsInsideAndItsHoleAsOutside) {
  Font& font = Font::Shared();
  const Rect texels = font.ShapeOf('O').texels;
  const auto at = [&](glm::ivec2 place) {
    return font.Atlas()
        .texels[static_cast<std::size_t>(place.y) * DistanceAtlas::kSide + static_cast<std::size_t>(place.x)];
  };
  EXPECT_EQ(at(texels.min), 0);
  // The outline starts kSpread inside the rectangle, so 5 more texels at half height land in the
  // left stroke of the O.
  EXPECT_GT(at(texels.At({0, 0.5f}) + Vec2(DistanceAtlas::kSpread + 5, 0)), 128);
  EXPECT_LT(at(texels.Center()), 128);
}

TEST(FontTest, ShapesDrawnAheadAreThoseDrawnWhenAskedFor) {
  Font::ShapeAhead();
  Font& ahead = Font::Shared();
  Font asked(Content::File("ui/style.yaml"));
  for (const char32_t character : U"A~g ") {
    const Font::Shape& shape = asked.ShapeOf(character);
    // The place in the atlas must agree as well as the picture, which lets one row offset serve
    // both atlases below.
    EXPECT_EQ(ahead.ShapeOf(character).texels, shape.texels);
    for (int y = static_cast<int>(shape.texels.min.y); y < static_cast<int>(shape.texels.max.y); ++y) {
      const auto row = static_cast<std::ptrdiff_t>(y) * DistanceAtlas::kSide + static_cast<int>(shape.texels.min.x);
      const auto width = static_cast<std::ptrdiff_t>(shape.texels.Size().x);
      EXPECT_TRUE(std::equal(asked.Atlas().texels.begin() + row, asked.Atlas().texels.begin() + row + width,
                             ahead.Atlas().texels.begin() + row));
    }
  }
}

}  // namespace
}  // namespace engine
