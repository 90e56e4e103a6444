#pragma once

#include <coroutine>
#include <exception>
#include <memory>
#include <utility>

namespace engine {

struct RoutineTask;

/// What a routine waits for.
struct Wait {
  enum class For { Frame, GameTime, RealTime, PhysicsStep, EndOfFrame };

  For what = For::Frame;
  float seconds = 0;
};

inline Wait NextFrame() { return {Wait::For::Frame}; }
inline Wait Seconds(float seconds) { return {Wait::For::GameTime, seconds}; }
inline Wait RealSeconds(float seconds) { return {Wait::For::RealTime, seconds}; }
inline Wait PhysicsStep() { return {Wait::For::PhysicsStep}; }
inline Wait EndOfFrame() { return {Wait::For::EndOfFrame}; }

/// Timed behaviour, written as a member function that takes its arguments by value and may co_await a Wait or another
/// Routine. It does nothing until it is given to Component::Start or awaited.
class [[nodiscard]] Routine {
 public:
  struct promise_type;
  using Frame = std::coroutine_handle<promise_type>;

  /// Suspends one routine and goes on in another, or in the runner when there is none.
  struct Switch {
    bool await_ready() const noexcept { return false; }
    std::coroutine_handle<> await_suspend(std::coroutine_handle<>) const noexcept {
      return next ? next : std::noop_coroutine();
    }
    void await_resume() const noexcept {}

    std::coroutine_handle<> next;
  };

  struct promise_type {
    Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
    std::suspend_always initial_suspend() const noexcept { return {}; }
    Switch final_suspend() const noexcept;
    void return_void() const {}
    void unhandled_exception() const;
    Switch await_transform(Wait wait);
    Switch await_transform(Routine&& inner);

    RoutineTask* task = nullptr;
    Frame outer;
  };

  Routine(Routine&& other) noexcept : frame(std::exchange(other.frame, {})) {}
  Routine& operator=(Routine&&) = delete;
  ~Routine() {
    if (frame) frame.destroy();
  }

 private:
  friend class Routines;

  explicit Routine(Frame frame) : frame(frame) {}

  Frame frame;
};

/// Names a started routine. Dropping the handle does not stop it.
class RoutineHandle {
 public:
  bool IsRunning() const;
  /// True from the start of a routine until the handle is assigned {}, whether or not the routine has ended.
  bool IsSet() const { return task != nullptr; }

 private:
  friend class Routines;

  std::shared_ptr<RoutineTask> task;
};

}  // namespace engine
