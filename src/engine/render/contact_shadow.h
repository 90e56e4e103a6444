#pragma once

#include "engine/render/billboards.h"

namespace engine {

/// A soft shadow on the ground below its object, which shrinks and fades as the object rises.
class ContactShadow final : public BillboardSource {
 public:
  static void Describe(Type<ContactShadow>& type);

  void AddBillboards(std::vector<Billboard>& billboards) const override;

 private:
  /// Across and along the object, whose scale it follows.
  Vec2 size{0.4f};
  float opacity = 0.42f;
  /// The height at which nothing is left of it.
  float reach = 3;
  float groundY = 0;
};

}  // namespace engine
