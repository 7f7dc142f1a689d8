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
// strains agree; anything else in the file is ignored. The layouts of a deal
// are one stream (layouts.h), so a line holding more layouts than a build
// asks for serves it with its first ones, and a line holding fewer saves
// solving them again: the build solves only the rest and adds a longer line.
// Lines are independent, so stores filled side by side (one per process or
// machine) are merged by reading them all, or by concatenating the files. A
// line cut off by a killed build keeps the layouts whose tables are whole,
// and the next line written starts on a line of its own.

#include <filesystem>
#include <map>
#include <span>
#include <string>
#include <vector>

#include "library_builder/contract_awards.h"
#include "library_builder/full_deal.h"

namespace korvale::libtool {

class SolvedStore {
 public:
  // Reads the lines of `path`, and of every file of `also_read` (a missing
  // file holds nothing); new lines go to `path` only. An empty path keeps
  // nothing and writes nothing.
  explicit SolvedStore(std::filesystem::path path,
                       const std::vector<std::filesystem::path>& also_read = {});

  // The tables of a deal's first `layouts` layouts, or as many of them as
  // are known (none: an empty span).
  std::span<const DdTable> Find(const FullDeal& deal, const std::string& call,
                                unsigned strains, std::size_t layouts) const;

  // Appends a deal's tables to the file and flushes it. Throws
  // std::runtime_error when the file cannot be written.
  void Add(const FullDeal& deal, const std::string& call, unsigned strains,
           const std::vector<DdTable>& tables);

 private:
  static std::string Key(const FullDeal& deal, const std::string& call, unsigned strains);
  void Read(const std::filesystem::path& path);
  std::filesystem::path path_;
  std::map<std::string, std::vector<DdTable>> known_;
};

}  // namespace korvale::libtool
