/*
 * Converts SPECS records between their bytes and SpecsRecord at fixed offsets (name from 0, five
 * colours from 10, directory from 20), opens the file, collects the chain of listed records and
 * writes one back. Decode and Encode mirror each other, so a full record decoded and encoded again
 * comes back byte for byte.
 */
#include "custom/specs_record.h"

#include <cstdint>

namespace korvale {

namespace {

int Int16At(std::string_view bytes, size_t offset) {
  const auto low = static_cast<uint8_t>(bytes[offset]);
  const auto high = static_cast<uint8_t>(bytes[offset + 1]);
  // Bytes are signed: FF FF reads as -1, which ApplySpecification's range checks replace with a
  // default.
  return static_cast<int16_t>(static_cast<uint16_t>(low | (high << 8)));
}

void AppendInt16(std::string& out, int value) {
  // A value beyond 16 bits keeps only its low 16 bits.
  const auto bits = static_cast<uint16_t>(static_cast<int16_t>(value));
  out += static_cast<char>(bits & 0xff);
  out += static_cast<char>(bits >> 8);
}

std::string Padded(std::string_view text, size_t width) {
  std::string out(text.substr(0, width));
  out.resize(width, ' ');
  return out;
}

}  // namespace

SpecsRecord DecodeSpecsRecord(std::string_view bytes) {
  SpecsRecord record;
  record.name = std::string(bytes.substr(0, kSpecsNameLength));
  record.text_colour = Int16At(bytes, 10);
  record.back_colour = Int16At(bytes, 12);
  record.border_colour = Int16At(bytes, 14);
  record.highlight_colour = Int16At(bytes, 16);
  record.highlight_colour2 = Int16At(bytes, 18);
  record.directory = std::string(bytes.substr(20, kSpecsDirectoryLength));
  return record;
}

std::string EncodeSpecsRecord(const SpecsRecord& record) {
  std::string out = Padded(record.name, kSpecsNameLength);
  AppendInt16(out, record.text_colour);
  AppendInt16(out, record.back_colour);
  AppendInt16(out, record.border_colour);
  AppendInt16(out, record.highlight_colour);
  AppendInt16(out, record.highlight_colour2);
  out += Padded(record.directory, kSpecsDirectoryLength);
  return out;
}

RecordFile OpenSpecs(Disk& disk, bool read_only_will_do) {
  try {
    return RecordFile::Open(disk, kSpecsFileName, OpenMode::kReadWrite,
                            kSpecsRecordSize);
  } catch (const RuntimeFault& fault) {
    // Any other fault, or a refusal when writing is needed, goes on to the caller.
    if (!fault.IsAccessRefused() || !read_only_will_do) throw;
    return RecordFile::Open(disk, kSpecsFileName, OpenMode::kRead,
                            kSpecsRecordSize);
  }
}

std::vector<SpecsRecord> ListedSpecifications(RecordFile& specs) {
  std::vector<SpecsRecord> listed;
  // Stops at the first record that ends the list, or after nine.
  for (int n = 1; n <= kMaxSpecifications; ++n) {
    SpecsRecord record = DecodeSpecsRecord(specs.Read(n));
    if (record.EndsList()) break;
    listed.push_back(std::move(record));
  }
  return listed;
}

void WriteSpecsRecord(RecordFile& specs, int n, const SpecsRecord& record,
                      bool new_record) {
  const std::string bytes = EncodeSpecsRecord(record);
  if (!new_record) {
    specs.Write(n, bytes);
    specs.Sync();
    return;
  }
  if (n < 1) throw RuntimeFault(fault::kBadRecordNumber);
  const int64_t offset = static_cast<int64_t>(n - 1) * kSpecsRecordSize;
  // For record 4 the offset is 249: bytes 250-331 go first, then byte 249 alone after the sync.
  specs.file().WriteAt(offset + 1, bytes.data() + 1, bytes.size() - 1);
  specs.Sync();
  specs.file().WriteAt(offset, bytes.data(), 1);
  specs.Sync();
}

}  // namespace korvale
