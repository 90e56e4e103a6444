/*
 * Checks preferences by saving and loading them again in a temporary folder: values with their
 * kinds, the save requested for a frame's end, packed string lists and files cut short. Load
 * replaces what is in memory with what is on disk, so it stands in for a restart.
 */
#include "engine/storage/prefs.h"

#include <gtest/gtest.h>

#include <climits>

#include "support/temporary_data_folder.h"

namespace engine {
namespace {

using Strings = std::vector<std::string>;

TEST(Prefs, ValuesSurviveARestartAndKeepTheirKind) {
  const TemporaryDataFolder folder;
  // Tabs, line ends and backslashes must come back unchanged, both as a key and as a value.
  const std::string awkward = "tab\t line\nend\n slash\\n é";
  Prefs::SetInt("int", INT_MIN);
  Prefs::SetFloat("float", 1234.5677f);
  Prefs::SetFloat("whole", 2);
  Prefs::SetString(awkward, awkward);
  Prefs::SetBool("flag", true);
  Prefs::Save();
  Prefs::Load();

  EXPECT_EQ(Prefs::GetInt("int"), INT_MIN);
  EXPECT_EQ(Prefs::GetFloat("float"), 1234.5677f);
  EXPECT_EQ(Prefs::GetString(awkward), awkward);
  EXPECT_EQ(Prefs::GetInt("flag"), 1);
  // A float stays a float even when whole, so asking for an int gives the fallback.
  EXPECT_EQ(Prefs::GetInt("whole", 7), 7);
  EXPECT_EQ(Prefs::GetString("int", "missing"), "missing");
  // Going below the least int stays there instead of wrapping round.
  EXPECT_EQ(Prefs::AddInt("int", -1), INT_MIN);
}

TEST(Prefs, TheEndOfAFrameSavesOnlyWhenAsked) {
  const TemporaryDataFolder folder;
  // One request covers one frame's end, including values set after it. The 2 is never saved, so
  // loading brings back 1.
  Prefs::SaveAtEndOfFrame();
  Prefs::SetInt("coins", 1);
  Prefs::EndFrame();
  Prefs::SetInt("coins", 2);
  Prefs::EndFrame();
  Prefs::Load();
  EXPECT_EQ(Prefs::GetInt("coins"), 1);
}

TEST(Prefs, StringArrays) {
  const TemporaryDataFolder folder;
  const std::vector<std::pair<Strings, std::string>> cases = {
      {{}, "Aw==|"}, {{"ONE"}, "AwM=|ONE"}, {{"a|b", ""}, "AwMA|a|b"}, {{"A", "BB", "CCC"}, "AwECAw==|ABBCCC"}};
  for (const auto& [entries, packed] : cases) {
    EXPECT_TRUE(Prefs::SetStringArray("list", entries));
    EXPECT_EQ(Prefs::GetString("list"), packed);
    EXPECT_EQ(Prefs::GetStringArray("list"), entries);
  }

  const Strings longest = {std::string(255, 'x')};
  EXPECT_TRUE(Prefs::SetStringArray("list", longest));
  // An entry may have at most 255 characters. A longer one is refused and the earlier list stays.
  EXPECT_FALSE(Prefs::SetStringArray("list", {std::string(256, 'x')}));
  EXPECT_EQ(Prefs::GetStringArray("list"), longest);

  for (const char* malformed : {"", "ONE", "|ONE", "AwM=|ON", "AgM=|ONE", "A?M=|ONE"}) {
    Prefs::SetString("list", malformed);
    EXPECT_EQ(Prefs::GetStringArray("list"), Strings()) << malformed;
  }
}

TEST(Prefs, AFileCutShortIsSetAside) {
  const TemporaryDataFolder folder;
  Prefs::SetInt("coins", 1234);
  Prefs::Save();
  const std::string whole = folder.Bytes("preferences.txt");

  // Goes through every shorter length, from an empty file to one that lacks only its last byte.
  for (size_t length = 0; length < whole.size(); ++length) {
    folder.Put("preferences.txt", whole.substr(0, length));
    Prefs::Load();
    EXPECT_FALSE(Prefs::Has("coins"));
    // Removing succeeds only if the file was there, and it frees the name for the next round.
    EXPECT_TRUE(std::filesystem::remove(folder.path / "preferences.txt.corrupt")) << length;
  }
}

}  // namespace
}  // namespace engine
