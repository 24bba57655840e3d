/*
 * Turns the taking of the key into stored progress and then plays the clear sequence. GotKey does
 * the bookkeeping and saves in one go, while the sequence is still in its first wait, so the
 * progress is stored long before the scene changes. The sequence runs through the letters, the
 * level's own ending and one of three rewards, and LeaveLevel then picks the next scene. News for
 * that scene travels in flags on GameControl.
 */
#include "runner/flow/level_clear.h"

#include <fmt/core.h>

#include "core/audio/sound_manager.h"
#include "core/control/haul.h"
#include "core/game_control.h"
#include "core/navigation/change_scene.h"
#include "core/rules/progress.h"
#include "core/tables/girl_data.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "runner/flow/level_endings.h"
#include "runner/flow/level_title.h"
#include "runner/flow/run_manager.h"
#include "runner/flow/slide.h"
#include "runner/ichika.h"
#include "runner/level_names.h"

namespace nivalune {
namespace {

constexpr Vec2 kKeyRunUp{100, 0};

// The icon flags are read and cleared in one step, so a later finish does not show them again by
// mistake.
void FinishMarathon() {
  GameControl& gc = Gc();
  TopBar& bar = *TopBar::current;
  bar.FlashLevelTime();
  if (std::exchange(gc.showNewPBIcon, false)) bar.newPBIcon->Show();
  if (std::exchange(gc.showCheerGirl, false)) bar.cheerGirl->Show();
  // The run is over: there is nothing left to pay a life for.
  bar.maraRestartButton->Hide();
  gc.FinishMarathon();
}

// Ichika is captured again, and her own door waits in the hub.
void BeginMidtro() {
  GameControl& gc = Gc();
  gc.selectedGirlID = kIchikaID;
  gc.gd.reelStatus[GirlSlot(kIchikaID)] = kReelStatusDoor;
  gc.showMidtroPanel = gc.gd.midtroShown = true;
  // GotKey saved before these changes were made, so they need a save of their own. The stored
  // midtroShown keeps LeaveLevel from coming here twice.
  gc.Save();
}

// The order of the tests matters. A marathon is asked about first, so one that ends on the final
// level goes to its results and not to the ending. The midtro alone does not return: it only
// prepares the hub and falls through to the choice below.
void LeaveLevel(int level) {
  GameControl& gc = Gc();
  if (std::exchange(gc.runningMarathon, false)) {
    gc.showMaraResults = true;
    return ChangeScene::LoadScene("MarathonMode");
  }
  if (level == kFinalLevel) return ChangeScene::LoadScene("Ending");
  if (level == kBigForest && !gc.gd.level90CutsceneShown) return ChangeScene::LoadScene("Infinity");
  if (level == kDespair && !gc.gd.midtroShown) BeginMidtro();

  // While Ichika is the runner the stored current level decides between hub and next level;
  // without her, or at kBigForest, IsStoryRunOver does.
  const bool ichikaRunsOn = Ichika::instance && level != kBigForest;
  const bool toHub = ichikaRunsOn ? gc.gd.currentLevel >= kLastStoryLevel : IsStoryRunOver(gc.gd);
  toHub ? ChangeScene::LeaveTo("Girls") : StartNextStoryLevel();
}

}  // namespace

std::string CollectedLine(const RunnerLink::Haul& haul) {
  std::vector<std::string> parts;
  if (haul.gold > 0) parts.push_back(fmt::format("{} gold", haul.gold));
  if (haul.gems > 0) parts.push_back(fmt::format("{} gem{}", haul.gems, haul.gems > 1 ? "s" : ""));
  if (haul.lives > 0)
    parts.push_back(haul.lives > 1 ? fmt::format("{} 1UPs", haul.lives) : "a 1UP");

  std::string line;
  for (size_t i = 0; i < parts.size(); ++i) {
    // The last part is joined by "and", earlier ones by a comma. A haul of 150 gold and one life
    // has two parts, so it reads "150 gold and a 1UP" with no comma.
    if (i > 0) line += i + 1 == parts.size() ? " and " : ", ";
    line += parts[i];
  }
  return line.empty() ? line : line + " collected - well done!";
}

void LevelClear::GotKey() {
  GameControl& gc = Gc();
  const int level = RunManager::instance->level;
  // Worked out before anything is stored: gameClear is set further down, and asking after that
  // would make the final level's first clear look like a repeat and skip the log.
  const bool firstClear = level == kFinalLevel ? !gc.gd.gameClear : !IsGirlFound(gc.gd, level);
  if (firstClear && level != kFinalLevel) {
    gc.gd.doorUnlocked[GirlSlot(level)] = true;
    gc.doorJustUnlocked = level;
    gc.SetCurrentLevel();
  } else if (!firstClear && gc.runningMarathon) {
    FinishMarathon();
  }
  // Banks the haul, so it has to come before the save at the end.
  ShowLevelComplete(level);
  if (level == kFinalLevel) {
    gc.gd.gameClear = true;
    gc.gd.girlFriendStatus[GirlIndex(kHeroineID)] = kFriendStatusLinked;
    gc.gd.girlFriendStatus[GirlIndex(kIchikaID)] = kFriendStatusLinked;
  }
  if (firstClear) gc.LogLevelClear();
  gc.Save();
}

void LevelClear::ShowLevelComplete(int level) {
  const RunnerLink::Haul haul = LeadRunner::present->LevelHaul();
  BankHaul(haul);
  goldCollectedText->text = CollectedLine(haul);
  std::string& door = doorUnlockedText->text;
  // Swaps the first x for the number, so for level 42 one character becomes two. The text must
  // hold an x, and no earlier word may contain one; without any, replace throws std::out_of_range.
  door.replace(door.find('x'), 1, std::to_string(level));
  RunManager::instance->title->ShowAgain();
  StartRoutine(DoLevelEndAnim(level));
}

Routine LevelClear::DoLevelEndAnim(int level) {
  PlaySound(Sound::success);
  BeginLevelEnding(*LeadRunner::present);
  co_await Seconds(1.5);
  for (Object* letter : clearLetters) {
    letter->Show();
    co_await Seconds(0.2);
  }
  co_await PlayLevelEnding(*LeadRunner::present);

  // A first clear has to get past this test to reach the bow or the lock, which relies on the door
  // that GotKey unlocked not yet counting as a found girl. The final level shows its girl even the
  // first time.
  if (level == kFinalLevel || IsGirlFound(Gd(), level)) {
    co_await ShowGirl(level);
  } else if (level == kIchikasEscape) {
    doorUnlockedText->text = "Kizuna Bow Retrieved!";
    bigKizunaBow->Show();
    co_await ShowSpoils();
  } else {
    co_await UnlockDoor(level);
  }
  co_await Seconds(1);
  co_await FinishLevelEnding(*LeadRunner::present);
  fadePanel->Show();
  co_await Seconds(1);
  LeaveLevel(level);
}

Routine LevelClear::ShowGirl(int level) {
  doorUnlockedText->text = Gc().runningMarathon   ? "Marathon Complete!"
                           : level == kFinalLevel ? "You're the Best!"
                                                  : "Congratulations!";
  girlPic->sprite = FindSprite(GirlData::GirlPicName(level));
  girlPicPlacement->Show();
  co_await ShowSpoils();
}

Routine LevelClear::ShowSpoils() {
  co_await Seconds(1.5);
  ShowSummary();
  co_await Seconds(1.5);
}

// The summary appears while the key is still on its way, half a second before the lock changes
// from "Shut" to "Open" with its sound.
Routine LevelClear::UnlockDoor(int level) {
  co_await Seconds(1);
  const bool gold = GirlData::HasGoldDoor(level);
  Object& lock = gold ? *yellowLockBig : *redLockBig;
  lock.Show();
  Slide& bigKey = gold ? *yellowKeyBig : *redKeyBig;
  bigKey.InFrom(kKeyRunUp);
  bigKey.object().Show();
  ShowSummary();
  co_await Seconds(0.5);
  PlaySound(Sound::unlock);
  lock.Child("Shut").Hide();
  lock.Child("Open").Show();
  co_await Seconds(1);
}

void LevelClear::ShowSummary() {
  doorUnlockedText->object().Show();
  // CollectedLine gives an empty string for an empty haul; then neither the line nor the sound of
  // coins is due.
  if (goldCollectedText->text.empty()) return;
  PlaySound(Sound::chaChing);
  goldCollectedText->object().Show();
}

}  // namespace nivalune
