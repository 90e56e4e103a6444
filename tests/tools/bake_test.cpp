/*
 * Renders small recipes written as text and checks the notes, the loudness, the loop seam and the
 * error messages. Most tests go through Render and measure the finished samples; the first one
 * reads notes straight from a Score.
 */
#include <gmock/gmock.h>

#include "bake/mastering.h"
#include "bake/recipe.h"

namespace bake {
namespace {

Sound Render(const std::string& recipe) {
  Band band("no sound font is needed");
  return RenderClip(Node::Parse(recipe), band);
}

TEST(BakeTest, PartsFollowTheChordsAndRepeatToFillTheirSection) {
  const Score score(Node::Parse("{tempo: 120, sections: {rest: C, verse: 'Am F,G'}}"));
  std::vector<std::pair<double, int>> heard;
  for (const Note& note : score.Read(Node::Parse("{step: 4, lowest: G2, parts: {verse: 1+10:1.5 .:.5}}"))) {
    heard.emplace_back(note.start, note.key);
  }
  // At tempo 120 a bar lasts 2 seconds, so the silent rest section puts Am at 2, F at 4 and G at
  // 5. The part is two beats long and so repeats every second. From G2 (43) upwards the lowest A
  // is 45, but F2 (41) is too low, so F starts at 53. The tenth adds 15 semitones over the minor
  // chord and 16 over the major ones.
  const decltype(heard) expected = {{2, 45}, {2, 60}, {3, 45}, {3, 60}, {4, 53}, {4, 69}, {5, 43}, {5, 59}};
  EXPECT_EQ(heard, expected);
}

TEST(BakeTest, AClipGetsItsLoudnessButNeverPassesTheCeiling) {
  EXPECT_NEAR(LoudnessOf(Render("{loudness: -20, layers: [{wave: saw, pitch: 300, length: 1, level: 9}]}")), -20, 0.1);
  // Such short noise would need peaks above the ceiling to reach -6, so here the ceiling decides,
  // not the loudness.
  EXPECT_NEAR(PeakOf(Render("{loudness: -6, layers: [{wave: noise, length: 0.01}]}")), kCeiling, 0.01);
}

TEST(BakeTest, ALoopIsEvenAcrossItsSeam) {
  const Samples loop = Render("{loop: 1, layers: [{wave: sine, pitch: 100}]}").front();
  ASSERT_EQ(loop.size(), kSampleRate);
  const int period = kSampleRate / 100;
  // Each sample is compared with the one a period later. The modulo pairs the last period with the
  // first, which is where a seam would show.
  for (int i = 0; i < kSampleRate; ++i) ASSERT_NEAR(loop[i], loop[(i + period) % kSampleRate], 0.002) << i;
}

TEST(BakeTest, MistakesAreReportedWithTheirLine) {
  const std::pair<const char*, const char*> cases[] = {
      {"{wave: sine, notes: C4 D4 | E4}", "bar line"},
      {"{wave: sine, notes: H4}", "\"H4\" is not a note"},
      {"{wave: sine, parts: {verse: C4:3}}", "do not fill"},
      {"{wave: sine, parts: {vers: C4}}", "did you mean \"verse\""},
      {"{wave: sine, pitch: 200, length: 1, lowpas: 300}", "did you mean \"lowpass\""},
      {"{wave: sine, pitch: 200, length: 1, echo: [0.1, 1]}", "feedback"},
  };
  for (const auto& [layer, problem] : cases) {
    // The layer stands on the third line of the text, hence "text:3:" in the expected message.
    const std::string text = std::string("sections: {verse: C}\nlayers:\n  - ") + layer;
    EXPECT_THAT([&] { Render(text); }, testing::ThrowsMessage<engine::ContentError>(testing::AllOf(
                                           testing::StartsWith("text:3:"), testing::HasSubstr(problem))));
  }
}

}  // namespace
}  // namespace bake
