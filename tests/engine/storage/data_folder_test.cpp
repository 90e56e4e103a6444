/*
 * Checks that files in the data folder survive failed writes, that damaged ones are set aside, and
 * that a folder already locked or impossible to create is refused. Each test works in a temporary
 * folder of its own.
 */
#include "engine/storage/data_folder.h"

#include <fcntl.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <unistd.h>

#include "support/temporary_data_folder.h"

namespace engine {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

// A reader that finds every content damaged.
void Refuse(std::string_view) { throw DamagedFile("nonsense"); }

TEST(DataFolder, AFailedWriteLeavesTheOldFile) {
  const TemporaryDataFolder folder;
  ASSERT_TRUE(DataFolder::Write("save", "old"));
  // Linux lets /dev/full be opened but fails writes to it for want of space. The link catches the
  // bytes on their way to the new file.
  std::filesystem::create_symlink("/dev/full", folder.path / "save.new");

  EXPECT_FALSE(DataFolder::Write("save", "new"));
  EXPECT_EQ(folder.Bytes("save"), "old");
  EXPECT_TRUE(DataFolder::Write("save", "newer"));
  EXPECT_EQ(folder.Bytes("save"), "newer");
}

TEST(DataFolder, WhatAFullDiskRefusedIsSavedWithTheNextWrite) {
  const TemporaryDataFolder folder;
  std::filesystem::create_symlink("/dev/full", folder.path / "hover.new");
  ASSERT_FALSE(DataFolder::Write("hover", "bought"));

  // Writing another file also retries the one refused before.
  EXPECT_TRUE(DataFolder::Write("wallet", "paid"));
  EXPECT_EQ(folder.Bytes("hover"), "bought");
}

TEST(DataFolder, EveryDamagedFileIsKept) {
  const TemporaryDataFolder folder;
  // A missing file also reads as false, but leaves nothing to set aside.
  EXPECT_FALSE(DataFolder::Read("save", Refuse));
  EXPECT_FALSE(folder.Has("save.corrupt"));

  for (const char* bytes : {"first", "second"}) {
    folder.Put("save", bytes);
    EXPECT_FALSE(DataFolder::Read("save", Refuse));
    EXPECT_FALSE(folder.Has("save"));
  }
  EXPECT_EQ(folder.Bytes("save.corrupt"), "first");
  EXPECT_EQ(folder.Bytes("save.corrupt.2"), "second");
}

TEST(DataFolder, RefusesAFolderThatIsTakenOrCannotBeWritten) {
  const TemporaryDataFolder folder;
  // A flock belongs to the opened file, so a second open conflicts even within one process.
  const int otherCopy = open((folder.path / "lock").c_str(), O_RDWR);
  EXPECT_NE(flock(otherCopy, LOCK_EX | LOCK_NB), 0);
  DataFolder::Close();
  ASSERT_EQ(flock(otherCopy, LOCK_EX | LOCK_NB), 0);
  EXPECT_THAT([&] { DataFolder::Open(folder.path); }, ThrowsMessage<std::runtime_error>(HasSubstr("Another copy")));
  close(otherCopy);

  // The lock is a plain file, so no folder can be made beneath it.
  EXPECT_THAT([&] { DataFolder::Open(folder.path / "lock" / "below"); },
              ThrowsMessage<std::runtime_error>(HasSubstr("cannot be written")));
}

}  // namespace
}  // namespace engine
