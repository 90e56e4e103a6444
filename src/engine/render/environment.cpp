/*
 * Keeps one shared set of fog, sky and bend values, which ApplyTo copies into a view. Atmosphere
 * fills in fog and sky when it is created and clears everything when it is destroyed; in between,
 * the setters change the values. Fog and sky change at once, while the bend glides from the one
 * recorded by SetGlobal to the one that the globals ask for.
 */
#include "engine/render/environment.h"

#include "engine/base/text.h"
#include "engine/render/view.h"
#include "engine/scene/type.h"
#include "engine/time/time.h"

namespace engine {
namespace {

constexpr float kBendGlideSeconds = 1.2f;
constexpr float kGroundShade = 0.16f;

struct State {
  Fog fog;
  Asset<Sky> sky;
  float curveStrength = 0;
  float curveSide = 0;
  Bend formerBend;
  double bendChangedAt = 0;
} state;

float& Global(std::string_view name) {
  if (name == "_CurveStrength") return state.curveStrength;
  if (name == "_CurveSide") return state.curveSide;
  throw std::invalid_argument(UnknownName("shader global", name, {"_CurveStrength", "_CurveSide"}));
}

/// Both globals at once, for playtests.
Vec2 Curve() { return {state.curveStrength, state.curveSide}; }

void SetCurve(Vec2 curve) {
  // Each call may restart the glide. The second starts from the bend shown at that moment, which
  // has hardly moved since the first, so nothing jumps.
  Environment::SetGlobal("_CurveStrength", curve.x);
  Environment::SetGlobal("_CurveSide", curve.y);
}

Bend BendNow() {
  // Grows past 1 once the glide is over; smoothstep holds the result at 1. After 0.3 seconds
  // progress is 0.25 and the blend about 0.16.
  const float progress = static_cast<float>(Time::RealNow() - state.bendChangedAt) / kBendGlideSeconds;
  const Bend wanted = Bend::FromCurve(state.curveStrength, state.curveSide);
  return {Lerp(state.formerBend.shift, wanted.shift, glm::smoothstep(0.f, 1.f, progress))};
}

}  // namespace

Color Environment::FogColor() { return state.fog.color; }

void Environment::SetFogColor(Color color) { state.fog.color = color; }

float Environment::FogStart() { return state.fog.start; }

void Environment::SetFogStart(float distance) { state.fog.start = distance; }

float Environment::FogEnd() { return state.fog.end; }

void Environment::SetFogEnd(float distance) { state.fog.end = distance; }

Asset<Sky> Environment::GetSky() {
  // The plain sky is made on first request and kept, so later callers share it.
  if (!state.sky) state.sky = Asset<Sky>(std::make_shared<Sky>());
  return state.sky;
}

void Environment::SetSky(Asset<Sky> sky) { state.sky = std::move(sky); }

float Environment::GetGlobal(std::string_view name) { return Global(name); }

void Environment::SetGlobal(std::string_view name, float value) {
  float& global = Global(name);
  // Setting the same value again must not restart the glide.
  if (global == value) return;
  // Has to come before the new value is stored, because BendNow works out its goal from the
  // globals.
  state.formerBend = BendNow();
  state.bendChangedAt = Time::RealNow();
  global = value;
}

void Environment::ApplyTo(View& view) {
  view.fog = state.fog;
  // The setters do not check the order of the two distances, so a start of 30 with an end of 20
  // becomes 19 here.
  view.fog.start = std::min(state.fog.start, state.fog.end - 1);
  view.bend = BendNow();
  view.lighting = GetSky()->lighting;
  view.groundShade = kGroundShade;
}

void Environment::Reset() { state = {}; }

void Atmosphere::Describe(Type<Atmosphere>& type) {
  constexpr int kAfterTheGamesOwn = 50;
  type.GoesFirst(kAfterTheGamesOwn)
      .Field("sky", &Atmosphere::sky)
      .Field("fogColor", &Atmosphere::fogColor)
      .Field("fogStart", &Atmosphere::fogStart)
      .Field("fogEnd", &Atmosphere::fogEnd)
      .Property("currentSky", &Environment::GetSky, &Environment::SetSky)
      .Property("currentFogColor", &Environment::FogColor, &Environment::SetFogColor)
      .Property("currentFogStart", &Environment::FogStart, &Environment::SetFogStart)
      .Property("currentFogEnd", &Environment::FogEnd, &Environment::SetFogEnd)
      .Property("curve", &Curve, &SetCurve);
}

void Atmosphere::CheckContent() const {
  if (fogEnd <= fogStart) throw BadContent("the fog must end farther away than it starts");
}

void Atmosphere::OnCreated() {
  // An empty sky is allowed; GetSky then supplies the plain one.
  state.sky = sky;
  state.fog = {fogColor, fogStart, fogEnd};
}

void Atmosphere::OnDestroyed() { Environment::Reset(); }

}  // namespace engine
