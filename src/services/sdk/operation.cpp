#include "services/sdk/operation.h"

#include "engine/base/log.h"

namespace dravik::bridge {

JavaValue Method::Call(const JavaArguments& arguments) const {
  if (!trace.empty()) engine::Log::Info("===== VSDKAdmob {}", trace);
  JavaValue result = owner.CallStatic(name, arguments);
  if (!trace.empty()) engine::Log::Info("===== VSDKAdmob {} 1111", trace.substr(0, trace.find(' ')));
  return result;
}

std::optional<std::string> TextField::operator()() const {
  if (!owner.Exists()) return std::nullopt;
  return owner.StaticField(name).As<std::string>();
}

}  // namespace dravik::bridge
