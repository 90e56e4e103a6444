#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace device {
class Device;
}

namespace dravik {

/// One launch of the game, the same in the window and in a playtest. The OpenGL context must outlive it.
class Game {
 public:
  using DeviceSettings = std::vector<std::pair<std::string, std::string>>;

  /// Opens the saved state; throws, with a sentence for the player, when it cannot be used.
  explicit Game(const std::filesystem::path& dataFolder);
  ~Game();
  Game(const Game&) = delete;
  Game& operator=(const Game&) = delete;

  /// Brings the first scene to life, or `sceneFile` in its place. Throws a ContentError for broken content.
  /// `deviceSettings` are keys and values to lay over those of the files.
  void Start(const std::filesystem::path& sceneFile = {}, const DeviceSettings& deviceSettings = {});

 private:
  std::unique_ptr<device::Device> phone;
};

}  // namespace dravik
