#pragma once
// The program's open files, referred to by number with fixed roles
// (frame/file_roles.h).

#include <array>
#include <cstdint>
#include <memory>

#include "frame/file_roles.h"
#include "platform/disk.h"
#include "platform/record_file.h"

namespace korvale {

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

 private:
  std::array<std::unique_ptr<RecordFile>, 8> files_{};
};

}  // namespace korvale
