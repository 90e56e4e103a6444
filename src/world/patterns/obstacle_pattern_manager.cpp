/*
 * Gives a road block its obstacle pattern. With a difficulty table, Choose reads the current row
 * and picks from the list of its rating by two walks, whose positions and last rating live in
 * GameManager, while the flag that alternates the walks belongs to this object. Without a table, a
 * pattern is drawn at random from list 0. A pattern counts as free while it is not active in the
 * scene, and Lend ties it to the block.
 */
#include "world/patterns/obstacle_pattern_manager.h"

#include "core/game_manager.h"
#include "engine/scene/type.h"
#include "hero/player_control.h"
#include "world/patterns/obstacle_pattern.h"
#include "world/patterns/theme_piece_info.h"

namespace dravik {
namespace {

constexpr int kLastRating = 9;
/// Once the last list has been walked, it alternates with the middling ones for the rest of the run.
constexpr int kFinalMode = 10;
constexpr int kFirstMiddlingRating = 3;
constexpr int kLastMiddlingRating = 7;
constexpr int kMiddlingOpeners = 4;
/// Above this the hero keeps the speed he has gained.
constexpr float kTopTableSpeed = 11;
constexpr int kMostDraws = 100;

int SizeOf(const std::vector<Ref<SceneObject>>& list) { return static_cast<int>(list.size()); }

/// The pattern at `index`, or none past the list; the walk goes on behind it.
Ref<SceneObject> Take(const std::vector<Ref<SceneObject>>& list, int index, int& walk) {
  walk = index + 1;
  return index < SizeOf(list) ? list[index] : nullptr;
}

/// The block records the pattern also when a power-up keeps it from starting: otherwise nothing would hand its coin
/// layouts back, and the coin pools would run dry over the runs.
void Lend(SceneObject& pattern, SceneObject& block) {
  if (const auto present = block.GetInChildren<ObstaclePattern>()) present->ResetPattern(false);
  pattern.SetPosition(block.Position());
  pattern.SetParent(block);
  block.Get<ThemePieceInfo>()->obstaclePattern = pattern.Get<ObstaclePattern>();
}

void StartFilling(SceneObject& pattern) { pattern.Get<ObstaclePattern>()->StartNow(false); }

}  // namespace

void ObstaclePatternManager::Describe(Type<ObstaclePatternManager>& type) {
  type.Field("difficultyData", &ObstaclePatternManager::difficultyData)
      .Field("difficultyPatterns", &ObstaclePatternManager::difficultyPatterns)
      .State("willGeneratePattern", &ObstaclePatternManager::willGeneratePattern);
}

void ObstaclePatternManager::CheckContent() const {
  for (int rating = 0; difficultyData && rating <= kLastRating; ++rating) {
    // Choose falls back on list 0 and the final mode draws from lists 3 to 7, so gaps are refused
    // here.
    if (ListOf(rating).empty()) throw BadContent(fmt::format("there are no patterns for the rating {}", rating));
  }
  for (const DifficultyPattern& list : difficultyPatterns) {
    for (const Ref<SceneObject>& pattern : list.patterns) {
      if (difficultyData && !pattern->Get<ObstaclePattern>())
        throw BadContent(pattern->Name() + " is no ObstaclePattern");
      // An inactive pattern would look free even while lent, as the test is for being active in
      // the scene.
      if (!pattern->IsActive()) throw BadContent(pattern->Name() + " must be active itself, under an inactive root");
    }
  }
}

const ObstaclePatternManager::Patterns& ObstaclePatternManager::ListOf(int rating) const {
  static const Patterns kNone;
  return rating >= 0 && rating < std::ssize(difficultyPatterns) ? difficultyPatterns[rating].patterns : kNone;
}

void ObstaclePatternManager::GeneratePattern(SceneObject& levelTransform, bool withPowerUp) {
  if (!difficultyData) {
    if (!withPowerUp) GenerateWithoutTable(levelTransform);
    return;
  }
  const Ref<SceneObject> pattern = Choose();
  const bool lentElsewhere = pattern && pattern->IsActiveInScene();
  // The walk has already moved on, so a pattern still in use is skipped, not waited for.
  if (!pattern || lentElsewhere) return;
  Lend(*pattern, levelTransform);
  if (!withPowerUp) StartFilling(*pattern);
}

void ObstaclePatternManager::GenerateWithoutTable(SceneObject& block) {
  const Patterns& list = ListOf(0);
  if (list.empty()) return;
  // Done before the draw, so that the block's own pattern is free again and can be drawn too.
  if (const auto present = block.GetInChildren<ObstaclePattern>()) present->ResetPattern(false);

  Ref<SceneObject> pattern;
  // The list is not empty, so one draw is sure; if 100 draws find only patterns in use, the last
  // is taken from its block all the same.
  for (int draw = 0; draw < kMostDraws && (!pattern || pattern->IsActiveInScene()); ++draw) {
    pattern = list[Random::Index(list.size())];
  }
  Lend(*pattern, block);
  pattern->SetLocalRotation(kNoRotation);
  StartFilling(*pattern);
}

Ref<SceneObject> ObstaclePatternManager::Choose() {
  const Difficulty& row = difficultyData->GetDifficulty();
  const int rating = ListOf(row.difficultyRating).empty() ? 0 : row.difficultyRating;
  if (GameManager::Player()->Speed() <= kTopTableSpeed) GameManager::Player()->SetBaseSpeed(row.playerSpeed);

  int& lastRating = GameManager::instance->difficultyRating;
  const bool changed = rating >= 1 && rating != lastRating;
  // `lastRating` refers to GameManager's own field, so `changed` has to be worked out first. The
  // final mode's 10 is not overwritten here, and against it the ratings 1 to 9 count as changed,
  // so in that mode the walks draw their places afresh.
  if (rating >= 1 && lastRating != kFinalMode) lastRating = rating;
  return rating == kLastRating ? WalkLastList(ListOf(rating), changed) : AlternateHalves(ListOf(rating), changed);
}

Ref<SceneObject> ObstaclePatternManager::AlternateHalves(const Patterns& list, bool changed) {
  GameManager& game = *GameManager::instance;
  const int size = SizeOf(list);
  const int half = size / 2;
  int first = changed ? Random::Range(0, half) : game.difficulty_pattern;
  int second = changed ? Random::Range(half, size) : game.difficulty_pattern_two;
  // With 10 patterns half is 5: a first walk stored at 5 goes back to 0, a second one at 10 back
  // to 5. With a single pattern half is 0, and both walks give that one.
  if (first >= half) first = 0;
  if (second == 0 || second >= size) second = half;

  // Flipped before use: the flag starts out true, so the first call takes the first walk.
  willGeneratePattern = !willGeneratePattern;
  return willGeneratePattern ? Take(list, second, game.difficulty_pattern_two)
                             : Take(list, first, game.difficulty_pattern);
}

Ref<SceneObject> ObstaclePatternManager::WalkLastList(const Patterns& list, bool changed) {
  GameManager& game = *GameManager::instance;
  const int size = SizeOf(list);
  int first = game.difficulty_pattern;
  int second = game.difficulty_pattern_two;
  if (changed || first >= size) {
    first = 0;
  } else if (first == size - 1) {
    game.difficultyRating = kFinalMode;
  }
  if (game.difficultyRating != kFinalMode) return Take(list, first, game.difficulty_pattern);

  if (changed) {
    first = Random::Range(0, size);
    second = Random::Range(0, kMiddlingOpeners);
  }
  willGeneratePattern = !willGeneratePattern;
  if (!willGeneratePattern) return Take(list, first, game.difficulty_pattern);

  const Patterns& middling = ListOf(Random::Range(kFirstMiddlingRating, kLastMiddlingRating + 1));
  // The middling lists may differ in length while sharing one position: at 6 in a list of 6, it
  // goes on from 3.
  if (second >= SizeOf(middling)) second = SizeOf(middling) / 2;
  return Take(middling, second, game.difficulty_pattern_two);
}

}  // namespace dravik
