#include "platform/terminal/key_decoder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/keyboard.h"

namespace korvale {
namespace {

using Keys = std::vector<std::string>;

Keys Drain(KeyDecoder& decoder) {
  Keys keys;
  while (decoder.HasKey()) keys.push_back(decoder.NextKey());
  return keys;
}

// Feeds the bytes at once, then lets the settling wait pass.
Keys Decode(std::string_view bytes) {
  KeyDecoder decoder;
  decoder.Feed(bytes);
  decoder.Elapse(KeyDecoder::kSettleMs);
  return Drain(decoder);
}

std::string Ext(int scan_code) { return ExtendedKey(static_cast<uint8_t>(scan_code)); }

struct Case {
  std::string bytes;
  Keys keys;
};

void ExpectCases(const std::vector<Case>& cases) {
  for (const Case& c : cases) {
    EXPECT_EQ(Decode(c.bytes), c.keys) << "bytes: " << testing::PrintToString(c.bytes);
  }
}

TEST(KeyDecoderTest, OrdinaryAndControlBytes) {
  ExpectCases({
      {"a", {"a"}},
      {"Zz 9~", {"Z", "z", " ", "9", "~"}},
      {"\x7f", {"\b"}},
      {"\b", {"\b"}},
      {"\r", {"\r"}},
      {"\n", {"\r"}},
      {"\t", {"\t"}},
      {"\x03", {"\x03"}},
      {std::string("\0x", 2), {"x"}},  // NUL would look like an extended key
  });
}

TEST(KeyDecoderTest, FunctionKeysInEveryDialect) {
  std::vector<Case> cases;
  for (int i = 0; i < 4; ++i) {
    const std::string final_byte(1, static_cast<char>('P' + i));
    cases.push_back({"\x1bO" + final_byte, {Ext(scan::kF1 + i)}});   // xterm, screen, tmux
    cases.push_back({"\x1b[1;2" + final_byte, {Ext(scan::kF1 + i)}});  // with Shift
    cases.push_back({"\x1bO5" + final_byte, {Ext(scan::kF1 + i)}});    // old xterm with Ctrl
  }
  for (int i = 0; i < 5; ++i) {
    cases.push_back({"\x1b[" + std::to_string(11 + i) + "~", {Ext(scan::kF1 + i)}});
    cases.push_back({"\x1b[[" + std::string(1, static_cast<char>('A' + i)), {Ext(scan::kF1 + i)}});
    cases.push_back({"\x1b[" + std::to_string(17 + i) + "~", {Ext(scan::kF1 + 5 + i)}});
  }
  cases.push_back({"\x1b[15;5~", {Ext(scan::kF1 + 4)}});
  cases.push_back({"\x1b[21;2~", {Ext(scan::kF10)}});
  cases.push_back({"\x1b[23~\x1b[24~\x1b[24;5~", {}});  // F11 and F12 mean nothing
  ExpectCases(cases);
}

TEST(KeyDecoderTest, CursorAndEditingKeys) {
  ExpectCases({
      {"\x1b[A\x1b[B\x1b[C\x1b[D", {Ext(scan::kUp), Ext(scan::kDown), Ext(scan::kRight), Ext(scan::kLeft)}},
      {"\x1bOA\x1bOD", {Ext(scan::kUp), Ext(scan::kLeft)}},
      {"\x1b[1;5C\x1b[1;3D", {Ext(scan::kRight), Ext(scan::kLeft)}},
      {"\x1bOa", {Ext(scan::kUp)}},  // rxvt Ctrl+Up
      {"\x1b[H\x1bOH\x1b[1~\x1b[7~", Keys(4, Ext(scan::kHome))},
      {"\x1b[F\x1bOF\x1b[4~\x1b[8~", Keys(4, Ext(scan::kEnd))},
      {"\x1b[5~\x1b[6~", {Ext(scan::kPgUp), Ext(scan::kPgDn)}},
      {"\x1b[2~\x1b[3~", {Ext(scan::kInsert), Ext(scan::kDelete)}},
      {"\x1b[3;5~\x1b[3^\x1b[2$", {Ext(scan::kDelete), Ext(scan::kDelete), Ext(scan::kInsert)}},
      {"\x1b[Z", {Ext(15)}},
      {"\x1bOM\x1bOp\x1bOy", {"\r", "0", "9"}},  // application keypad
  });
}

TEST(KeyDecoderTest, AltChordsGiveThePcScanCodes) {
  ExpectCases({
      {"\x1bs", {Ext(scan::kAltS)}},
      {"\x1bS", {Ext(scan::kAltS)}},
      {"\xf3", {Ext(scan::kAltS)}},  // meta bit
      {"\xd3", {Ext(scan::kAltS)}},
      {"\xf3x", {Ext(scan::kAltS), "x"}},
      {"\x1bq\x1bm\x1b" "a", {Ext(16), Ext(50), Ext(30)}},
      {"\x1b" "1\x1b" "0", {Ext(120), Ext(129)}},
      {"\x1b[115;3u", {Ext(scan::kAltS)}},    // CSI u
      {"\x1b[27;3;115~", {Ext(scan::kAltS)}},  // xterm modifyOtherKeys
      {"\x1b[97;5u", {"\x01"}},
      {"\x1b.\x1b\r\x1b\x7f", {}},  // Alt with keys that have no chord
      {"\x1b\xc3\xa9", {}},
  });
}

TEST(KeyDecoderTest, UnknownSequencesAreSwallowedWhole) {
  ExpectCases({
      {"\x1b[200~x\x1b[201~", {"x"}},   // paste brackets
      {"\x1b[<0;10;5Mk", {"k"}},          // SGR mouse report
      {"\x1b[?1;2c", {}},                 // device attributes reply
      {"\x1b[I\x1b[O", {}},               // focus in and out
      {"\x1b[99;1;1;1x" "b", {"b"}},
      {"\x1b[E\x1bOE", {}},               // keypad 5
      {"\x1b[[Z", {}},
      {"\x1b[12\x1b[A", {Ext(scan::kUp)}},  // cut short by the next key
      {"\x1b[" + std::string(300, '1') + "z" + "y", {"y"}},
  });
}

TEST(KeyDecoderTest, Utf8TurnsIntoCodePage437) {
  ExpectCases({
      {"\xc3\xa9", {"\x82"}},       // é
      {"\xc3\x87", {"\x80"}},       // Ç
      {"\xc2\xbd", {"\xab"}},       // ½
      {"\xc3\x9f", {"\xe1"}},       // ß
      {"\xce\xb2", {"\xe1"}},       // Greek beta looks the same
      {"\xe2\x82\xac", {}},         // € is not in the code page
      {"\xf0\x9f\x98\x80", {}},     // emoji
      {"\xe2\x99\xa5", {}},         // ♥ must not become Ctrl+C
      {"\xe0\x80\xaf" "a", {"a"}},  // overlong form
      {"a\xc3\xa9" "b", {"a", "\x82", "b"}},
  });
}

TEST(KeyDecoderTest, LoneEscapeIsToldBySettlingTime) {
  KeyDecoder decoder;
  decoder.Feed("\x1b");
  decoder.Elapse(49);
  EXPECT_FALSE(decoder.HasKey());
  EXPECT_EQ(decoder.MsUntilSettled(), 1);
  decoder.Elapse(2);
  EXPECT_EQ(Drain(decoder), Keys{"\x1b"});
  EXPECT_EQ(decoder.MsUntilSettled(), -1);

  decoder.Feed("\x1b");
  decoder.Elapse(51);
  EXPECT_EQ(Drain(decoder), Keys{"\x1b"});

  // The rest of a sequence arriving within the wait completes it.
  decoder.Feed("\x1b");
  decoder.Elapse(49);
  decoder.Feed("[A");
  EXPECT_EQ(Drain(decoder), Keys{Ext(scan::kUp)});

  // Each new byte starts the wait again.
  decoder.Feed("\x1b[");
  decoder.Elapse(40);
  decoder.Feed("1");
  decoder.Elapse(40);
  EXPECT_FALSE(decoder.HasKey());
  decoder.Feed("5~");
  EXPECT_EQ(Drain(decoder), Keys{Ext(scan::kF1 + 4)});
}

TEST(KeyDecoderTest, CompleteKeysNeedNoWait) {
  KeyDecoder decoder;
  decoder.Feed("\x1bOPq\x1b[3~");
  EXPECT_EQ(Drain(decoder), (Keys{Ext(scan::kF1), "q", Ext(scan::kDelete)}));
  EXPECT_EQ(decoder.MsUntilSettled(), -1);
}

TEST(KeyDecoderTest, BytesSplitAcrossReads) {
  const std::string bytes = "\x1b[21~\xc3\xa9\x1bOS";
  KeyDecoder decoder;
  Keys keys;
  for (char c : bytes) {
    decoder.Feed(std::string(1, c));
    for (const std::string& key : Drain(decoder)) keys.push_back(key);
  }
  EXPECT_EQ(keys, (Keys{Ext(scan::kF10), "\x82", Ext(scan::kF1 + 3)}));
}

TEST(KeyDecoderTest, UnfinishedBytesSettle) {
  ExpectCases({
      {"\x1b\x1b", {"\x1b", "\x1b"}},
      {"\x1bO", {Ext(24)}},     // Alt+O
      {"\x1b[", {}},            // Alt+[ has no chord
      {"\x1b[1;", {}},          // a sequence cut off
      {"\xc3", {Ext(46)}},      // meta C, not the start of a character
      {"\xe2\x82", {}},       // a character cut off
      {"\xe2\x82z", {"z"}},
  });
}

TEST(KeyDecoderTest, ClearDropsKeysAndUnfinishedBytes) {
  KeyDecoder decoder;
  decoder.Feed("ab\x1b[1");
  decoder.Clear();
  EXPECT_FALSE(decoder.HasKey());
  EXPECT_EQ(decoder.MsUntilSettled(), -1);
  decoder.Feed("5~");
  EXPECT_EQ(Drain(decoder), (Keys{"5", "~"}));
  EXPECT_EQ(decoder.NextKey(), "");
}

}  // namespace
}  // namespace korvale
