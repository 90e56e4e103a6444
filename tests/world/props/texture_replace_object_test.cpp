/*
 * Checks that one table entry switches both textures of its material between a high picture, a low
 * one and none. Pictures of side 8 and 2 stand for high and low, so the size alone tells which is
 * in place.
 */
#include "world/props/texture_replace_object.h"

#include <gtest/gtest.h>

#include "engine/render/material.h"
#include "engine/render/picture.h"

namespace dravik {
namespace {

Asset<Picture> Square(int side) { return Asset<Picture>(std::make_shared<Picture>(Bitmap({side, side}))); }

TEST(TextureReplaceObjectTest, SwitchesBothTexturesOfEveryMaterial) {
  const Asset<Material> material(std::make_shared<Material>());
  const TextureReplaceObject table{{{}, {material, Square(8), Square(2)}}};

  table.SetHighRes();
  EXPECT_EQ(material->mainTexture->Size().x, 8);
  table.SetLowRes();
  EXPECT_EQ(material->mainTexture->Size().x, 2);
  EXPECT_EQ(material->emissionMap, material->mainTexture);
  table.SetNone();
  EXPECT_FALSE(material->IsTextured());
}

}  // namespace
}  // namespace dravik
