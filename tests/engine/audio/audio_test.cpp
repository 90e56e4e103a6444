/*
 * Plays clips through sources and checks what comes out, mostly by recording the mix to a wave
 * file and comparing it sample by sample with the clip times the expected gain. Run moves the
 * audio and the clock on together, so a time in a recording is the sum of the frames run before
 * it. Recordings hold left and right samples in turn, hence the factors of 2 in the indices.
 * Further tests cover sources without a device, mixing on another thread, the seams of the music
 * and a failing read.
 */
#include "engine/audio/audio.h"

#include <fmt/core.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <numbers>
#include <thread>

#include "engine/audio/audio_source.h"
#include "engine/audio/limiter.h"
#include "engine/audio/voice.h"
#include "engine/audio/wave_file.h"
#include "engine/base/log.h"
#include "engine/content/scene_loader.h"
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
  // This body runs before the members are destroyed, so the recording is closed while its folder
  // still exists.
  ~AudioTest() override {
    Scene::Clear();
    Audio::Close();
    Time::Reset();
  }

  // A frame of 1/32 is exact in binary, so positions add up without error. Other lengths are
  // rounded up to whole frames: 0.13 becomes five. Without focus the audio is still updated while
  // the clock stands.
  static void Run(float seconds, bool hasFocus = true) {
    constexpr float kFrame = 1 / 32.0f;
    for (int frame = 0; frame < seconds / kFrame; ++frame) {
      Audio::Update(kFrame);
      if (hasFocus) Time::Advance(kFrame);
    }
  }

  // Takes the louder of both channels. A range that runs past the end of the recording throws from
  // at().
  int PeakBetween(float from, float to) const {
    const Samples mix = SamplesOf(recording);
    int peak = 0;
    for (int i = from * kSampleRate * 2; i < to * kSampleRate * 2; ++i) peak = std::max(peak, std::abs(mix.at(i)));
    return peak;
  }

  /// Plays the engine's hum from that place, heard in full within 10 of the listener.
  static AudioSource& Speaker(const std::string& place, float volume) {
    Types::Register<AudioSource>();
    const auto holder = SceneLoader::BuildObject(Node::Parse(fmt::format(
        "{{position: {}, components: {{AudioSource: {{clip: CarEngine, loop: true, volume: {}, falloff: [10, 20]}}}}}}",
        place, volume)));
    SceneObject& speaker = *holder->Child(0);
    // Moved out of the holder, the speaker stays in the scene when the holder goes at the end of
    // this function.
    speaker.SetParent(nullptr, Keep::Local);
    speaker.Get<AudioSource>()->Play();
    return *speaker.Get<AudioSource>();
  }

  TemporaryDataFolder folder;
  const std::filesystem::path recording = DataFolder::Path() / "mix.wav";
  AudioSource& source = Scene::Top().AddChild("Speaker").Add<AudioSource>();
};

TEST_F(AudioTest, WithoutADeviceASourceFollowsTheRealTimeClock) {
  // Scaled time stands still for the whole test. The clip lasts one second: after the delay of 0.5
  // it is 0.25 in, the five paused seconds do not count, 0.5 more makes 0.75, and another 0.5 runs
  // past the end. Looping, 2.25 wraps round to 0.25.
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
    // The recording starts two seconds before the clip's end, so the index starts there too and
    // wraps: at i = 2 * kSampleRate * 2 it is back at clip[0].
    const float expected = Audio::kMasterVolume * clip[(clip.size() - 2 * kSampleRate * 2 + i) % clip.size()];
    worst = std::max(worst, static_cast<int>(std::abs(mix[i] - expected)));
  }
  EXPECT_LE(worst, 1);
}

TEST_F(AudioTest, AMonoClipIsSpreadAtConstantPowerAndOtherwiseUntouched) {
  struct Case {
    const char* place;
    float volume;
    /// Six tenths of the place's sideways share of its distance.
    float pan;
  };
  const Samples clip = SamplesOf(AudioClip::Files().at("CarEngine"));
  for (const Case& test : {Case{"[0, 0, 3]", 1, 0}, Case{"[4, 0, 0]", 0.5f, 0.6f}, Case{"[-3, 0, 4]", 0.8f, -0.36f}}) {
    SCOPED_TRACE(test.place);
    Audio::OpenRecording(recording);
    AudioSource& speaker = Speaker(test.place, test.volume);
    Run(0.5f);
    // The scene is cleared only after the last case, so this speaker has to be switched off or it
    // would sound in the next recording.
    speaker.Object().SetActive(false);
    Audio::Close();

    // A pan from -1 to 1 becomes an angle from 0 to 90 degrees. As cos² + sin² = 1, the two gains
    // carry the same power at any angle. For [-3, 0, 4] the sideways share is -3/5, which times
    // 0.6 gives -0.36 and an angle of 28.8 degrees.
    const float angle = (test.pan + 1) * std::numbers::pi_v<float> / 4;
    const float power = Audio::kMasterVolume * test.volume * std::pow(2.0f, -0.25f);
    const float gains[] = {power * std::cos(angle), power * std::sin(angle)};
    const Samples mix = SamplesOf(recording);
    int worst = 0;
    for (std::size_t i = Voice::kRiseFrames * 2; i < mix.size(); ++i) {
      worst = std::max(worst, static_cast<int>(std::abs(mix[i] - gains[i % 2] * clip[i / 2 % clip.size()])));
    }
    EXPECT_LE(worst, 1);
  }
}

