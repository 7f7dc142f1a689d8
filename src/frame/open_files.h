#pragma once
// The program's open files, referred to by number with fixed roles:
// 1 DEALREC and 2 AWARDS for the whole run; 3 link, SPECS or MISCDATA;
// 4 position being written, STARTDL, MISCDATA, COMMENT, report input;
// 5 message files, message board, help text; 6 the game file; 7 the
// position being read.

#include <array>
#include <cstdint>
#include <memory>

#include "platform/disk.h"
#include "platform/record_file.h"

namespace korvale {

inline constexpr int kDealFile = 1;
inline constexpr int kAwardsFile = 2;
inline constexpr int kGameFile = 6;

class OpenFiles {
 public:
  // Takes the file as number n; a number already in use raises code 55.
  void Open(int number, RecordFile file);
  void Open(int number, std::unique_ptr<File> file, int record_length = 1) {
    Open(number, RecordFile(std::move(file), record_length));
  }
  // The open file of that number; code 52 when none is open.
  RecordFile& Get(int number);
  bool IsOpen(int number) const;
  void Close(int number);
  void CloseAll();
  // Length of AWARDS in bytes; 0 when it is not open.
  int64_t AwardsLength();

 private:
  std::array<std::unique_ptr<RecordFile>, 8> files_{};
};

}  // namespace korvale
