/*
 * Loads and saves the record at one fixed path. A file that is present but cannot be read or
 * decoded is renamed out of the way, and Load returns nothing. If the rename fails too, the old
 * file still holds the save's name, so holdsUnreadSave_ makes Save refuse rather than overwrite
 * it.
 */
#include "core/save/save_file.h"

#include <fmt/core.h>

#include "core/save/save_format.h"
#include "engine/platform/failure.h"
#include "engine/storage/file.h"
#include "engine/storage/nrbf_graph.h"

namespace nivalune {
namespace {

namespace fs = std::filesystem;

// True also of a dangling link, and where the folder cannot be searched.
bool MayExist(const fs::path& path) {
  // On an error such as denied access the type is none, not not_found, so Load tries the file
  // instead of taking it for absent.
  std::error_code ignored;
  return fs::symlink_status(path, ignored).type() != fs::file_type::not_found;
}

}  // namespace

SaveFile::SaveFile(const fs::path& dataFolder) : path_(dataFolder / "wqmgamedata.dat") {}

std::optional<GameData> SaveFile::Load() {
  if (!MayExist(path_)) return std::nullopt;
  const auto bytes = ReadFile(path_);
  if (!bytes) {
    SetAside("it cannot be opened");
    return std::nullopt;
  }
  try {
    GameData gd = DecodeGameData(*bytes);
    ClampIndices(gd);
    return gd;
  } catch (const NrbfError& error) {
    SetAside(error.what());
    return std::nullopt;
  }
}

bool SaveFile::Save(const GameData& gd) {
  if (holdsUnreadSave_) return false;
  const auto error = ReplaceFile(path_, EncodeGameData(gd));
  if (error) Warn(fmt::format("cannot save {}: {}", path_.string(), error.message()));
  trouble_ = error ? error.message() : "";
  return !error;
}

void SaveFile::SetAside(const std::string& reason) {
  std::error_code error;
  fs::path aside;
  int number = 0;
  // Looks for a free name, since renaming can replace an existing file: with .unreadable-1 taken,
  // the next is .unreadable-2. A failed check counts as free and ends the loop, leaving the rename
  // to report the error.
  do {
    aside = fmt::format("{}.unreadable-{}", path_.string(), ++number);
  } while (fs::exists(aside, error));
  fs::rename(path_, aside, error);
  holdsUnreadSave_ = static_cast<bool>(error);
  if (error) {
    trouble_ = error.message();
  } else {
    setAsideName_ = aside.filename().string();
  }
  Warn(fmt::format(
      "cannot read {} ({}); starting a new game {}", path_.string(), reason,
      error ? "that will not be saved" : "and keeping it as " + aside.filename().string()));
}

}  // namespace nivalune
