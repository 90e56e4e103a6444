#pragma once

#include <vector>

#include "core/prelude.h"

namespace engine {
class TimelinePlayer;
}

namespace dravik {

/// Starts the white fade, two seconds' ride before the cutscene.
class BeforeCinematic final : public Component {
 private:
  void OnContactEnter(SceneObject& other) override;
};

/// The end of the tutorial's road.
class CinematicStart final : public Component {
 private:
  void OnContactEnter(SceneObject& other) override;
};

/// Changes the sky and the fog when the cutscene switches its object on.
class WeatherCue final : public Component {
 public:
  static void Describe(Type<WeatherCue>& type);

 private:
  void OnEnabled() override;

  Asset<Sky> sky;
  Color fogColor = kWhite;
};

/// Swaps the game for the set of the tutorial's closing cutscene, plays it, and then opens the menus.
class CinematicTutorialManager final : public Component {
 public:
  static inline Ref<CinematicTutorialManager> instance;
  static inline bool cinematicStarted = false;

  static void Describe(Type<CinematicTutorialManager>& type);
  static void StartCinematic();

 private:
  void OnCreated() override { instance = this; }
  void OnEnabled() override;
  Routine PlayWhenReady();
  void OnCinematicStopped();

  std::vector<Ref<SceneObject>> toBeDisabled;
  Ref<SceneObject> toBeEnabled;
  Ref<TimelinePlayer> playableDirector;
};

}  // namespace dravik
