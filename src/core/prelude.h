#pragma once

// What every component of the game is written with. Its source file adds "engine/scene/type.h" for Describe.

#include "engine/base/log.h"
#include "engine/base/math.h"
#include "engine/base/random.h"
#include "engine/content/asset.h"
#include "engine/scene/scene.h"
#include "engine/scene/value_type.h"
#include "engine/time/time.h"

namespace engine {

class Animator;
class AudioClip;
class AudioSource;
class Button;
class Camera;
class Control;
class Image;
class Label;
struct Material;
class MeshRenderer;
struct Model;
struct PackedMesh;
class OpacityGroup;
class ParticleEmitter;
class Picture;
class RigidBody;
class Sky;
class Slider;
class TimelinePlayer;
class Toggle;
class UiRect;
class Volume;

}  // namespace engine

namespace dravik {

using namespace engine;

}  // namespace dravik
