#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/scene/scene_object.h"

// Reaching into the scene by name. A name that no class has is a `ScriptError`; a component or object that is not there
// now reads as "none", and is a `Failure` to set or call.
namespace playtest {

inline constexpr const char* kNone = "none";

/// The first object whose path ends like that, active ones first.
engine::Ref<engine::SceneObject> FindObject(std::string_view path);
engine::SceneObject& RequireObject(std::string_view path);
int CountActive(std::string_view className);

/// `query` is "[PATH@]Class.member", with any further members and indices.
std::string ReadMember(std::string_view query);
void WriteMember(std::string_view query, const std::string& text);
/// `target` is "[PATH@]Class.Method".
void CallMethod(std::string_view target, const std::optional<std::string>& argument);

}  // namespace playtest
