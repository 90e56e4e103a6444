/*
 * Runs coroutines as tasks in one shared list. Start runs a routine up to its first wait, and each
 * co_await of a Wait notes in the task which coroutine to resume and when. ResumeTimed and
 * ResumeAt resume the tasks whose wait is over. Stopping only clears `running`; Sweep frees the
 * coroutines later, so it must not be called from inside one.
 */
#include "engine/scene/routines.h"

#include <optional>
#include <vector>

#include "engine/scene/component.h"
#include "engine/time/time.h"

namespace engine {

struct RoutineTask {
  Component* owner = nullptr;
  std::optional<Routine> outermost;
  // The innermost suspended coroutine, which differs from `outermost` while that one awaits
  // another Routine.
  std::coroutine_handle<> waiting;
  Wait::For waitsFor = Wait::For::Frame;
  double until = 0;
  std::int64_t sinceFrame = 0;
  bool running = true;
};

namespace {

std::vector<std::shared_ptr<RoutineTask>> tasks;

bool IsDue(const RoutineTask& task) {
  // A wait begun in this frame is not over within it, so even Seconds(0) lasts until the next
  // frame.
  if (task.sinceFrame == Time::Frame()) return false;
  switch (task.waitsFor) {
    case Wait::For::Frame: return true;
    case Wait::For::GameTime: return HasReached(Time::Now(), task.until);
    case Wait::For::RealTime: return HasReached(Time::RealNow(), task.until);
    default: return false;
  }
}

template <class Predicate>
void ResumeWhere(Predicate isReady) {
  // A resumed routine may start others and so grow `tasks`: hence indices, and a count taken
  // beforehand that leaves the newcomers for a later pass.
  for (std::size_t i = 0, count = tasks.size(); i < count; ++i) {
    if (tasks[i]->running && isReady(*tasks[i])) tasks[i]->waiting.resume();
  }
}

}  // namespace

Routine::Switch Routine::promise_type::final_suspend() const noexcept {
  if (!outer) task->running = false;
  return {task->running ? outer : Frame()};
}

void Routine::promise_type::unhandled_exception() const {
  // Cleared first, so that final_suspend does not go on in `outer`: a failure in an awaited
  // routine ends the whole task.
  task->running = false;
  Guarded(*task->owner, [] { throw; });
}

Routine::Switch Routine::promise_type::await_transform(Wait wait) {
  task->waiting = Frame::from_promise(*this);
  task->waitsFor = wait.what;
  task->until = (wait.what == Wait::For::RealTime ? Time::RealNow() : Time::Now()) + wait.seconds;
  task->sinceFrame = Time::Frame();
  return {};
}

Routine::Switch Routine::promise_type::await_transform(Routine&& inner) {
  inner.frame.promise().task = task;
  inner.frame.promise().outer = Frame::from_promise(*this);
  return {task->running ? inner.frame : Frame()};
}

bool RoutineHandle::IsRunning() const { return task && task->running; }

void Routines::Start(Component& owner, Routine routine, RoutineHandle& handle) {
  // Read before the move below empties `routine`.
  const Routine::Frame frame = routine.frame;
  handle.task = tasks.emplace_back(std::make_shared<RoutineTask>());
  handle.task->owner = &owner;
  handle.task->outermost.emplace(std::move(routine));
  frame.promise().task = handle.task.get();
  frame.resume();
}

void Routines::Stop(const RoutineHandle& handle) {
  if (handle.task) handle.task->running = false;
}

void Routines::StopAll(Component& owner) {
  for (const auto& task : tasks) {
    if (task->owner == &owner) task->running = false;
  }
}

void Routines::ResumeTimed() { ResumeWhere(IsDue); }

void Routines::ResumeAt(Wait::For moment) {
  ResumeWhere([moment](const RoutineTask& task) { return task.waitsFor == moment; });
}

void Routines::Sweep() {
  std::erase_if(tasks, [](const auto& task) {
    // A RoutineHandle may keep the task itself alive, so the coroutine is freed explicitly.
    if (!task->running) task->outermost.reset();
    return !task->running;
  });
}

}  // namespace engine
