/*
 * Builds the chosen level, places its items and key, and hands the result to the set-up. After
 * that the runner's events arrive through LevelFlow and are passed on to the clear, the game-over
 * panel and the top bar. ChainLevel repeats the same preparation inside the standing scene, so
 * PrepareLevel also clears the previous level away.
 */
#include "runner/flow/run_manager.h"

#include <fmt/core.h>

#include "core/adverts/advert_link.h"
#include "core/game_control.h"
#include "core/navigation/change_scene.h"
#include "core/tables/colors.h"
#include "engine/engine.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/physics/body.h"
#include "engine/ui/text.h"
#include "hub/ui_manager.h"
#include "runner/flow/game_over_panel.h"
#include "runner/flow/level_clear.h"
#include "runner/flow/level_setup.h"
#include "runner/flow/level_tables.h"
#include "runner/lead_runner.h"
#include "runner/level_names.h"
#include "runner/runner_levels.h"
#include "runner/tags.h"
#include "world/follow_camera.h"

namespace nivalune {
namespace {

constexpr float kGhostAlpha = 0.5f;
constexpr float kFireworksTime = 5;

constexpr std::pair<const char*, const char*> kGhostTags[] = {
    {kTagCoin, kTagCoinGhost}, {kTagGem, kTagGemGhost}, {kTagLife, kTagLifeGhost}};

void MakeGhost(Object& item) {
  // An item with none of these tags keeps its own, but is still made translucent and shown.
  for (const auto& [real, ghost] : kGhostTags) {
    if (item.tag == real) item.tag = ghost;
  }
  item.Need<SpriteRenderer>().color = kWhite.WithAlpha(kGhostAlpha);
  item.Show();
}

// Does not look below a match but goes on through its siblings, so each outermost object of that
// name is hidden.
void HideNamed(Object& object, std::string_view name) {
  if (object.name == name) return object.Hide();
  for (Object* child : object.children()) HideNamed(*child, name);
}

// So that one is ready by the time the last life is gone.
void PreloadAdvert() {
  GameControl& gc = Gc();
  if (gc.platform != Platform::kAndroid && !gc.adTestMode) return;
  gc.adLoadAttempts = 0;
  // With two lives or more nothing is requested yet; nor is a second request made while one is
  // loaded or under way.
  if (gc.gd.nLives > 1 || gc.adLoaded || gc.tryingToLoadAd) return;
  if (AdvertLink::current) AdvertLink::current->RequestRewardedVideo();
}

}  // namespace

void RunProps::ShowLightning() const {
  // The bool serves as an index: child 1 on the desktop, child 0 elsewhere, so the panel needs
  // both.
  lightningPanel->children()[Gc().IsDesktop()]->Show();
  lightningPanel->Show();
}

void RunManager::OnCreate() {
  instance = this;
  LevelFlow::current.Register(*this);
}

void RunManager::OnStart() {
  // Has to come first: SetupLevel is handed this manager with the level, its object and the item
  // counts filled in.
  PrepareLevel();
  SetupLevel(*this, *LeadRunner::present);
  PreloadAdvert();
}

// The panels' buttons leave at any moment, and neither slow motion nor the final countdown may
// follow into the next level.
void RunManager::OnDestroy() {
  engine().clock.timeScale = 1;
  Gc().finalClockOn = false;
}

void RunManager::PrepareLevel() {
  level = Gc().selectedGirlID;
  Gc().SetupScene("Run");
  // Empty at the scene's first level, and set when a level is chained on to another.
  if (levelObject) {
    levelObject->Hide();
    levelObject->Destroy();
  }
  levelObject = buildLevel(level, {});
  if (Gc().runningMarathon && level == kPricklyPatience) {
    // It would make a timed run wait.
    HideNamed(*levelObject, "RunEnemySpikeyVanish");
  }
  PrepareItems();
  PrepareKey();
}

void RunManager::PrepareItems() {
  // The level's file must name the group after its number, as "Items12" for level 12. The saved
  // ids are positions among its children, so reordering them changes which items count as
  // collected.
  const Object* items = levelObject->Find(fmt::format("Items{}", level));
  nItemsOnThisLevel = items ? static_cast<int>(items->children().size()) : 0;
  std::vector<Object*> collected;
  for (const int id : Gd().levelItemsCollected[LevelIndex(level)]) {
    // Hiding each item as it is counted makes the active() test drop duplicates too: saved ids 2,
    // 2 count once. Ids outside the group are skipped.
    if (id < 0 || id >= nItemsOnThisLevel || !items->children()[id]->active()) continue;
    collected.push_back(items->children()[id]);
    collected.back()->Hide();
  }
  gotItems = static_cast<int>(collected.size());

  // A level with items shows the counter outside marathons; one without shows it everywhere but on
  // the final level.
  const bool counted = nItemsOnThisLevel > 0 ? !Gc().runningMarathon : level != kFinalLevel;
  if (!Gd().omegaTools || !counted) return;
  UIManager::uim->ShowItemCounter(gotItems, nItemsOnThisLevel);
  // Ghosts appear only when all are collected. With 4 of 5, the four stay hidden and only the
  // fifth is left to find.
  if (gotItems < nItemsOnThisLevel) return;
  for (Object* item : collected) MakeGhost(*item);
}

void RunManager::PrepareKey() {
  if (!HasBowForKey(level)) key->Need<SpriteRenderer>().sprite = FindSprite(KeyPictureOf(level));
  key->SetWorldPosition(KeyPositionOf(level));
  // The key object is kept from level to level, so without this it could carry its old motion into
  // a chained one.
  key->Need<Body>().velocity = {};
  key->SetActive(Gc().runningMarathon || !IsKeyHidden(level));
}

// The old show must be stopped first, or its closing Hide could cut off the fireworks of this
// clear.
void RunManager::LevelCleared() {
  // A marathon's salvo from the level before may still be in the air.
  fireworksCo_.Stop();
  fireworks->Hide();
  fireworks->Show();
  clear->GotKey();
}

void RunManager::RunnerDied(const std::string& lostLine) {
  tipText->object().Hide();
  gameOver->ShowAfterDeath(lostLine);
}

void RunManager::ItemTaken(Pickup kind, bool paidGold) {
  UIManager& bar = *UIManager::uim;
  // Gold is tested before the kind because a gem may or may not have paid. A gem that paid none
  // changes only the item counter.
  if (paidGold) {
    bar.PulseGold();
    bar.UpdateGold();
  } else if (kind == Pickup::kLife) {
    bar.PulseLives();
    bar.UpdateLives();
  }
  bar.UpdateOTGotItems(++gotItems, nItemsOnThisLevel);
}

void RunManager::ChainLevel(const RunnerLink::ChainedStart& start) {
  // Only the courses that never open go on to a level of other runners, who are not here.
  if (CastOf(Gc().selectedGirlID) != CastOf(level)) return ChangeScene::LoadScene("Run");
  // Overwrites level, so the comparison of the two casts has to be made before it.
  PrepareLevel();
  SetupChainedLevel(*this, *LeadRunner::present);
  if (start.cameraHeight) {
    mainCamera->position.y = *start.cameraHeight;
    mainCamera->Need<RunCamera2>().startTracking = false;
  }
  fireworksCo_.Stop();
  fireworksCo_ = StartRoutine(FireworksShow());
}

Routine RunManager::FireworksShow() {
  fireworks->Hide();
  // By then the camera has followed her into the new level.
  co_await EndOfFrame();
  fireworks->Show();
  co_await Seconds(kFireworksTime);
  fireworks->Hide();
}

void RunManager::ShowMarathonTime() { UIManager::uim->UpdateMaraTimes(); }

void RunManager::ShowFinalTime() { UIManager::uim->UpdateFinalTime(); }

void RunManager::ShowTeleportReady() {
  UIManager::uim->teleportText->text = "teleport ready!";
  UIManager::uim->teleportText->color = kDragonGreenChatColor;
}

}  // namespace nivalune
