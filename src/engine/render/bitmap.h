#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/base/math.h"

namespace engine {

/// A width and a height in pixels.
using PixelSize = glm::ivec2;

/// Pixels in memory: red, green, blue and alpha, the colours multiplied by alpha, the top row first.
struct Bitmap {
  using Pixel = glm::vec<4, std::uint8_t>;

  PixelSize size{0};
  std::vector<Pixel> pixels;

  Bitmap() = default;
  explicit Bitmap(PixelSize size, Pixel fill = Pixel(0));

  /// Reads the bytes of a PNG, JPEG or SVG file; nothing when they are no picture.
  static std::optional<Bitmap> Decode(std::string_view bytes);
  static std::optional<Bitmap> DecodeSvg(std::string_view svg, int height);

  Pixel& At(int x, int y) { return pixels[y * size.x + x]; }
  const Pixel& At(int x, int y) const { return pixels[y * size.x + x]; }

  /// Half as wide and high, each pixel the mean of four.
  Bitmap Halved() const;
  /// Leaves out alpha. Throws when the file cannot be written.
  void SavePng(const std::filesystem::path& file) const;
};

/// A colour as the four bytes that the graphics processor reads.
Bitmap::Pixel ToPixel(Vec4 color);

}  // namespace engine
