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

  static StateHandler OnGameMenus;
  static StateHandler OnAboutToPlay;
  /// A run or a revive is starting; play itself begins 3 s later.
  static StateHandler OnGamePlaying;
  static StateHandler OnGameOut;
  /// May come twice for one pause.
  static StateHandler OnGamePaused;
  /// The resume countdown begins.
  static StateHandler OnGameResumed;
  /// Ends an OnGamePaused that came from losing the focus outside a run, which no OnGameResumed follows.
  static StateHandler OnFocusReturned;
  static StateHandler OnBossCome;
  static StateHandler OnBossDie;
  static StateHandler OnBossCall;
  static StateHandler OnDifficultyChanged;
  static StateHandler OnReset;
  static PowerUpHandler OnPowerActive;
  static AudioSateHandler OnSFXStateToggled;
  static CurSorEvent OnCursorLocationChenge;
  static UIHandler OnAdReviveButtonPress;

  /// How long the countdown after a pause or a revive lasts.
  static constexpr float kCountdownSeconds = 4;
};

}  // namespace dravik
