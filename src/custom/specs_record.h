#pragma once
// SPECS: up to nine specifications of display colours and personal
// directory, 83-byte records numbered from 1, no header. A record holds a
// 10-byte name padded with blanks, five signed 16-bit little-endian colours
// (text, background, border, highlight, second highlight) and a 63-byte
// directory padded with blanks. A name that begins with a NUL byte ends the
// list of specifications.

#include <string>
#include <string_view>
#include <vector>

#include "frame/file_roles.h"
#include "platform/record_file.h"

namespace korvale {

inline constexpr int kSpecsNameLength = 10;
inline constexpr int kSpecsDirectoryLength = 63;
// Every choice of a specification is one digit key.
inline constexpr int kMaxSpecifications = 9;
inline constexpr std::string_view kSpecsFileName = "SPECS";

struct SpecsRecord {
  std::string name;       // the stored bytes, blanks and NULs included
  int text_colour = 0;
  int back_colour = 0;
  int border_colour = 0;
  int highlight_colour = 0;
  int highlight_colour2 = 0;
  std::string directory;  // the stored bytes

  // The list of specifications stops at this record.
  bool EndsList() const { return name.empty() || name[0] == '\0'; }
  // A record without a name gets the default colours when applied.
  bool Blank() const { return EndsList() || name[0] == ' '; }
};

// REQUIRES: bytes.size() == kSpecsRecordSize.
SpecsRecord DecodeSpecsRecord(std::string_view bytes);
// Exactly kSpecsRecordSize bytes; the name and directory are padded with
// blanks (or cut) to their widths.
std::string EncodeSpecsRecord(const SpecsRecord& record);

// Opens SPECS in the current directory, creating it empty when absent. A
// SPECS that may be read but not written (a shared installation) is opened
// for reading when `read_only_will_do`.
RecordFile OpenSpecs(Disk& disk, bool read_only_will_do);

// The specifications that can be chosen: records from 1 up to the first
// one that ends the list, at most kMaxSpecifications of them.
std::vector<SpecsRecord> ListedSpecifications(RecordFile& specs);

// Writes record n and syncs it. A record that ends the list now (a new
// one) is written without the first byte of its name, synced, and only then
// given that byte: a write that fails part way leaves a record that still
// ends the list, never a half-written specification in it.
void WriteSpecsRecord(RecordFile& specs, int n, const SpecsRecord& record,
                      bool new_record);

}  // namespace korvale
