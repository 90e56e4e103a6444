/*
 * Gives a table of materials their high textures, their low ones or none. The three setters walk
 * the same table and differ only in the picture that they hand to SetTextures, which puts it into
 * both the main and the emission slot. The materials themselves are changed, not copies of them.
 */
#include "world/props/texture_replace_object.h"

#include "engine/render/material.h"
#include "engine/render/picture.h"
#include "engine/scene/type.h"

namespace dravik {
namespace {

void SetTextures(const Asset<Material>& material, const Asset<Picture>& picture) {
  if (!material) return;
  // An entry without a picture passes a null texture, so SetLowRes does not leave the high one in
  // place there.
  const std::shared_ptr<const Texture> texture = picture ? picture->SurfaceTexture() : nullptr;
  material->SetTexture("_MainTex", texture);
  material->SetTexture("_EmissionMap", texture);
}

}  // namespace

void ObjectMaterial::Describe(Type<ObjectMaterial>& type) {
  type.Field("material", &ObjectMaterial::material)
      .Field("highResTexture", &ObjectMaterial::highResTexture)
      .Field("lowResTexture", &ObjectMaterial::lowResTexture);
}

void TextureReplaceObject::Describe(Type<TextureReplaceObject>& type) {
  type.Field("objectMaterial", &TextureReplaceObject::objectMaterial);
}

void TextureReplaceObject::SetHighRes() const {
  for (const ObjectMaterial& entry : objectMaterial) SetTextures(entry.material, entry.highResTexture);
}

void TextureReplaceObject::SetLowRes() const {
  for (const ObjectMaterial& entry : objectMaterial) SetTextures(entry.material, entry.lowResTexture);
}

void TextureReplaceObject::SetNone() const {
  for (const ObjectMaterial& entry : objectMaterial) SetTextures(entry.material, {});
}

}  // namespace dravik
