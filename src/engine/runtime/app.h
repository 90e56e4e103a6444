#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/base/math.h"

namespace engine {

/// The running program as the game sees it. Whoever hosts the game, the window or a playtest, fills it in.
class App {
 public:
  using LinkOpener = std::function<bool(const std::string& url)>;

  static std::string_view Version();
  static bool IsDebugBuild() { return debugBuild; }
  static void SetDebugBuild(bool value) { debugBuild = value; }

  static int TargetFrameRate() { return targetFrameRate; }
  static void SetTargetFrameRate(int framesPerSecond) { targetFrameRate = std::max(framesPerSecond, 1); }

  /// In pixels.
  static Vec2 ScreenSize() { return screenSize; }
  static void SetScreenSize(Vec2 pixels) { screenSize = glm::max(pixels, Vec2(1)); }
  static float DotsPerInch() { return dotsPerInch; }
  static void SetDotsPerInch(float value) { dotsPerInch = value; }

  static bool KeepsScreenAwake() { return keepsScreenAwake; }
  static void SetKeepsScreenAwake(bool value) { keepsScreenAwake = value; }

  /// Shows a page in the player's browser. Without an opener the link is only logged.
  static void OpenUrl(const std::string& url);
  static void SetLinkOpener(LinkOpener opener);

  /// Asks for an orderly end after this frame.
  static void Quit() { quitting = true; }
  static bool IsQuitting() { return quitting; }
  static void CancelQuit() { quitting = false; }

 private:
  static inline bool debugBuild = false;
  static inline int targetFrameRate = 30;
  static inline Vec2 screenSize{1280, 720};
  static inline float dotsPerInch = 96;
  static inline bool keepsScreenAwake = false;
  static inline bool quitting = false;
};

}  // namespace engine
