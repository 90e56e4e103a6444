/*
 * Registers the parts that the rest of the game leans on: the game and level managers, sound,
 * pools, the tutorial, cinematics and small timed helpers.
 */
#include "app/component_types.h"
#include "core/game_manager.h"
#include "core/gstrings.h"
#include "core/helpers/markers.h"
#include "core/helpers/persistent.h"
#include "core/helpers/sound_on_touch.h"
#include "core/helpers/timers.h"
#include "core/level/level_manager.h"
#include "core/pools.h"
#include "core/sound_manager.h"
#include "core/tutorial/cinematic.h"
#include "core/tutorial/controls_switch.h"
#include "core/tutorial/hint_triggers.h"
#include "core/tween/simple_tweener.h"
#include "engine/scene/type.h"

namespace dravik {

// Difficulty and DifficultyData have a Describe as well but stand in no list: they are plain
// structs that hold table rows, not components.
void RegisterCoreTypes() {
  Types::Register<GameManager, GStrings, Persistent, SoundManager, SoundFxManager, SoundOnTouch, SimpleTweener>();
  Types::Register<LevelManager, LevelSection, SectionMessage>();
  Types::Register<TriggerTutorial, TutorialTrigger, TutorialTriggerUp, TutorialCanvasControl, ControlsSwitch>();
  Types::Register<BeforeCinematic, CinematicStart, CinematicTutorialManager, WeatherCue>();
  Types::Register<PoolReserve, EnableAfterOneFrame, PoolBackAfter>();
  Types::Register<DestroyAfter, DestroyClouds, EnableAnimationAfter, ActiveHelp, ActiveOff>();
}

}  // namespace dravik
