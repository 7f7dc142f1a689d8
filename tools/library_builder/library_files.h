#pragma once
// The five files of a library and how they are written: every file is first
// written beside its final name ("DEALREC.new" ...) and the five are renamed
// only when all of them are complete, so a failed run leaves the directory
// as it was (short of a failure between two renames).

#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "library_builder/analysis.h"

namespace korvale::libtool {

inline constexpr const char* kLibraryFileNames[] = {
    "DEALREC", "AWARDS", "MISCDATA", "COMMENT", "LIBRARY.PBN"};

struct LibraryFiles {
  std::string dealrec, awards, miscdata, comment, pbn;
};

// The totals of the library's complete ten-deal sets (deals 1-10, 11-20 ...)
// when East-West bid every deal as the reference auction does (the plain
// bidder of reference_bidder.h on a deal without one).
std::vector<int> ReferenceSetTotals(const std::vector<LibraryDeal>& deals);

LibraryFiles RenderLibrary(const std::vector<LibraryDeal>& deals,
                           const std::string& origin);

struct WriteError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Creates `dir` if needed and replaces the five files. Throws WriteError.
void WriteLibrary(const std::filesystem::path& dir, const LibraryFiles& files);

}  // namespace korvale::libtool
