#pragma once

#include <filesystem>

namespace dravik {

/// One launch of the game, the same in the window and in a playtest. The OpenGL context must outlive it.
class Game {
 public:
  /// Opens the saved state; throws, with a sentence for the player, when it cannot be used.
  explicit Game(const std::filesystem::path& dataFolder);
  ~Game();
  Game(const Game&) = delete;
  Game& operator=(const Game&) = delete;

  /// Brings the first scene to life, or `sceneFile` in its place. Throws a ContentError for broken content.
  void Start(const std::filesystem::path& sceneFile = {});
};

}  // namespace dravik
