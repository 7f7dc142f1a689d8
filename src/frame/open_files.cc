/*
 * Holds up to seven open record files under numbers 1-7, in an array of eight whose slot 0 is
 * never used. Opening an invalid or taken number, or getting a closed one, raises a RuntimeFault.
 */
#include "frame/open_files.h"

#include "platform/fault.h"

namespace korvale {

namespace {
bool Valid(int number) { return number >= 1 && number <= 7; }
}  // namespace

void OpenFiles::Open(int number, RecordFile file) {
  if (!Valid(number)) throw RuntimeFault(fault::kBadFileNumber);
  if (files_[number]) throw RuntimeFault(fault::kFileAlreadyOpen);
  files_[number] = std::make_unique<RecordFile>(std::move(file));
}

RecordFile& OpenFiles::Get(int number) {
  if (!Valid(number) || !files_[number]) {
    throw RuntimeFault(fault::kBadFileNumber);
  }
  return *files_[number];
}

bool OpenFiles::IsOpen(int number) const {
  return Valid(number) && files_[number] != nullptr;
}

void OpenFiles::Close(int number) {
  // Closing an invalid or already closed number does nothing, whereas Get raises a fault.
  if (Valid(number)) files_[number].reset();
}

void OpenFiles::CloseAll() {
  for (auto& file : files_) file.reset();
}

}  // namespace korvale
