#pragma once

#include <vector>

#include "engine/content/node.h"

namespace engine {

/// A number or colour that changes over a particle's life, written as keys from 0 to 1: `{0: 0, 0.2: 1, 1: 0}`.
template <class T>
class LifeCurve {
 public:
  static LifeCurve FromNode(const Node& node) {
    LifeCurve curve;
    for (const auto& [time, value] : node.Entries()) {
      const Key key{value.WithText(time).template As<float>(), value.template As<T>()};
      if (!curve.keys.empty() && key.time <= curve.keys.back().time) value.Fail("the keys must be in rising order");
      curve.keys.push_back(key);
    }
    return curve;
  }

  /// `fallback` stands in for a curve without keys.
  T At(float time, T fallback) const {
    if (keys.empty()) return fallback;
    const Key* before = &keys.front();
    for (const Key& key : keys) {
      if (time < key.time) return Lerp(before->value, key.value, InverseLerp(before->time, key.time, time));
      before = &key;
    }
    return before->value;
  }

 private:
  struct Key {
    float time;
    T value;
  };

  std::vector<Key> keys;
};

}  // namespace engine
