#pragma once

#include <array>

#include "core/prelude.h"

namespace dravik {

/// The panel that offers a boost for a video at the start of a run, and the boosts that the hero has yet to apply.
class BoostControl final : public Component {
 public:
  static constexpr std::string_view kHelmet = "HELMET";
  static constexpr std::string_view kHeadStart = "HEADSTART";
  static constexpr std::string_view kPumy = "PUMY";

  static void Describe(Type<BoostControl>& type);

  void ShowBoosts();
  void HideBoosts();
  void ResetBoosts();

  void ToggleBoost(std::string_view boostType);
  void AddBoostAfterAd(std::string_view boostType);
  void RemoveBoost(std::string_view boostType) { std::erase(boost, boostType); }
  bool IsSelected(std::string_view boostType) const { return std::ranges::count(boost, boostType) > 0; }
  const std::vector<std::string>& GetSelectedBoosts() const { return boost; }

  /// A boost's icon shows while it is selected or running.
  void ActivateImage(std::string_view boostType) { ShowImage(boostType, true); }
  void DeactivateImage(std::string_view boostType) { ShowImage(boostType, false); }

  static inline Ref<BoostControl> instance;

 private:
  void OnCreated() override { instance = this; }
  void OnEnabled() override;
  void OnStarted() override;
  bool MayOffer() const;
  void SetOffered(bool offered);
  void Select(std::string_view boostType);
  void ShowImage(std::string_view boostType, bool shown) const;
  Routine ResumeIfPaused();

  Ref<Animator> boostAnim;
  std::vector<Ref<Button>> boostButtons;
  /// Helmet, head start, pet.
  std::array<Ref<Image>, 3> activeBoostImages;
  std::vector<std::string> boost;
};

/// Names the boost that a button of the panel stands for.
class BoostInitState final : public Component {
 public:
  static void Describe(Type<BoostInitState>& type);

 private:
  std::string boostName;
};

}  // namespace dravik
