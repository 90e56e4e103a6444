/*
 * Turns the first touch into a tap or a swipe up, left or right, and leaves the result in
 * swipeType. A swipe stands until the next frame in play, which resets it to NONE. Each
 * recognition restarts the measurement from the present position and time, so one long drag can
 * give several swipes.
 */
#include "hero/swipe_manager.h"

#include "core/game_manager.h"
#include "engine/input/input.h"
#include "engine/runtime/app.h"
#include "engine/scene/type.h"
#include "engine/ui/label.h"

namespace dravik {
namespace {

constexpr float SWIPE_TIME = 1;
constexpr float kSwipesPerInch = 7;
/// How far a swipe's unit direction may stray across its way.
constexpr float kUpSlack = 0.7f;
constexpr float kSidewaysSlack = 0.9f;

}  // namespace

void SwipeManager::Describe(Type<SwipeManager>& type) {
  type.Field("swipeInfo", &SwipeManager::swipeInfo)
      .State("swipeType", &SwipeManager::swipeType)
      .State("minimumSwipeLength", &SwipeManager::minimumSwipeLength)
      .Property("SwipeDirection", &SwipeDirection);
}

// A screen of 210 dots per inch needs a movement of 30 pixels.
void SwipeManager::OnStarted() { minimumSwipeLength = App::DotsPerInch() / kSwipesPerInch; }

void SwipeManager::OnFrame() {
  if (!GameManager::IsInPlay()) return;

  const bool showedDirection = swipeType != SwipeType::NONE && swipeType != SwipeType::TAP;
  if (Input::Touches().empty() || showedDirection) {
    swipeType = SwipeType::NONE;
    return;
  }

  const Touch& touch = Input::Touches().front();
  switch (touch.phase) {
    case TouchPhase::Began: Recognise(SwipeType::TAP, touch.position); break;
    case TouchPhase::Stationary: swipeType = SwipeType::TAP; break;
    case TouchPhase::Moved:
    // Evaluate shows the info itself where needed, hence the return.
    case TouchPhase::Ended: Evaluate(touch.position); return;
    case TouchPhase::Cancelled: break;
  }
  ShowInfo();
}

void SwipeManager::Evaluate(Vec2 position) {
  currentSwipe = position - touchStartPosition;
  // The starting point is kept, so small movements add up over several frames.
  if (glm::length(currentSwipe) < minimumSwipeLength) {
    swipeType = SwipeType::NONE;
    return;
  }
  // A movement that took too long counts as a tap and starts afresh here, so a finger that has
  // rested can still swipe.
  if (Time::Now() - touchStartTime > SWIPE_TIME) {
    Recognise(SwipeType::TAP, position);
    return;
  }

  currentSwipe = Normalized(Vec3(currentSwipe, 0));
  // UP is tested first because the ranges overlap: (0.6, 0.8) fits both and becomes UP, while
  // (0.8, 0.6) is too slanted and becomes RIGHT. A steep downward (0.3, -0.95) fits neither and
  // leaves swipeType unchanged.
  if (currentSwipe.y > 0 && std::abs(currentSwipe.x) < kUpSlack) {
    Recognise(SwipeType::UP, position);
  } else if (currentSwipe.x != 0 && std::abs(currentSwipe.y) < kSidewaysSlack) {
    Recognise(currentSwipe.x < 0 ? SwipeType::LEFT : SwipeType::RIGHT, position);
  }
  ShowInfo();
}

void SwipeManager::Recognise(SwipeType gesture, Vec2 position) {
  swipeType = gesture;
  touchStartPosition = position;
  touchStartTime = Time::Now();
}

void SwipeManager::ShowInfo() {
  if (!swipeInfo) return;
  swipeInfo->SetText(
      fmt::format("{}\n({:.1f}, {:.1f})\n{}", minimumSwipeLength, currentSwipe.x, currentSwipe.y, EnumName(swipeType)));
}

}  // namespace dravik
