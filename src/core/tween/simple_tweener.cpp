/*
 * Keeps the running tweens in one list on a "TweenHandler" object, which the first added tween
 * creates, and advances them every frame. Game events switch `canTween`: a pause turns it off, and
 * a resume turns it on again only after the countdown's length.
 */
#include "core/tween/simple_tweener.h"

#include "core/game_events.h"
#include "engine/scene/type.h"

namespace dravik::SimpleTween {

void SimpleTweener::Describe(Type<SimpleTweener>& type) {
  type.State("canTween", &SimpleTweener::canTween)
      .State("activeTweens", &SimpleTweener::activeTweens)
      .Method("TweenOn", &SimpleTweener::TweenOn)
      .Method("TweenOff", &SimpleTweener::TweenOff)
      .Method("TweenOnDelayed", &SimpleTweener::TweenOnDelayed);
}

std::shared_ptr<Tween> SimpleTweener::Add(std::shared_ptr<Tween> tween) {
  if (!instance) instance = Scene::Top().AddChild("TweenHandler").Add<SimpleTweener>();
  return instance->tweens.emplace_back(std::move(tween));
}

void SimpleTweener::RemoveTween(const std::shared_ptr<Tween>& tween) {
  if (!instance) return;
  const auto found = std::find(instance->tweens.begin(), instance->tweens.end(), tween);
  // The slot is emptied and not erased, because OnFrame may be walking the list by index at this
  // moment.
  if (found != instance->tweens.end()) found->reset();
}

void SimpleTweener::TweenOnDelayed() { Schedule("TweenOn", GameEvents::kCountdownSeconds); }

void SimpleTweener::OnEnabled() {
  ListenWhileEnabled(GameEvents::OnGameMenus, &SimpleTweener::TweenOn);
  ListenWhileEnabled(GameEvents::OnGamePlaying, &SimpleTweener::TweenOn);
  ListenWhileEnabled(GameEvents::OnGameOut, &SimpleTweener::TweenOn);
  ListenWhileEnabled(GameEvents::OnFocusReturned, &SimpleTweener::TweenOn);
  ListenWhileEnabled(GameEvents::OnGamePaused, &SimpleTweener::TweenOff);
  ListenWhileEnabled(GameEvents::OnGameResumed, &SimpleTweener::TweenOnDelayed);
}

void SimpleTweener::OnFrame() {
  // Callbacks add and remove tweens during the walk.
  for (std::size_t i = 0; i < tweens.size(); ++i) {
    // This copy keeps the tween alive while its own setter removes it, or adds others and so makes
    // the list reallocate.
    const std::shared_ptr<Tween> tween = tweens[i];
    if (!tween) continue;
    if (canTween) Guarded(*this, [&] { tween->Update(Time::Delta()); });
    // The second test catches a tween that was removed during its own update: even if it has just
    // completed, its callback must not run.
    if (!tween->IsComplete() || !tweens[i]) continue;
    tweens[i].reset();
    if (tween->Callback()) Guarded(*this, tween->Callback());
  }
  // Erasing shifts the indices, so it waits until the walk is over.
  std::erase(tweens, nullptr);
  activeTweens = static_cast<int>(tweens.size());
}

}  // namespace dravik::SimpleTween
