#pragma once
// Reading a fuzzer's input in parts, and typing a part of it as keys.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/fakes/fake_keyboard.h"

namespace korvale::fuzz {

class Input {
 public:
  Input(const uint8_t* data, size_t size) : data_(data), size_(size) {}
  bool AtEnd() const { return at_ >= size_; }
  // The next byte; 0 past the end.
  uint8_t Byte() { return at_ < size_ ? data_[at_++] : 0; }
  // Up to `count` bytes, fewer at the end.
  std::string Bytes(size_t count) {
    count = std::min(count, size_ - at_);
    std::string out(reinterpret_cast<const char*>(data_ + at_), count);
    at_ += count;
    return out;
  }
  std::string Rest() { return Bytes(size_ - at_); }

 private:
  const uint8_t* data_;
  size_t size_;
  size_t at_ = 0;
};

// Types the bytes as keys in program form: a byte of 0 starts an extended
// key (F1-F10, cursor keys, Alt+letters) with the next byte as its scan
// code; every other byte is one ordinary key.
inline void TypeKeys(FakeKeyboard& keyboard, std::string_view keys) {
  for (size_t i = 0; i < keys.size(); ++i) {
    if (keys[i] == '\0' && i + 1 < keys.size()) {
      keyboard.TypeExtended(static_cast<uint8_t>(keys[++i]));
    } else {
      keyboard.Type(std::string(1, keys[i]));
    }
  }
}

}  // namespace korvale::fuzz
