/*
 * Builds a scene from one subject and a camera, steps it forward in fixed frames and reads its
 * geometry back. A Stage takes over the global scene when it is built and clears it when it is
 * destroyed, so two must not live at once. Its clock never runs back, so times have to be asked
 * for in ascending order. Directions take effect during construction, before any time has passed.
 */
#include "stage.h"

#include "engine/animation/animator.h"
#include "engine/animation/timeline_player.h"
#include "engine/base/text.h"
#include "engine/content/scene_loader.h"
#include "engine/render/billboards.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/runtime/runtime.h"
#include "engine/scene/scene.h"
#include "engine/scene/type.h"

namespace viewer {

using namespace engine;

namespace {

constexpr float kFrameSeconds = 0.01f;

Node ObjectText(const std::string& name) {
  // A slash marks a model, so "hero/body" becomes "model: hero/body". Text that starts with a
  // brace is YAML already and may hold slashes of its own.
  const bool isModel = !name.starts_with('{') && name.find('/') != std::string::npos;
  return Node::Parse(isModel ? "model: " + name : name, "command line");
}

template <class... Kinds>
bool IsOneOf(const Component& component) {
  // A class derived from one of the kinds counts as well.
  return (dynamic_cast<const Kinds*>(&component) || ...);
}

}  // namespace

Stage::Stage(const std::string& name, const Directions& directions) {
  const std::unique_ptr<SceneObject> holder = SceneLoader::BuildObject(ObjectText(name));
  subject = holder->Child(0);
  subject->SetActive(true);
  // Inactive children are included because the directions may switch them on afterwards. This
  // happens before the subject enters the scene, so the first frame already finds the other
  // components off.
  for (const Ref<Component>& component : subject->GetAllInChildren<Component>(Include::Inactive)) {
    if (!IsOneOf<MeshSource, BillboardSource, Animator, TimelinePlayer>(*component)) component->SetEnabled(false);
  }
  for (const std::string& child : directions.shown) Child(child).SetActive(true);
  Scene::Replace(*holder);
  camera = Scene::Top().AddChild("Camera");
  camera->Add<Camera>();
  Direct(directions);
  // A frame of no length lets the directions show at time 0, for which RunUntil runs no frame.
  Runtime::Frame(0);
}

Stage::~Stage() { Scene::Clear(); }

void Stage::Direct(const Directions& directions) {
  if (const Ref<TimelinePlayer> timeline = subject->Get<TimelinePlayer>()) timeline->Play();
  // Only a subject that is given a state or parameters needs an animator.
  if (directions.state.empty() && directions.parameters.empty()) return;
  const Ref<Animator> animator = subject->GetInChildren<Animator>();
  if (!animator) throw std::runtime_error("there is no animator to direct");
  if (!directions.state.empty()) animator->Play(directions.state);
  for (const std::string& parameter : directions.parameters) {
    const std::vector<std::string_view> sides = Split(parameter, '=');
    // A bare name means 1: "Run" sets Run to 1, "Speed=0.5" sets 0.5, and "Speed=fast" is refused.
    const std::optional<float> value = sides.size() > 1 ? ParseFloat(sides[1]) : 1;
    if (sides.empty() || !value) throw std::runtime_error("expected NAME or NAME=NUMBER, not " + parameter);
    animator->SetFloat(sides[0], *value);
  }
}

void Stage::RunUntil(float seconds) {
  // The half frame absorbs the rounding errors that add up in the clock. For 0.02 it runs at 0 and
  // 0.01 and stops at 0.02, as 0.025 is past the goal: two frames, not three.
  for (; now + kFrameSeconds / 2 < seconds; now += kFrameSeconds) Runtime::Frame(kFrameSeconds);
}

void Stage::PlaceCamera(Vec3 eye, Quat rotation, float fieldOfView) {
  camera->SetPosition(eye);
  camera->SetRotation(rotation);
  camera->Get<Camera>()->SetFieldOfView(fieldOfView);
}

std::vector<Vec3> Stage::Points(const std::string& focus) const {
  std::vector<Vec3> points;
  for (const Ref<MeshRenderer>& renderer : (focus.empty() ? *subject : Child(focus)).GetAllInChildren<MeshRenderer>()) {
    // A renderer may have no model, and then adds no points.
    if (!renderer->GetModel()) continue;
    const PackedMesh mesh = renderer->GetModel()->mesh.Unsqueezed();
    for (const PackedVertex& vertex : mesh.vertices) {
      points.push_back(renderer->Object().ToWorld(vertex.position));
    }
  }
  return points;
}

int Stage::TriangleCount() const {
  int count = 0;
  for (const Ref<MeshRenderer>& renderer : subject->GetAllInChildren<MeshRenderer>()) {
    if (renderer->GetModel()) count += renderer->GetModel()->mesh.TriangleCount();
  }
  return count;
}

// Finds a child by the end of its path, inactive ones included, since those are what the
// directions switch on. It throws when there is no match, so callers can use the reference at
// once.
SceneObject& Stage::Child(const std::string& pathTail) const {
  SceneObject* found = nullptr;
  subject->Search(Include::Inactive, [&](SceneObject& object) {
    if (object.PathEndsWith(pathTail)) found = &object;
    return found != nullptr;
  });
  if (!found) throw std::runtime_error("there is no child \"" + pathTail + '"');
  return *found;
}

}  // namespace viewer
