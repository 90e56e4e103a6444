#include "engine/content/asset.h"

#include <fmt/core.h>

#include <map>
#include <typeindex>

namespace engine {
namespace {

/// An entry stays empty while its asset is being loaded.
std::map<std::pair<std::type_index, std::string>, std::shared_ptr<const AssetCache::Entry>> entries;

}  // namespace

std::shared_ptr<const AssetCache::Entry> AssetCache::Get(const std::type_info& type, const Node& name, Loader load) {
  const auto [place, isNew] = entries.try_emplace({type, name.Text()});
  if (!isNew && !place->second) name.Fail(fmt::format("\"{}\" contains itself", name.Text()));
  if (!isNew) return place->second;
  try {
    return place->second = std::make_shared<Entry>(Entry{name.Text(), load(name)});
  } catch (...) {
    entries.erase(place);
    throw;
  }
}

void AssetCache::Clear() { entries.clear(); }

}  // namespace engine
