#pragma once

#include "core/prelude.h"

// Labels that show one of the game's counters each time they are enabled.
namespace dravik {

/// The current difficulty row's rating, kept up to date.
class DisplayDifficulty final : public Component {
 public:
  static void Describe(Type<DisplayDifficulty>& type);

 private:
  void OnEnabled() override;
  void Refresh();

  Ref<Label> displayText;
};

/// Keeps a place for a label on the debug panel, and shows nothing in it.
class DisplayPlayerSpeed final : public Component {};
class DisplayMaxDist final : public Component {};
class DisplayMinDist final : public Component {};

/// Clears its label.
class DisplayTotalCoins final : public Component {
 public:
  static void Describe(Type<DisplayTotalCoins>& type);

  void ShowTotalCredits();

 private:
  void OnEnabled() override { ShowTotalCredits(); }

  Ref<Label> totalCoinsText;
};

/// The bosses beaten over all runs.
class DisplayTotalVillains final : public Component {
 public:
  static void Describe(Type<DisplayTotalVillains>& type);

 private:
  void OnEnabled() override;

  Ref<Label> villainsCountText;
};

/// The gorillas beaten, in this run and in all.
class ShowGorillaCount final : public Component {
  void OnEnabled() override;
};

/// The boss fights won, in this run and in all.
class ShowSkarnCount final : public Component {
  void OnEnabled() override;
};

/// The coins of this run.
class ShowSessionCoinCount final : public Component {
  void OnEnabled() override;
};

/// Counts every boss fight won. The scene has one.
class SkarnCount final : public Component {
  void OnEnabled() override;
};

}  // namespace dravik
