/*
 * Runs timed changes on behalf of components. Tweens creates them in one shared list, handles
 * refer to them weakly and adjust them, and Step advances the list once per call. A sequence owns
 * its steps and passes time through them in order, handing what one step leaves over to the next.
 * Kill just sets a flag; removal waits for the end of Step, so callbacks may kill or add tweens
 * while the list is being walked.
 */
#include "engine/tween/tweens.h"

#include <vector>

#include "engine/base/random.h"
#include "engine/scene/scene_object.h"
#include "engine/time/time.h"

namespace engine {

struct Tween {
  /// Moves on by `seconds`; once it has finished, `seconds` is what it had no use for.
  void Advance(float& seconds) {
    elapsed += seconds;
    if (!HasReached(elapsed, delay)) return;
    // Keeps just the time after the delay: with a delay of 0.5 and elapsed going from 0.45 to
    // 0.55, 0.05 is passed on.
    seconds = std::clamp(static_cast<float>(elapsed) - delay, 0.f, seconds);
    // The flag is set before the callback runs, so a callback that restarts this tween clears it
    // again and the tween stays in the list.
    finished = steps.empty() ? AdvanceValue(seconds) : AdvanceSteps(seconds);
    if (finished && !killed && onComplete) onComplete();
  }

  bool AdvanceValue(float& seconds) const {
    const bool ends = HasReached(elapsed, delay + duration);
    const float running = static_cast<float>(elapsed) - delay;
    // A tween of no duration has already ended here, so the division is not reached with 0.
    if (apply) apply(ends ? 1 : Eased(ease, running / duration));
    seconds = std::max(0.f, running - duration);
    return ends;
  }

  bool AdvanceSteps(float& seconds) const {
    for (std::size_t i = 0; i < steps.size() && !killed; ++i) {
      // Advance lowers seconds to what the step did not need, and the next step starts with that.
      // Finished or killed steps, and those whose owner is gone, are passed over.
      if (steps[i]->IsRunning()) steps[i]->Advance(seconds);
      if (steps[i]->IsRunning()) return false;
    }
    // Also reached when a callback has killed the sequence; Advance then leaves out onComplete.
    return true;
  }

  // Does not clear the killed flag, so a killed tween cannot be brought back.
  void Rewind() {
    elapsed = 0;
    finished = false;
    for (const auto& step : steps) step->Rewind();
  }

  bool IsRunning() const { return owner && !killed && !finished; }

