// korvale-helpfile: builds the help file VOVOZOZI.LST from its readable
// source, and checks a help file's layout.

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <optional>
#include <string>

#include "helpfile/help_layout.h"
#include "helpfile/help_source.h"

namespace {

using korvale::helpfile::BuildHelpFile;
using korvale::helpfile::CheckHelpFile;

// Usage text, printed to standard output when it is asked for and to standard error after a bad
// command line.
constexpr const char* kUsage =
    "usage: korvale-helpfile build SOURCE OUTPUT\n"
    "       korvale-helpfile check FILE [SOURCE]\n"
    "\n"
    "build  lays SOURCE out as the help file and writes it to OUTPUT; a\n"
    "       section that overflows its room, a page longer than the screen\n"
    "       or a character the screen cannot show refuses the build.\n"
    "check  checks FILE's layout; with SOURCE, also that FILE is exactly\n"
    "       what SOURCE builds.\n";

// Reads the whole file in binary mode, so CRLF pairs and CP437 bytes reach the builder and checker
// unchanged; nullopt only when the file cannot be opened.
std::optional<std::string> ReadAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// Prints each problem on its own line to standard error and returns exit status 1, so callers can
// end with `return Fail(...)`.
int Fail(const std::vector<std::string>& problems) {
  for (const std::string& problem : problems) {
    std::cerr << "korvale-helpfile: " << problem << "\n";
  }
  return 1;
}

int Build(const std::string& source_path, const std::string& output) {
  const auto source = ReadAll(source_path);
  if (!source) return Fail({"cannot read " + source_path});
  const auto result = BuildHelpFile(*source, source_path);
  if (!result.errors.empty()) return Fail(result.errors);
  // Written beside the target and renamed, so a failed write never leaves
  // half a help file.
  const std::string temporary = output + ".new";
  {
    // trunc overwrites any ".new" file left behind by an earlier run.
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    out.write(result.bytes.data(), static_cast<std::streamsize>(result.bytes.size()));
    out.close();
    // close() flushes the stream, so testing it after close also catches errors that only show up
    // when the buffer is written.
    if (!out) {
      std::remove(temporary.c_str());
      return Fail({"cannot write " + output});
    }
  }
  std::error_code error;
  // The error_code overload reports a failed rename instead of throwing, so the temporary file can
  // still be removed.
  std::filesystem::rename(temporary, output, error);
  if (error) {
    std::remove(temporary.c_str());
    return Fail({"cannot write " + output + ": " + error.message()});
  }
  // Each line of the help file is padded to 80 bytes, so size / 80 is its line count.
  std::cout << output << ": " << result.bytes.size() / 80 << " lines\n";
  return 0;
}

int Check(const std::string& path, const char* source_path) {
  const auto bytes = ReadAll(path);
  if (!bytes) return Fail({"cannot read " + path});
  std::vector<std::string> problems = CheckHelpFile(*bytes);
  // Layout problems get the checked file's path in front; build errors from the source keep their
  // own wording.
  for (std::string& problem : problems) problem = path + " " + problem;
  if (source_path) {
    const auto source = ReadAll(source_path);
    if (!source) return Fail({"cannot read " + std::string(source_path)});
    const auto built = BuildHelpFile(*source, source_path);
    problems.insert(problems.end(), built.errors.begin(), built.errors.end());
    // The bytes are compared only when the source builds, since a refused build has empty bytes
    // and would always differ.
    if (built.errors.empty() && built.bytes != *bytes) {
      problems.push_back(path + " is not what " + source_path +
                         " builds: build it again");
    }
  }
  if (!problems.empty()) return Fail(problems);
  std::cout << path << ": " << bytes->size() / 80 << " lines, layout sound\n";
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  // An empty command falls through to the usage text.
  const std::string command = argc > 1 ? argv[1] : "";
  if (command == "build" && argc == 4) return Build(argv[2], argv[3]);
  if (command == "check" && (argc == 3 || argc == 4)) {
    return Check(argv[2], argc == 4 ? argv[3] : nullptr);
  }
  // Status 0 when help is asked for; status 2 for an unknown command or a wrong argument count.
  const bool asked = command == "--help" || command == "-h";
  (asked ? std::cout : std::cerr) << kUsage;
  return asked ? 0 : 2;
}
