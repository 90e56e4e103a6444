/*
 * Supplies the blocks of a level section in order, at random or as new copies of templates. The
 * first two ways reuse blocks and tell by the missing parent that one is on the road, so a block
 * becomes free only when it is put below a parent again. StartNewBlockRow advances the count that
 * IsCompleted reads; GenerateBlock does not.
 */
#include "world/sections/block_sections.h"

#include "engine/scene/type.h"
#include "world/patterns/theme_piece_info.h"
#include "world/sections/portals.h"

namespace dravik {
namespace {

/// The road keeps four blocks, and asks for the fifth before it gives the oldest back.
constexpr int kMostBlocksInUse = 5;
constexpr int kMostDraws = 100;

void CheckBlocks(const std::vector<Ref<SceneObject>>& blocks) {
  if (blocks.empty()) throw BadContent("a section needs blocks");
  for (const Ref<SceneObject>& block : blocks) {
    if (!block->Get<ThemePieceInfo>())
      throw BadContent(fmt::format("the block {} has no ThemePieceInfo", block->Name()));
  }
}

}  // namespace

void BlockSetSection::Describe(Type<BlockSetSection>& type) {
  type.Base<LevelSection>()
      .Field("blocks", &BlockSetSection::blocks)
      .Field("length", &BlockSetSection::length)
      .State("rowCount", &BlockSetSection::rowCount);
}

void BlockSetSection::CheckContent() const {
  LevelSection::CheckContent();
  CheckBlocks(blocks);
  // A finite section of length 3 needs min(3, 5) = 3 blocks, an infinite one all 5.
  const int needed = isInfinite ? kMostBlocksInUse : std::min(length, kMostBlocksInUse);
  if (std::ssize(blocks) < needed) {
    throw BadContent(fmt::format("this section needs {} blocks, or it hands out one that is in use", needed));
  }
  for (const Ref<SceneObject>& block : blocks) {
    // A block at the root would count as in use before it was ever laid. SequentialSection does
    // not switch its blocks on, so they have to be active themselves.
    if (IsInUse(*block) || !block->IsActive()) {
      throw BadContent(fmt::format("the block {} must be active itself, under the themes root", block->Name()));
    }
    if (nextThemeProperties && !block->GetInChildren<PortalProperties>()) {
      throw BadContent(fmt::format("the block {} needs PortalProperties for the section's theme", block->Name()));
    }
  }
}

void BlockSetSection::Lay(SceneObject& block, Vec3 position) {
  if (nextThemeProperties) nextThemeProperties->SetProperties(block.GetInChildren<PortalProperties>());
  block.SetPosition(position);
  block.SetRotation(kNoRotation);
  // Without a parent the block now counts as in use.
  block.SetParent(nullptr);
}

void SequentialSection::Describe(Type<SequentialSection>& type) {
  type.Base<BlockSetSection>().State("currentBlockIndex", &SequentialSection::currentBlockIndex);
}

Ref<SceneObject> SequentialSection::GenerateBlock(float xPos, float zPos) {
  if (const SceneObject& next = *blocks[currentBlockIndex]; IsInUse(next)) {
    Log::Error("Instantiating sequential block = {} from = {}", next.Name(), Object().Name());
    // A copy is added only at the end of the list: with three blocks and the last in use, the
    // index becomes 3 and the copy becomes blocks[3].
    if (++currentBlockIndex == std::ssize(blocks)) {
      blocks.emplace_back(next.Copy());
      // The reference next is to the scene object, not to a slot of the vector, so it outlasts the
      // growth of the list.
      blocks.back()->SetName(next.Name());
    }
  }
  SceneObject& block = *blocks[currentBlockIndex];
  Lay(block, {xPos, 0, zPos});
  // The size is read after a possible append, so the copy joins the round: from index 3 of 4 the
  // next is 0.
  currentBlockIndex = (currentBlockIndex + 1) % static_cast<int>(blocks.size());
  return block;
}

Ref<SceneObject> RandomSection::GenerateBlock(float xPos, float zPos) {
  Ref<SceneObject> block;
  // Draws again while the block is in use. The hundredth draw ends the search, and its block is
  // laid whatever its state.
  for (int draw = 1; draw <= kMostDraws && (!block || IsInUse(*block)); ++draw) {
    if (draw == kMostDraws) Log::Error("Escaped infinite loop at {}", Object().Name());
    block = blocks[Random::Index(blocks.size())];
  }
  pos = {xPos, 0, zPos};
  Lay(*block, pos);
  block->SetActive(true);
  return block;
}

void SectionSequence::Describe(Type<SectionSequence>& type) {
  type.Base<LevelSection>()
      .Field("blockSequence", &SectionSequence::blockSequence)
      .Field("rowsPerBlock", &SectionSequence::rowsPerBlock)
      .Field("repeats", &SectionSequence::repeats);
}

void SectionSequence::CheckContent() const {
  LevelSection::CheckContent();
  CheckBlocks(blockSequence);
}

void SectionSequence::StartNewBlockRow(float /*zPos*/) {
  // With 3 rows per block and two templates, the third call moves on to the second template, and
  // the sixth returns to the first and adds a loop, which completes a section with one repeat.
  if (++blockCount < rowsPerBlock) return;
  blockCount = 0;
  if (++sequenceIndex < std::ssize(blockSequence)) return;
  sequenceIndex = 0;
  ++loops;
}

Ref<SceneObject> SectionSequence::GenerateBlock(float xPos, float zPos) {
  return blockSequence[sequenceIndex]->Copy({xPos, 0, zPos}, kNoRotation);
}

void SectionSequence::Reset() {
  sequenceIndex = 0;
  blockCount = 0;
  loops = 0;
}

}  // namespace dravik
