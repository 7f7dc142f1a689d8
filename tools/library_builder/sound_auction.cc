/*
 * Loads the bidding system the builder's commands bid by. It also turns one deal's reference
 * auction into the SoundAuction the analysis reads: each call with its seat and meaning, then the
 * contract reached, followed by the alternatives.
 */
#include "library_builder/sound_auction.h"

#include <cstdio>
#include <filesystem>

namespace korvale::libtool {

bool LoadReferenceSystem(const std::string& named, bool quiet,
                         std::optional<BiddingSystem>& system) {
  const std::string path = named.empty() ? kDefaultSystemFile : named;
  // Only a missing default file is tolerated; a named file is always passed to Load, so its
  // failure is reported below.
  if (named.empty() && !std::filesystem::exists(path)) {
    // Without a system the tops come from East-West's own sound choices:
    // a different library, so the user hears of it.
    if (!quiet) {
      std::fprintf(stderr, "korvale-library: no %s: no reference auctions; the tops come "
                   "from East-West's own sound choices\n", path.c_str());
    }
    // True with system left unset: the caller goes on without a reference system.
    return true;
  }
  try {
    system = BiddingSystem::Load(path);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "korvale-library: %s\n", e.what());
    return false;
  }
  return true;
}

SoundAuction ReferenceSoundAuction(const FullDeal& deal, const std::string& scripted_call,
                                   const BiddingSystem& system) {
  const ReferenceAuction auction = BidReference(deal, scripted_call, system);
  SoundAuction sound;
  for (const BidStep& step : auction.calls) {
    sound.calls.push_back({step.seat, step.call, step.meaning});
  }
  // The reached contract goes first, so contracts[0] is always the reference contract.
  sound.contracts.push_back(auction.contract);
  sound.contracts.insert(sound.contracts.end(), auction.alternatives.begin(),
                         auction.alternatives.end());
  return sound;
}

}  // namespace korvale::libtool
