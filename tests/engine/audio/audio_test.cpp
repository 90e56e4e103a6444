#include "engine/audio/audio.h"

#include <gtest/gtest.h>

#include "engine/audio/audio_source.h"
#include "engine/audio/voice.h"
#include "engine/audio/wave_file.h"
#include "engine/scene/scene.h"
#include "engine/scene/type.h"
#include "engine/time/time.h"
#include "support/temporary_data_folder.h"

namespace engine {
namespace {

using Samples = std::vector<std::int16_t>;

Samples SamplesOf(const std::filesystem::path& file) {
  WaveReader reader(file);
  Samples samples;
  reader.Read(0, reader.Format().frames, samples);
  return samples;
}

class AudioTest : public testing::Test {
 protected:
  ~AudioTest() override {
    Scene::Clear();
    Audio::Close();
    Time::Reset();
  }

  static void Run(float seconds, bool hasFocus = true) {
    constexpr float kFrame = 1 / 32.0f;
    for (int frame = 0; frame < seconds / kFrame; ++frame) {
      Audio::Update(kFrame);
      if (hasFocus) Time::Advance(kFrame);
    }
  }

  int PeakBetween(float from, float to) const {
    const Samples mix = SamplesOf(recording);
    int peak = 0;
    for (int i = from * kSampleRate * 2; i < to * kSampleRate * 2; ++i) peak = std::max(peak, std::abs(mix.at(i)));
    return peak;
  }

  TemporaryDataFolder folder;
  const std::filesystem::path recording = DataFolder::Path() / "mix.wav";
  AudioSource& source = Scene::Top().AddChild("Speaker").Add<AudioSource>();
};

TEST_F(AudioTest, WithoutADeviceASourceFollowsTheRealTimeClock) {
  Time::SetScale(0);
  source.SetClip(Asset<AudioClip>::Named("CarEngine"));
  source.PlayDelayed(0.5f);
  Run(0.75f);
  EXPECT_FLOAT_EQ(source.Position(), 0.25f);

  source.Pause();
  Run(5);
  EXPECT_FALSE(source.IsPlaying());
  source.Resume();
  Run(0.5f);
  EXPECT_FLOAT_EQ(source.Position(), 0.75f);
  Run(0.5f);
  EXPECT_FALSE(source.IsPlaying());
  source.Pause();
  source.Resume();
  EXPECT_FALSE(source.IsPlaying()) << "a finished clip has nothing to resume";

  source.SetLoops(true);
  source.Play();
  Run(2.25f);
  EXPECT_FLOAT_EQ(source.Position(), 0.25f);
  source.Object().SetActive(false);
  source.Play();
  EXPECT_FALSE(source.IsPlaying());
}

TEST_F(AudioTest, StreamedMusicIsHeardUnbrokenAcrossItsChunksAndItsSeam) {
  Audio::OpenRecording(recording);
  source.SetLoops(true);
  source.PlayClip(Asset<AudioClip>::Named("KOLVA_DUNTA"));
  source.SetPosition(source.Clip()->Length() - 2);
  Run(4);

  const Samples clip = SamplesOf(source.Clip()->File()), mix = SamplesOf(recording);
  ASSERT_EQ(mix.size(), 4u * kSampleRate * 2);
  int worst = 0;
  // Past the voice's rise from silence.
  for (std::size_t i = Voice::kRiseFrames * 2; i < mix.size(); ++i) {
    const float expected = Audio::kMasterVolume * clip[(clip.size() - 2 * kSampleRate * 2 + i) % clip.size()];
    worst = std::max(worst, static_cast<int>(std::abs(mix[i] - expected)));
  }
  EXPECT_LE(worst, 1);
}

TEST_F(AudioTest, NothingIsHeardWithoutFocusOrAfterAStop) {
  Audio::OpenRecording(recording);
  source.SetLoops(true);
  source.PlayClip(Asset<AudioClip>::Named("CarEngine"));
  Run(0.5f);
  Audio::SetFocus(false);
  Run(0.5f, false);
  Audio::SetFocus(true);
  Run(0.5f);
  source.Stop();
  Run(0.5f);

  EXPECT_GT(PeakBetween(0, 0.5f), 1000);
  EXPECT_EQ(PeakBetween(0.5f, 1), 0);
  EXPECT_GT(PeakBetween(1, 1.5f), 1000);
  EXPECT_LE(PeakBetween(1.6f, 2), 1);
}

TEST_F(AudioTest, OneSoundFromManySourcesAtOnceIsNoLouder) {
  Audio::OpenRecording(recording);
  source.PlayClip(Asset<AudioClip>::Named("CarCrash"));
  Run(1);
  for (int i = 0; i < 6; ++i) Scene::Top().AddChild("Wreck").Add<AudioSource>().PlayClip(source.Clip());
  Run(1);
  EXPECT_NEAR(PeakBetween(1, 2), PeakBetween(0, 1), 100);
}

TEST_F(AudioTest, VoicesAreFreedForLaterSounds) {
  Audio::OpenRecording(recording);
  for (int i = 0; i < 64; ++i) {
    Scene::Top().AddChild("Coin").Add<AudioSource>().PlayClip(Asset<AudioClip>::Named("ClockTick"));
    source.PlayClip(Asset<AudioClip>::Named("Coin"));
    Run(1 / 16.0f);
  }
  Run(1);
  source.Play();
  Run(0.5f);
  EXPECT_GT(PeakBetween(5, 5.5f), 1000);
}

TEST(AudioClipTest, TheMusicIsLongAndLoopsWithoutAClick) {
  for (const char* name : {"IntroLoop", "GameLoop", "KOLVA_DUNTA"}) {
    const auto clip = Asset<AudioClip>::Named(name);
    EXPECT_GE(clip->Length(), 30) << name;
    const Samples samples = SamplesOf(clip->File());
    const std::size_t end = samples.size() - 2;
    int largestStepBefore = 0;
    for (std::size_t i = end - 400; i < end; i += 2) {
      largestStepBefore = std::max(largestStepBefore, std::abs(samples[i + 2] - samples[i]));
    }
    EXPECT_LE(std::abs(samples[0] - samples[end]), largestStepBefore * 3 / 2) << name;
  }
}

}  // namespace
}  // namespace engine
