/*
 * Keeps solved double-dummy tables in a map, filled from store files at construction and appended
 * to one file as new deals are solved. Entries are keyed by deal, dealer, vulnerability, call and
 * strain mask. Key builds the same text that Add writes before the last bar and that Read splits
 * off at that bar. Find therefore sees only lines written for exactly that deal, call and mask.
 */
#include "library_builder/solved_store.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <stdexcept>

namespace korvale::libtool {
namespace {

const char kHex[] = "0123456789ABCDEF";

// Returns -1 for anything but 0-9 and upper-case A-F, so a lower-case digit makes its line
// unsound.
int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

}  // namespace

std::string SolvedStore::Key(const FullDeal& deal, const std::string& call,
                             unsigned strains) {
  // The mask is written low nibble first as two hex digits, so only its low 8 bits count: mask
  // 0x1F gives "F1".
  return PbnDealText(deal) + "|" + deal.dealer + deal.vulnerability + "|" + call + "|" +
         kHex[strains & 0xF] + kHex[(strains >> 4) & 0xF];
}

SolvedStore::SolvedStore(std::filesystem::path path,
                         const std::vector<std::filesystem::path>& also_read)
    : path_(std::move(path)) {
  // With an empty path, also_read is not read either.
  if (path_.empty()) return;
  Read(path_);
  for (const std::filesystem::path& other : also_read) Read(other);
}

void SolvedStore::Read(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::string line;
  while (std::getline(in, line)) {
    const std::size_t bar = line.rfind('|');
    if (bar == std::string::npos) continue;
    // A line cut off by a killed build keeps its whole tables: they are the
    // first layouts of the deal's stream.
    std::string tables_text = line.substr(bar + 1);
    // Rounds down to whole 20-digit tables: 45 digits keep 2 tables, and 15 keep none, so the line
    // is skipped.
    tables_text.resize(tables_text.size() / 20 * 20);
    if (tables_text.empty()) continue;
    std::vector<DdTable> tables(tables_text.size() / 20);
    bool sound = true;
    for (std::size_t i = 0; i < tables_text.size() && sound; ++i) {
      const int v = HexValue(tables_text[i]);
      // A non-hex character or a count above 13 discards the whole line.
      if (v < 0 || v > 13) sound = false;
      // Digit i goes to table i/20, strain (i%20)/4, seat i%4.
      tables[i / 20].tricks[(i % 20) / 4][i % 4] = v;
    }
    if (!sound) continue;
    std::vector<DdTable>& known = known_[line.substr(0, bar)];
    // For a repeated key the line with the most tables wins; on equal length the first one read
    // stays.
    if (tables.size() > known.size()) known = std::move(tables);  // the longest line serves
  }
}

std::span<const DdTable> SolvedStore::Find(const FullDeal& deal, const std::string& call,
                                           unsigned strains, std::size_t layouts) const {
  auto it = known_.find(Key(deal, call, strains));
  if (it == known_.end()) return {};
  // Serves at most `layouts` tables; the span views the vector held in known_.
  return std::span<const DdTable>(it->second).first(std::min(layouts, it->second.size()));
}

void SolvedStore::Add(const FullDeal& deal, const std::string& call, unsigned strains,
                      const std::vector<DdTable>& tables) {
  if (path_.empty()) return;
  std::string line = Key(deal, call, strains) + "|";
  for (const DdTable& t : tables) {
    for (const auto& row : t.tricks) {
      // Only the low four bits of each count are written, one hex digit per count.
      for (int v : row) line += kHex[v & 0xF];
    }
  }
  line += '\n';
  // Append mode sends every write to the end of the file, whatever position the check below
  // leaves.
  std::FILE* f = std::fopen(path_.c_str(), "a+b");
  if (!f) throw std::runtime_error(path_.string() + ": cannot be written");
  // A process killed while writing leaves its last line cut off: the new
  // line starts on a line of its own rather than mending it into garbage.
  if (std::fseek(f, -1, SEEK_END) == 0 && std::fgetc(f) != '\n') line.insert(0, 1, '\n');
  const bool written = std::fwrite(line.data(), 1, line.size(), f) == line.size();
  if (std::fclose(f) != 0 || !written) {
    throw std::runtime_error(path_.string() + ": cannot be written");
  }
}

}  // namespace korvale::libtool
