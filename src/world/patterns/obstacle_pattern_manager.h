#pragma once

#include "core/difficulty.h"
#include "core/prelude.h"

namespace dravik {

class ObstaclePattern;

/// Chooses the pattern for each new block of its section, walking the lists of the current difficulty rating.
class ObstaclePatternManager : public Component {
 public:
  static void Describe(Type<ObstaclePatternManager>& type);

  /// A block with a power-up gets the pattern's coins, but none of its obstacles.
  virtual void GeneratePattern(SceneObject& levelTransform, bool withPowerUp);

  void CheckContent() const override;

 protected:
  using Patterns = std::vector<Ref<SceneObject>>;

  /// Empty for a rating without a list.
  const Patterns& ListOf(int rating) const;

  std::vector<DifficultyPattern> difficultyPatterns;

 private:
  void GenerateWithoutTable(SceneObject& block);
  Ref<SceneObject> Choose();
  Ref<SceneObject> AlternateHalves(const Patterns& list, bool changed);
  Ref<SceneObject> WalkLastList(const Patterns& list, bool changed);

  Table<DifficultyData> difficultyData;
  /// Whether it is the first walk's turn.
  bool willGeneratePattern = true;
};

}  // namespace dravik
