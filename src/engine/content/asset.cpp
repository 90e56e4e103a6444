/*
 * Loads a named asset on first use and hands the same shared entry to later callers, with type and
 * name together as the key.
 */
#include "engine/content/asset.h"

#include <fmt/core.h>

#include <map>
#include <typeindex>

namespace engine {
namespace {

/// An entry stays empty while its asset is being loaded.
std::map<std::pair<std::type_index, std::string>, std::shared_ptr<const AssetCache::Entry>> entries;

}  // namespace

std::shared_ptr<const AssetCache::Entry> AssetCache::Wrap(std::shared_ptr<void> asset, std::string name) {
  return std::make_shared<Entry>(Entry{std::move(name), std::move(asset)});
}

std::shared_ptr<const AssetCache::Entry> AssetCache::Get(const std::type_info& type, const Node& name, Loader load) {
  if (!name.IsScalar()) return Wrap(load(name), {});
  const auto [place, isNew] = entries.try_emplace({type, name.Text()});
  // A null entry that already exists means its loader is still running further up the call stack.
  if (!isNew && !place->second) name.Fail(fmt::format("\"{}\" contains itself", name.Text()));
  if (!isNew) return place->second;
  try {
    return place->second = Wrap(load(name), name.Text());
  } catch (...) {
    // Left in place, the null entry would make a later attempt look like an asset that contains
    // itself.
    entries.erase(place);
    throw;
  }
}

void AssetCache::Clear() { entries.clear(); }

}  // namespace engine
