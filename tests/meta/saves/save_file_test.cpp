/*
 * Holds the reading and writing of saves to sample files, byte for byte where it can, and feeds
 * the reader damaged and oversized streams. Most of these are made by Replace, which swaps one
 * piece of a valid stream for another built with Int. A stream that cannot be read must end in
 * DamagedFile, which SaveFile answers by setting the file aside and writing a new one.
 */
#include "meta/saves/save_file.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "meta/saves/save_records.h"
#include "support/temporary_data_folder.h"

namespace dravik {
namespace {

using namespace engine;
using namespace std::string_literals;

// The samples were written by a standard formatter.
std::string Sample(const std::string& name) { return FileBytes("tests/fixtures/saves/" + name + ".dat"); }

template <typename Root>
Root Read(std::string_view bytes) {
  return nrbf::Read<Root>(bytes, kSaveModule);
}

template <typename Root>
std::string Write(const Root& root) {
  return nrbf::Write(root, kSaveModule);
}

std::string Replace(std::string bytes, const std::string& from, const std::string& to) {
  // Only the first match is replaced. If there is none, replace throws std::out_of_range, so a
  // pattern that no longer fits the sample fails the test.
  return bytes.replace(bytes.find(from), from.size(), to);
}

// The four bytes as they lie in memory, zeros included, since the length is given.
std::string Int(int32_t value) { return {reinterpret_cast<const char*>(&value), sizeof value}; }

SMission Finished(const std::string& id, const std::string& name = "First flight") {
  return {id, name, {{id + ".0", true, true, 1, 0}, {id + ".1", true, true, 1, 0}, {id + ".2", true, true, 1, 0}}};
}

const SHPLevel kHitPoints{"Sturdy", true, 0, 2.5f, 4};
const SArmorLevel kArmor{"PUSHPAK", true, 6000, 1.75f, 3};
const PlayerWeapons kWeapons{{{{"BOMB", 2, 5, 150, 100, 3, 1.5f}, {"ZOBBA", 1, 0, 300, 200, 0, 1.25f}, {}}}};
const SerializedMissions kCompleted{{Finished("m1"), Finished("m2")}};
const SerializedActiveMission kActive{
    {"m3", "Night run", {{"m3.0", true, true, 1, 0}, {"m3.1", true, false, 1, 250}, {"m3.2"}}}};

TEST(SaveFormat, ReadsWhatAStandardFormatterWrites) {
  EXPECT_EQ(Read<SHPLevel>(Sample("ActiveHP")), kHitPoints);
  EXPECT_EQ(Read<SArmorLevel>(Sample("LatestArmor")), kArmor);
  EXPECT_EQ(Read<PlayerWeapons>(Sample("Weapons")), kWeapons);
  EXPECT_EQ(Read<SerializedMissions>(Sample("CompletedMissions")), kCompleted);
  EXPECT_EQ(Read<SerializedActiveMission>(Sample("ActiveMission")), kActive);
}

TEST(SaveFormat, WritesTheSameBytesAsAStandardFormatter) {
  EXPECT_EQ(Write(kHitPoints), Sample("ActiveHP"));
  EXPECT_EQ(Write(kArmor), Sample("LatestArmor"));
  // The null record 0A gives way to a string record 06 with the id 9 and the length 0.
  EXPECT_EQ(Write(kActive), Sample("ActiveMission"));
  // The sample's last weapon has a null name, where we write an empty string.
  EXPECT_EQ(Write(kWeapons), Replace(Sample("Weapons"), Int(4) + '\x0A', Int(4) + '\x06' + Int(9) + '\0'));
}

TEST(SaveFormat, KeepsLongStringsAndListsOfAnyLength) {
  // The samples' lists have room for 4, so 4 and 5 lie on either side of that. With 600, names
  // pass 127 bytes, where the length in front of a string needs a second byte.
  for (const int count : {0, 1, 4, 5, 600}) {
    SerializedMissions missions;
    for (int i = 0; i < count; ++i)
      missions.missions.push_back(Finished(std::to_string(i), "उड़ान" + std::string(i, 'x')));
    EXPECT_EQ(Read<SerializedMissions>(Write(missions)), missions) << count;
  }
}

TEST(SaveFormat, AListsSpareCapacityCostsNothing) {
  // The start of the list's array: its id 4, the kind 0 for a single dimension, and the rank 1.
  // The array's length follows.
  const std::string shape = Int(4) + '\0' + Int(1);
  std::string bytes = Replace(Sample("CompletedMissions"), shape + Int(4), shape + Int(INT32_MAX));
  // Two missions and INT32_MAX - 2 nulls, now counted in four bytes instead of one, add up to the
  // stated length. The reader must not set aside memory for all of it.
  bytes = Replace(bytes, Int(6) + "\x0D\x02", Int(6) + '\x0E' + Int(INT32_MAX - 2));
  EXPECT_EQ(Read<SerializedMissions>(bytes), kCompleted);
}

TEST(SaveFormat, ReadsRecordsWrittenInline) {
  // Without the reference to object 3, the record that follows stands in the member's own place.
  const std::string bytes = Replace(Sample("ActiveMission"), '\x09' + Int(3), "");
  EXPECT_EQ(Read<SerializedActiveMission>(bytes), kActive);
}

TEST(SaveFormat, RefusesOtherClassesAndHostileStreams) {
  using testing::HasSubstr;
  using testing::ThrowsMessage;
  EXPECT_THROW(Read<SHPLevel>(Sample("LatestArmor")), DamagedFile);
  // Both words have six letters, so the string lengths in the stream stay right and only the name
  // is wrong.
  EXPECT_THROW(Read<SHPLevel>(Replace(Sample("ActiveHP"), "Dravik", "System")), DamagedFile);

  std::string nested = Sample("ActiveMission");
  nested.resize(nested.find('\x09' + Int(3)));
  // Each record opens another object of the class of object 1 inside the one before, 199,900 deep.
  // The reader must give up before its stack runs out.
  for (int id = 100; id < 200'000; ++id) nested += '\x01' + Int(id) + Int(1);
  EXPECT_THAT([&] { Read<SerializedActiveMission>(nested); }, ThrowsMessage<DamagedFile>(HasSubstr("too deeply")));

  // One mission with a long name, referred to over and over.
  const int count = 20'000;
  const std::string shape = Int(4) + '\0' + Int(1);
  std::string references;
  for (int i = 0; i < count; ++i) references += '\x09' + Int(5);
  std::string swollen = Write(SerializedMissions{{Finished("m1", std::string(100'000, 'x'))}});
  // The list's count, the array's length and the references themselves must all say 20,000, or the
  // stream would be refused for another reason. Some 200 KB would then grow to 20,000 names of
  // 100,000 bytes, or 2 GB.
  swollen = Replace(swollen, '\x09' + Int(4) + Int(1), '\x09' + Int(4) + Int(count));
  swollen = Replace(swollen, shape + Int(4), shape + Int(count));
  swollen = Replace(swollen, '\x09' + Int(5) + "\x0D\x03", references);
  EXPECT_THAT([&] { Read<SerializedMissions>(swollen); }, ThrowsMessage<DamagedFile>(HasSubstr("size allows")));
}

template <typename Root>
void Mangle(const std::string& sample) {
  const std::string whole = Sample(sample);
  // An empty sample would skip the loop and pass without testing anything.
  ASSERT_FALSE(whole.empty());
  for (size_t place = 0; place < whole.size(); ++place) {
    EXPECT_THROW(Read<Root>(whole.substr(0, place)), DamagedFile) << sample << " cut at " << place;
    for (const char byte : "\x00\x01\x09\x0E\x7F\xFF"s) {
      std::string altered = whole;
      altered[place] = byte;
      try {
        Read<Root>(altered);
      } catch (const DamagedFile&) {
        // An altered value may still be readable; anything but this exception fails the test.
      }
    }
  }
}

TEST(SaveFormat, SurvivesTruncatedAndAlteredFiles) {
  Mangle<SHPLevel>("ActiveHP");
  Mangle<PlayerWeapons>("Weapons");
  Mangle<SerializedMissions>("CompletedMissions");
  Mangle<SerializedActiveMission>("ActiveMission");
}

TEST(SaveFile, ABadFileIsSetAsideAndMadeAnew) {
  const SaveFile<SArmorLevel> file("armor.dat");
  const SArmorLevel fresh{"FIRST"};
  const auto isKnown = [](const SArmorLevel& saved) { return saved.name == "FIRST"; };
  // A file of another class, one that reads well but that isKnown turns down, and an empty one.
  for (const std::string& bad : {Sample("ActiveHP"), Sample("LatestArmor"), ""s}) {
    const TemporaryDataFolder folder;
    folder.Put("armor.dat", bad);
    EXPECT_EQ(file.ReadOrCreate(fresh, isKnown), fresh);
    EXPECT_TRUE(folder.Has("armor.dat.corrupt"));
    EXPECT_EQ(folder.Bytes("armor.dat.corrupt"), bad);
    EXPECT_EQ(folder.Bytes("armor.dat"), Write(fresh));
  }
}

}  // namespace
}  // namespace dravik
