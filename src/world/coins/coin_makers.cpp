#include "world/coins/coin_makers.h"

#include <utility>

#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/type.h"
#include "engine/shapes/model.h"

namespace dravik {
namespace {

enum Lane { kLeftLane = 1, kMiddleLane = 2, kRightLane = 4 };

/// The lanes that get a line; each entry is as likely as the next.
constexpr int kLaneDraws[] = {kLeftLane,
                              kMiddleLane,
                              kRightLane,
                              kLeftLane | kMiddleLane,
                              kRightLane | kMiddleLane,
                              kLeftLane | kRightLane,
                              kLeftLane | kMiddleLane | kRightLane,
                              0,
                              0,
                              0};
constexpr Vec3 kFirstCoin{0, 0.15f, -35};
constexpr float kCoinSpacing = 2;
constexpr float kCoinPeriod = 0.2f;

/// A model at its place in a merged layout.
struct Piece {
  Asset<Model> model;
  Mat4 place;

  bool operator==(const Piece& other) const {
    constexpr float kSamePlace = 1e-3f;
    if (model != other.model) return false;
    for (int column = 0; column < 4; ++column) {
      if (glm::distance(place[column], other.place[column]) >= kSamePlace) return false;
    }
    return true;
  }
};

/// The copies of a layout merge the same coins at the same places: the first merge serves them all, and so does the one
/// mesh that the graphics make of it.
Asset<Model> Merged(const std::vector<Piece>& pieces) {
  static std::vector<std::pair<std::vector<Piece>, Asset<Model>>> made;
  for (const auto& [known, model] : made) {
    if (known == pieces) return model;
  }
  PackedMesh merged;
  // Most layouts repeat one coin.
  UnsqueezedModels unsqueezed;
  for (const Piece& piece : pieces) merged.Append(unsqueezed.Of(*piece.model), piece.place);
  return made.emplace_back(pieces, AsModel(merged)).second;
}

}  // namespace

void MakeCoinReserve::Describe(Type<MakeCoinReserve>& type) {
  type.Field("coin", &MakeCoinReserve::coin).Required();
  type.Field("thisTransform", &MakeCoinReserve::thisTransform).Required();
  type.Field("count", &MakeCoinReserve::count);
}

void MakeCoinReserve::CheckContent() const {
  if (thisTransform->IsActive()) throw BadContent("the root of a coin pool must be inactive");
}

void MakeCoinReserve::OnStarted() {
  for (int i = 0; i < count; ++i) coin->Copy(kZero, kNoRotation, thisTransform).SetName(coin->Name());
  // Merged and uploaded while the game loads, not when the first copy is lent in the middle of a run.
  for (const Ref<coinsmerge>& merge : thisTransform->GetAllInChildren<coinsmerge>(Include::Inactive)) merge->Merge();
  MeshRenderer::UploadSoonBelow(*thisTransform);
  Object().SetActive(false);
}

void coinsmerge::CheckContent() const {
  if (!Get<MeshRenderer>()) throw BadContent("coinsmerge needs a MeshRenderer on its object");
}

void coinsmerge::Merge() {
  if (std::exchange(isMerged, true)) return;
  const Mat4 toLocal = glm::inverse(Object().WorldMatrix());
  std::vector<Piece> pieces;
  for (const Ref<MeshRenderer>& renderer : Object().GetAllInChildren<MeshRenderer>()) {
    if (!renderer->GetModel()) continue;
    pieces.push_back({renderer->GetModel(), toLocal * renderer->Object().WorldMatrix()});
    if (&renderer->Object() != &Object()) renderer->Object().SetActive(false);
  }
  Get<MeshRenderer>()->SetModel(Merged(pieces));
}

void CoinSpawner::Describe(Type<CoinSpawner>& type) {
  type.Field("coin", &CoinSpawner::coin)
      .Required()
      .Field("minCount", &CoinSpawner::minCount)
      .Field("maxCount", &CoinSpawner::maxCount)
      .Field("isNarrowLane", &CoinSpawner::isNarrowLane)
      .Method("SpawnCoins", &CoinSpawner::SpawnCoins);
}

void CoinSpawner::SpawnCoins(Ref<SceneObject> piece) {
  const float xPosition = isNarrowLane ? 1 : 2;
  const int lanes = kLaneDraws[Random::Index(std::size(kLaneDraws))];
  if ((lanes & kLeftLane) != 0) Start(SpawnLine(piece, -xPosition));
  if ((lanes & kMiddleLane) != 0) Start(SpawnLine(piece, 0));
  if ((lanes & kRightLane) != 0) Start(SpawnLine(piece, xPosition));
}

Routine CoinSpawner::SpawnLine(Ref<SceneObject> piece, float xOffset) {
  const int count = Random::Range(minCount, maxCount);
  for (int i = 0; i < count && piece; ++i) {
    const Vec3 origin(piece->Position().x + xOffset, 0, piece->Position().z + kCoinSpacing * static_cast<float>(i));
    coin->Copy(origin + kFirstCoin, kNoRotation, piece);
    co_await Seconds(kCoinPeriod);
  }
}

}  // namespace dravik
