#pragma once

#include "core/prelude.h"

namespace dravik {

enum class GAMESTATE { Menu, AboutToPlay, Playing, Paused, Boss, Dead, GameOver };

/// The events through which everything learns of the game's state. They are GameManager's, and go by its name.
class GameEvents {
 public:
  using StateHandler = Event<>;
  using UIHandler = Event<>;
  using PowerUpHandler = Event<>;
  using AudioSateHandler = Event<bool>;
  using CurSorEvent = Event<Ref<SceneObject>>;

  static inline StateHandler OnGameMenus;
  static inline StateHandler OnAboutToPlay;
  /// A run or a revive is starting; play itself begins 3 s later.
  static inline StateHandler OnGamePlaying;
  static inline StateHandler OnGameOut;
  /// May come twice for one pause.
  static inline StateHandler OnGamePaused;
  /// The resume countdown begins.
  static inline StateHandler OnGameResumed;
  /// Ends an OnGamePaused that came from losing the focus outside a run, which no OnGameResumed follows.
  static inline StateHandler OnFocusReturned;
  static inline StateHandler OnBossCome;
  static inline StateHandler OnBossDie;
  static inline StateHandler OnBossCall;
  static inline StateHandler OnDifficultyChanged;
  static inline StateHandler OnReset;
  static inline PowerUpHandler OnPowerActive;
  static inline AudioSateHandler OnSFXStateToggled;
  static inline CurSorEvent OnCursorLocationChenge;
  static inline UIHandler OnAdReviveButtonPress;

  /// How long the countdown after a pause or a revive lasts.
  static constexpr float kCountdownSeconds = 4;
};

}  // namespace dravik
