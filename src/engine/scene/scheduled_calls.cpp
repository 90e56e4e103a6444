/*
 * Keeps the pending calls of all components in one list. Add resolves the method name at once, so
 * a wrong name fails where it is scheduled. RunDue then takes the due calls one by one, earliest
 * first, and updates the list before it calls the method.
 */
#include "engine/scene/scheduled_calls.h"

#include <stdexcept>
#include <vector>

#include "engine/base/text.h"
#include "engine/scene/component.h"
#include "engine/scene/type.h"
#include "engine/time/time.h"

namespace engine {
namespace {

struct Call {
  bool Matches(const Component& component, std::string_view name) const {
    return owner.Target() == &component && (name.empty() || method->name == name);
  }

  Ref<Component> owner;
  const MethodInfo* method;
  double due;
  float period;
  std::int64_t sinceFrame;
};

std::vector<Call> calls;

/// The call that has been due longest. None runs in the frame that scheduled it, or twice in one frame.
std::vector<Call>::iterator NextDue() {
  auto next = calls.end();
  for (auto call = calls.begin(); call != calls.end(); ++call) {
    const bool due = call->sinceFrame != Time::Frame() && HasReached(Time::Now(), call->due);
    // On a tie the strict comparison keeps the call that stands earlier in the list.
    if (due && (next == calls.end() || call->due < next->due)) next = call;
  }
  return next;
}

}  // namespace

void ScheduledCalls::Add(Component& owner, std::string_view method, float delay, float period) {
  const MethodInfo* found = owner.Class().FindMethod(method);
  // A method with a parameter is refused too, since RunDue has no argument to pass.
  if (!found || found->parameter) throw std::logic_error(UnknownName("method", method, owner.Class().MethodNames()));
  calls.push_back({owner, found, Time::Now() + delay, period, Time::Frame()});
}

void ScheduledCalls::Cancel(const Component& owner, std::string_view method) {
  std::erase_if(calls, [&](const Call& call) { return call.Matches(owner, method); });
}

bool ScheduledCalls::Has(const Component& owner, std::string_view method) {
  return std::any_of(calls.begin(), calls.end(), [&](const Call& call) { return call.Matches(owner, method); });
}

void ScheduledCalls::RunDue() {
  for (auto next = NextDue(); next != calls.end(); next = NextDue()) {
    // Works on a copy, because the method may add or cancel calls and so invalidate `next`.
    const Call call = *next;
    if (call.owner && call.period > 0) {
      // Counts from the due time, not from now, so lateness does not add up: due at 1.0 with
      // period 0.5 and run at 1.2, it is next due at 1.5.
      next->due += call.period;
      next->sinceFrame = Time::Frame();
    } else {
      calls.erase(next);
    }
    if (call.owner) call.method->Call(*call.owner);
  }
}

}  // namespace engine
