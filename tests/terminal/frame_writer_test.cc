/*
 * Checks how FrameWriter turns a Screen into terminal bytes for the capabilities it was built
 * with. The first Render sends a whole frame. Later Renders send only the cells, cursor state and
 * colours that differ from what the writer last sent, so one writer must see every frame in turn.
 * The second Render argument is a number of bell bytes to add. RenderMessage takes over the
 * display and forces the next Render to redraw everything.
 */
#include "platform/terminal/frame_writer.h"

#include <gtest/gtest.h>

#include <regex>
#include <string>

#include "platform/terminal/cp437.h"
#include "platform/terminal/terminal_caps.h"

namespace korvale {
namespace {

// A main-menu-like screen: white on blue, a yellow title, options with a
// highlighted letter, a prompt line with key names in inverse.
Screen MenuScreen() {
  Screen screen;
  screen.Colour(15, 1);
  screen.Clear();
  screen.Colour(14, 1);
  screen.Locate(2, 22);
  screen.Print("K O R V A L E   B I D D I N G   T U T O R");
  const char* options[] = {"Random practice", "Named game", "Results analysis",
                           "Saved games", "Remote game", "Specifications",
                           "Help", "Message board", "Print summary", "Quit"};
  for (int i = 0; i < 10; ++i) {
    screen.Locate(6 + i * 2, 25);
    screen.Colour(12, 1);
    screen.Print(std::string(1, static_cast<char>('A' + i)));
    screen.Colour(15, 1);
    screen.Print(std::string(" - ") + options[i]);
  }
  screen.WriteCells(25, 1, "STRIKE", 0x1F);
  screen.WriteCells(25, 7, " ESC ", 0x71);
  screen.WriteCells(25, 12, "TO EXIT", 0x1F);
  screen.Locate(23, 40);
  return screen;
}

// "A B  C" at row 3, column 5 on an otherwise blank screen.
Screen ShortLine() {
  Screen screen;
  screen.WriteCells(3, 5, "A B  C", 0x07);
  return screen;
}

// The visible text of the output: escape sequences removed.
std::string WithoutSequences(const std::string& bytes) {
  // Matches a CSI sequence: ESC, '[', parameter digits, ';' or '?', then one final byte from '@'
  // to '~'.
  static const std::regex csi("\x1b\\[[0-9;?]*[@-~]");
  return std::regex_replace(bytes, csi, "");
}

TEST(FrameWriterTest, FullMenuScreenStaysSmall) {
  const Screen menu = MenuScreen();
  // Tries all four pairings of colour depth and background-colour erase.
  for (int colours : {8, 16}) {
    for (bool bce : {false, true}) {
      FrameWriter writer(AnsiCaps(colours, bce));
      const std::string bytes = writer.Render(menu, 0);
      EXPECT_LT(bytes.size(), 4096u) << colours << " colours, bce " << bce;
      EXPECT_NE(bytes.find("B I D D I N G"), std::string::npos);
    }
  }
}

TEST(FrameWriterTest, OneChangedCellSendsOnlyThatCell) {
  Screen screen = MenuScreen();
  FrameWriter writer(AnsiCaps());
  writer.Render(screen, 0);
  // Nothing changed since the last frame, so nothing is sent.
  EXPECT_EQ(writer.Render(screen, 0), "");

  screen.WriteCells(10, 50, "\x03", MakeAttr(4, 7));  // a red heart on white
  const std::string bytes = writer.Render(screen, 0);
  // Only a cursor jump, the two colour codes, the glyph and a jump back should be sent.
  EXPECT_LT(bytes.size(), 64u);
  EXPECT_EQ(bytes.find("\x1b[10;50H"), 0u);
  EXPECT_NE(bytes.find("\x1b[31m\x1b[47m"), std::string::npos);
  EXPECT_EQ(WithoutSequences(bytes), "♥");
  // MenuScreen left the cursor at row 23, column 40, so the writer returns it there after drawing.
  EXPECT_TRUE(bytes.ends_with("\x1b[23;40H"));  // the cursor goes back
}

TEST(FrameWriterTest, TypingAdvancesWithoutMovingOrRecolouring) {
  Screen screen = MenuScreen();
  FrameWriter writer(AnsiCaps());
  writer.Render(screen, 0);
  screen.Colour(15, 1);
  screen.Print("GAME1");
  const std::string bytes = writer.Render(screen, 0);
  // The terminal cursor already stands where Print wrote, and the colours left in force match, so
  // only the text goes out.
  EXPECT_EQ(bytes, "GAME1");  // cursor and colours in force are still right
}

TEST(FrameWriterTest, ShortGapsAreBridgedLongGapsAreJumped) {
  Screen screen;
  FrameWriter writer(AnsiCaps());
  writer.Render(screen, 0);
  screen.SetCursorVisible(false);
  screen.WriteCells(3, 1, "a", 0x07);
  screen.WriteCells(3, 4, "b", 0x07);
  screen.WriteCells(3, 40, "c", 0x07);
  // After 'a' the two-cell gap costs less as spaces than as a jump. From column 5 to column 40 the
  // writer moves forward 35 cells with a cursor-forward code instead. The cursor is hidden, so it
  // is not moved back afterwards.
  EXPECT_EQ(writer.Render(screen, 0), "\x1b[?25l\x1b[3;1Ha  b\x1b[35Cc");
}

TEST(FrameWriterTest, ColourChanges) {
  Screen screen;
  screen.WriteCells(1, 1, "Y", MakeAttr(14, 1));
  screen.WriteCells(1, 2, "w", MakeAttr(7, 1));
  screen.WriteCells(1, 3, "B", MakeAttr(20, 0));  // red, blinking
  screen.WriteCells(1, 4, "n", MakeAttr(7, 0));

  FrameWriter sixteen(AnsiCaps(16, false));
  // With 16 colours, bright yellow has its own code and blink is turned on by 5m. Turning blink
  // off needs a full reset, after which both colours are sent again.
  EXPECT_NE(sixteen.Render(screen, 0).find("\x1b[93m\x1b[44mY\x1b[37mw\x1b[5m\x1b[31m\x1b[40mB"
                                           "\x1b[m\x1b[37m\x1b[40mn"),
            std::string::npos);

  FrameWriter eight(AnsiCaps(8, false));  // bright by bold, and bold off by reset
  // With 8 colours, brightness comes from bold. Dropping bold needs a reset, so foreground and
  // background are sent again for the next cell.
  EXPECT_NE(eight.Render(screen, 0).find("\x1b[1m\x1b[33m\x1b[44mY\x1b[m\x1b[37m\x1b[44mw"),
            std::string::npos);

  FrameWriter mono(AnsiCaps(0, false));
  Screen inverse;
  inverse.WriteCells(1, 1, "I", 0x70);
  inverse.WriteCells(1, 2, "H", 0x0F);
  const std::string bytes = mono.Render(inverse, 0);
  // With no colours, 0x70 is drawn in inverse video and 0x0F in bold, each after resetting the
  // previous style.
  EXPECT_NE(bytes.find("\x1b[7mI\x1b[m\x1b[1mH"), std::string::npos);
  EXPECT_FALSE(std::regex_search(bytes, std::regex("\x1b\\[[34][0-7]m")));  // no colours
}

TEST(FrameWriterTest, EveryByteIsSentAsItsGlyph) {
  Screen screen;
  for (int byte = 0; byte < 256; ++byte) {
    // The 256 bytes fill rows 1 to 4 in order, wrapping every 80 columns, each with a different
    // attribute.
    screen.WriteCells(1 + byte / 80, 1 + byte % 80,
                      std::string(1, static_cast<char>(byte)), MakeAttr(byte % 16, byte % 8));
  }
  FrameWriter writer(AnsiCaps(16, false));  // no erase shortcuts: every cell drawn
  const std::string bytes = writer.Render(screen, 0);

  std::string expected;
  // Every cell of the 25 by 80 grid is expected as text, blank cells included, because no erase
  // shortcut is allowed.
  for (int row = 1; row <= Screen::kRows; ++row) {
    for (int column = 1; column <= Screen::kColumns; ++column) {
      expected += Cp437ToUtf8(screen.CharAt(row, column));
    }
  }
  const std::string text = WithoutSequences(bytes);
  EXPECT_EQ(text, expected);
  for (unsigned char c : text) EXPECT_FALSE(c < 0x20 || c == 0x7F) << int{c};
  // The C1 control introducer would be encoded as C2 9B in UTF-8.
  EXPECT_EQ(text.find("\xc2\x9b"), std::string::npos);  // no C1 controls either
}

TEST(FrameWriterTest, ErasingShortcutsOnlyWhereTheWindowFits) {
  Screen screen;
  screen.Colour(7, 1);
  screen.Clear();
  screen.WriteCells(5, 1, std::string(80, 'X'), 0x1E);

  FrameWriter writer(AnsiCaps(16, true));
  const std::string first = writer.Render(screen, 0);
  // The first frame resets, sets the blue background and clears, so the clear itself paints the
  // background.
  EXPECT_EQ(first.find("\x1b[m\x1b[37m\x1b[44m\x1b[H\x1b[2J"), 0u);  // erased in blue
  EXPECT_EQ(FrameWriter(AnsiCaps(16, true)).Render(ShortLine(), 0),
            "\x1b[m\x1b[37m\x1b[40m\x1b[H\x1b[2J\x1b[3;5HA B  C\x1b[1;1H\x1b[?25h");
  EXPECT_LT(first.size(), 150u);

  // Replacing the yellow X's from column 3 with blue blanks lets erase-to-end-of-line do the work
  // after one foreground change.
  screen.WriteCells(5, 3, std::string(78, ' '), 0x17);  // clear the rest of row 5
  const std::string row_cleared = writer.Render(screen, 0);
  EXPECT_NE(row_cleared.find("\x1b[5;3H\x1b[37m\x1b[K"), std::string::npos);
  EXPECT_LT(row_cleared.size(), 30u);

  FrameWriter wide(AnsiCaps(16, true));
  // With a 100 by 30 window, an erase would colour cells outside the 80 by 25 screen. So the
  // writer clears with the default colours and uses no line erase, and all 2000 cells are drawn as
  // text.
  wide.SetWindowSize(100, 30);  // an erase would colour cells beyond the screen
  const std::string wide_bytes = wide.Render(screen, 0);
  EXPECT_EQ(wide_bytes.find("\x1b[m\x1b[H\x1b[2J"), 0u);
  EXPECT_EQ(wide_bytes.find("\x1b[K"), std::string::npos);
  EXPECT_EQ(WithoutSequences(wide_bytes).size(), 2000u);
}

TEST(FrameWriterTest, CursorVisibilityAndBeeps) {
  Screen screen;
  FrameWriter writer(AnsiCaps());
  writer.Render(screen, 0);
  screen.SetCursorVisible(false);
  // Hiding the cursor comes first, then one bell byte for each count.
  EXPECT_EQ(writer.Render(screen, 2), "\x1b[?25l\a\a");
  screen.SetCursorVisible(true);
  screen.Locate(7, 9);
  EXPECT_EQ(writer.Render(screen, 0), "\x1b[7;9H\x1b[?25h");
  // With nothing else changed, a count of one sends a single bell.
  EXPECT_EQ(writer.Render(screen, 1), "\a");
}

TEST(FrameWriterTest, LastCellIsSkippedWhereWritingItWouldScroll) {
  Screen screen;
  screen.WriteCells(25, 79, "YZ", 0x07);
  TerminalCaps caps = AnsiCaps();
  // Without deferred wrap, writing row 25, column 80 would scroll the screen. So 'Z' in that cell
  // is left undrawn while 'Y' at column 79 is sent.
  caps.margin_wrap_deferred = false;
  FrameWriter writer(caps);
  const std::string text = WithoutSequences(writer.Render(screen, 0));
  EXPECT_NE(text.find('Y'), std::string::npos);
  EXPECT_EQ(text.find('Z'), std::string::npos);
}

TEST(FrameWriterTest, MessageReplacesTheScreenUntilTheNextFullRedraw) {
  const Screen menu = MenuScreen();
  FrameWriter writer(AnsiCaps());
  writer.Render(menu, 0);
  const std::string message =
      writer.RenderMessage("KORVALE needs a terminal of at least 80 x 25", 20, 10);
  EXPECT_NE(message.find("\x1b[H\x1b[2J"), std::string::npos);
  EXPECT_NE(message.find("KORVALE needs a\x1b"), std::string::npos);  // wrapped to 20
  EXPECT_NE(message.find("terminal of at least"), std::string::npos);
  EXPECT_TRUE(message.ends_with("\x1b[?25l"));
  // The menu itself is unchanged, yet the message forces a full clear and redraw.
  const std::string redraw = writer.Render(menu, 0);
  EXPECT_NE(redraw.find("\x1b[H\x1b[2J"), std::string::npos);
  EXPECT_NE(redraw.find("B I D D I N G"), std::string::npos);
}

}  // namespace
}  // namespace korvale
