/*
 * Runs one girl's card in the grid. Initialize dresses it from the save record, a tap replays her
 * level or uses the selected item, and DoAdventure spends her adventure time. Whatever changes
 * that time then passes the old and new values to the bar and calls ShowHideChatBubble, which
 * offers a chat once she lacks the time for another adventure. RoleColor follows her equipment, so
 * a change of equipment has to be followed by Dress.
 */
#include "hub/grid/girl_manager.h"

#include "core/audio/sound_manager.h"
#include "core/effects/blinks.h"
#include "core/effects/fades.h"
#include "core/effects/typewriter.h"
#include "core/game_control.h"
#include "core/navigation/change_scene.h"
#include "core/tables/colors.h"
#include "core/tables/girl_data.h"
#include "core/tables/tunables.h"
#include "engine/platform/services.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "hub/girl_profile_pic.h"
#include "hub/grid/bar_controller.h"
#include "hub/grid/collection_controller.h"
#include "hub/grid/gold_pools.h"
#include "hub/motion.h"
#include "hub/rules/adventure.h"
#include "hub/rules/item_use.h"
#include "hub/ui_manager.h"

namespace nivalune {
namespace {

constexpr float kItemEquipTime = 1;
constexpr float kBubbleBounceRate = 12;
constexpr float kPlatePaleness = 0.62f;

}  // namespace

void GirlManager::Initialize() {
  // Both may have been cut short when the hub was left.
  auto& typewriter = nameText->object().Need<TypeWriterText>();
  typewriter.SetEnabled(false);
  // The typewriter is stopped before the name is set, or it could go on and overwrite the full
  // name with a part of it.
  typewriter.StopAllRoutines();
  nameText->text = GirlData::GetGirlName(girlID);
  portrait->profilePic->object().Need<FadeInSprite>().SetEnabled(false);
  portrait->profilePic->color = kWhite;

  Dress();
  Tint(kWhite);
  kizunaGlow->Hide();
  bubbleCo_.Stop();
  chatBubble->object().Hide();
  adventureBar->InitializeAdvBar();
  StartEquipAnimation();
}

Color GirlManager::RoleColor() const { return kRoleColors[Gd().girlEquipment[girlID]]; }

void GirlManager::Dress() {
  portrait->Dress(girlID);
  badge->color = RoleColor();
  // Mixes in 62% white: a channel of 0.5 becomes 0.81.
  namePlate->color = Lerp(RoleColor(), kWhite, kPlatePaleness);
}

// To be called after Initialize, which switches both effects off.
void GirlManager::Appear() {
  auto& fade = portrait->profilePic->object().Need<FadeInSprite>();
  fade.SetEnabled(true);
  fade.Reset();
  nameText->object().Need<TypeWriterText>().SetEnabled(true);
}

void GirlManager::Tint(Color color) {
  // Also sets the colour that the card's effect ends on, so that a Flash settles on this tint and
  // not on an older one.
  card->color = card->object().Need<ChangeSpriteColor>().colorTo = color;
}

void GirlManager::Flash(Color from) {
  auto& change = card->object().Need<ChangeSpriteColor>();
  change.colorFrom = from;
  change.Activate();
}

bool GirlManager::CanAdventure() const {
  return Gd().girlAdventureTime[girlID] >= kAdventureTimeCost;
}

// Greyed rather than hidden: one eager tap too many must not start her level.
void GirlManager::OnFrame() { adventureButton->interactable = CanAdventure(); }

void GirlManager::Tapped() {
  GameControl& gc = Gc();
  // An item in hand takes the tap, and selectedGirlID stays as it was.
  if (gc.isItemSelected) return UseItem(gc.selectedItemID);
  gc.selectedGirlID = girlID;
  PlaySound(Sound::bassDrop);
  ChangeScene::LoadRunAfresh();
}

void GirlManager::OpenChat() {
  Gc().selectedGirlID = girlID;
  PlaySound(Sound::buttonPress);
  ChangeScene::LoadScene("Chat");
}

void GirlManager::DoAdventure() {
  // The button is greyed only in OnFrame, so a second tap before that is stopped here. It also
  // keeps the time from falling below zero.
  if (!CanAdventure()) return;
  GameControl& gc = Gc();
  const AdventureOutcome outcome = RollAdventure(gc.gd, girlID, gc.GetGameLevel(), engine().random);
  // An outcome without a scene pays gold. With a scene, the lucky number and her ID are set before
  // the load, and the method still runs on: both kinds of outcome are charged and saved below.
  if (outcome.scene.empty()) {
    PayGold(outcome.gold, outcome.jackpot);
  } else {
    if (gc.gd.vibration) GetServices().device.Vibrate();
    PlaySound(Sound::surprise);
    gc.adventureEventLuckyNum = outcome.luckyNum;
    gc.selectedGirlID = girlID;
    ChangeScene::LoadScene(outcome.scene);
  }

  int& time = gc.gd.girlAdventureTime[girlID];
  // With 5 left and a cost of 2, oldAdvTime is 5 and the record holds 3. time is a reference into
  // the record, so the bar and the bubble below see the new value.
  const int oldAdvTime = std::exchange(time, time - kAdventureTimeCost);
  gc.gd.girlLastAdventureTime[girlID] = gc.Now();
  ++gc.gd.girlAdventuresDone[girlID];
  gc.Save();
  adventureBar->RefreshAdvBar(oldAdvTime, time);
  ShowHideChatBubble();
  gc.CheckToSeeIfWeShouldOpenWaitPanel(0);
}

// Does not save; DoAdventure does so once the time is charged as well. The gold is added before
// UpdateGold is called.
void GirlManager::PayGold(int amount, bool jackpot) {
  PlaySound(jackpot ? Sound::jackpot : Sound::coinsFall);
  Flash(RoleColor());
  Gd().nGold += amount;
  UIManager::uim->PulseGold();
  UIManager::uim->UpdateGold();
  GoldCoinPool::instance->SpawnGold(girlID, amount);
  GoldLabelPool::instance->SpawnGoldLabel(girlID, amount);
}

// Call it after her time has changed. With time for an adventure, it hides the bubble and stops
// one that is still on its way. Otherwise it starts the bubble, unless that is already shown or
// waiting to pop up.
void GirlManager::ShowHideChatBubble() {
  if (CanAdventure()) {
    bubbleCo_.Stop();
    return chatBubble->object().Hide();
  }
  if (!chatBubble->object().active() && !bubbleCo_.running()) {
    bubbleCo_ = StartRoutine(PopUpChatBubble());
  }
  CollectionController::instance->TipAfterLastAdventure(girlID);
}

Routine GirlManager::PopUpChatBubble() {
  // With 2 chats read at chat level 3 there is a new one. This is settled before the wait.
  const bool unread = Gd().girlChatsRead[girlID] < Gc().GetChatLevel(girlID);
  chatBubble->sprite = FindSprite(unread ? "Hub/chatBubbleNew" : "Hub/chatBubble");
  co_await Seconds(kChatBubblePopupWaitTime);
  chatBubble->object().Show();
  co_await Bob(chatBubble->object(), kChatBubblePosition, kBubbleBounceRate, kChatBubbleBounceTime);
}

void GirlManager::StartEquipAnimation() {
  roleItem->sprite = FindSprite(ItemPicName(Gd().girlEquipment[girlID]));
  // A quick second change of equipment would otherwise leave two flights moving one image.
  equipCo_.Stop();
  equipCo_ = StartRoutine(FlyRoleItem());
}

// Fades the item in along a straight line to its place. It makes one full turn, so it lands
// upright.
Routine GirlManager::FlyRoleItem() {
  co_await Animate(kItemEquipTime, [&](float t) {
    roleItem->color.a = SmoothStep(0, 1, t);
    roleItem->object().position = Lerp(kItemStartPosition, kItemEndPosition, t);
    roleItem->object().rotation = -360 * t;
  });
}

}  // namespace nivalune
