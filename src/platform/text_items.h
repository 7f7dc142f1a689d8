#pragma once
// Comma-separated text items: the one reader and the one writer of every
// text file of the program (saved positions, MISCDATA, the personal
// messages), plus whole-file reads and writes. Bytes are CP437 throughout;
// nothing is converted.
//
// Reading an item: blanks (and tabs) before it are skipped. An item that
// begins with a double quote runs to the closing quote, commas included;
// anything after the closing quote up to the next comma or line end is
// dropped. Any other item runs to the next comma or line end. A line ends
// with CR LF, LF or a lone CR. An item keeps at most 255 characters; the
// rest of a longer one is skipped. A quote left open ends at the line end (a
// damaged line does not swallow the lines after it). Ctrl+Z (byte 26) ends
// the data, as in DOS text files.
//
// Writing: the items of a line are separated by commas; strings are written
// in double quotes, integers in decimal without blanks; every line ends with
// CR LF.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/disk.h"

namespace korvale {

inline constexpr size_t kMaxItemLength = 255;

class TextItemReader {
 public:
  // Reads items from a string.
  explicit TextItemReader(std::string bytes);
  // Reads items from a file, from its start, in chunks as needed.
  // REQUIRES: `file` outlives the reader.
  explicit TextItemReader(File& file);

  // True when no byte is left (or only Ctrl+Z and what follows it). Note that
  // blanks or an empty line at the end still hold one empty item.
  bool AtEnd();

  // The next item. At the end: "" (and past_end() becomes true).
  std::string NextItem();
  // The next item as an integer when it is one: optional blanks, an optional
  // sign and at least one digit, nothing else, within range. Otherwise (a
  // damaged item, or the end) std::nullopt; the item is consumed either way.
  std::optional<long> NextInteger();
  // The next item's value read like BASIC's VAL: leading blanks, an optional
  // sign, then the digits up to the first other character; no digits give 0.
  // Saturates at the limits of int.
  int NextNumber();

  // The items of the rest of the current line (an empty line holds one empty
  // item). False, with `items` empty, when nothing is left.
  bool ReadLine(std::vector<std::string>& items);

  // Whether an item was asked for after the end: a file shorter than its
  // reader expected.
  bool past_end() const { return past_end_; }

 private:
  enum class Ending { kComma, kLine, kEnd };
  int Peek();  // next byte 0..255, or -1 at the end
  void Skip() { ++position_; }
  void SkipLineEnd();
  std::string ReadItem(Ending* ending);

  File* file_ = nullptr;
  std::string buffer_;
  size_t position_ = 0;      // in buffer_
  int64_t file_offset_ = 0;  // of the byte after buffer_
  bool file_done_ = false;
  bool past_end_ = false;
};

class TextItemWriter {
 public:
  // A string in double quotes. The format has no escape for a double quote,
  // so one inside the text is written as an apostrophe; CR and LF become
  // blanks so that the line stays one line.
  TextItemWriter& AddString(std::string_view text);
  TextItemWriter& AddInteger(long value);
  // Ends the current line with CR LF.
  TextItemWriter& EndLine();

  const std::string& bytes() const { return bytes_; }

 private:
  void Separate();

  std::string bytes_;
  bool line_started_ = false;
};

// The file operations below report their faults at the caller's site
// (RuntimeFault::ComesFrom), so that the error address tells them apart.

// No file the program reads whole is anywhere near this size in real use.
inline constexpr size_t kWholeFileLimit = size_t{1} << 20;

// The whole content of a file (53 when it is missing), or, when it is
// larger than `limit`, only its first limit + 1 bytes: a file that size is
// damaged, and is never read whole (a sparse file of gigabytes would take
// all memory).
std::string ReadWholeFile(Disk& disk, std::string_view path,
                          FaultSite caller = FaultSite::Here(),
                          size_t limit = kWholeFileLimit);

// Creates or replaces `path` with `bytes` in place. A failure part way (a
// full disk) leaves the file incomplete.
void WriteWholeFile(Disk& disk, std::string_view path, std::string_view bytes,
                    FaultSite caller = FaultSite::Here());

// Replaces `path` with `bytes` so that it is either the old file or the new
// one, never a mix: writes a temporary file in the same directory (the name
// with the extension "$$$", or "$$_" when the name's own is "$$$"), syncs
// it and renames it over `path`. On failure the temporary file is removed
// (as far as possible), the old file is left as it was, and the fault is
// rethrown.
void WriteFileAtomically(Disk& disk, std::string_view path,
                         std::string_view bytes,
                         FaultSite caller = FaultSite::Here());

}  // namespace korvale
