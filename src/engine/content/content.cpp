/*
 * Turns relative paths and entry names into parsed nodes. File looks among the parsed files first,
 * then takes up a future that ReadAhead left, and otherwise parses on the spot. The maps have no
 * lock, so their callers must share one thread; the thread from ReadAhead touches just its own
 * paths and promises.
 */
#include "engine/content/content.h"

#include <fmt/core.h>

#include <future>
#include <map>

#include "engine/base/text.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

fs::path root;
std::map<std::string, Node> parsedFiles;
std::map<std::string, std::future<Node>> filesReadAhead;

Node ParseFile(const std::string& path) {
  const auto ahead = filesReadAhead.find(path);
  if (ahead == filesReadAhead.end()) return Node::Load(Content::Root() / path);
  // The future leaves the map before get, which may rethrow a parse error. A later call then finds
  // no future and parses the file anew.
  std::future<Node> parsing = std::move(ahead->second);
  filesReadAhead.erase(ahead);
  return parsing.get();
}

}  // namespace

fs::path Content::ShareFolder() {
  return fs::read_symlink("/proc/self/exe").parent_path().parent_path() / "share" / "super-dravik";
}

const fs::path& Content::Root() {
  if (root.empty()) SetRoot(ShareFolder() / "content");
  return root;
}

void Content::SetRoot(const fs::path& folder) {
  // Both maps are keyed by paths relative to the root, so their contents mean nothing under
  // another one.
  root = fs::weakly_canonical(folder);
  parsedFiles.clear();
  filesReadAhead.clear();
}

Node Content::File(const std::string& path) {
  auto found = parsedFiles.find(path);
  if (found == parsedFiles.end()) found = parsedFiles.emplace(path, ParseFile(path)).first;
  return found->second;
}

std::jthread Content::ReadAhead(std::string_view folder) {
  std::vector<std::pair<fs::path, std::promise<Node>>> files;
  for (const std::string& name : FileNames(folder)) {
    std::string path = fmt::format("{}/{}.yaml", folder, name);
    if (parsedFiles.contains(path) || filesReadAhead.contains(path)) continue;
    files.emplace_back(Root() / path, std::promise<Node>());
    // Moving the promise as the vector grows does not disturb its future, since both refer to one
    // shared state.
    filesReadAhead.emplace(std::move(path), files.back().second.get_future());
  }
  return std::jthread([files = std::move(files)]() mutable {
    for (auto& [file, parsed] : files) {
      try {
        parsed.set_value(Node::Load(file));
      } catch (...) {
        // The error resurfaces from get in ParseFile, on the thread that asks for the file.
        parsed.set_exception(std::current_exception());
      }
    }
  });
}

std::vector<std::string> Content::FileNames(std::string_view folder, std::string_view extension) {
  std::vector<std::string> names;
  const fs::path top = Root() / folder;
  if (!fs::is_directory(top)) return names;
  for (const fs::path& file : fs::recursive_directory_iterator(top)) {
    if (file.extension() == extension) names.push_back(file.lexically_relative(top).replace_extension().string());
  }
  std::sort(names.begin(), names.end());
  return names;
}

Node Content::Entry(std::string_view folder, const Node& name) {
  const std::string& text = name.Text();
  const std::size_t slash = text.rfind('/');
  const std::string path = fmt::format("{}/{}.yaml", folder, text.substr(0, slash));
  // A missing file is not opened, so a mistyped name ends in the message with a suggestion instead
  // of "cannot be read". A name without a slash names no key and ends there too.
  if (slash != std::string::npos && (parsedFiles.contains(path) || fs::exists(Root() / path))) {
    if (Node entry = File(path)[text.substr(slash + 1)]) return entry;
  }
  name.Fail(UnknownName(fmt::format("entry of {}", folder), text, EntryNames(folder)));
}

std::vector<std::string> Content::EntryNames(std::string_view folder) {
  std::vector<std::string> names;
  for (const std::string& file : FileNames(folder)) {
    for (const std::string& key : File(fmt::format("{}/{}.yaml", folder, file)).Keys())
      names.push_back(fmt::format("{}/{}", file, key));
  }
  return names;
}

}  // namespace engine
