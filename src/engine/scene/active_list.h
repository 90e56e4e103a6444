#pragma once

#include <algorithm>
#include <vector>

namespace engine {

/// The components that a system works on, in the order they joined. They add themselves when enabled and remove
/// themselves when disabled, which is safe during a walk.
template <class T>
class ActiveList {
 public:
  void Add(T& item) {
    if (walks == 0 && gaps * 2 > items.size()) CloseGaps();
    items.push_back(&item);
  }

  void Remove(const T& item) {
    const auto found = std::find(items.rbegin(), items.rend(), &item);
    if (found == items.rend()) return;
    *found = nullptr;
    ++gaps;
  }

  /// Those that join during the walk wait for the next one.
  template <class Visit>
  void ForEach(Visit&& visit) {
    if (walks == 0 && gaps > 0) CloseGaps();
    ++walks;
    for (std::size_t i = 0, count = items.size(); i < count; ++i) {
      if (items[i]) visit(*items[i]);
    }
    --walks;
  }

  std::size_t Size() const { return items.size() - gaps; }

 private:
  void CloseGaps() {
    std::erase(items, nullptr);
    gaps = 0;
  }

  std::vector<T*> items;
  std::size_t gaps = 0;
  int walks = 0;
};

}  // namespace engine
