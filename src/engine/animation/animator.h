#pragma once

#include <memory>
#include <string_view>

#include "engine/content/asset.h"
#include "engine/scene/component.h"

namespace engine {

class MachineRunner;
struct StateMachine;

/// Plays a state machine, or a lone clip, on its object and those below it. See docs/content/animation.md.
class Animator final : public Component {
 public:
  static void Describe(Type<Animator>& type);
  Animator();
  ~Animator() override;

  void SetBool(std::string_view parameter, bool value);
  void SetFloat(std::string_view parameter, float value);
  void SetTrigger(std::string_view parameter) { SetBool(parameter, true); }
  void ResetTrigger(std::string_view parameter) { SetBool(parameter, false); }
  bool GetBool(std::string_view parameter) const { return GetFloat(parameter) != 0; }
  float GetFloat(std::string_view parameter) const;

  /// Goes to the beginning of the state "Name" or "Layer.Name", without a fade.
  void Play(std::string_view state);
  bool IsInState(std::string_view state) const;
  /// These two are about the base layer's current state.
  std::string_view StateName() const;
  float ClipLength() const;

  void CheckContent() const override;

 private:
  friend class Animations;

  void OnEnabled() override;
  void OnDisabled() override;
  void Step();
  MachineRunner& Runner() const;

  Asset<StateMachine> animation;
  bool realTime = false;
  float speed = 1;
  float offset = 0;
  mutable std::unique_ptr<MachineRunner> runner;
};

}  // namespace engine
