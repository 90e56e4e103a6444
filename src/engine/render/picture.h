#pragma once

#include <cstdint>
#include <future>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/render/texture.h"

namespace engine {

class Node;
class Portrait;

/// A picture for the UI or a material: an SVG or PNG file of the content, or a portrait of a model or prefab
/// (docs/content/rendering.md). It is made in the size at which it is shown, when it is first shown.
class Picture {
 public:
  static std::shared_ptr<Picture> Load(const Node& name);
  /// From the bytes of a PNG or JPEG file; null when they are no picture.
  static std::shared_ptr<Picture> FromBytes(std::string_view bytes);

  explicit Picture(Bitmap pixels);
  explicit Picture(const std::shared_ptr<const Portrait>& portrait);
  Picture(std::string svg, float aspect);
  Picture(const Picture&) = delete;
  Picture& operator=(const Picture&) = delete;
  ~Picture();

  /// Width over height.
  float Aspect() const { return aspect; }
  /// About that high, and no lower unless it is a fixed bitmap. Only while drawing.
  const Texture& TextureAt(int pixelHeight);
  /// Starts making what TextureAt(pixelHeight) will return: a drawing on another thread, so that the pictures of a
  /// frame are drawn side by side; a portrait at once, as it needs the graphics context. Only while drawing.
  void Prefetch(int pixelHeight);
  /// For a material: one for all the materials that show the picture while any lasts. Null for a portrait.
  std::shared_ptr<const Texture> SurfaceTexture();
  /// Lets go of the textures as tall or as wide as the screen, once they have not been drawn for some seconds, such as
  /// those of the splash's rays and hills; they are made again if they are shown again. Those made ahead stay until
  /// they are shown. Once a frame drawn ahead, before it draws.
  static void LetGoOfUnshown(PixelSize screen);

 private:
  struct KeptTexture {
    explicit KeptTexture(Bitmap&& pixels);

    Texture texture;
    /// The frame that last drew it; none for one made ahead and not shown yet, which stays until it is.
    std::optional<std::int64_t> shownIn;
  };

  Bitmap Paint(int height) const;
  KeptTexture& KeptAt(int height);
  KeptTexture& Keep(int height, Bitmap&& pixels);

  std::string svg;
  std::shared_ptr<const Portrait> portrait;
  std::shared_ptr<const Texture> fixed;
  std::weak_ptr<const Texture> surface;
  float aspect = 1;
  std::map<int, KeptTexture> textures;
  /// Last, so that a picture that goes waits for its drawings before the rest of it goes.
  std::map<int, std::future<Bitmap>> drawings;
};

}  // namespace engine
