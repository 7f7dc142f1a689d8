#pragma once
// A keyboard that replays a script of keys. When the script runs out and the
// program waits for a key, it throws ScriptExhausted so that a test can stop
// the program at that point and look at the screen.
//
// The script may also hold events (Then): something that happens at that
// point of the user's typing, such as bytes arriving from the partner. An
// event runs when the program reaches it, reading or waiting for a key; that
// read finds no key and that wait ends without one, as when the real
// keyboard's wait is woken by the link. Type-ahead is what was typed before
// the next event: FlushTypeAhead drops only that.

#include <deque>
#include <functional>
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
  void Type(const std::string& key) { script_.push_back(Entry{key, {}}); }
  // Each character of text becomes one ordinary key.
  void TypeText(const std::string& text);
  void TypeExtended(uint8_t scan_code) { Type(ExtendedKey(scan_code)); }
  // An event at this point of the script.
  void Then(std::function<void()> event) { script_.push_back(Entry{"", std::move(event)}); }

  std::string ReadKey() override;
  bool WaitForKey(int timeout_ms) override;
  uint8_t LockState() const override { return lock_state_; }
  void SetLockState(uint8_t state) override { lock_state_ = state; }
  void FlushTypeAhead() override;
  // Asks the program to end, as a SIGHUP would, once the script has run out.
  void RequestEndWhenIdle() { end_when_idle_ = true; }
  bool EndRequested() const override { return end_when_idle_ && script_.empty(); }

  // Keys and events left in the script.
  size_t Pending() const { return script_.size(); }
  // How often the program asked for a key while none was pending.
  int EmptyReads() const { return empty_reads_; }

 private:
  struct Entry {
    std::string key;
    std::function<void()> event;  // set for an event
  };
  // Runs the event at the front of the script, if there is one.
  bool RunEvent();

  std::deque<Entry> script_;
  uint8_t lock_state_ = 0;
  int empty_reads_ = 0;
  bool end_when_idle_ = false;
};

}  // namespace korvale
