#include "scenes/start_up.h"

#include "core/audio/music_manager.h"
#include "core/audio/sound_manager.h"
#include "core/game_control.h"
#include "core/navigation/back_button_press.h"
#include "engine/engine.h"
#include "engine/platform/services.h"
#include "scenes/battles/battle_scenes.h"
#include "scenes/chat/chat_scene.h"
#include "scenes/chest/chest_scene.h"
#include "scenes/frontend/frontend_scenes.h"
#include "scenes/hub/hub_scene.h"
#include "scenes/marathon/marathon_scene.h"
#include "scenes/run/run_scene.h"
#include "scenes/top_bar/top_bar.h"

namespace nivalune {
namespace {

constexpr std::string_view kFirstScene = "MainMenu";

// The catalogue: one line a scene, as in `stage.AddScene("Shop", BuildShop);`.
void AddScenes(Stage& stage) {
  stage.AddScene("MainMenu", BuildMainMenuScene);
  stage.AddScene("Intro", BuildIntroScene);
  stage.AddScene("Infinity", BuildInfinityScene);
  stage.AddScene("Zorine", BuildZorineScene);
  stage.AddScene("Ending", BuildEndingScene);
  stage.AddScene("GameOver", BuildGameOverScene);
  stage.AddScene("Credits", BuildCreditsScene);
  stage.AddScene("Achievements", BuildAchievementsScene);
  stage.AddScene("Run", BuildRunScene);
  stage.AddScene("Girls", BuildHubScene);
  stage.AddScene("Shop", BuildShopScene);
  stage.AddScene("AdventureEvent", BuildChestScene);
  stage.AddScene("Battle", BuildBattleScene);
  stage.AddScene("CardBattle", BuildCardBattleScene);
  stage.AddScene("Chat", BuildChatScene);
  stage.AddScene("MarathonMode", BuildMarathonScene);
}

void BuildController(Object& controller) {
  controller.Add<GameControl>();
  controller.Add<BackButtonPress>();
  controller.AddChild("LevelManager");
}

// What outlives every scene. The controller comes first: the others read its save record.
void AddLastingObjects(Object& lasting) {
  lasting.Spawn("GameControl", BuildController);
  lasting.AddChild("SoundManager").Add<SoundManager>();
  lasting.AddChild("MusicManager").Add<MusicManager>();
  lasting.Spawn("TopUI", BuildTopBar);
  lasting.Spawn("Options", BuildHubOptions);
  lasting.Spawn("Adverts", BuildAdverts);
  lasting.Spawn("SecretPanel", BuildSecretPanel);
  lasting.Spawn("MoePanel", BuildMoeCutin);
}

}  // namespace

void StartGame() {
  // Unusable settings or folders stop the game before anything is written.
  GetServices();
  Stage& stage = engine().stage;
  AddScenes(stage);
  AddLastingObjects(stage.lasting());
  // Or it would flash up in the frame before the title.
  Gc().topUI->Hide();
  stage.LoadScene(kFirstScene);
}

}  // namespace nivalune
