#include "watchdog.h"

#include <fmt/core.h>

#include "core/game_manager.h"
#include "core/gstrings.h"
#include "engine/runtime/runtime.h"
#include "engine/ui/ui.h"
#include "hero/player_control.h"
#include "script.h"
#include "world/villains/enemy_ai.h"

namespace playtest {

using namespace dravik;

namespace {

constexpr double kCheckPeriod = 0.25;

bool IsUnderWay() { return GameManager::Player()->IsRiding(); }

/// The tutorial slows and stops the world for its hints, and lets no harm come to the hero.
bool IsInARun() { return IsUnderWay() && !GStrings::ShowTutorial; }

/// A hint stops the world until it is answered; the jump hint does so after the tutorial already counts as seen.
bool IsHintUp() { return GameManager::currenttutorialType != TutorialType::NONE; }

bool IsBossThere() { return EnemyAI::instance && EnemyAI::instance->IsActiveAndEnabled(); }

struct DeadEnd {
  std::string_view name;
  /// Real seconds; a little more than the state can last in sound play.
  double limit;
  bool (*holds)();
};

constexpr DeadEnd kDeadEnds[] = {
    {"time has stood still in a run", 2, [] { return IsInARun() && !IsHintUp() && Time::Scale() == 0; }},
    {"a hint has waited", 60, [] { return IsInARun() && IsHintUp(); }},
    {"time has run slow", 15, [] { return !GStrings::ShowTutorial && Time::Scale() != 0 && Time::Scale() != 1; }},
    {"the road has stood still in a run", 8, [] { return IsInARun() && GameManager::Player()->Speed() <= 0; }},
    {"the hero has kept a power's speed", 45,
     [] { return IsInARun() && GameManager::Player()->SpeedMultiplier() != 1; }},
    {"the hero has been invincible", 60,
     [] { return IsInARun() && (GameManager::Player()->isInvincible || GameManager::Player()->isCheating); }},
    {"a boss fight has had no boss", 16,
     [] { return IsInARun() && GameManager::GameState() == GAMESTATE::Boss && !IsBossThere(); }},
    {"a boss has stayed on outside his fight", 20, [] { return IsBossThere() && !GameManager::IsInBossFight(); }},
    {"there has been nothing to press", 45, [] { return !IsUnderWay() && Ui::PressableControls().empty(); }},
    {"no run has started", 1200, [] { return !IsUnderWay(); }},
    {"the tutorial has gone on", 1800, [] { return GStrings::ShowTutorial; }},
    {"the focus has been away", 60, [] { return !Runtime::HasFocus(); }},
};

}  // namespace

Watchdog::Watchdog() : durations(std::size(kDeadEnds)) {}

void Watchdog::Check(double seconds) {
  unchecked += seconds;
  if (unchecked < kCheckPeriod) return;
  const double passed = std::exchange(unchecked, 0);
  if (!GameManager::instance) return;

  for (std::size_t i = 0; i < durations.size(); ++i) {
    const DeadEnd& deadEnd = kDeadEnds[i];
    durations[i] = deadEnd.holds() ? durations[i] + passed : 0;
    if (durations[i] > deadEnd.limit) throw Failure(fmt::format("{} for {} s", deadEnd.name, deadEnd.limit));
  }
}

}  // namespace playtest
