#include "engine/physics/contacts.h"

#include <algorithm>

#include "engine/physics/rigid_body.h"
#include "engine/scene/scene_object.h"

namespace engine {
namespace {

/// Solids never sink into each other, so they count as touching across this much air.
constexpr float kSolidSkin = 0.005f;

/// The objects that hear of a volume's contacts: its own and its body's.
class Listeners {
 public:
  explicit Listeners(const Volume& volume) : own(volume.Object()) {
    if (const Ref<RigidBody> body = volume.Body(); body && &body->Object() != &own) owner = &body->Object();
  }

  void Tell(const Listeners& other, bool entered) const {
    own.NotifyContact(other.own, entered);
    if (owner) owner->NotifyContact(other.own, entered);
  }

 private:
  SceneObject& own;
  SceneObject* owner = nullptr;
};

}  // namespace

void Contacts::Step(const ContactTable& table) {
  touching.swap(touchedBefore);
  PlaceVolumes(table);
  FindPairs();
  Report(touchedBefore, touching, false);
  Report(touching, touchedBefore, true);
}

void Contacts::PlaceVolumes(const ContactTable& table) {
  placed.clear();
  sweep.clear();
  Volume::All().ForEach([&](Volume& volume) {
    Shape shape = volume.WorldShape();
    if (volume.IsSolid()) shape.radius += kSolidSkin;
    const Extent extent = shape.Around();
    if (std::isnan(extent.min.z)) return;
    const int layer = volume.Object().Layer();
    sweep.emplace_back(extent.min.z, static_cast<int>(placed.size()));
    placed.push_back({&volume, shape, extent, ContactTable::Bit(layer), table.Mask(layer)});
  });
  std::sort(sweep.begin(), sweep.end());
}

// The world is long and thin along z, so a volume has few neighbours in that order.
void Contacts::FindPairs() {
  touching.clear();
  for (auto start = sweep.begin(); start != sweep.end(); ++start) {
    const Placed& a = placed[start->second];
    for (auto next = start + 1; next != sweep.end() && next->first <= a.extent.max.z; ++next) {
      const Placed& b = placed[next->second];
      if (!Touch(a, b)) continue;
      Pair pair{{a.volume, a.volume->Visit()}, {b.volume, b.volume->Visit()}};
      if (pair.second.visit < pair.first.visit) std::swap(pair.first, pair.second);
      touching.push_back(pair);
    }
  }
  std::sort(touching.begin(), touching.end());
}

bool Contacts::Touch(const Placed& a, const Placed& b) {
  if (!(a.layerMask & b.layerBit) || !a.extent.Overlaps(b.extent)) return false;
  // Equal also when neither has a body.
  if (a.volume->Body() == b.volume->Body()) return false;
  return a.shape.Overlaps(b.shape);
}

void Contacts::Report(const std::vector<Pair>& pairs, const std::vector<Pair>& except, bool entered) {
  for (const Pair& pair : pairs) {
    if (std::binary_search(except.begin(), except.end(), pair)) continue;
    if (!pair.first.IsStillThere() || !pair.second.IsStillThere()) continue;
    const Listeners first(*pair.first.volume);
    const Listeners second(*pair.second.volume);
    first.Tell(second, entered);
    second.Tell(first, entered);
  }
}

}  // namespace engine
