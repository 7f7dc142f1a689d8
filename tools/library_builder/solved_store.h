#pragma once
// A file of solved layouts, so that a long build can be resumed, or its
// awards worked out again under a changed rule, without solving anything
// twice. One line per deal:
//
//   <PBN deal text>|<dealer><vulnerability>|<scripted call>|<strains>|<tables>
//
// where <strains> is the hexadecimal mask of the strains solved in the
// layouts after the first, and <tables> holds, for every layout (the deal
// itself first), its 20 trick counts (strain by strain, seats N E S W) as
// hexadecimal digits. A line is used only when the deal, its call and the
// number of layouts all agree; anything else in the file is ignored.

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "library_builder/contract_awards.h"
#include "library_builder/full_deal.h"

namespace korvale::libtool {

class SolvedStore {
 public:
  // Reads the lines of `path` (a missing file holds nothing). An empty path
  // keeps nothing and writes nothing.
  explicit SolvedStore(std::filesystem::path path);

  // The tables of a deal's layouts, or nullptr.
  const std::vector<DdTable>* Find(const FullDeal& deal, const std::string& call,
                                   unsigned strains, std::size_t layouts) const;

  // Appends a deal's tables to the file and flushes it. Throws
  // std::runtime_error when the file cannot be written.
  void Add(const FullDeal& deal, const std::string& call, unsigned strains,
           const std::vector<DdTable>& tables);

 private:
  static std::string Key(const FullDeal& deal, const std::string& call, unsigned strains);
  std::filesystem::path path_;
  std::map<std::string, std::vector<DdTable>> known_;
};

}  // namespace korvale::libtool
