/*
 * Reads a material from its content entry and lets code change a few of its values by name later.
 * The constructor takes what the entry leaves out from the member defaults, and OrPlain() serves
 * meshes that have no material at all.
 */
#include "engine/render/material.h"

#include <stdexcept>

#include "engine/base/text.h"
#include "engine/content/asset.h"
#include "engine/render/picture.h"

namespace engine {
namespace {

// Null when the entry names no picture, which IsTextured() counts as no texture.
std::shared_ptr<const Texture> ReadTexture(const Node& name) {
  return name ? Asset<Picture>::FromNode(name)->SurfaceTexture() : nullptr;
}

}  // namespace

Material::Material(const Node& entry) {
  entry.AllowKeys({"color", "alpha", "flash", "glow", "additive", "twoSided", "perVertex", "sway", "waves", "blur",
                   "reach", "texture", "emission"});
  color = entry.Get("color", color);
  alpha = entry.Get("alpha", alpha);
  // Left empty without the key, as the mere presence of a flash changes what alpha does in
  // MeshPass.
  if (entry["flash"]) flash = entry["flash"].As<Color>();
  glow = entry.Get("glow", glow);
  additive = entry.Get("additive", additive);
  twoSided = entry.Get("twoSided", twoSided);
  perVertex = entry.Get("perVertex", perVertex);
  sway = entry.Get("sway", sway);
  reach = entry.Get("reach", reach);
  mainTexture = ReadTexture(entry["texture"]);
  emissionMap = ReadTexture(entry["emission"]);

  const Node water = entry["waves"];
  water.AllowKeys({"height", "length", "sparkle"});
  waves = {water.Get("height", waves.height), water.Get("length", waves.length), water.Get("sparkle", waves.sparkle)};
  // MeshPass::Use() divides by the length, so zero would reach the shaders as infinity.
  if (waves.length <= 0) water["length"].Fail("a wave's length must be above zero");

  const Node distant = entry["blur"];
  distant.AllowKeys({"into", "between"});
  blur = {distant.Get("into", blur.into), distant.Get("between", blur.between)};
}

const Material& Material::OrPlain(const Material* material) {
  // One lasting object, so that callers may keep its address, and MeshPass, which compares
  // materials by address, sets it up once for neighbouring runs.
  static const Material plain;
  return material ? *material : plain;
}

void Material::SetFloat(std::string_view name, float value) {
  if (name == "_Alpha") {
    alpha = value;
  } else if (name == "_Glow") {
    glow = value;
  } else {
    throw std::invalid_argument(UnknownName("material value", name, {"_Alpha", "_Glow"}));
  }
}

void Material::SetTexture(std::string_view name, std::shared_ptr<const Texture> texture) {
  if (name == "_MainTex") {
    mainTexture = std::move(texture);
  } else if (name == "_EmissionMap") {
    emissionMap = std::move(texture);
  } else {
    throw std::invalid_argument(UnknownName("material texture", name, {"_MainTex", "_EmissionMap"}));
  }
}

}  // namespace engine
