/*
 * Creates values behind untyped owning pointers and compiles the common ValueTypeOf instances.
 */
#include "engine/scene/value_type.h"

#include "engine/scene/scene_object.h"

namespace engine {

// `free` becomes the deleter, so the value is destroyed as its real type.
std::shared_ptr<void> ValueType::create() const { return {make(), free}; }

// The header declares these extern, so uses elsewhere link to the instances here.
template const ValueType& ValueTypeOf<bool>();
template const ValueType& ValueTypeOf<int>();
template const ValueType& ValueTypeOf<float>();
template const ValueType& ValueTypeOf<std::string>();
template const ValueType& ValueTypeOf<Vec2>();
template const ValueType& ValueTypeOf<Vec3>();
template const ValueType& ValueTypeOf<Color>();
template const ValueType& ValueTypeOf<Ref<SceneObject>>();
template const ValueType& ValueTypeOf<std::vector<Ref<SceneObject>>>();

}  // namespace engine
