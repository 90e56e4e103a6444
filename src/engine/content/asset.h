#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <typeinfo>

#include "engine/content/content.h"

namespace engine {

/// Keeps every named asset from its first use on.
class AssetCache {
 public:
  struct Entry {
    std::string name;
    std::shared_ptr<void> asset;
  };
  using Loader = std::shared_ptr<void> (*)(const Node& name);

  static std::shared_ptr<const Entry> Wrap(std::shared_ptr<void> asset, std::string name);
  /// An entry written in place is loaded anew.
  static std::shared_ptr<const Entry> Get(const std::type_info& type, const Node& name, Loader load);
  /// Lets go of all assets, as is needed before the graphics or sound device closes.
  static void Clear();
};

/// A shared model, clip, picture or the like, which a field names. The class T has either
///  - `static constexpr const char* kFolder` and `explicit T(const Node& entry)`: the name is that of an entry below
///    that folder (see Content::Entry), and a field may also hold the entry itself; or
///  - `static std::shared_ptr<T> Load(const Node& name)`.
template <class T>
class Asset {
 public:
  Asset() = default;
  /// One made at run time.
  explicit Asset(std::shared_ptr<T> made, std::string name = {})
      : entry(AssetCache::Wrap(std::move(made), std::move(name))) {}

  /// Throws a ContentError for a name that does not exist.
  static Asset Named(std::string name) { return FromNode(Node().WithText(std::move(name))); }
  static Asset FromNode(const Node& node) {
    Asset asset;
    asset.entry = AssetCache::Get(typeid(T), node, &Load);
    return asset;
  }

  /// Null when empty.
  T* Pointer() const { return entry ? static_cast<T*>(entry->asset.get()) : nullptr; }
  explicit operator bool() const { return Pointer() != nullptr; }
  T* operator->() const {
    if (!*this) throw std::logic_error("used an empty asset");
    return Pointer();
  }
  T& operator*() const { return *operator->(); }
  std::string_view Name() const { return entry ? std::string_view(entry->name) : std::string_view(); }

  bool operator==(const Asset& other) const { return Pointer() == other.Pointer(); }

 private:
  static std::shared_ptr<void> Load(const Node& node) {
    if constexpr (requires { T::Load(node); }) {
      return T::Load(node);
    } else {
      return std::make_shared<T>(node.IsScalar() ? Content::Entry(T::kFolder, node) : node);
    }
  }

  std::shared_ptr<const AssetCache::Entry> entry;
};

}  // namespace engine
