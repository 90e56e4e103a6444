#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "engine/content/node.h"

namespace engine {

/// The content folder and its parsed files.
class Content {
 public:
  /// Where the files that come with the program are: share/super-dravik beside its bin folder.
  static std::filesystem::path ShareFolder();

  /// By default "content" in the share folder.
  static const std::filesystem::path& Root();
  static void SetRoot(const std::filesystem::path& folder);

  /// A file given relative to the root, parsed once.
  static Node File(const std::string& path);
  /// Parses the files below `folder` on the thread that it returns, for File to take up. The program must not end
  /// before that thread does.
  [[nodiscard]] static std::jthread ReadAhead(std::string_view folder);
  /// The files below `folder`, relative to it and without their extension, in order.
  static std::vector<std::string> FileNames(std::string_view folder, std::string_view extension = ".yaml");

  /// The entry that `name` stands for: "island/props/palm" in "models" is the key "palm" of models/island/props.yaml.
  static Node Entry(std::string_view folder, const Node& name);
  static std::vector<std::string> EntryNames(std::string_view folder);
};

}  // namespace engine
