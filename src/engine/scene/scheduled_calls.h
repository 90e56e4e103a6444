#pragma once

#include <string_view>

namespace engine {

class Component;

/// The calls that components have scheduled by method name. They run in game time, whether or not their object is
/// active.
class ScheduledCalls {
 public:
  /// A `period` of 0 calls once.
  static void Add(Component& owner, std::string_view method, float delay, float period);
  /// An empty `method` stands for all of the owner's calls.
  static void Cancel(const Component& owner, std::string_view method);
  static bool Has(const Component& owner, std::string_view method);

  static void RunDue();
};

}  // namespace engine