TEST_F(AudioTest, ChangesGlideWithoutAClick) {
  struct Case {
    const char* change;
    std::function<void(AudioSource&, bool)> make;
  };
  const Case cases[] = {
      {"stopping and starting", [](AudioSource& speaker, bool on) { on ? speaker.Play() : speaker.Stop(); }},
      {"turning down and up", [](AudioSource& speaker, bool on) { speaker.SetVolume(on ? 1 : 0.1f); }},
      {"moving from side to side",
       [](AudioSource& speaker, bool on) {
         speaker.Object().SetPosition({on ? 4 : -4, 0, 0});
       }},
  };
  // A loop starts where it ends, not at silence; and the engine's hum changes slowly.
  const Samples clip = SamplesOf(AudioClip::Files().at("CarEngine"));
  // The largest jump within the clip itself, its seam included, is the yardstick. A gain that
  // changed at once would add a jump of its own on top.
  int clipStep = 0;
  for (std::size_t i = 0; i < clip.size(); ++i)
    clipStep = std::max(clipStep, std::abs(clip[(i + 1) % clip.size()] - clip[i]));

  for (const Case& test : cases) {
    SCOPED_TRACE(test.change);
    Audio::OpenRecording(recording);
    AudioSource& speaker = Speaker("[-4, 0, 0]", 1);
    // Odd rounds switch on and even ones off. Each wait comes to five frames, about 0.16 seconds.
    for (int i = 0; i < 12; ++i) {
      Run(0.13f);
      test.make(speaker, i % 2 == 1);
    }
    speaker.Object().SetActive(false);
    Audio::Close();

    const Samples mix = SamplesOf(recording);
    int step = 0;
    // Samples two apart belong to the same channel, one frame on.
    for (std::size_t i = 2; i < mix.size(); ++i) step = std::max(step, std::abs(mix[i] - mix[i - 2]));
    // The louder side of a sound at a place straight to one side has 0.68 of the clip.
    EXPECT_LE(step, clipStep * 0.7f);
  }
}

TEST_F(AudioTest, ManyLoudVoicesAreLimitedWithinSixteenBitsAndAQuietOneIsNot) {
  Audio::OpenRecording(recording);
  const auto blast = Asset<AudioClip>::Named("Explosion");
  std::vector<AudioSource*> sources;
  // Looping, so that none doubles another and each is heard.
  for (int i = 0; i < 12; ++i) {
    AudioSource& loud = Scene::Top().AddChild("Blast").Add<AudioSource>();
    loud.SetLoops(true);
    loud.PlayClip(blast);
    sources.push_back(&loud);
  }
  Run(1);
  // The twelve fill the first second of the recording, two quiet seconds follow, and the lone
  // blast fills the one from 3 to 4.
  for (AudioSource* loud : sources) loud->Object().SetActive(false);
  Run(2);
  source.PlayClip(blast);
  Run(1);

  const Samples mix = SamplesOf(recording), clip = SamplesOf(blast->File());
  const auto seconds = [&](int from, int to) {
    return std::span(mix).subspan(from * kSampleRate * 2, (to - from) * kSampleRate * 2);
  };
  int atTheTop = 0;
  // A mix that was merely cut off would sit at the ceiling for long stretches, so the samples
  // close to it are counted.
  for (const std::int16_t sample : seconds(0, 1)) atTheTop += std::abs(sample) >= 0.99f * Limiter::kCeiling;
  EXPECT_GT(PeakBetween(0, 1), 0.9f * Limiter::kCeiling) << "limited, not silenced";
  EXPECT_LT(atTheTop, kSampleRate * 2 / 100) << "turned down, not flattened";

  // The limiter has come back up by then.
  const float gain = Audio::kMasterVolume * std::pow(2.0f, -0.75f);
  // The mono clip goes to both sides alike, and 2^-0.25 * cos(45°) = 2^-0.75. The index does not
  // wrap here, so the clip must last at least the second that is compared.
  int worst = 0;
  for (std::size_t i = Voice::kRiseFrames * 2; i < kSampleRate * 2; ++i) {
    worst = std::max(worst, static_cast<int>(std::abs(seconds(3, 4)[i] - gain * clip[i / 2])));
  }
  EXPECT_LE(worst, 1);
}

