#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "core/audio/clips.h"
#include "core/game_control.h"
#include "playtest/playtest.h"
#include "support/temp_folder.h"

namespace nivalune {

// The real game, headless, in a data folder of its own. It starts on first use, so a test can
// first change `options` or prepare a save. Once it runs, Gc(), Gd() and engine() reach into it.
class GameTest : public testing::Test {
 protected:
  GameTest();

  TempFolder dataFolder;
  Options options;

  // Writes a new game's record, changed by `edit`, as the save file of the next start.
  void PrepareSave(const std::function<void(GameData&)>& edit);
  // Starts the game; one that is running is first ended without a save, as if killed.
  void Restart();
  Playtest& Game();

  // Lines of a playtest script. A failing line throws, which fails the test.
  void Play(std::string_view script) { Game().Run(script); }
  void Wait(double realSeconds) { Game().Wait(realSeconds); }
  // Loads and starts a scene of the test's own, in place of any real one of that name.
  Object& LoadTestScene(
      const std::string& name = "Test", Template build = [](Object&) {});

  std::string Scene() { return Game().game.stage.sceneName(); }
  // What a restart would find.
  GameData SavedRecord() const;
  int TimesPlayed(Sound sound);

 private:
  std::unique_ptr<Playtest> playtest_;
};

}  // namespace nivalune
