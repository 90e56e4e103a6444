#include "engine/render/picture.h"

#include <fstream>
#include <sstream>

#include "engine/base/text.h"
#include "engine/content/content.h"
#include "engine/render/portrait.h"
#include "engine/render/renderer.h"

namespace engine {
namespace {

constexpr int kSurfaceHeight = 256;
constexpr int kTallest = 2048;
/// Five seconds of play, at 50 frames a second.
constexpr std::int64_t kUnshownFrames = 250;

/// The drawings and portraits there are, for LetGoOfUnshown. Never destroyed, so that a picture that outlives the other
/// globals can still leave it.
std::vector<Picture*>& pictures = *new std::vector<Picture*>;
/// Counted by LetGoOfUnshown; a picture of the screen (Renderer::Capture) is not drawn ahead.
std::int64_t framesDrawnAhead = 0;

/// Heights go up in steps of about a fifth, so that resizing the window makes few textures.
int SteppedHeight(int height) {
  int stepped = 8;
  while (stepped < height) stepped += stepped / 5;
  return std::min(stepped, kTallest);
}

std::optional<std::string> ReadFile(const std::string& fileName) {
  std::ifstream file(Content::Root() / fileName, std::ios::binary);
  if (!file) return std::nullopt;
  std::ostringstream bytes;
  bytes << file.rdbuf();
  return std::move(bytes).str();
}

PixelSize WidthAndHeight(float aspect, int height) {
  return {std::max(1, static_cast<int>(std::lround(height * aspect))), height};
}

Bitmap PaintSvg(const std::string& svg, float aspect, int height) {
  return Bitmap::DecodeSvg(svg, height).value_or(Bitmap(WidthAndHeight(aspect, height)));
}

std::shared_ptr<Picture> FromSvg(std::string svg) {
  constexpr int kProbeHeight = 32;
  const std::optional<Bitmap> natural = Bitmap::DecodeSvg(svg, kProbeHeight);
  if (!natural) return nullptr;
  return std::make_shared<Picture>(std::move(svg), static_cast<float>(natural->size.x) / natural->size.y);
}

std::shared_ptr<Picture> Checked(std::shared_ptr<Picture> picture, const Node& name) {
  if (!picture) name.Fail("the file of \"" + name.Text() + "\" is not a picture");
  return picture;
}

}  // namespace

std::shared_ptr<Picture> Picture::Load(const Node& name) {
  if (!name.IsScalar()) return std::make_shared<Picture>(std::make_shared<Portrait>(name));
  if (auto svg = ReadFile(name.Text() + ".svg")) return Checked(FromSvg(std::move(*svg)), name);
  if (auto png = ReadFile(name.Text() + ".png")) return Checked(FromBytes(*png), name);

  std::vector<std::string> known = Content::EntryNames("pictures");
  if (std::ranges::count(known, name.Text())) return Load(Content::Entry("pictures", name));
  for (const char* extension : {".svg", ".png"}) {
    for (const std::string& icon : Content::FileNames("icons", extension)) known.push_back("icons/" + icon);
  }
  name.Fail(UnknownName("picture", name.Text(), known));
}

std::shared_ptr<Picture> Picture::FromBytes(std::string_view bytes) {
  std::optional<Bitmap> pixels = Bitmap::Decode(bytes);
  return pixels ? std::make_shared<Picture>(std::move(*pixels)) : nullptr;
}

Picture::Picture(Bitmap pixels) : aspect(static_cast<float>(pixels.size.x) / pixels.size.y) {
  fixed = std::make_shared<Texture>(std::move(pixels), Texture::Sampling::Mipmapped);
}

Picture::Picture(const std::shared_ptr<const Portrait>& portrait) : portrait(portrait), aspect(portrait->Aspect()) {
  pictures.push_back(this);
}

Picture::Picture(std::string svg, float aspect) : svg(std::move(svg)), aspect(aspect) { pictures.push_back(this); }

Picture::~Picture() { std::erase(pictures, this); }

const Texture& Picture::TextureAt(int pixelHeight) {
  if (fixed) return *fixed;
  KeptTexture& kept = KeptAt(SteppedHeight(std::min(pixelHeight, kTallest)));
  kept.shownIn = framesDrawnAhead;
  return kept.texture;
}

Picture::KeptTexture& Picture::KeptAt(int height) {
  if (const auto known = textures.find(height); known != textures.end()) {
    if (known->second.texture.CanBind()) return known->second;
    textures.erase(known);
  }
  const auto drawing = drawings.find(height);
  if (drawing == drawings.end()) return Keep(height, Paint(height));
  Bitmap pixels = drawing->second.get();
  drawings.erase(drawing);
  return Keep(height, std::move(pixels));
}

void Picture::Prefetch(int pixelHeight) {
  if (fixed) return;
  const int height = SteppedHeight(std::min(pixelHeight, kTallest));
  if (const auto known = textures.find(height); known != textures.end()) {
    // Wanted ahead again, so kept until it shows again.
    known->second.shownIn.reset();
    return;
  }
  if (drawings.contains(height)) return;
  if (portrait) {
    Keep(height, Paint(height));
  } else {
    drawings.emplace(height, std::async(std::launch::async, [this, height] { return Paint(height); }));
  }
}

std::shared_ptr<const Texture> Picture::SurfaceTexture() {
  if (fixed || portrait) return fixed;
  if (std::shared_ptr<const Texture> made = surface.lock()) return made;
  // The material that holds it may outlive the picture.
  auto made = std::make_shared<Texture>(PaintSvg(svg, aspect, kSurfaceHeight), Texture::Sampling::Mipmapped,
                                        [svg = svg, aspect = aspect] { return PaintSvg(svg, aspect, kSurfaceHeight); });
  surface = made;
  return made;
}

void Picture::LetGoOfUnshown(PixelSize screen) {
  ++framesDrawnAhead;
  // No picture is made taller than kTallest, however tall the screen; a wide one can be wider.
  const PixelSize large(screen.x, std::min(screen.y, kTallest));
  for (Picture* picture : pictures) {
    std::erase_if(picture->textures, [large](const auto& entry) {
      const KeptTexture& kept = entry.second;
      const bool isLarge = kept.texture.Size().y >= large.y || kept.texture.Size().x >= large.x;
      return kept.shownIn && isLarge && framesDrawnAhead - *kept.shownIn > kUnshownFrames;
    });
  }
}

Picture::KeptTexture& Picture::Keep(int height, Bitmap&& pixels) {
  return textures.try_emplace(height, std::move(pixels)).first->second;
}

// What is drawn can be drawn again, so its texture keeps no copy of the pixels once they are uploaded.
Picture::KeptTexture::KeptTexture(Bitmap&& pixels)
    : texture(std::move(pixels), Texture::Sampling::Plain, Texture::Keeping::UploadOnly) {}

Bitmap Picture::Paint(int height) const {
  if (portrait) return Renderer::Paint(*portrait, WidthAndHeight(aspect, height));
  return PaintSvg(svg, aspect, height);
}

}  // namespace engine
