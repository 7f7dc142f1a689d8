#include "platform/fake_keyboard.h"

namespace korvale {

void FakeKeyboard::TypeText(const std::string& text) {
  for (char c : text) keys_.push_back(std::string(1, c));
}

std::string FakeKeyboard::ReadKey() {
  if (keys_.empty()) {
    ++empty_reads_;
    return "";
  }
  std::string key = keys_.front();
  keys_.pop_front();
  // The real keyboard toggles Insert itself; so does the fake one.
  if (key == ExtendedKey(scan::kInsert)) lock_state_ ^= lock::kInsert;
  return key;
}

bool FakeKeyboard::WaitForKey(int timeout_ms) {
  if (!keys_.empty()) return true;
  if (timeout_ms < 0) throw ScriptExhausted();
  return false;
}

}  // namespace korvale
