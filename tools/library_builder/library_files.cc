/*
 * Turns the library's deals into the text of its five files and writes them to a directory.
 * RenderLibrary encodes each deal's record and award table in deal order, then adds the set totals
 * from ReferenceSetTotals, the comment records and the PBN text. WriteLibrary writes every file
 * under a ".new" name before renaming any of them, and removes the temporary files it made if a
 * write or a rename fails.
 */
#include "library_builder/library_files.h"

#include <cerrno>
#include <cstring>
#include <fstream>

#include "library/deal_record.h"
#include "library_builder/expert_files.h"
#include "library_builder/pbn_writer.h"
#include "library_builder/reference_bidder.h"
#include "table/award_lookup.h"

namespace korvale::libtool {

std::vector<int> ReferenceSetTotals(const std::vector<LibraryDeal>& deals) {
  std::vector<int> totals;
  // Only complete sets count. With 25 deals, sets start at 0 and 10 (10 + 10 = 20 ≤ 25), and deals
  // 20-24 add no total.
  for (std::size_t first = 0; first + 10 <= deals.size(); first += 10) {
    int total = 0;
    for (std::size_t i = first; i < first + 10; ++i) {
      // The reference auction's contract; the plain bidder's where there
      // is none.
      const std::string contract =
          deals[i].reference.contracts.empty()
              ? ReferenceContract(deals[i].deal, deals[i].scripted_call)
              : deals[i].reference.contracts.front();
      total += LookupAward(contract, deals[i].entries.table);
    }
    totals.push_back(total);
  }
  return totals;
}

LibraryFiles RenderLibrary(const std::vector<LibraryDeal>& deals,
                           const std::string& origin) {
  LibraryFiles files;
  for (const LibraryDeal& d : deals) {
    files.dealrec += EncodeDealRecord(ToDealRecord(d.deal, d.scripted_call));
    files.awards += FormatAwardRecord(d.entries.table);
  }
  files.miscdata = MiscDataText(ReferenceSetTotals(deals));
  files.comment = CommentRecords();
  files.pbn = LibraryPbn(deals, origin);
  return files;
}

void WriteLibrary(const std::filesystem::path& dir, const LibraryFiles& files) {
  namespace fs = std::filesystem;
  std::error_code ec;
  fs::create_directories(dir, ec);
  if (ec) throw WriteError(dir.string() + ": " + ec.message());
  const std::string* contents[] = {&files.dealrec, &files.awards,
                                   &files.miscdata, &files.comment, &files.pbn};
  std::vector<fs::path> written;
  // Removal errors go into ec and are ignored, so cleanup never replaces the error being thrown.
  auto discard = [&] {
    for (const fs::path& p : written) fs::remove(p, ec);
  };
  for (int i = 0; i < 5; ++i) {
    const fs::path temp = dir / (std::string(kLibraryFileNames[i]) + ".new");
    std::ofstream out(temp, std::ios::binary | std::ios::trunc);
    // A temporary is recorded as soon as it opens, so a later failure removes it too. A stream
    // that failed to open still fails the check after close.
    if (out) written.push_back(temp);
    out.write(contents[i]->data(), static_cast<std::streamsize>(contents[i]->size()));
    out.close();
    if (!out) {
      const std::string reason = std::strerror(errno);
      discard();
      throw WriteError(temp.string() + ": " + reason);
    }
  }
  // Renames start only once all five temporaries are complete. After a failed rename, the files
  // already renamed keep their final names, because removing their ".new" paths finds nothing.
  for (int i = 0; i < 5; ++i) {
    fs::rename(written[i], dir / kLibraryFileNames[i], ec);
    if (ec) {
      const std::string reason = ec.message();
      discard();
      throw WriteError((dir / kLibraryFileNames[i]).string() + ": " + reason);
    }
  }
}

}  // namespace korvale::libtool
