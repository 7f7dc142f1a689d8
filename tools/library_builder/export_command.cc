// korvale-library export: finds a game's files, hands them to ExportGame and
// writes the PBN.

#include <cctype>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>

#include "library_builder/help_text.h"
#include "library_builder/pbn_export.h"
#include "records/game_file.h"

namespace korvale::libtool {
namespace {

namespace fs = std::filesystem;

// The cast to unsigned char keeps std::toupper defined for bytes above 127.
std::string Upper(std::string text) {
  for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return text;
}

// The file of `dir` named `name` without regard to case, as the program
// matches names; "" when there is none.
fs::path FindFile(const fs::path& dir, const std::string& name) {
  std::error_code ec;
  // An exact-name match is tried before scanning. The error_code overloads report a missing or
  // unreadable directory as "not found" instead of throwing.
  if (fs::is_regular_file(dir / name, ec)) return dir / name;
  // If the directory cannot be opened, ec is set and the loop runs zero times, so the result is an
  // empty path.
  for (const auto& entry : fs::directory_iterator(dir, ec)) {
    if (Upper(entry.path().filename().string()) == Upper(name) &&
        entry.is_regular_file(ec)) {
      return entry.path();
    }
  }
  return {};
}

std::optional<std::string> ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  // The whole file is read as raw bytes, since binary mode keeps CR LF and other bytes unchanged.
  std::string bytes(std::istreambuf_iterator<char>(in), {});
  // An end-of-file state is normal here; only a read failure counts as an error.
  if (in.bad()) return std::nullopt;
  return bytes;
}

// Status 1 marks a failure while exporting, as opposed to status 2 from Usage for bad command-line
// arguments.
int Fail(const std::string& message) {
  std::fprintf(stderr, "korvale-library: %s\n", message.c_str());
  return 1;
}

int Usage(const std::string& message) {
  std::fprintf(stderr, "korvale-library: %s\nTry korvale-library --help.\n", message.c_str());
  return 2;
}

// Replaces `path` only once the whole text is written.
bool WriteFile(const fs::path& path, const std::string& text, std::string& why) {
  // The text is written beside the target, so that the final rename replaces the target in one
  // step and a failed write leaves the old file in place.
  const fs::path temp = path.string() + ".new";
  {
    std::ofstream out(temp, std::ios::binary | std::ios::trunc);
    out.write(text.data(), static_cast<std::streamsize>(text.size()));
    // Closing before the state check makes errors from the final flush count as write failures.
    out.close();
    if (!out) {
      why = temp.string() + ": cannot be written";
      std::error_code ec;
      fs::remove(temp, ec);
      return false;
    }
  }
  std::error_code ec;
  // std::filesystem::rename replaces an existing file at `path`. On failure the temporary file is
  // removed, so no ".new" file is left behind.
  fs::rename(temp, path, ec);
  if (ec) {
    why = path.string() + ": " + ec.message();
    fs::remove(temp, ec);
    return false;
  }
  return true;
}

}  // namespace

