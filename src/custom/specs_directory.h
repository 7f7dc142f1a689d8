#pragma once
// The personal directory as the user types it, and whether it is there.

#include <string>
#include <string_view>

#include "platform/disk.h"

namespace korvale {

// The typed drive/path as a prefix for file names: a closing backslash is
// added when missing; then, when it names no drive and does not begin at
// the root, a leading backslash (DATA becomes \DATA\, C:BRIDGE becomes
// C:BRIDGE\).
std::string PersonalDirectoryFromEntry(std::string typed);

// Whether the directory can be reached on the drives as mapped: a drive
// that is not ready, a missing directory or a name that is not a DOS name
// all say no.
bool DirectoryExists(Disk& disk, std::string_view directory);

}  // namespace korvale
