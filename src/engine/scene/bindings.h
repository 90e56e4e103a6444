#pragma once

#include <memory>
#include <vector>

#include "engine/scene/value_type.h"

namespace engine {

class MethodInfo;

/// The calls that the content has wired to a control, made in order.
class Bindings {
 public:
  struct Binding {
    AnyRef target;
    const MethodInfo* method = nullptr;
    std::shared_ptr<void> argument;
  };

  void Call() const { CallWith(nullptr, nullptr); }
  /// A method that takes a T, and was given no argument by the content, gets `value`.
  template <class T>
  void Call(const T& value) const {
    CallWith(&ValueTypeOf<T>(), &value);
  }

  std::vector<Binding> list;

 private:
  void CallWith(const ValueType* type, const void* value) const;
};

}  // namespace engine
