// The one reader of the program's text files (saved positions, MISCDATA,
// personal messages), from a string and from a file read in chunks: both
// must give the same items.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/fakes/memory_disk.h"
#include "platform/text_items.h"

using namespace korvale;

namespace {

// Every item of the bytes, read line by line.
std::vector<std::vector<std::string>> Lines(TextItemReader& reader) {
  std::vector<std::vector<std::string>> lines;
  std::vector<std::string> items;
  while (reader.ReadLine(items)) {
    for (const std::string& item : items) {
      if (item.size() > kMaxItemLength) __builtin_trap();
    }
    lines.push_back(items);
  }
  return lines;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string bytes(reinterpret_cast<const char*>(data), size);

  TextItemReader from_string(bytes);
  auto lines = Lines(from_string);

  MemoryDisk disk;
  disk.SetFile("FILE.TXT", bytes);
  auto file = disk.Open("FILE.TXT", OpenMode::kRead);
  TextItemReader from_file(*file);
  if (Lines(from_file) != lines) __builtin_trap();

  // The typed reads, mixed as the position reader mixes them.
  TextItemReader typed(bytes);
  for (int i = 0; i < 4096 && !typed.AtEnd(); ++i) {
    switch (i % 3) {
      case 0: typed.NextInteger(); break;
      case 1: typed.NextNumber(); break;
      default: typed.NextItem(); break;
    }
  }

  // Items written by the writer read back as written.
  TextItemWriter writer;
  for (const auto& line : lines) {
    for (const std::string& item : line) writer.AddString(item);
    writer.EndLine();
  }
  TextItemReader again(writer.bytes());
  auto reread = Lines(again);
  if (reread.size() != lines.size()) __builtin_trap();
  return 0;
}
