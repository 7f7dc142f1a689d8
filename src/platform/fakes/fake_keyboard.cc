/*
 * Plays the script built by the header's Type, TypeText and Then. ReadKey and WaitForKey first run
 * any event at the front of the script, so an event always ends that read or wait with no key.
 * Only an exhausted script met by an endless wait throws.
 */
#include "platform/fakes/fake_keyboard.h"

namespace korvale {

void FakeKeyboard::TypeText(const std::string& text) {
  for (char c : text) Type(std::string(1, c));
}

bool FakeKeyboard::RunEvent() {
  if (script_.empty() || !script_.front().event) return false;
  std::function<void()> event = std::move(script_.front().event);
  script_.pop_front();
  event();
  return true;
}

std::string FakeKeyboard::ReadKey() {
  // A read that runs an event returns no key but is not counted in EmptyReads.
  if (RunEvent()) return "";
  if (script_.empty()) {
    ++empty_reads_;
    return "";
  }
  std::string key = script_.front().key;
  script_.pop_front();
  // The real keyboard toggles Insert itself; so does the fake one.
  if (key == ExtendedKey(scan::kInsert)) lock_state_ ^= lock::kInsert;
  return key;
}

bool FakeKeyboard::WaitForKey(int timeout_ms) {
  if (RunEvent()) return false;
  if (!script_.empty()) return true;
  if (timeout_ms < 0) throw ScriptExhausted();
  return false;
}

void FakeKeyboard::FlushTypeAhead() {
  while (!script_.empty() && !script_.front().event) script_.pop_front();
}

}  // namespace korvale
