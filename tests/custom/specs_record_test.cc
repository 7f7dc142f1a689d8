/*
 * Checks how specification records turn into fixed 83-byte strings and back, and how the SPECS
 * file is read as a list once those bytes are placed on a fake disk and opened with OpenSpecs.
 * Also checks that WriteSpecsRecord, when a fault cuts it short, leaves the list unchanged, and
 * how typed directory names become prefixes. The last test checks when a prefix counts as an
 * existing directory. Fake disks stand in for real storage, so each test sets the exact bytes or
 * faults it needs.
 */
#include "custom/specs_record.h"

#include <gtest/gtest.h>

#include "custom/specs_directory.h"
#include "platform/fakes/faulty_disk.h"
#include "platform/fakes/memory_disk.h"

namespace korvale {
namespace {

// Builds a record with only the name set; every other field keeps its default, so list tests
// depend on names alone.
SpecsRecord Named(std::string name) {
  SpecsRecord record;
  record.name = std::move(name);
  return record;
}

TEST(SpecsRecordTest, BytesOfARecordAndBack) {
  const SpecsRecord record{"JOHN", 14, 1, 1, 15, -2, "C:\\BRIDGE\\"};
  const std::string bytes = EncodeSpecsRecord(record);
  // 83 bytes are a 10-byte blank-padded name, five 16-bit little-endian numbers in 10 bytes, and a
  // 63-byte directory; for example 14 becomes 0e 00 and -2 becomes fe ff.
  ASSERT_EQ(bytes.size(), 83u);
  EXPECT_EQ(bytes.substr(0, 10), "JOHN      ");
  EXPECT_EQ(bytes.substr(10, 10),
            std::string("\x0e\x00\x01\x00\x01\x00\x0f\x00\xfe\xff", 10));
  // The 10-character directory is followed by 53 blanks, filling out its 63 bytes.
  EXPECT_EQ(bytes.substr(20), "C:\\BRIDGE\\" + std::string(53, ' '));

  const SpecsRecord back = DecodeSpecsRecord(bytes);
  // Decoding keeps the name's blank padding; nothing is trimmed.
  EXPECT_EQ(back.name, "JOHN      ");
  EXPECT_EQ(back.highlight_colour2, -2);
  EXPECT_EQ(back.text_colour, 14);
  EXPECT_FALSE(back.EndsList());

  // An all-NUL record both ends the list and counts as blank, while an all-blank record is blank
  // without ending the list.
  const SpecsRecord zero = DecodeSpecsRecord(std::string(83, '\0'));
  EXPECT_TRUE(zero.EndsList());
  EXPECT_TRUE(zero.Blank());
  EXPECT_TRUE(DecodeSpecsRecord(std::string(83, ' ')).Blank());
  EXPECT_FALSE(DecodeSpecsRecord(std::string(83, ' ')).EndsList());
}

TEST(SpecsRecordTest, ListStopsAtTheFirstZeroNameAndAtNine) {
  MemoryDisk disk;
  std::string bytes;
  for (int n = 1; n <= 3; ++n) bytes += EncodeSpecsRecord(Named("S" + std::to_string(n)));
  // The zero record after three named ones hides the record behind it.
  bytes += std::string(83, '\0') + EncodeSpecsRecord(Named("HIDDEN"));
  disk.SetFile("SPECS", bytes);
  RecordFile specs = OpenSpecs(disk, false);
  const auto listed = ListedSpecifications(specs);
  ASSERT_EQ(listed.size(), 3u);
  EXPECT_EQ(listed[2].name, "S3        ");

  bytes.clear();
  // Eleven stored records are listed as nine, so the list has a limit as well as an end marker.
  for (int n = 1; n <= 11; ++n) bytes += EncodeSpecsRecord(Named("S" + std::to_string(n)));
  disk.SetFile("SPECS", bytes);
  RecordFile eleven = OpenSpecs(disk, false);
  EXPECT_EQ(ListedSpecifications(eleven).size(), 9u);
}

TEST(SpecsRecordTest, NewRecordCutShortByAFullDiskStaysOffTheList) {
  MemoryDisk memory;
  memory.SetFile("SPECS", EncodeSpecsRecord(Named("ONE")));
  FaultyDisk disk(memory);
  RecordFile specs = OpenSpecs(disk, false);
  // Writes fail after 40 bytes, partway through an 83-byte record, so the new second record is
  // left incomplete.
  disk.FailWritesAfter(40);
  EXPECT_THROW(WriteSpecsRecord(specs, 2, {"TWO", 7, 1, 1, 14, 0, "\\X\\"}, true),
               RuntimeFault);
  // The partly written record must not be listed as a second specification.
  EXPECT_EQ(ListedSpecifications(specs).size(), 1u);

  disk.ClearFaults();
  // With faults cleared the same write succeeds, and record number 2 lands at byte offset 83,
  // straight after the first record.
  WriteSpecsRecord(specs, 2, {"TWO", 7, 1, 1, 14, 0, "\\X\\"}, true);
  EXPECT_EQ(memory.Contents("SPECS").substr(83),
            EncodeSpecsRecord({"TWO", 7, 1, 1, 14, 0, "\\X\\"}));
}

// A relative name gains a leading backslash, every prefix ends in one backslash, a bare drive
// gains a backslash, and a drive with no backslash keeps its drive-relative form.
TEST(SpecsDirectoryTest, TypedDirectoriesBecomePrefixes) {
  const struct {
    const char* typed;
    const char* prefix;
  } cases[] = {
      {"DATA", "\\DATA\\"},
      {"C:BRIDGE", "C:BRIDGE\\"},
      {"\\GAMES", "\\GAMES\\"},
      {"\\GAMES\\", "\\GAMES\\"},
      {"C:\\BRIDGE\\SUB", "C:\\BRIDGE\\SUB\\"},
      {"A:", "A:\\"},
      {"DATA\\", "\\DATA\\"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(PersonalDirectoryFromEntry(c.typed), c.prefix) << c.typed;
  }
}

TEST(SpecsDirectoryTest, OnlyReachableDirectoriesExist) {
  MemoryDisk disk;
  disk.MakeDirectory("C:\\GAMES");
  disk.SetFile("C:\\NOTDIR", "x");
  EXPECT_TRUE(DirectoryExists(disk, "\\GAMES\\"));
  EXPECT_TRUE(DirectoryExists(disk, "C:\\"));
  EXPECT_FALSE(DirectoryExists(disk, "\\DATA\\"));
  EXPECT_FALSE(DirectoryExists(disk, "A:\\"));            // not ready
  EXPECT_FALSE(DirectoryExists(disk, "\\MY GAMES\\"));    // not a DOS name
  EXPECT_FALSE(DirectoryExists(disk, "\\NOTDIR\\"));
}

}  // namespace
}  // namespace korvale
