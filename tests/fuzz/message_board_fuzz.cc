// The message board with hostile chunks from the partner between keys typed
// here, in any order and any sizes.
//
// Whatever arrives: every key read here goes to the partner exactly as
// typed (less the data bits the link drops), besides XOFF and XON; the
// board stays open only while no Escape has been typed or received; when
// the partner's Escape closes it, everything after that Escape is left on
// the link for the next deal. Typing alone (printable keys, Enter,
// Backspace, Escape) never leaves the conversation area: row 25 keeps the
// board's line while the board is open.
//
// Input: one byte of choices (bit 0 eight data bits, bit 1 typing alone),
// then parts, each one byte (bit 7: keys typed here rather than bytes from
// the partner; bits 0-6 the length) and its bytes. Typing alone takes every
// part as keys, one byte each.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "frame/keys.h"
#include "frame/program.h"
#include "frame/screen_services.h"
#include "fuzz/fuzz_input.h"
#include "platform/fakes/memory_disk.h"
#include "remote/message_board.h"
#include "support/harness.h"

using namespace korvale;

namespace {

const char kSevenBits[] = "COM1:300,E,7,1,RS,CS10000,DS10000,CD20000";
const char kEightBits[] = "COM1:300,N,8,1,RS,CS10000,DS10000,CD20000";
const char kBoardLine[] =
    "MESSAGE BOARD ACTIVE - STRIKE `ESC' WHEN CONVERSATION IS FINISHED";

// One entry of the keyboard's script: a key, or bytes from the partner.
struct Entry {
  bool partner;
  std::string bytes;
};

std::string Masked(std::string bytes, bool eight_bits) {
  if (!eight_bits) {
    for (char& c : bytes) c = static_cast<char>(c & 0x7F);
  }
  return bytes;
}

std::string WithoutFlowControl(std::string bytes) {
  std::erase_if(bytes, [](char c) { return c == 17 || c == 19; });
  return bytes;
}

// A key of typing alone.
std::string PlainKey(uint8_t byte) {
  switch (byte % 32) {
    case 0: return std::string(1, kEnter);
    case 1: return std::string(1, kBackspace);
    case 2: return byte == 2 ? std::string(1, kEscape) : "?";
    default: return std::string(1, static_cast<char>('A' + byte % 32 - 3));
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::Input in(data, size);
  const uint8_t choice = in.Byte();
  const bool eight_bits = choice & 1;
  const bool typing_alone = choice & 2;

  std::vector<Entry> script;
  while (!in.AtEnd() && script.size() < 512) {
    const uint8_t head = in.Byte();
    const std::string bytes = in.Bytes(head & 0x7F);
    if (typing_alone) {
      for (char c : bytes) script.push_back({false, PlainKey(static_cast<uint8_t>(c))});
    } else if (head & 0x80) {
      for (size_t i = 0; i < bytes.size(); ++i) {
        if (bytes[i] == '\0' && i + 1 < bytes.size()) {
          script.push_back({false, std::string("\0", 1) + bytes[++i]});
        } else {
          script.push_back({false, std::string(1, bytes[i])});
        }
      }
    } else {
      script.push_back({true, bytes});
    }
  }

  testing::Harness h(std::make_unique<MemoryDisk>());
  h.st().link.LinkMode = true;
  h.p().link = h.link_port.Open(eight_bits ? kEightBits : kSevenBits);
  NormalColours(h.p());
  for (const Entry& entry : script) {
    if (entry.partner) {
      const std::string bytes = entry.bytes;
      h.keyboard.Then([&h, bytes] { h.link_port.Send(bytes); });
    } else {
      h.keyboard.Type(entry.bytes);
    }
  }
  const bool closed = h.Call([](Program& p) { MessageBoard(p); });

  // What the board took from the script: keys read, chunks delivered.
  const size_t taken = script.size() - h.keyboard.Pending();
  std::string typed, delivered;
  bool escape_typed = false;
  for (size_t i = 0; i < taken; ++i) {
    const Entry& entry = script[i];
    if (entry.partner) {
      delivered += entry.bytes;
    } else {
      typed += entry.bytes;
      escape_typed = escape_typed || entry.bytes == std::string(1, kEscape);
    }
  }
  delivered = Masked(delivered, eight_bits);
  if (WithoutFlowControl(h.link_port.Received()) !=
      WithoutFlowControl(Masked(typed, eight_bits))) {
    __builtin_trap();
  }
  const size_t escape = delivered.find(kEscape);
  const std::string waiting = h.p().link->Peek(h.p().link->Waiting());
  if (!closed) {
    if (taken != script.size() || escape_typed || escape != std::string::npos ||
        !waiting.empty()) {
      __builtin_trap();
    }
    if (typing_alone && (testing::Trimmed(h.Row(25)) != kBoardLine ||
                         h.screen.CursorRow() > 24)) {
      __builtin_trap();
    }
  } else if (!escape_typed) {
    if (escape == std::string::npos || waiting != delivered.substr(escape + 1)) {
      __builtin_trap();
    }
  }
  return 0;
}
