#pragma once

#include <filesystem>

#include "engine/scene/active_list.h"

namespace engine {

class AudioListener;
class AudioSource;

/// Makes the audio sources heard. Until it is opened, the game runs silent.
class Audio {
 public:
  /// Leaves room for a blast, a voice and the music to sound together without reaching the limiter.
  static constexpr float kMasterVolume = 0.85f;

  /// Logs a warning and stays closed when there is no sound device.
  static void OpenSpeakers();
  /// Mixes into a WAV file in place of the speakers. Throws when that cannot be done.
  static void OpenRecording(const std::filesystem::path& file);
  static void Close();

  /// Without focus nothing is heard, and every sound waits where it is.
  static void SetFocus(bool hasFocus);
  /// Ends every frame, with or without focus. A recording grows by `realSeconds`.
  static void Update(float realSeconds);

 private:
  friend class AudioListener;
  friend class AudioSource;

  static void CueSources();

  static inline ActiveList<AudioSource> sources;
  static inline ActiveList<AudioListener> listeners;
};

}  // namespace engine