// Exit status is 0 on success or help, 1 when a file cannot be found, read or written or the
// export itself fails, and 2 for bad arguments. The PBN goes to standard output unless --out names
// a file other than "-". Warnings and the closing summary always go to standard error.
int RunExport(const std::vector<std::string>& args) {
  std::string game, out;
  fs::path dir = ".", library_dir;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    if (a == "--help" || a == "-h") {
      std::fputs(HelpText(), stdout);
      return 0;
    }
    // The option's value is always the next argument, consumed through ++i so that the loop does
    // not read it again as a game name.
    if (a == "--dir" || a == "--library" || a == "--out") {
      if (i + 1 >= args.size()) return Usage(a + " needs a value");
      const std::string& v = args[++i];
      if (a == "--dir") dir = v;
      if (a == "--library") library_dir = v;
      if (a == "--out") out = v;
    } else if (a.size() > 1 && a[0] == '-') {
      return Usage("unknown option " + a);
    } else if (game.empty()) {
      game = a;
    } else {
      return Usage("unexpected argument \"" + a + "\"");
    }
  }
  if (game.empty()) return Usage("export needs a game name (GAME1, GAME2 or your own)");
  // A ".FIL" suffix is accepted in any case and stripped, so "game1.fil" and "GAME1" name the same
  // game. The name must be longer than four characters, so ".FIL" alone stays as it is.
  if (game.size() > 4 && Upper(game.substr(game.size() - 4)) == ".FIL") {
    game.resize(game.size() - 4);
  }
  game = Upper(game);
  if (!IsValidGameName(game)) return Usage("\"" + game + "\" cannot name a game");
  // Without --library, the library's record files are looked for in the game directory.
  if (library_dir.empty()) library_dir = dir;

  GameSources sources;
  sources.game_name = game;
  const fs::path game_path = FindFile(dir, game + ".FIL");
  if (game_path.empty()) return Fail((dir / (game + ".FIL")).string() + ": no such game file");
  // DEALREC and AWARDS are both required; the first one that is missing or unreadable ends the
  // export with status 1.
  for (auto [name, target] : {std::pair{"DEALREC", &sources.dealrec},
                              std::pair{"AWARDS", &sources.awards}}) {
    const fs::path path = FindFile(library_dir, name);
    std::optional<std::string> bytes;
    if (!path.empty()) bytes = ReadFile(path);
    if (!bytes) return Fail((library_dir / name).string() + ": cannot be read");
    *target = *bytes;
  }
  auto game_file = ReadFile(game_path);
  if (!game_file) return Fail(game_path.string() + ": cannot be read");
  sources.game_file = *game_file;
  // The saved position is optional. When no file carries the bare game name, sources.position
  // stays unset and ExportGame works without it.
  if (const fs::path position = FindFile(dir, game); !position.empty()) {
    sources.position = ReadFile(position);
  }
  // A play directory holds the library's record files; the PBN of the whole
  // library may only be in the shipped data. Every deal taken from it is
  // checked against the deal record, so a foreign one is never used.
  std::error_code ec;
  // If the link cannot be read, ec is set and the parent path is empty, so the data directory is
  // taken relative to the working directory.
  const fs::path installed =
      fs::read_symlink("/proc/self/exe", ec).parent_path() / KORVALE_DATA_FROM_BIN;
  // The library directory is searched before the installed data, and the first LIBRARY.PBN that
  // can be read is used. When none is found, library_pbn stays empty and it is up to ExportGame to
  // decide what that means.
  for (const fs::path& where : {library_dir, installed}) {
    const fs::path pbn = FindFile(where, "LIBRARY.PBN");
    if (pbn.empty()) continue;
    if (auto bytes = ReadFile(pbn)) {
      sources.library_pbn = *bytes;
      break;
    }
  }

  std::string error;
  // On failure ExportGame fills `error`, which is reported against the game file's path.
  const std::optional<GameExport> result = ExportGame(sources, error);
  if (!result) return Fail(game_path.string() + ": " + error);
  for (const std::string& warning : result->warnings) {
    std::fprintf(stderr, "korvale-library: %s: %s\n", game.c_str(), warning.c_str());
  }
  // The fflush result is checked because fwrite to a pipe or a full device may only fail when the
  // buffer is flushed.
  if (out.empty() || out == "-") {
    std::fwrite(result->pbn.data(), 1, result->pbn.size(), stdout);
    if (std::fflush(stdout) != 0) return Fail("standard output: cannot be written");
  } else {
    std::string why;
    if (!WriteFile(out, result->pbn, why)) return Fail(why);
  }
  // The summary names the output file only when a file was written. For standard output both
  // trailing strings are empty.
  std::fprintf(stderr, "korvale-library: %d played deals of %s (%d with their auction)%s%s\n",
               result->deals, game.c_str(), result->with_auction,
               out.empty() || out == "-" ? "" : " written to ", out == "-" ? "" : out.c_str());
  return 0;
}

}  // namespace korvale::libtool
