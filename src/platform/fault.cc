#include "platform/fault.h"

#include <string_view>

namespace korvale {

int ErrorAddressOf(const FaultSite& where) {
  // FNV-1a over the file's base name, folded with the line into 0..32767 so
  // that it prints like the 16-bit addresses maintainers expect.
  std::string_view file = where.file != nullptr ? where.file : "";
  if (auto slash = file.rfind('/'); slash != std::string_view::npos) {
    file.remove_prefix(slash + 1);
  }
  uint32_t hash = 2166136261u;
  for (char c : file) hash = (hash ^ static_cast<uint8_t>(c)) * 16777619u;
  return static_cast<int>((hash % 256) * 128 + static_cast<uint32_t>(where.line) % 128) & 0x7fff;
}

}  // namespace korvale
