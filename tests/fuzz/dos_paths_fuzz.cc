// DOS paths and names as the program takes them from its files and from the
// user, the DEVICES file of the start directory, and the memory disk that
// resolves paths the same way the host disk does.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/dos_path.h"
#include "platform/host_disk.h"
#include "platform/fakes/memory_disk.h"

using namespace korvale;

namespace {

void Paths(std::string_view a, std::string_view b) {
  try {
    DosPath path = ParseDosPath(a);
    // A parsed path prints as a path that parses to the same thing.
    DosPath again = ParseDosPath(path.ToString());
    if (again.ToString() != path.ToString()) __builtin_trap();
    for (const std::string& part : path.directories) {
      if (part == "." || part == ".." || part.empty()) __builtin_trap();
    }
    ComponentsFromRoot(path, "BRIDGE\\SUB");
  } catch (const RuntimeFault& fault) {
    if (fault.code != 64) __builtin_trap();
  }
  try {
    ParseDosPattern(a);
  } catch (const RuntimeFault& fault) {
    if (fault.code != 64) __builtin_trap();
  }
  if (IsValidDosName(a) && !SameDosName(a, DosUpper(a))) __builtin_trap();
  MatchesDosPattern(a, b);
  MatchesDosPattern(b, a);
  DriveOfPath(a);

  MemoryDisk disk;
  disk.MakeDirectory("BRIDGE");
  disk.SetFile("BRIDGE\\GAME1.FIL", "x");
  try {
    disk.Exists(a);
    disk.List(b);
    auto file = disk.Open(a, OpenMode::kReadWrite);
    file->WriteAt(0, "y", 1);
    disk.Rename(a, b);
  } catch (const RuntimeFault&) {
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  std::string_view bytes(reinterpret_cast<const char*>(data + 1), size - 1);
  if (data[0] & 1) {
    // A DEVICES file: every drive it maps is an absolute host directory.
    DeviceSettings settings = ParseDevices(bytes, "/start");
    for (const std::string& root : settings.roots) {
      if (!root.empty() && root[0] != '/') __builtin_trap();
    }
    return 0;
  }
  size_t split = bytes.find('\n');
  Paths(bytes.substr(0, split),
        split == std::string_view::npos ? "*.*" : bytes.substr(split + 1));
  return 0;
}
