#pragma once

#include "engine/render/billboards.h"

namespace engine {

/// A lamp's light: a halo around its object, and perhaps a pool on the ground below. It lights no other surface.
class Light final : public BillboardSource {
 public:
  static void Describe(Type<Light>& type);

  float Intensity() const { return intensity; }
  void SetIntensity(float value) { intensity = value; }

  void AddBillboards(std::vector<Billboard>& billboards) const override;

 private:
  Color color;
  float intensity = 1;
  /// The widths of the halo and of the pool.
  float halo = 0.6f;
  float pool = 0;
};

}  // namespace engine
