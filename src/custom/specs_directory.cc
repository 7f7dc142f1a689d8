/*
 * Turns a typed drive/path into a file-name prefix, and checks a directory by trying to list it:
 * any listing fault means it is absent.
 */
#include "custom/specs_directory.h"

namespace korvale {

std::string PersonalDirectoryFromEntry(std::string typed) {
  if (typed.empty() || typed.back() != '\\') typed += '\\';
  if (typed.find(':') == std::string::npos && typed.front() != '\\') {
    typed.insert(typed.begin(), '\\');
  }
  return typed;
}

bool DirectoryExists(Disk& disk, std::string_view directory) {
  try {
    disk.List(directory);
    return true;
  } catch (const RuntimeFault&) {
    return false;
  }
}

}  // namespace korvale
