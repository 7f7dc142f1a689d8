#pragma once
// A keyboard that replays a script of keys. When the script runs out and the
// program waits for a key, it throws ScriptExhausted so that a test can stop
// the program at that point and look at the screen.

#include <deque>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/keyboard.h"

namespace korvale {

struct ScriptExhausted : std::runtime_error {
  ScriptExhausted() : std::runtime_error("key script exhausted") {}
};

class FakeKeyboard : public Keyboard {
 public:
  // Each element is one key in program form.
  void Type(const std::string& key) { keys_.push_back(key); }
  // Each character of text becomes one ordinary key.
  void TypeText(const std::string& text);
  void TypeExtended(uint8_t scan_code) { Type(ExtendedKey(scan_code)); }

  std::string ReadKey() override;
  bool WaitForKey(int timeout_ms) override;
  uint8_t LockState() const override { return lock_state_; }
  void SetLockState(uint8_t state) override { lock_state_ = state; }
  void FlushTypeAhead() override { keys_.clear(); }

  size_t Pending() const { return keys_.size(); }
  // How often the program asked for a key while none was pending.
  int EmptyReads() const { return empty_reads_; }

 private:
  std::deque<std::string> keys_;
  uint8_t lock_state_ = 0;
  int empty_reads_ = 0;
};

}  // namespace korvale
