/*
 * Turns encoded pictures into bitmaps, halves them and writes them out as PNG. Both decoders end
 * in FromSurface, which brings whatever SDL_image delivers into one pixel layout and turns the
 * null surface of a failed load into an empty result. Surfaces are held by an owning pointer, so
 * early returns free them too.
 */
#include "engine/render/bitmap.h"

#include <SDL_image.h>
#include <fmt/core.h>

#include <memory>
#include <stdexcept>

namespace engine {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

Surface Own(SDL_Surface* surface) { return {surface, &SDL_FreeSurface}; }

SDL_RWops* Open(std::string_view bytes) { return SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())); }

std::optional<Bitmap> FromSurface(const Surface& loaded) {
  if (!loaded) return std::nullopt;
  const Surface rgba = Own(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0));
  if (!rgba || rgba->w == 0 || rgba->h == 0) return std::nullopt;

  Bitmap bitmap({rgba->w, rgba->h});
  for (int y = 0; y < rgba->h; ++y) {
    // Rows may be padded, so a row starts at a multiple of the pitch, not of four times the width.
    const auto* source = static_cast<const std::uint8_t*>(rgba->pixels) + y * rgba->pitch;
    for (int x = 0; x < rgba->w; ++x, source += 4) {
      const int alpha = source[3];
      // The division rounds down: a red of 200 at alpha 128 becomes 100. The 255 in the last place
      // leaves alpha itself unchanged.
      bitmap.At(x, y) = Bitmap::Pixel(glm::ivec4(source[0], source[1], source[2], 255) * alpha / 255);
    }
  }
  return bitmap;
}

}  // namespace

Bitmap::Bitmap(PixelSize size, Pixel fill) : size(size), pixels(static_cast<std::size_t>(size.x) * size.y, fill) {}

std::optional<Bitmap> Bitmap::Decode(std::string_view bytes) {
  if (bytes.empty()) return std::nullopt;
  return FromSurface(Own(IMG_Load_RW(Open(bytes), SDL_TRUE)));
}

std::optional<Bitmap> Bitmap::DecodeSvg(std::string_view svg, int height) {
  if (svg.empty()) return std::nullopt;
  SDL_RWops* source = Open(svg);
  const Surface loaded = Own(IMG_LoadSizedSVG_RW(source, 0, height));
  // Unlike IMG_Load_RW with SDL_TRUE, the sized SVG loader leaves the stream open.
  SDL_RWclose(source);
  return FromSurface(loaded);
}

Bitmap Bitmap::Halved() const {
  // An odd last column or row is dropped: 5 by 3 becomes 2 by 1.
  Bitmap half(size / 2);
  for (int y = 0; y < half.size.y; ++y) {
    for (int x = 0; x < half.size.x; ++x) {
      const glm::ivec4 sum = glm::ivec4(At(2 * x, 2 * y)) + glm::ivec4(At(2 * x + 1, 2 * y)) +
                             glm::ivec4(At(2 * x, 2 * y + 1)) + glm::ivec4(At(2 * x + 1, 2 * y + 1));
      // Adding 2 rounds to the nearest: a sum of 7 gives 2, not 1.
      half.At(x, y) = Pixel((sum + 2) / 4);
    }
  }
  return half;
}

void Bitmap::SavePng(const std::filesystem::path& file) const {
  const Surface rgb = Own(SDL_CreateRGBSurfaceWithFormat(0, size.x, size.y, 24, SDL_PIXELFORMAT_RGB24));
  const bool saved = rgb &&
                     SDL_ConvertPixels(size.x, size.y, SDL_PIXELFORMAT_RGBA32, pixels.data(), size.x * 4,
                                       SDL_PIXELFORMAT_RGB24, rgb->pixels, rgb->pitch) == 0 &&
                     IMG_SavePNG(rgb.get(), file.c_str()) == 0;
  if (!saved) throw std::runtime_error(fmt::format("{} cannot be written: {}", file.string(), SDL_GetError()));
}

Bitmap::Pixel ToPixel(Vec4 color) { return Bitmap::Pixel(glm::clamp(color, 0.f, 1.f) * 255.f + 0.5f); }

}  // namespace engine
