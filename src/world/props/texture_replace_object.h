#pragma once

#include <vector>

#include "core/prelude.h"

namespace dravik {

struct ObjectMaterial {
  static void Describe(Type<ObjectMaterial>& type);

  Asset<Material> material;
  Asset<Picture> highResTexture;
  Asset<Picture> lowResTexture;
};

/// A table that switches materials between their sharp textures, their small ones and none.
struct TextureReplaceObject {
  static void Describe(Type<TextureReplaceObject>& type);

  void SetHighRes() const;
  void SetLowRes() const;
  void SetNone() const;

  std::vector<ObjectMaterial> objectMaterial;
};

}  // namespace dravik
