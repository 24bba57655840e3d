#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "core/save/game_data.h"

namespace nivalune {

// The file in the data folder that holds the save record. Trouble with it costs one line on
// standard error and never the player's progress; the game shows the player what it keeps here.
class SaveFile {
 public:
  explicit SaveFile(const std::filesystem::path& dataFolder);

  // Nothing when a new game must start: there is no file, or it could not be read and has been
  // set aside under another name.
  std::optional<GameData> Load();

  // On failure the previous file stays as it was.
  bool Save(const GameData& gd);

  const std::filesystem::path& Path() const { return path_; }
  // Why the last save failed, such as "No space left on device"; empty while saves get through.
  const std::string& Trouble() const { return trouble_; }
  // The file name that an unreadable save was moved to, if one was.
  const std::string& SetAsideName() const { return setAsideName_; }

 private:
  void SetAside(const std::string& reason);

  std::filesystem::path path_;
  bool holdsUnreadSave_ = false;
  std::string trouble_;
  std::string setAsideName_;
};

}  // namespace nivalune
