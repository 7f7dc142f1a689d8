#pragma once
// Deal and award records written from readable strings, and a disk that
// holds a small library of them.

#include <memory>
#include <string>
#include <vector>

#include "platform/fakes/memory_disk.h"

namespace korvale::testing {

// One deal of a fixture library.
struct FixtureDeal {
  char vulnerability = 'N';  // "N", "S" (N-S), "E" (E-W), "B"
  char dealer = 'W';
  std::string scripted = "    ";
  // West's spades, hearts, diamonds, clubs, then East's, as rank strings
  // separated by dots: "AKQ2.JT9.876.54.3.AKQ8.AKQ.AKQJ2" (T is the ten).
  std::string cards = "AKQJ.T98.765.432.T98.AKQJ.AKQ.AKQ";
  // The ten award entries, six characters each ("4S  10", "GAME05").
  std::vector<std::string> awards = {"4S  10", "GAME05", "PART02"};
};

std::string DealRecordBytes(const FixtureDeal& deal);
std::string AwardRecordBytes(const std::vector<std::string>& entries);

// A disk whose start directory (no drive letters) holds DEALREC and AWARDS
// for the given deals, and MISCDATA and COMMENT.
std::unique_ptr<MemoryDisk> LibraryDisk(const std::vector<FixtureDeal>& deals);
// The same with `count` copies of a default deal.
std::unique_ptr<MemoryDisk> LibraryDisk(int count = 3);

// MISCDATA lines: "label","sets","percent" for the twelve bands.
std::string MiscDataText();
// COMMENT: twelve 165-character records "COMMENT FOR BAND k ...".
std::string CommentBytes();

}  // namespace korvale::testing
