#pragma once

#include <filesystem>
#include <optional>

#include "core/save/game_data.h"

namespace nivalune {

// The file in the data folder that holds the save record. Trouble with it costs one line on
// standard error and never the player's progress.
class SaveFile {
 public:
  explicit SaveFile(const std::filesystem::path& dataFolder);

  // Nothing when a new game must start: there is no file, or it could not be read and has been
  // set aside under another name.
  std::optional<GameData> Load();

  // On failure the previous file stays as it was.
  bool Save(const GameData& gd);

  const std::filesystem::path& Path() const { return path_; }

 private:
  void SetAside(const std::string& reason);

  std::filesystem::path path_;
  bool holdsUnreadSave_ = false;
};

}  // namespace nivalune
