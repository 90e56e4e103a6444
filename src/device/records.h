#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/content/node.h"

namespace device {

/// `text` as a JSON string, which is a YAML string too.
std::string Quoted(std::string_view text);

/// Hands a YAML file of the data folder to `read`, if it is there. When `read` finds a mistake the file is set aside.
void ReadRecord(std::string_view file, const std::function<void(const engine::Node&)>& read);

}  // namespace device
