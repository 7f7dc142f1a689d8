#include "platform/terminal/key_decoder.h"

#include <algorithm>

#include "platform/terminal/cp437.h"
#include "platform/terminal/escape_keys.h"

namespace korvale {
namespace {

// `used` is 0 when the bytes so far are an unfinished key.
using Step = escape_keys::Step;

Step DecodeOne(std::string_view in, bool settle);

// A byte of 0x80 or more: the lead of a UTF-8 character, or a key sent with
// the meta bit set when no continuation bytes follow.
Step DecodeHigh(std::string_view in, bool settle) {
  const auto lead = static_cast<uint8_t>(in[0]);
  const Step meta{1, escape_keys::AltChord(lead & 0x7F)};
  size_t length = 0;
  char32_t code = 0;
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
    code = lead & 0x1F;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    code = lead & 0x0F;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    code = lead & 0x07;
  } else {
    return meta;
  }
  // After one continuation byte it is a character, and a broken one is
  // dropped rather than read as meta chords.
  for (size_t k = 1; k < length; ++k) {
    const Step broken = k == 1 ? meta : Step{k, ""};
    if (k >= in.size()) return settle ? broken : Step{};
    const auto next = static_cast<uint8_t>(in[k]);
    if ((next & 0xC0) != 0x80) return broken;
    code = (code << 6) | (next & 0x3F);
  }
  const bool overlong = (length == 3 && code < 0x800) ||
                        (length == 4 && code < 0x10000);
  const bool invalid = overlong || code > 0x10FFFF ||
                       (code >= 0xD800 && code <= 0xDFFF);
  const int byte = invalid ? -1 : UnicodeToCp437(code);
  return {length, byte < 0 ? "" : std::string(1, static_cast<char>(byte))};
}

Step DecodeEscape(std::string_view in, bool settle) {
  if (in.size() == 1) return settle ? Step{1, "\x1b"} : Step{};
  switch (in[1]) {
    case '[': return escape_keys::DecodeCsi(in, settle);
    case 'O': return escape_keys::DecodeSs3(in, settle);
    case '\x1b': return {1, "\x1b"};
    default: break;
  }
  // ESC before any other key is Alt held with that key.
  const Step chorded = DecodeOne(in.substr(1), settle);
  if (chorded.used == 0) return {};
  std::string key;
  if (chorded.key.size() == 1) {
    key = escape_keys::AltChord(static_cast<uint8_t>(chorded.key[0]));
  }
  return {1 + chorded.used, key};
}

Step DecodeOne(std::string_view in, bool settle) {
  const auto byte = static_cast<uint8_t>(in[0]);
  if (byte == 0x1B) return DecodeEscape(in, settle);
  if (byte >= 0x80) return DecodeHigh(in, settle);
  return {1, escape_keys::PlainKey(byte)};
}

}  // namespace

void KeyDecoder::Feed(std::string_view bytes) {
  if (bytes.empty()) return;
  pending_.append(bytes);
  waited_ms_ = 0;
  Decode(false);
}

void KeyDecoder::Elapse(int ms) {
  if (pending_.empty() || ms <= 0) return;
  waited_ms_ += ms;
  if (waited_ms_ >= kSettleMs) {
    Decode(true);
    waited_ms_ = 0;
  }
}

int KeyDecoder::MsUntilSettled() const {
  if (pending_.empty()) return -1;
  return std::max(0, kSettleMs - waited_ms_);
}

std::string KeyDecoder::NextKey() {
  if (keys_.empty()) return "";
  std::string key = std::move(keys_.front());
  keys_.pop_front();
  return key;
}

void KeyDecoder::Clear() {
  pending_.clear();
  keys_.clear();
  waited_ms_ = 0;
}

void KeyDecoder::Decode(bool settle) {
  const std::string_view view = pending_;
  size_t pos = 0;
  while (pos < view.size()) {
    const Step step = DecodeOne(view.substr(pos), settle);
    if (step.used == 0) break;
    if (!step.key.empty()) keys_.push_back(step.key);
    pos += step.used;
  }
  pending_.erase(0, pos);
}

}  // namespace korvale
