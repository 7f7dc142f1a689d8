#include "platform/fakes/fake_keyboard.h"

#include <gtest/gtest.h>

namespace korvale {
namespace {

// Events in the key script run when the program reaches them, and the
// type-ahead that a flush drops is what was typed before the next event.
TEST(FakeKeyboardTest, EventsRunInScriptOrderAndBoundTheTypeAhead) {
  FakeKeyboard keyboard;
  std::string log;
  keyboard.TypeText("ab");
  keyboard.Then([&] { log += "1"; });
  keyboard.TypeText("c");
  keyboard.Then([&] { log += "2"; });
  keyboard.TypeText("d");

  EXPECT_EQ(keyboard.ReadKey(), "a");
  keyboard.FlushTypeAhead();  // drops "b", not what comes after the event
  EXPECT_EQ(log, "");
  EXPECT_FALSE(keyboard.WaitForKey(-1));  // woken by the event, no key
  EXPECT_EQ(log, "1");
  EXPECT_EQ(keyboard.ReadKey(), "c");
  EXPECT_EQ(keyboard.ReadKey(), "");  // the second event, no key
  EXPECT_EQ(log, "12");
  EXPECT_TRUE(keyboard.WaitForKey(-1));
  EXPECT_EQ(keyboard.ReadKey(), "d");
  EXPECT_THROW(keyboard.WaitForKey(-1), ScriptExhausted);
}

}  // namespace
}  // namespace korvale
