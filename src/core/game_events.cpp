/*
 * Gives the events declared in GameEvents their storage, one object each for the whole program.
 * Raisers and listeners in different files meet through these objects, and a new static event
 * needs its definition here or its first use fails to link.
 */
#include "core/game_events.h"

namespace dravik {

GameEvents::StateHandler GameEvents::OnGameMenus;
GameEvents::StateHandler GameEvents::OnAboutToPlay;
GameEvents::StateHandler GameEvents::OnGamePlaying;
GameEvents::StateHandler GameEvents::OnGameOut;
GameEvents::StateHandler GameEvents::OnGamePaused;
GameEvents::StateHandler GameEvents::OnGameResumed;
// Raised by GameManager::OnFocusChanged.
GameEvents::StateHandler GameEvents::OnFocusReturned;
GameEvents::StateHandler GameEvents::OnBossCome;
GameEvents::StateHandler GameEvents::OnBossDie;
GameEvents::StateHandler GameEvents::OnBossCall;
GameEvents::StateHandler GameEvents::OnDifficultyChanged;
GameEvents::StateHandler GameEvents::OnReset;
GameEvents::PowerUpHandler GameEvents::OnPowerActive;
GameEvents::AudioSateHandler GameEvents::OnSFXStateToggled;
GameEvents::CurSorEvent GameEvents::OnCursorLocationChenge;
GameEvents::UIHandler GameEvents::OnAdReviveButtonPress;

}  // namespace dravik
