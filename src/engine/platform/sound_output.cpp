/*
 * Opens the default audio device through SDL and passes its requests for samples to the `Fill`
 * function it was given. The constructor undoes its start of the audio subsystem if no device
 * opens.
 */
#include "engine/platform/sound_output.h"

#include <SDL.h>
#include <fmt/core.h>

#include <stdexcept>

namespace engine {
namespace {

/// A sixtieth of a second at 32 kHz: a sound starts at most about a frame after it is cued.
constexpr Uint16 kFramesAsked = 512;

// The length comes in bytes: 2048 bytes are 1024 samples, or 512 stereo frames.
void FillFor(void* fill, Uint8* stream, int bytes) {
  (*static_cast<SoundOutput::Fill*>(fill))({reinterpret_cast<std::int16_t*>(stream), bytes / sizeof(std::int16_t)});
}

}  // namespace

SoundOutput::SoundOutput(int sampleRate, Fill fill) : fill(std::move(fill)) {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    throw std::runtime_error(fmt::format("There is no sound output ({}).", SDL_GetError()));
  }
  SDL_AudioSpec wanted{};
  wanted.freq = sampleRate;
  wanted.format = AUDIO_S16SYS;
  wanted.channels = 2;
  wanted.samples = kFramesAsked;
  wanted.callback = FillFor;
  // Points at the member, since the parameter of the same name has been moved from.
  wanted.userdata = &this->fill;
  device = SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
  if (device == 0) {
    // Copied first, because quitting the subsystem may change SDL's error text.
    const std::string reason = SDL_GetError();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    throw std::runtime_error(fmt::format("There is no sound device ({}).", reason));
  }
}

SoundOutput::~SoundOutput() {
  // Closing comes first, so that the callback no longer runs when `fill` is destroyed.
  SDL_CloseAudioDevice(device);
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
  if (SDL_WasInit(0) == 0) SDL_Quit();
}

void SoundOutput::SetPaused(bool paused) { SDL_PauseAudioDevice(device, paused ? 1 : 0); }

}  // namespace engine