/// Mostly for the thread sanitizer: the game cues and streams while the speakers mix, through SDL's driver that plays
/// nothing.
TEST_F(AudioTest, TheSpeakersMixOnTheirOwnThreadWhileTheGameCues) {
  // SDL looks this up when audio is opened, so it has to be set first.
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  int warnings = 0;
  Log::Observe([&](LogLevel level, std::string_view) { warnings += level == LogLevel::Warning; });
  Audio::OpenSpeakers();
  // The observer holds a reference to a local variable, so it must not outlast this test.
  Log::Observe({});
  EXPECT_EQ(warnings, 0) << "the speakers open";

  source.SetLoops(true);
  source.PlayClip(Asset<AudioClip>::Named("GameLoop"));
  constexpr float kFrame = 1 / 60.0f;
  for (int frame = 0; frame < 30; ++frame) {
    Scene::Top().AddChild("Coin").Add<AudioSource>().PlayClip(Asset<AudioClip>::Named("Coin"));
    if (frame % 10 == 5) source.Play();
    Audio::SetFocus(frame != 20);
    Audio::Update(kFrame);
    Time::Advance(kFrame);
    // The speakers mix in real time, so the loop waits out its frames to let the two threads
    // overlap.
    std::this_thread::sleep_for(std::chrono::duration<float>(kFrame));
  }
  Audio::Close();
  unsetenv("SDL_AUDIODRIVER");
}

TEST_F(AudioTest, NothingIsHeardWithoutFocusOrAfterAStop) {
  Audio::OpenRecording(recording);
  source.SetLoops(true);
  source.PlayClip(Asset<AudioClip>::Named("CarEngine"));
  Run(0.5f);
  Audio::SetFocus(false);
  // Silence is recorded while the focus is away, which keeps the later times in place: 0.5 to 1
  // must be exactly zero. The stop at 1.5 is checked from 1.6, after the voice has had time to
  // fade.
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
  // Six sources start in the same frame. Simply added up, they would be far louder than the single
  // one recorded in the first second.
  for (int i = 0; i < 6; ++i) Scene::Top().AddChild("Wreck").Add<AudioSource>().PlayClip(source.Clip());
  Run(1);
  EXPECT_NEAR(PeakBetween(1, 2), PeakBetween(0, 1), 100);
}

TEST_F(AudioTest, VoicesAreFreedForLaterSounds) {
  Audio::OpenRecording(recording);
  // Two sounds start every 1/16 second, 128 in four seconds. After one more second the last one
  // falls at 5 to 5.5, and it could go unheard if ended or replaced sounds kept their voices.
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
    // This is the left sample of the last frame. The step from it to the first left sample may be
    // at most half as large again as the largest of the 200 steps before it.
    const std::size_t end = samples.size() - 2;
    int largestStepBefore = 0;
    for (std::size_t i = end - 400; i < end; i += 2) {
      largestStepBefore = std::max(largestStepBefore, std::abs(samples[i + 2] - samples[i]));
    }
    EXPECT_LE(std::abs(samples[0] - samples[end]), largestStepBefore * 3 / 2) << name;
  }
}

TEST(WaveReaderTest, AReadThatFailsGivesNothingRatherThanTheSamplesBefore) {
  const TemporaryDataFolder folder;
  const std::filesystem::path file = DataFolder::Path() / "clip.wav";
  // The writer is a temporary and is destroyed at the end of this statement, before the reader
  // opens the file.
  WaveWriter(file, 1).Append(Samples(4000, 1000));
  WaveReader reader(file);
  Samples samples;
  reader.Read(0, 1000, samples);
  ASSERT_EQ(samples, Samples(1000, 1000));
  // The file changes under the game, as when it is replaced while it plays.
  std::filesystem::resize_file(file, 100);
  // Frame 2000 now lies past the end of the file, while samples still holds the 1000 from the
  // first read.
  reader.Read(2000, 1000, samples);
  EXPECT_TRUE(samples.empty());
}

}  // namespace
}  // namespace engine
