/*
 * Plays the game with random input until a given time on the simulated clock. Run picks one move
 * after another from a weighted table; a move feeds touches, keys, tilt or focus changes to the
 * Session, and each fed event also runs a frame. Places, keys and pauses come from the session's
 * own random stream, so the monkey does not draw on the game's. While it plays, the session
 * ignores the game's wish to quit.
 */
#include "monkey.h"

#include "core/game_manager.h"
#include "engine/runtime/app.h"
#include "engine/runtime/runtime.h"
#include "engine/time/time.h"
#include "engine/ui/control.h"
#include "engine/ui/ui.h"
#include "session.h"

namespace playtest {

using namespace engine;

namespace {

class Monkey {
 public:
  Monkey(Session& session, float seconds) : session(session), chance(session.Chance()), end(session.Now() + seconds) {}

  void Run() {
    // Each is listed as often as it should come up.
    constexpr void (Monkey::*kMoves[])() = {
        &Monkey::Tap,      &Monkey::Tap,      &Monkey::Tap,      &Monkey::Tap,   &Monkey::Tap,     &Monkey::TapTwice,
        &Monkey::TapTwo,   &Monkey::PressKey, &Monkey::PressKey, &Monkey::Steer, &Monkey::Steer,   &Monkey::PressKey,
        &Monkey::PressKey, &Monkey::Drag,     &Monkey::Tilt,     &Monkey::Idle,  &Monkey::LookAway};
    // A pick falls on one of the 17 entries, so the five entries of Tap make it come up about 5
    // times in 17.
    while (!HasReached(session.Now(), end)) {
      (this->*kMoves[chance.Range(0, std::ssize(kMoves))])();
      WaitUpTo(kLongestPause);
    }
    // Tilt leaves the device tilted, while touches and keys are released by the move that pressed
    // them, so only the tilt has to be put back.
    session.Feed(TiltEvent{0});
  }

 private:
  static constexpr float kLongestPause = 0.5f;
  static constexpr float kLongestHold = 0.3f;
  static constexpr float kLongestIdle = 6;
  static constexpr float kImpatience = 0.003f;
  static constexpr float kSteepestTilt = 0.5f;
  static constexpr int kDragSteps = 4;

  void WaitUpTo(float seconds) {
    // The wait is cut to what is left of the run, so a long idle near the end does not overrun it.
    session.RunFor(std::min(chance.Range(0.f, seconds), static_cast<float>(end - session.Now())));
  }

  Vec2 Anywhere() { return App::ScreenSize() * Vec2{chance.Value(), chance.Value()}; }

  Vec2 OnAControl() {
    const std::vector<Control*> controls = Ui::PressableControls();
    if (controls.empty()) return Anywhere();
    return controls[chance.Range(0, static_cast<int>(controls.size()))]->ScreenBounds().Center();
  }

  void TapAt(Vec2 pixel, float longestHold) {
    session.Feed(TouchEvent{0, TouchPhase::Began, pixel});
    WaitUpTo(longestHold);
    session.Feed(TouchEvent{0, TouchPhase::Ended, pixel});
  }

  void Tap() { TapAt(OnAControl(), kLongestHold); }

  void TapTwice() {
    const Vec2 pixel = OnAControl();
    TapAt(pixel, 0);
    TapAt(pixel, 0);
  }

  void TapTwo() {
    const Vec2 pixel = OnAControl();
    // Finger 1 stays down while Tap uses finger 0, so the game sees two touches at once.
    session.Feed(TouchEvent{1, TouchPhase::Began, pixel});
    Tap();
    session.Feed(TouchEvent{1, TouchPhase::Ended, pixel});
  }

  void Drag() {
    const Vec2 from = Anywhere();
    const Vec2 to = Anywhere();
    session.Feed(TouchEvent{0, TouchPhase::Began, from});
    for (int step = 1; step <= kDragSteps; ++step) {
      session.Feed(TouchEvent{0, TouchPhase::Moved, Lerp(from, to, static_cast<float>(step) / kDragSteps)});
    }
    session.Feed(TouchEvent{0, TouchPhase::Ended, to});
  }

  void Press(Key key) {
    session.Feed(KeyEvent{key, true});
    WaitUpTo(kLongestHold);
    session.Feed(KeyEvent{key, false});
  }

  void PressKey() { Press(static_cast<Key>(chance.Range(0, kKeyCount))); }
  void Steer() { Press(chance.Value() < 0.5f ? Key::Left : Key::Right); }
  void Tilt() { session.Feed(TiltEvent{chance.Range(-kSteepestTilt, kSteepestTilt)}); }
  /// Lets countdowns and cut scenes reach their end now and then. In a run it goes on to do nothing but steer for a
  /// while, or every run would end at the pause menu and none in a crash. An autopilot steers for it. A hint that
  /// waits for its answer ends the while, as it would for any player.
  void Idle() {
    WaitUpTo(kLongestIdle);
    // Impatience ends the loop with a chance of 0.003 a round, which is after some 330 rounds on
    // average if nothing else ends it.
    while (!HasReached(session.Now(), end) && IsRiding() && !IsHintUp() && chance.Value() > kImpatience) {
      if (session.HasAutopilot()) {
        WaitUpTo(kLongestPause);
      } else {
        Steer();
      }
    }
  }

  static bool IsHintUp() { return dravik::GameManager::currenttutorialType != dravik::TutorialType::NONE; }

  static bool IsRiding() {
    return dravik::GameManager::instance && dravik::GameManager::IsInPlay() && Runtime::HasFocus();
  }

  void LookAway() {
    Runtime::SetWindowFocus(false);
    WaitUpTo(kLongestPause);
    Runtime::SetWindowFocus(true);
    // Gives the game a frame with the focus back before the next move.
    session.RunFrame();
  }

  Session& session;
  // A reference, so that a later run goes on with the stream and does not repeat the same draws.
  RandomStream& chance;
  double end;
};

}  // namespace

void RunMonkey(Session& session, float seconds) {
  session.RefuseToQuit(true);
  Monkey(session, seconds).Run();
  session.RefuseToQuit(false);
}

}  // namespace playtest
