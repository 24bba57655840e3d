// The controller's life: the device it runs on, and the save record's way in and out.

#include <cmath>

#include "core/audio/sound_manager.h"
#include "core/game_control.h"
#include "core/rules/new_game.h"
#include "core/save/save_file.h"
#include "engine/engine.h"
#include "engine/platform/services.h"

namespace nivalune {
namespace {

constexpr int kSmoothFrameRate = 60;
constexpr int kPlatformFrameRate = 0;

// Screens taller than 1.8 : 1 shrink the interface, so that it still fits across.
float ScaleForRatio(float ratio) {
  if (ratio <= 1.8f) return 1;
  // A ratio of 2.0 gives 1 - 0.222 * 0.54 = 0.88012, which is rounded to two places as 0.88. At
  // 1.8 the formula would give 0.99, so the scale makes a small step there.
  return static_cast<float>(std::nearbyint(((ratio - 1.778) * -0.54 + 1) * 100) / 100);
}

void OpenLink(const std::string& address) {
  PlaySound(Sound::buttonPress);
  GetServices().device.OpenLink(address);
}

}  // namespace

GameControl::GameControl() = default;
GameControl::~GameControl() = default;

void GameControl::OnCreate() {
  gc = this;
  platform = engine().options.platform;
  opSys = IsPhone(platform) ? kOpSysMobile : kOpSysDesktop;
  baseRatio = static_cast<float>(engine().screen.height) / engine().screen.width;
  baseScale = ScaleForRatio(baseRatio);
  levelManager = object().Find("LevelManager");

  // The save file has to exist before either branch below, because both end in ContinueGame, which
  // saves.
  saveFile_ = std::make_unique<SaveFile>(GetServices().dataFolder);
  if (std::optional<GameData> loaded = saveFile_->Load()) {
    gd = std::move(*loaded);
    // Runs before ContinueGame, so the first save already holds the migrated record.
    MigrateGameData(gd);
    ContinueGame();
  } else {
    NewGame();
  }
}

void GameControl::OnStart() {
  StartRoutine(AdvTimeCheck());
  if (gd.nItems[kItemKizunaBow] > 0) StartKizunaChargeCheck();
}

void GameControl::OnAppPaused(bool paused) {
  // The first report is the launch itself.
  if (!paused && std::exchange(continueFromPauseAvailable, true)) ContinueGame();
}

void GameControl::Save() {
  if (engine().options.writeSaves) saveFile_->Save(gd);
}

const std::string& GameControl::SaveTrouble() const { return saveFile_->Trouble(); }

std::string GameControl::TakeSetAsideSaveName() {
  // The name is handed out once; each later call gets an empty string.
  if (std::exchange(setAsideSaveTold_, true)) return "";
  return saveFile_->SetAsideName();
}

void GameControl::NewGame() {
  gd = NewGameData(Now(), IsTouch());
  ContinueGame();
}

void GameControl::ContinueGame() {
  ApplyFrameRate();
  Save();
}

void GameControl::ClearDataAndStartNewGame() {
  // Assigns only the PlayState part of the controller, so the device values found in OnCreate
  // survive.
  static_cast<PlayState&>(*this) = {};
  // The old record's charging must not run on into the new game. AdvTimeCheck is left running and
  // carries on with the new record.
  kizunaChargeCheckCo_.Stop();
  NewGame();
}

void GameControl::ApplyFrameRate() const {
  GetServices().device.targetFrameRate = gd.sixtyFPS ? kSmoothFrameRate : kPlatformFrameRate;
}

int GameControl::SetScrollSen() const {
  if (platform == Platform::kMac) return 2;
  return IsDesktop() ? 50 : 1;
}

DateTime GameControl::Now() const { return engine().clock.Now(); }

void GameControl::VisitWebsite() { OpenLink(GetServices().settings.website); }

void GameControl::VisitStorePage() { OpenLink(GetServices().settings.storePage); }

void GameControl::QuitTheGamePlease() {
  if (platform == Platform::kAndroid) {
    GetServices().quitPlugIn->Exit();
  } else {
    engine().Quit();
  }
}

}  // namespace nivalune
