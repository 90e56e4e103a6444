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

  /// A method that was given no argument by the content gets the one of `values` that has its parameter's type.
  template <class... T>
  void Call(const T&... values) const {
    CallWith({Offer{&ValueTypeOf<T>(), &values}...});
  }

  std::vector<Binding> list;

 private:
  struct Offer {
    const ValueType* type;
    const void* value;
  };

  void CallWith(std::initializer_list<Offer> offers) const;
};

}  // namespace engine
