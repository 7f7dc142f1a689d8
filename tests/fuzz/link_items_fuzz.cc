// Items as they come off the link in a remote game: garbage in arbitrary
// chunks.
//
// Alone, the item reader must take the same items whatever the chunks (the
// same bytes in one piece give the same items), none longer than 255
// characters; a text the call check takes is a call of the partner's seat.
// In a game, with the program as West from the start of a new game and the
// input's keys typed between the chunks, no text that is not a call of the
// partner's seat ever reaches the partner's cells of the auction: anything
// else ends the game as a lost link.
//
// Input: one byte of choices (bit 0 a game rather than the reader alone,
// bit 1 eight data bits for the reader alone), then parts, each one byte
// (bit 7: keys typed here rather than bytes from the partner; bits 0-6 the
// length) and its bytes. An empty part from the partner is only a moment
// later: keys after it are typed once the program has taken what came
// before, so that the type-ahead dropped after a call spares them.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "frame/startup.h"
#include "fuzz/fuzz_input.h"
#include "platform/fakes/memory_disk.h"
#include "platform/text_items.h"
#include "remote/exchange.h"
#include "support/harness.h"
#include "table/contract.h"

using namespace korvale;

namespace {

struct Part {
  bool keys;
  std::string bytes;
};

// The items read from the chunks, each chunk arriving once the reader has
// taken everything before it. Reading stops where an item is incomplete.
std::vector<std::string> ReadItems(const std::vector<std::string>& chunks,
                                   const char* options) {
  testing::Harness h(std::make_unique<MemoryDisk>());
  h.st().link.LinkMode = true;
  h.p().link = h.link_port.Open(options);
  for (const std::string& chunk : chunks) {
    h.keyboard.Then([&h, chunk] { h.link_port.Send(chunk); });
  }
  std::vector<std::string> items;
  h.Call([&items](Program& p) {
    for (;;) items.push_back(ReadItem(p, *p.link));
  });
  return items;
}

const char kSevenBits[] = "COM1:300,E,7,1,RS,CS10000,DS10000,CD20000";
const char kEightBits[] = "COM1:300,N,8,1,RS,CS10000,DS10000,CD20000";

// A call as an auction cell holds it, made by `seat`: "Pass", "D'ble",
// "ReDbl" or a bid such as "1 H" or "3 NT", then the seat letter.
bool IsCallOf(const std::string& text, char seat) {
  if (text.empty() || text.back() != seat) return false;
  const std::string body = text.substr(0, text.size() - 1);
  if (body == "Pass" || body == "D'ble" || body == "ReDbl") return true;
  if (body.size() < 3 || body[0] < '1' || body[0] > '7' || body[1] != ' ') {
    return false;
  }
  const std::string strain = body.substr(2);
  return strain == "C" || strain == "D" || strain == "H" || strain == "S" ||
         strain == "NT";
}

void ReaderAlone(const std::vector<Part>& parts, bool eight_bits) {
  const char* options = eight_bits ? kEightBits : kSevenBits;
  std::vector<std::string> chunks;
  std::string whole;
  for (const Part& part : parts) {
    chunks.push_back(part.bytes);
    whole += part.bytes;
  }
  const std::vector<std::string> items = ReadItems(chunks, options);
  if (ReadItems({whole}, options) != items) __builtin_trap();

  // After West's 1 H and North's pass, East is to call in cell 3.
  AuctionCellArray cells{};
  cells[1] = "1 HW";
  cells[2] = "PassN";
  for (const std::string& item : items) {
    if (item.size() > kMaxItemLength) __builtin_trap();
    if (item.find('"') != std::string::npos) __builtin_trap();
    if (CallFault(cells, 3, 'E', item).empty() && !IsCallOf(item, 'E')) {
      __builtin_trap();
    }
  }
}

// Every call in a cell of the partner's seat is a call of that seat.
void CheckPartnerCells(const ProgramState& st) {
  if (!st.link.LinkMode || st.game.PartnerSeat.size() != 1) return;
  const char partner = st.game.PartnerSeat[0];
  for (const Slot& slot : st.cycle.Slots) {
    for (int cell = 1; cell <= kLastCell; ++cell) {
      const std::string& text = slot.AuctionCells[static_cast<size_t>(cell)];
      if (SeatOfCell(cell) == partner && !text.empty() && !IsCallOf(text, partner)) {
        __builtin_trap();
      }
    }
  }
}

void InAGame(const std::vector<Part>& parts) {
  // Option E, game PARTY, West with BOB as East, no changes, the default
  // settings, starting at deal 1.
  testing::Harness h(testing::LibraryDisk(5));
  h.keyboard.TypeText("eparty\rwbob\rnn\r");
  for (const Part& part : parts) {
    if (part.keys) {
      fuzz::TypeKeys(h.keyboard, part.bytes);
    } else {
      const std::string bytes = part.bytes;
      h.keyboard.Then([&h, bytes] {
        CheckPartnerCells(h.st());
        h.link_port.Send(bytes);
      });
    }
  }
  h.Run(kStartProgram);
  CheckPartnerCells(h.st());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::Input in(data, size);
  const uint8_t choice = in.Byte();
  std::vector<Part> parts;
  while (!in.AtEnd() && parts.size() < 64) {
    const uint8_t head = in.Byte();
    parts.push_back(Part{(head & 0x80) != 0, in.Bytes(head & 0x7F)});
  }
  if (choice & 1) {
    InAGame(parts);
  } else {
    ReaderAlone(parts, choice & 2);
  }
  return 0;
}
