/*
 * Checks, in a throwaway content root, that reading ahead keeps both the parsed files and their
 * errors.
 */
#include "engine/content/content.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>

namespace engine {
namespace {

namespace fs = std::filesystem;

/// A content folder of its own, with two prefab files: one sound and one broken on its second line.
class ReadingAhead : public testing::Test {
 protected:
  ReadingAhead() {
    // mkdtemp writes the final name over the X's, so it needs a string it may change.
    std::string pattern = fs::temp_directory_path() / "content-XXXXXX";
    folder = mkdtemp(pattern.data());
    fs::create_directories(folder / "prefabs/deep");
    std::ofstream(folder / "prefabs/sound.yaml") << "Crate: {size: 2}\n";
    std::ofstream(folder / "prefabs/deep/broken.yaml") << "Crate: {size: 2}\nBarrel: [1, 2\n";
    Content::SetRoot(folder);
  }
  ~ReadingAhead() override {
    Content::SetRoot(usualRoot);
    fs::remove_all(folder);
  }

  fs::path folder;

 private:
  // Initialised before the constructor's body sets the new root, so it holds the old one.
  fs::path usualRoot = Content::Root();
};

TEST_F(ReadingAhead, GivesTheFilesAsReadAndTheirMistakesWhenTheyAreAskedFor) {
  Content::ReadAhead("prefabs").join();
  // With the files deleted, the answers must come from what was read ahead, and the error appears
  // when its file is asked for.
  fs::remove_all(folder / "prefabs");
  EXPECT_EQ(Content::File("prefabs/sound.yaml")["Crate"]["size"].As<int>(), 2);
  EXPECT_THAT([] { Content::File("prefabs/deep/broken.yaml"); },
              testing::ThrowsMessage<ContentError>(testing::HasSubstr("deep/broken.yaml:")));
}

}  // namespace
}  // namespace engine
