#pragma once

#include "device/java/java_machine.h"
#include "services/sdk/bridge_util.h"

/// The building blocks of the SDK bridge, each of whose operations is one static Java call.
namespace dravik::bridge {

using device::JavaArguments;
using device::JavaClass;
using Text = std::string_view;
template <class Proxy>
using Listener = std::shared_ptr<Proxy>;

/// The Java method behind an operation.
struct Method {
  JavaValue Call(const JavaArguments& arguments) const;

  JavaClass owner;
  std::string_view name;
  /// Whether the call is skipped when its class is missing.
  bool isGuarded = false;
  /// What the log lines before and after the call name it; none are written without it.
  std::string_view trace = {};
};

inline JavaValue ToJava(JavaValue value) { return value; }
inline JavaValue ToJava(const TextMap& map) { return BridgeUtil::getHashMapFromDictionary(map); }
inline JavaValue ToJava(const ValueMap& map) { return BridgeUtil::getHashMapFromDictionaryObject(map); }

/// One way of calling an operation.
template <class Signature>
class Form;

template <class Result, class... Parameters>
class Form<Result(Parameters...)> {
 public:
  constexpr explicit Form(Method method) : method(method) {}

  Result operator()(const Parameters&... arguments) const {
    if (method.isGuarded && !method.owner.Exists()) return Result();
    [[maybe_unused]] const JavaValue result = method.Call({ToJava(arguments)...});
    if constexpr (std::is_same_v<Result, TextMap>) {
      return BridgeUtil::getDictionaryFromHashMap(result.As<JavaRef>());
    } else if constexpr (!std::is_void_v<Result>) {
      return result.As<Result>();
    }
  }

 private:
  Method method;
};

/// An operation that is called like a function with any of these signatures.
template <class... Signatures>
struct Operation : Form<Signatures>... {
  constexpr Operation(JavaClass owner, std::string_view name, std::string_view trace = {})
      : Form<Signatures>({owner, name, false, trace})... {}
  using Form<Signatures>::operator()...;
};

/// The same, but with its class missing it does nothing and gives false, 0, null or an empty result.
template <class... Signatures>
struct GuardedOperation : Form<Signatures>... {
  constexpr GuardedOperation(JavaClass owner, std::string_view name) : Form<Signatures>({owner, name, true})... {}
  using Form<Signatures>::operator()...;
};

using TextGetter = Operation<std::string()>;

/// An operation that does nothing when it is given no text.
class TextUpdate {
 public:
  constexpr TextUpdate(JavaClass owner, std::string_view name) : update(owner, name) {}

  void operator()(std::optional<Text> text) const {
    if (text) update(*text);
  }

 private:
  Operation<void(Text)> update;
};

/// A static text field of a Java class; nothing when the class is missing.
struct TextField {
  std::optional<std::string> operator()() const;

  JavaClass owner;
  std::string_view name;
};

}  // namespace dravik::bridge
