// The saved position of a named game: any bytes are either a whole,
// consistent position or refused; a position taken is saved again exactly.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "frame/program_state.h"
#include "library/saved_position.h"

using namespace korvale;

namespace {

// Decodes a position into `st` as the program restores one.
bool DecodeInto(std::string_view bytes, bool with_partner_line,
                ProgramState& st, std::string* why) {
  auto position =
      DecodePosition(bytes, with_partner_line, st.game.DealCount, why);
  if (!position) return false;
  ApplyPosition(std::move(*position), st.game, st.cycle, st.stats);
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  // The first byte says whether the file has the partner line of a remote
  // game.
  const bool partner_line = data[0] & 1;
  std::string_view bytes(reinterpret_cast<const char*>(data + 1), size - 1);

  ProgramState st;
  std::string why;
  if (!DecodeInto(bytes, partner_line, st, &why)) {
    if (why.empty()) __builtin_trap();  // a refusal always says why
    return 0;
  }
  const std::string saved = EncodePosition(st.game, st.cycle, st.stats, partner_line);
  ProgramState again;
  if (!DecodeInto(saved, partner_line, again, &why)) __builtin_trap();
  if (EncodePosition(again.game, again.cycle, again.stats, partner_line) != saved) __builtin_trap();
  return 0;
}