  Ref<Component> owner;
  std::string id;
  std::function<void(float)> apply;
  std::function<void()> onComplete;
  std::vector<std::shared_ptr<Tween>> steps;
  Ease ease = Ease::OutQuad;
  float delay = 0;
  float duration = 0;
  double elapsed = 0;
  bool realTime = false, kept = false, inSequence = false, finished = false, killed = false;
};

namespace {

std::vector<std::shared_ptr<Tween>> tweens;

/// Where a shake swings to, beginning and ending at no offset.
std::vector<Vec3> ShakeOffsets(const ShakeSettings& settings) {
  // Only the picture shakes, so the game's own chance is left alone.
  static RandomStream random;
  // At least two swings, so that one real offset lies between the two zeros.
  const int swings = std::max(2, static_cast<int>(settings.vibrations * settings.duration));
  std::vector<Vec3> offsets{kZero};
  float angle = random.Range(0.f, 360.f);
  for (int swing = 0; swing + 1 < swings; ++swing) {
    // The reach shrinks with each swing: five swings give 1, 0.8, 0.6 and 0.4 of the strength, and
    // then the closing zero.
    const float reach = settings.strength * static_cast<float>(swings - swing) / static_cast<float>(swings);
    const float tilt = random.Range(-settings.randomness, settings.randomness);
    offsets.push_back(FromEuler({0, tilt, angle}) * kRight * reach);
    // Half a turn, give or take, sends the next swing to roughly the opposite side.
    angle += 180 + random.Range(-settings.randomness, settings.randomness);
  }
  offsets.push_back(kZero);
  return offsets;
}

}  // namespace

// Like the other setters, does nothing when the tween is gone and returns the handle for chaining.
TweenHandle TweenHandle::Delay(float seconds) const {
  if (const auto held = tween.lock()) held->delay = seconds;
  return *this;
}

TweenHandle TweenHandle::Easing(Ease ease) const {
  if (const auto held = tween.lock()) held->ease = ease;
  return *this;
}

TweenHandle TweenHandle::RealTime() const {
  if (const auto held = tween.lock()) held->realTime = true;
  return *this;
}

TweenHandle TweenHandle::Id(std::string id) const {
  if (const auto held = tween.lock()) held->id = std::move(id);
  return *this;
}

TweenHandle TweenHandle::OnComplete(std::function<void()> callback) const {
  if (const auto held = tween.lock()) held->onComplete = std::move(callback);
  return *this;
}

TweenHandle TweenHandle::Keep() const {
  if (const auto held = tween.lock()) held->kept = true;
  return *this;
}

TweenHandle TweenHandle::Append(const TweenHandle& step) const {
  const auto sequence = tween.lock();
  const auto appended = step.tween.lock();
  if (sequence && appended) {
    // Keeps Step from advancing it on its own as well. The sequence's pointer keeps it alive once
    // Step drops it from the list.
    appended->inSequence = true;
    sequence->steps.push_back(appended);
  }
  return *this;
}

bool TweenHandle::IsRunning() const {
  const auto held = tween.lock();
  return held && held->IsRunning();
}

void TweenHandle::Restart() const {
  if (const auto held = tween.lock()) held->Rewind();
}

void TweenHandle::Kill() const {
  if (const auto held = tween.lock()) held->killed = true;
}

TweenHandle Tweens::Add(Component& owner, float duration, std::function<void(float)> apply) {
  const auto& tween = tweens.emplace_back(std::make_shared<Tween>());
  tween->owner = owner;
  tween->duration = duration;
  tween->apply = std::move(apply);
  return TweenHandle(tween);
}

TweenHandle Tweens::Wait(Component& owner, float duration) { return Add(owner, duration, nullptr); }

// With no steps it would finish the first time it is advanced, so append them before the next
// Step.
TweenHandle Tweens::Sequence(Component& owner) { return Add(owner, 0, nullptr); }

TweenHandle Tweens::Shake(Component& owner, SceneObject& object, const ShakeSettings& settings) {
  const auto swing = [target = Ref<SceneObject>(object), home = object.LocalPosition(),
                      offsets = ShakeOffsets(settings)](float done) {
    const float along = done * static_cast<float>(offsets.size() - 1);
    // The limit matters at the end: with 6 offsets, done at 1 gives along 5, which is read as all
    // the way from offset 4 to 5, and so back home.
    const std::size_t from = std::min(static_cast<std::size_t>(along), offsets.size() - 2);
    if (target)
      target->SetLocalPosition(home + Lerp(offsets[from], offsets[from + 1], along - static_cast<float>(from)));
  };
  // Linear, so that the swings are evenly spaced in time.
  return Add(owner, settings.duration, swing).Easing(Ease::Linear);
}

void Tweens::Kill(std::string_view id) {
  for (const auto& tween : tweens) {
    // Tweens without an id hold an empty one, and an empty argument must not match them all. An id
    // shared by several tweens reaches each of those in the list.
    if (!id.empty() && tween->id == id) tween->killed = true;
  }
}

void Tweens::Restart(std::string_view id) {
  for (const auto& tween : tweens) {
    if (!id.empty() && tween->id == id) tween->Rewind();
  }
}

void Tweens::Step() {
  // Callbacks add to the list; what they add waits for the next step.
  for (std::size_t i = 0, count = tweens.size(); i < count; ++i) {
    // Refers to the tween itself and not to its slot in the list, which may move when a callback
    // adds another.
    Tween& tween = *tweens[i];
    // Steps of a sequence get their time from it, so the clock chosen for the sequence counts for
    // them too.
    float seconds = tween.realTime ? Time::RealDelta() : Time::Delta();
    if (!tween.IsRunning() || tween.inSequence || seconds <= 0) continue;
    try {
      tween.Advance(seconds);
    } catch (const std::exception& error) {
      // One failing callback ends its own tween, or the whole sequence around it, and the rest of
      // the list goes on.
      tween.killed = true;
      ReportFailure(*tween.owner, error);
    }
  }
  // A finished tween stays if it is kept, so that it can be restarted. Being killed or losing its
  // owner removes even a kept one.
  std::erase_if(tweens, [](const auto& tween) {
    return !tween->owner || tween->killed || tween->inSequence || (tween->finished && !tween->kept);
  });
}

}  // namespace engine
