/*
 * Fills labels from the game manager and from stored counters. Except for the difficulty, which
 * also follows events, a readout takes its value when it is enabled and does not change while it
 * stays on view. `SkarnCount` has no label: it writes the two stored counters that
 * `ShowSkarnCount` reads.
 */
#include "meta/readouts/readouts.h"

#include "core/game_manager.h"
#include "core/gstrings.h"
#include "engine/scene/type.h"
#include "engine/storage/prefs.h"
#include "engine/ui/label.h"

namespace dravik {
namespace {

// These keys name saved values, and the counter and its readout share them. Renaming one would
// lose the count that players have stored.
constexpr std::string_view kBossWinsKey = "DeadSkarnCount";
constexpr std::string_view kRunBossWinsKey = "DeadSkarnCountThisRace";

// The run's count comes first: 2 in this run and 17 in all read "2/17".
void ShowRunAndTotal(Label& label, std::string_view runKey, std::string_view totalKey) {
  label.SetText(fmt::format("{}/{}", Prefs::GetInt(runKey), Prefs::GetInt(totalKey)));
}

}  // namespace

void DisplayDifficulty::Describe(Type<DisplayDifficulty>& type) {
  type.Field("displayText", &DisplayDifficulty::displayText);
}

void DisplayDifficulty::OnEnabled() {
  ListenWhileEnabled(GameManager::OnDifficultyChanged, &DisplayDifficulty::Refresh);
  ListenWhileEnabled(GameManager::OnGameMenus, &DisplayDifficulty::Refresh);
  ListenWhileEnabled(GameManager::OnGamePlaying, &DisplayDifficulty::Refresh);
  // The events only tell of later changes, so the label needs its first value here.
  Refresh();
}

void DisplayDifficulty::Refresh() {
  displayText->SetText(fmt::format("Current Difficulty: {}", GameManager::DifficultyRating()));
}

void DisplayTotalCoins::Describe(Type<DisplayTotalCoins>& type) {
  type.Field("totalCoinsText", &DisplayTotalCoins::totalCoinsText);
  type.Method("ShowTotalCredits", &DisplayTotalCoins::ShowTotalCredits);
}

void DisplayTotalCoins::ShowTotalCredits() { totalCoinsText->SetText(""); }

void DisplayTotalVillains::Describe(Type<DisplayTotalVillains>& type) {
  type.Field("villainsCountText", &DisplayTotalVillains::villainsCountText);
}

// This number comes from the game manager and not from the stored wins that `ShowSkarnCount`
// shows, so the two are separate counts.
void DisplayTotalVillains::OnEnabled() { villainsCountText->SetNumber(GameManager::BossKilledCount()); }

void ShowGorillaCount::OnEnabled() {
  // The label is not a described field but the one on the same object, which must therefore carry
  // one.
  ShowRunAndTotal(*Get<Label>(), GStrings::ThisRaceGorillaCount, GStrings::TotalGorillaCount);
}

void ShowSkarnCount::OnEnabled() { ShowRunAndTotal(*Get<Label>(), kRunBossWinsKey, kBossWinsKey); }

void ShowSessionCoinCount::OnEnabled() { Get<Label>()->SetNumber(GameManager::CreditsThisRace()); }

void SkarnCount::OnEnabled() {
  // Wins are counted only while this component is enabled. Both counters go up together, so the
  // total keeps pace with the run.
  ListenWhileEnabled(GameManager::OnBossDie, [] {
    Prefs::AddInt(kBossWinsKey);
    Prefs::AddInt(kRunBossWinsKey);
  });
}

}  // namespace dravik
