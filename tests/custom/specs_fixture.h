#pragma once
// A program on a memory disk with the fixture library, and SPECS records
// written from readable values.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "custom/specs_record.h"
#include "support/harness.h"

namespace korvale::testing {

inline std::string SpecBytes(std::string name, int text, int back,
                             int highlight, int highlight2,
                             std::string directory) {
  return EncodeSpecsRecord(
      SpecsRecord{name, text, back, back, highlight, highlight2, directory});
}

class SpecsTest : public ::testing::Test {
 protected:
  std::unique_ptr<MemoryDisk> owned_ = LibraryDisk();
  MemoryDisk& disk = *owned_;
  Harness h{std::move(owned_)};

  std::string Specs() { return disk.Contents("SPECS"); }
  SpecsRecord Record(int n) {
    return DecodeSpecsRecord(Specs().substr((n - 1) * kSpecsRecordSize,
                                            kSpecsRecordSize));
  }
  // Three specifications: MARY (white on black, no directory), JOHN (yellow
  // on blue, \JOHN\) and ANN (black on cyan, C:ANN\).
  void ThreeSpecs() {
    disk.SetFile("SPECS", SpecBytes("MARY", 15, 0, 12, 11, "") +
                              SpecBytes("JOHN", 14, 1, 15, 10, "\\JOHN\\") +
                              SpecBytes("ANN", 0, 3, 4, 9, "C:ANN\\"));
  }
};

}  // namespace korvale::testing
