/*
 * Implements the comma-separated item format. TextItemReader pulls bytes through Peek, which
 * refills its buffer from the file a chunk at a time and treats Ctrl+Z as the end. ReadItem splits
 * those bytes into items, and NextItem, NextInteger, NextNumber and ReadLine build on it.
 * TextItemWriter appends quoted strings, integers and CR LF line ends to one byte string. The
 * whole-file helpers open through Disk and tag any RuntimeFault with the caller's site before
 * rethrowing it.
 */
#include "platform/text_items.h"

#include <algorithm>

#include <charconv>
#include <climits>

namespace korvale {
namespace {

constexpr size_t kChunk = 4096;
constexpr int kCtrlZ = 26;

bool IsBlank(int c) { return c == ' ' || c == '\t'; }

// "C:\BRIDGE\GAME1" -> "C:\BRIDGE\GAME1.$$$": same directory, a name that
// no file of the program uses.
std::string TemporaryNameFor(std::string_view path) {
  // find_last_of stops at the last ':' or '\', so the name starts after either. The extension is
  // everything after the name's first dot, and "GAME.$$$" becomes "GAME.$$_" so that the temporary
  // never has the file's own name.
  size_t cut = path.find_last_of(":\\");
  size_t start = cut == std::string_view::npos ? 0 : cut + 1;
  std::string_view name = path.substr(start);
  size_t dot = name.find('.');
  std::string_view extension =
      dot == std::string_view::npos ? std::string_view() : name.substr(dot + 1);
  return std::string(path.substr(0, start)) +
         std::string(name.substr(0, dot)) +
         (extension == "$$$" ? ".$$_" : ".$$$");
}

}  // namespace

TextItemReader::TextItemReader(std::string bytes)
    : buffer_(std::move(bytes)), file_done_(true) {}

TextItemReader::TextItemReader(File& file) : file_(&file) {}

int TextItemReader::Peek() {
  // A refill happens only when the buffer is used up. A read of 0 bytes marks the file done and
  // leaves the buffer empty, so the test below then returns -1.
  if (position_ >= buffer_.size() && !file_done_) {
    buffer_.resize(kChunk);
    size_t n = file_->ReadAt(file_offset_, buffer_.data(), kChunk);
    buffer_.resize(n);
    file_offset_ += static_cast<int64_t>(n);
    position_ = 0;
    file_done_ = n == 0;
  }
  if (position_ >= buffer_.size()) return -1;
  int c = static_cast<unsigned char>(buffer_[position_]);
  // Ctrl+Z is reported as the end without being consumed, so every later Peek stops at it too.
  return c == kCtrlZ ? -1 : c;
}

bool TextItemReader::AtEnd() { return Peek() < 0; }

void TextItemReader::SkipLineEnd() {
  // CR LF counts as one line end; a lone CR or a lone LF counts as one as well.
  if (Peek() == '\r') {
    Skip();
    if (Peek() == '\n') Skip();
  } else if (Peek() == '\n') {
    Skip();
  }
}

std::string TextItemReader::ReadItem(Ending* ending) {
  std::string item;
  auto keep = [&item](int c) {
    // Characters past kMaxItemLength are still consumed, just not kept.
    if (item.size() < kMaxItemLength) item.push_back(static_cast<char>(c));
  };
  while (IsBlank(Peek())) Skip();
  bool quoted = Peek() == '"';
  if (quoted) {
    Skip();
    // The quoted part also stops at CR or LF without consuming it, so the loop below then ends the
    // item as a line end.
    for (int c = Peek(); c >= 0 && c != '\r' && c != '\n'; c = Peek()) {
      Skip();
      if (c == '"') break;
      keep(c);
    }
  }
  // An unquoted item's characters, or what trails a quoted one (dropped).
  for (int c = Peek();; c = Peek()) {
    if (c < 0) {
      *ending = Ending::kEnd;
      break;
    }
    if (c == ',') {
      Skip();
      *ending = Ending::kComma;
      break;
    }
    if (c == '\r' || c == '\n') {
      SkipLineEnd();
      *ending = Ending::kLine;
      break;
    }
    Skip();
    // After a closing quote, the trailing characters are consumed but dropped: "\"AB\"CD,1" gives
    // "AB" and then "1".
    if (!quoted) keep(c);
  }
  return item;
}

std::string TextItemReader::NextItem() {
  // The end check comes first because ReadItem at the end would return an empty item without
  // setting past_end_.
  if (AtEnd()) {
    past_end_ = true;
    return "";
  }
  Ending ending;
  return ReadItem(&ending);
}

std::optional<long> TextItemReader::NextInteger() {
  if (AtEnd()) {
    past_end_ = true;
    return std::nullopt;
  }
  std::string item = NextItem();
  size_t begin = item.find_first_not_of(" \t");
  size_t end = item.find_last_not_of(" \t");
  if (begin == std::string::npos) return std::nullopt;
  const char* first = item.data() + begin;
  const char* last = item.data() + end + 1;
  // std::from_chars rejects a leading '+', so one is dropped first unless it stands alone or
  // precedes '-'. "+7" gives 7, while "+" and "+-7" stay rejected.
  if (*first == '+' && last - first > 1 && first[1] != '-') ++first;
  long value = 0;
  auto [stop, error] = std::from_chars(first, last, value);
  if (error != std::errc() || stop != last) return std::nullopt;
  return value;
}

int TextItemReader::NextNumber() {
  std::string item = NextItem();
  size_t i = 0;
  while (i < item.size() && IsBlank(item[i])) ++i;
  bool negative = false;
  if (i < item.size() && (item[i] == '-' || item[i] == '+')) {
    negative = item[i] == '-';
    ++i;
  }
  long long value = 0;
  for (; i < item.size() && item[i] >= '0' && item[i] <= '9'; ++i) {
    // Digits stop adding once value passes INT_MAX, which keeps the long long from overflowing.
    // "99999999999" therefore ends as INT_MAX, "-99999999999" as INT_MIN, and " -12x" gives -12.
    if (value <= INT_MAX) value = value * 10 + (item[i] - '0');
  }
  if (negative) value = -value;
  if (value > INT_MAX) return INT_MAX;
  if (value < INT_MIN) return INT_MIN;
  return static_cast<int>(value);
}

bool TextItemReader::ReadLine(std::vector<std::string>& items) {
  items.clear();
  if (AtEnd()) return false;
  Ending ending = Ending::kComma;
  while (ending == Ending::kComma) items.push_back(ReadItem(&ending));
  return true;
}

void TextItemWriter::Separate() {
  // Commas go only between the items of a line, so the first item after EndLine is written bare.
  if (line_started_) bytes_.push_back(',');
  line_started_ = true;
}

TextItemWriter& TextItemWriter::AddString(std::string_view text) {
  Separate();
  bytes_.push_back('"');
  for (char c : text) {
    if (c == '"') c = '\'';
    if (c == '\r' || c == '\n') c = ' ';
    bytes_.push_back(c);
  }
  bytes_.push_back('"');
  return *this;
}

TextItemWriter& TextItemWriter::AddInteger(long value) {
  Separate();
  bytes_ += std::to_string(value);
  return *this;
}

TextItemWriter& TextItemWriter::EndLine() {
  bytes_ += "\r\n";
  line_started_ = false;
  return *this;
}

std::string ReadWholeFile(Disk& disk, std::string_view path,
                          FaultSite caller, size_t limit) try {
  std::unique_ptr<File> file = disk.Open(path, OpenMode::kRead);
  // At most limit + 1 bytes are read, so a result longer than limit tells the caller the file is
  // too large. ReadAt may return fewer bytes than asked, and the string is cut to what arrived.
  const int64_t size = std::min<int64_t>(file->Size(), static_cast<int64_t>(limit) + 1);
  std::string bytes(static_cast<size_t>(size), '\0');
  bytes.resize(file->ReadAt(0, bytes.data(), bytes.size()));
  return bytes;
} catch (RuntimeFault& fault) {
  fault.ComesFrom(caller);
  throw;
}

void WriteWholeFile(Disk& disk, std::string_view path, std::string_view bytes,
                    FaultSite caller) try {
  std::unique_ptr<File> file = disk.Open(path, OpenMode::kReplace);
  file->WriteAt(0, bytes.data(), bytes.size());
} catch (RuntimeFault& fault) {
  fault.ComesFrom(caller);
  throw;
}

void WriteFileAtomically(Disk& disk, std::string_view path,
                         std::string_view bytes, FaultSite caller) try {
  std::string temporary = TemporaryNameFor(path);
  // Whatever sits at the temporary name (a file left by a crash, or a link
  // planted there) is taken away, never written through.
  std::unique_ptr<File> file;
  try {
    // Only a kPathFileAccess fault on creating leads to removing what sits at the temporary name
    // and one more attempt; any other fault is passed on.
    file = disk.Open(temporary, OpenMode::kCreate);
  } catch (const RuntimeFault& fault) {
    if (fault.code != fault::kPathFileAccess) throw;
    disk.Remove(temporary);
    file = disk.Open(temporary, OpenMode::kCreate);
  }
  try {
    file->WriteAt(0, bytes.data(), bytes.size());
    file->Sync();
    // The handle is released before Rename, after the sync, so no handle stays open on the
    // temporary name when it is moved over path.
    file.reset();
    disk.Rename(temporary, path);
  } catch (...) {
    try {
      // Removal is tried only if the temporary exists, and it covers a failure of the write, the
      // sync or the rename alike.
      if (disk.Exists(temporary)) disk.Remove(temporary);
    } catch (const RuntimeFault&) {
      // The original fault is the one worth reporting.
    }
    throw;
  }
} catch (RuntimeFault& fault) {
  fault.ComesFrom(caller);
  throw;
}

}  // namespace korvale
