#pragma once

#include "core/prelude.h"

namespace dravik {

/// Fills a coin pool with copies of one layout.
class MakeCoinReserve final : public Component {
 public:
  static void Describe(Type<MakeCoinReserve>& type);

  void CheckContent() const override;

 private:
  void OnStarted() override;

  Ref<SceneObject> coin;
  Ref<SceneObject> thisTransform;
  int count = 20;
};

/// Hides the meshes below it and draws them as one, with the renderer of its own object. They can no longer move or
/// vanish one by one.
class coinsmerge final : public Component {
 public:
  void CheckContent() const override;
  /// Does the merge at once, if it is not done yet, rather than when the object first shows.
  void Merge();

 private:
  void OnCreated() override { Merge(); }

  bool isMerged = false;
};

/// Lays up to three lines of new coins on a block, at random.
class CoinSpawner final : public Component {
 public:
  static void Describe(Type<CoinSpawner>& type);

  void SpawnCoins(Ref<SceneObject> piece);

 private:
  Routine SpawnLine(Ref<SceneObject> piece, float xOffset);

  Ref<SceneObject> coin;
  int minCount = 10;
  int maxCount = 20;
  bool isNarrowLane = false;
};

}  // namespace dravik
