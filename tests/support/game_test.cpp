/*
 * Runs a game for each test on a temporary data folder, starting it when it is first needed. Saves
 * are written and read through that folder, so a record can be prepared before a start and
 * inspected afterwards.
 */
#include "support/game_test.h"

#include "core/rules/new_game.h"
#include "core/save/save_file.h"
#include "engine/platform/services.h"

namespace nivalune {

GameTest::GameTest() {
  options.dataDir = dataFolder.Path();
  options.seed = 1;
}

void GameTest::PrepareSave(const std::function<void(GameData&)>& edit) {
  playtest_.reset();
  GameData gd = NewGameData(SystemNow(), IsPhone(options.platform));
  edit(gd);
  ASSERT_TRUE(SaveFile(dataFolder.Path()).Save(gd));
}

void GameTest::Restart() {
  // The old game must be gone first; assigning alone would build the new one while the old still
  // lived.
  playtest_.reset();
  playtest_ = std::make_unique<Playtest>(options);
}

Playtest& GameTest::Game() {
  if (!playtest_) Restart();
  return *playtest_;
}

Object& GameTest::LoadTestScene(const std::string& name, Template build) {
  Stage& stage = Game().game.stage;
  stage.AddScene(name, std::move(build));
  Play("load " + name);
  return stage.scene();
}

GameData GameTest::SavedRecord() const { return SaveFile(dataFolder.Path()).Load().value(); }

int GameTest::TimesPlayed(Sound sound) {
  // Called only to make sure that the game is running before its services are asked.
  Game();
  return GetServices().audio.TimesPlayed(NameOf(sound));
}

}  // namespace nivalune
