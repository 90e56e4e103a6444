#include "engine/audio/voice.h"

#include <AL/al.h>
#include <AL/alext.h>

#include <cmath>

namespace engine {
namespace {

constexpr int kChunkFrames = kSampleRate / 4;

int IntegerOf(ALuint source, ALenum property) {
  ALint value = 0;
  alGetSourcei(source, property, &value);
  return value;
}

}  // namespace

SoundBuffer::SoundBuffer() { alGenBuffers(1, &name); }

SoundBuffer::~SoundBuffer() { alDeleteBuffers(1, &name); }

void SoundBuffer::Fill(std::span<const std::int16_t> samples, int channels) {
  alBufferData(name, channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, samples.data(), samples.size_bytes(),
               kSampleRate);
}

Voice::Voice() {
  alGenSources(1, &source);
  alSourcei(source, AL_SOURCE_RELATIVE, AL_TRUE);
  alSourcei(source, AL_DIRECT_CHANNELS_SOFT, AL_TRUE);
  // The resamplers are listed from the cheapest to the best, and the cheap ones dull the treble.
  alSourcei(source, AL_SOURCE_RESAMPLER_SOFT, alGetInteger(AL_NUM_RESAMPLERS_SOFT) - 1);
}

Voice::~Voice() { alDeleteSources(1, &source); }

void Voice::Play(const SoundBuffer& buffer, float position, bool loops) {
  Stop();
  alSourcei(source, AL_BUFFER, buffer.Name());
  alSourcei(source, AL_LOOPING, loops);
  alSourcef(source, AL_SEC_OFFSET, position);
  alSourcePlay(source);
}

void Voice::Stream(const std::filesystem::path& file, float position, bool loops) {
  Stop();
  alSourcei(source, AL_LOOPING, AL_FALSE);
  stream.emplace(file);
  nextFrame = std::llround(position * kSampleRate);
  streamLoops = loops;
  Feed();
}

void Voice::Feed() {
  if (!stream) return;
  // Asked first, so that a source which runs dry meanwhile is not restarted on chunks it has already played.
  const bool hasRunDry = !IsSounding();
  for (int done = IntegerOf(source, AL_BUFFERS_PROCESSED); done > 0; --done) {
    ALuint chunk = 0;
    alSourceUnqueueBuffers(source, 1, &chunk);
  }
  for (std::size_t queued = IntegerOf(source, AL_BUFFERS_QUEUED); queued < chunks.size(); ++queued) Enqueue();
  if (hasRunDry && IntegerOf(source, AL_BUFFERS_QUEUED) > 0) alSourcePlay(source);
}

void Voice::Enqueue() {
  static std::vector<std::int16_t> samples;
  const WaveFormat& format = stream->Format();
  if (streamLoops && nextFrame >= format.frames) nextFrame = 0;
  stream->Read(nextFrame, kChunkFrames, samples);
  if (samples.empty()) return;
  nextFrame += kChunkFrames;
  SoundBuffer& chunk = chunks[nextChunk++ % chunks.size()];
  chunk.Fill(samples, format.channels);
  const ALuint name = chunk.Name();
  alSourceQueueBuffers(source, 1, &name);
}

void Voice::Stop() {
  alSourceRewind(source);
  alSourcei(source, AL_BUFFER, 0);
  stream.reset();
}

bool Voice::IsSounding() const { return IntegerOf(source, AL_SOURCE_STATE) == AL_PLAYING; }

void Voice::SetMix(float gain, float pan) {
  alSourcef(source, AL_GAIN, gain);
  alSource3f(source, AL_POSITION, pan, 0, -std::sqrt(1 - pan * pan));
}

}  // namespace engine
