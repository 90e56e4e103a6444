/*
 * Fetches a promotion picture in a routine that begins with the component. DrawPath chooses the
 * path, and Download checks the request once a frame, then puts the decoded picture on the
 * renderer.
 */
#include "services/promotion/ads_image.h"

#include "device/settings.h"
#include "device/web.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/picture.h"
#include "engine/scene/type.h"
#include "engine/time/calendar.h"

namespace dravik {
namespace {

constexpr int kTallBanner = 1;

const char* DrawPath(int adsType) {
  // Static, so the clock seeds it once and later banners draw on from there. Banners that each
  // seeded from the same clock value would all draw alike.
  static RandomStream chance(Calendar::Now().Seconds());
  const bool isSecondPicture = chance.Range(0, 3) > 0;
  if (adsType == kTallBanner) return "/ads/300600_online.jpg";
  return isSecondPicture ? "/ads/300200_1_online.jpg" : "/ads/300200_online.jpg";
}

}  // namespace

void AdsImage::Describe(Type<AdsImage>& type) { type.Field("adsType", &AdsImage::adsType); }

Routine AdsImage::Download() {
  const device::WebRequest request(device::Settings::Current().adImageAddress + DrawPath(adsType));
  while (!request.IsDone()) co_await NextFrame();
  const std::shared_ptr<Picture> picture = Picture::FromBytes(request.Body());
  if (!picture) co_return;

  // A material of its own, or every banner that shares this one would change.
  const Ref<MeshRenderer> renderer = Get<MeshRenderer>();
  const auto material = std::make_shared<Material>(Material::OrPlain(renderer->GetMaterial().Pointer()));
  material->SetTexture("_MainTex", picture->SurfaceTexture());
  renderer->SetMaterial(Asset<Material>(material));
}

}  // namespace dravik
