/*
 * Checks the code page 437 tables, which turn each byte into a Unicode glyph and its UTF-8 text
 * and turn typed Unicode back into a byte. Glyphs joins the UTF-8 of an inclusive byte range.
 * DecodeUtf8 reverses one encoded glyph so the two directions can be compared.
 */
#include "platform/terminal/cp437.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cwchar>
#include <set>
#include <string>

namespace korvale {
namespace {

std::string Glyphs(int first, int last) {
  std::string text;
  for (int byte = first; byte <= last; ++byte) text += Cp437ToUtf8(static_cast<uint8_t>(byte));
  return text;
}

char32_t DecodeUtf8(std::string_view text) {
  const auto lead = static_cast<uint8_t>(text[0]);
  if (text.size() == 1) return lead;
  // Only one- to three-byte forms arise here. For example, C3 A9 gives (0x03 << 6) | 0x29 = 0xE9.
  char32_t code = lead & (text.size() == 2 ? 0x1F : 0x0F);
  for (size_t i = 1; i < text.size(); ++i) code = (code << 6) | (text[i] & 0x3F);
  return code;
}

TEST(Cp437Test, ControlRangeShowsThePcGlyphs) {
  EXPECT_EQ(Glyphs(1, 31), "☺☻♥♦♣♠•◘○◙♂♀♪♫☼►◄↕‼¶§▬↨↑↓→←∟↔▲▼");
  // Byte 0 has no glyph of its own and is drawn as a space.
  EXPECT_EQ(Cp437ToUtf8(0), " ");
  EXPECT_EQ(Cp437ToUtf8(127), "⌂");
  EXPECT_EQ(Glyphs(32, 126).substr(0, 10), " !\"#$%&'()");
}

TEST(Cp437Test, UpperHalf) {
  EXPECT_EQ(Glyphs(0x80, 0x8F), "ÇüéâäàåçêëèïîìÄÅ");
  EXPECT_EQ(Glyphs(0x90, 0x9F), "ÉæÆôöòûùÿÖÜ¢£¥₧ƒ");
  EXPECT_EQ(Glyphs(0xA0, 0xAF), "áíóúñÑªº¿⌐¬½¼¡«»");
  EXPECT_EQ(Glyphs(0xB0, 0xBF), "░▒▓│┤╡╢╖╕╣║╗╝╜╛┐");
  EXPECT_EQ(Glyphs(0xC0, 0xCF), "└┴┬├─┼╞╟╚╔╩╦╠═╬╧");
  EXPECT_EQ(Glyphs(0xD0, 0xDF), "╨╤╥╙╘╒╓╫╪┘┌█▄▌▐▀");
  EXPECT_EQ(Glyphs(0xE0, 0xEF), "αßΓπΣσµτΦΘΩδ∞φε∩");
  EXPECT_EQ(Glyphs(0xF0, 0xFE), "≡±≥≤⌠⌡÷≈°∙·√ⁿ²■");
  EXPECT_EQ(Cp437ToUnicode(0xFF), U'\u00A0');
}

TEST(Cp437Test, EveryByteIsOneDistinctPrintableSingleWidthGlyph) {
  // wcwidth only judges non-ASCII widths under a UTF-8 locale, so one is set here and the locale
  // goes back to C at the end.
  ASSERT_NE(std::setlocale(LC_CTYPE, "C.UTF-8"), nullptr);
  std::set<char32_t> seen;
  // Starts at 1 because byte 0 shares the space glyph with byte 32 and would fail the distinctness
  // check.
  for (int byte = 1; byte < 256; ++byte) {
    const char32_t code = Cp437ToUnicode(static_cast<uint8_t>(byte));
    EXPECT_TRUE(code >= 0x20 && code != 0x7F && !(code >= 0x80 && code < 0xA0))
        << "byte " << byte << " is a control code";
    EXPECT_EQ(wcwidth(static_cast<wchar_t>(code)), 1) << "byte " << byte;
    EXPECT_EQ(DecodeUtf8(Cp437ToUtf8(static_cast<uint8_t>(byte))), code) << "byte " << byte;
    EXPECT_TRUE(seen.insert(code).second) << "byte " << byte << " repeats a glyph";
  }
  std::setlocale(LC_CTYPE, "C");
}

TEST(Cp437Test, TypedCharactersMapBackOnlyIntoTheUpperHalf) {
  // Every upper-half byte must come back from its own glyph.
  for (int byte = 128; byte < 256; ++byte) {
    EXPECT_EQ(UnicodeToCp437(Cp437ToUnicode(static_cast<uint8_t>(byte))), byte);
  }
  // Glyphs of the control range, byte 127 and plain ASCII have no reverse mapping.
  EXPECT_EQ(UnicodeToCp437(U'♥'), -1);
  EXPECT_EQ(UnicodeToCp437(U'⌂'), -1);
  EXPECT_EQ(UnicodeToCp437(U'A'), -1);
  EXPECT_EQ(UnicodeToCp437(U'€'), -1);
  // Beta is taken as the same glyph as byte 0xE1.
  EXPECT_EQ(UnicodeToCp437(U'β'), 0xE1);
}

}  // namespace
}  // namespace korvale
