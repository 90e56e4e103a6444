#pragma once

#include "core/level/level_section.h"

namespace dravik {

/// A section that reuses a set of blocks. One at the scene root is on the road; any other is free.
class BlockSetSection : public LevelSection {
 public:
  static void Describe(Type<BlockSetSection>& type);

  void StartNewBlockRow(float /*zPos*/) override { ++rowCount; }
  bool IsCompleted() const override { return !isInfinite && rowCount >= length; }
  void Reset() override { rowCount = 0; }

  void CheckContent() const override;

 protected:
  explicit BlockSetSection(int length) : length(length) {}

  static bool IsInUse(const SceneObject& block) { return !block.Parent(); }
  void Lay(SceneObject& block, Vec3 position);

  std::vector<Ref<SceneObject>> blocks;

 private:
  /// The blocks that it hands out before it is complete.
  int length;
  int rowCount = 0;
};

/// Hands out its blocks in order, round and round.
class SequentialSection : public BlockSetSection {
 public:
  static void Describe(Type<SequentialSection>& type);

  SequentialSection() : BlockSetSection(kUsualLength) {}

  Ref<SceneObject> GenerateBlock(float xPos, float zPos) override;

 private:
  static constexpr int kUsualLength = 3;

  int currentBlockIndex = 0;
};

/// Hands out a free block at random.
class RandomSection final : public BlockSetSection {
 public:
  RandomSection() : BlockSetSection(kUsualLength) {}

  Ref<SceneObject> GenerateBlock(float xPos, float zPos) override;

 private:
  static constexpr int kUsualLength = 10;
};

/// Makes new copies of its templates, some rows of each in turn.
class SectionSequence final : public LevelSection {
 public:
  static void Describe(Type<SectionSequence>& type);

  void StartNewBlockRow(float zPos) override;
  Ref<SceneObject> GenerateBlock(float xPos, float zPos) override;
  bool IsCompleted() const override { return loops >= repeats; }
  void Reset() override;

  void CheckContent() const override;

 private:
  std::vector<Ref<SceneObject>> blockSequence;
  int rowsPerBlock = 3;
  int repeats = 1;

  int sequenceIndex = 0;
  int blockCount = 0;
  int loops = 0;
};

}  // namespace dravik
