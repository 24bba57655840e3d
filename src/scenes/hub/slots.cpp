// The three things that a slot of the grid can hold.

#include <fmt/format.h>

#include "core/effects/blinks.h"
#include "core/effects/fades.h"
#include "core/effects/typewriter.h"
#include "core/tables/colors.h"
#include "core/tables/girl_data.h"
#include "core/tables/tunables.h"
#include "hub/grid/bar_controller.h"
#include "hub/grid/door_manager.h"
#include "hub/grid/error_panel.h"
#include "hub/grid/girl_manager.h"
#include "hub/grid/layout.h"
#include "hub/grid/reel_manager.h"
#include "scenes/hub/hub_scene.h"
#include "scenes/hub/portrait.h"
#include "scenes/kit/kit.h"

namespace nivalune {
namespace {

// The area that takes presses. Some parts of a slot reach beyond it.
constexpr Vec2 kSlotSize{208, 250};
constexpr float kPortraitY = 25;
constexpr float kFlashTime = 0.8f;
// One coin is drawn for each full amount of this size in the cost of a spin.
constexpr int kGoldPerIcon = 100;

void PlaceSlot(Object& slot, int girlID) {
  const Vec2 at = SlotPosition(girlID);
  // The margin keeps a slot drawn while only its overhanging parts are in view. The error bubble,
  // 236 wide on a slot of 208, reaches 14 past each side, and the glow of a girl's card 21 past
  // the top and bottom.
  SetPlace(slot, {at.x, at.y, kSlotSize.x, kSlotSize.y, Align::kTop}).cullMargin = 40;
  // A Graphic without a picture lets the whole slot take presses, including the gaps between its
  // parts.
  slot.Add<Graphic>().blocksPresses = true;
}

Image& AddBadge(Object& canvas, int girlID) {
  auto& badge = AddPicture(canvas, "Badge", {-86, 110, 56}, "Hub/badge");
  AddLabel(badge, "NumText", {0, 2}, std::to_string(girlID), {.size = 28});
  return badge;
}

// A smaller border lets the stretched pictures fit plates as low as 38.
Image& AddPlate(Parent parent, const char* name, const Place& place, Picture picture) {
  auto& plate = AddPicture(parent, name, place, picture, {.stretch = true});
  plate.borderScale = 0.7f;
  return plate;
}

// The bubble and its words have separate fades, both from 1 to 0 over kErrorPanelFadeTime, so they
// must share that time to vanish together. The fades start disabled, and a message keeps its full
// strength until they are switched on.
ErrorPanel& AddErrorPanel(Object& canvas) {
  auto& bubble = AddPlate(canvas, "ErrorPanel", {0, 26, 236, 62}, "Ui/bubble");
  bubble.color = kDusk;
  Hidden(bubble).object().Add<FadeImage>(kErrorPanelFadeTime, 1.f, 0.f).SetEnabled(false);
  auto& panel = bubble.object().Add<ErrorPanel>();
  panel.errorText = AddLabel(bubble, "ErrorText", {0, 2, -22, -8}, "", {.size = 25, .wrap = true});
  panel.errorText->style.lineSpacing = 0.85f;
  panel.errorText->object().Add<FadeTextDis>(kErrorPanelFadeTime, 1.f, 0.f).SetEnabled(false);
  return panel;
}

void AddSpinCost(Object& labels, int girlID) {
  const int cost = GirlData::GetGirlData(girlID).spinCost;
  auto& plate = AddPlate(labels, "Plate", {0, -88, 200, 70}, "Ui/buttonViolet");
  AddLabel(plate, "SpinCostText", {36, 4}, fmt::format("Gold\n-{}", cost),
           {.size = 24, .color = GirlData::HasGoldDoor(girlID) ? kMsGold : kWhite})
      .style.lineSpacing = 0.8f;

  // Whole-number division drops the rest: a cost of 250 shows 2 coins, and one below 100 shows
  // none.
  const int coins = cost / kGoldPerIcon;
  // Up to 5 coins lie 8 apart; more of them move closer, 10 coins to 4 apart, so the pile stays
  // within the plate. The max prevents a division by zero when there are no coins.
  const float pitch = std::min(8.f, 40.f / std::max(coins, 1));
  Object& pile = AddNode(plate, "GoldCoinIconContainer", {-52, 4});
  for (int i = 0; i < coins; ++i) {
    // Centres the pile on its node: 3 coins lie at -8, 0 and 8.
    AddPicture(pile, fmt::format("GoldCoinIcon{}", i), {(i - (coins - 1) / 2.f) * pitch, 0, 40},
               "Ui/coin");
  }
}

BarController& AddGirlBar(Object& canvas, int girlID) {
  Image& fill = AddBar(canvas, "Bar", {-12, -102, 104, 16});
  fill.object().Add<BlinkingImage>(kWhite, kWhite.WithAlpha(0.55f));
  Image& icon = AddPicture(canvas, "KneeHighs", {-81, -98, 38, 38}, {});
  // The controller sits on the fill's parent, the object of the bar as a whole, while the blinking
  // affects only the fill.
  auto& bar = fill.object().parent()->Add<BarController>();
  bar.girlID = girlID;
  bar.bar = fill;
  bar.icon = icon;
  bar.itemsPercentText =
      AddLabel(canvas, "ItemsPercentText", {69, -101, 54}, "", {.size = 22, .color = kInk});
  return bar;
}

}  // namespace

void BuildReel(Object& slot, int girlID) {
  PlaceSlot(slot, girlID);
  auto& reel = slot.Add<ReelManager>();
  reel.girlID = girlID;
  reel.face = AddPicture(slot, "Face", {}, "Hub/reelIdle");
  reel.face->object().Add<ChangeSpriteColor>(RampOf(Hue::kBlue).base, kWhite, kFlashTime);

  Object& canvas = AddNode(slot, "Canvas");
  Object& labels = AddGroup(canvas, "Labels").object();
  // The portrait, the cost and the chance hang in this group and fade out as one. The badge and
  // the error panel are put on the canvas beside it, so they stay.
  reel.labels = labels.Add<FadeCanvasGroup>(0.3f, 1.f, 0.f);
  // The portrait isn't dressed here; the reel keeps it to do so.
  reel.profilePic = AddPortrait(labels, "ProfilePic", {-6, 16, 108});
  AddSpinCost(labels, girlID);
  auto& chance = AddPlate(labels, "Chance", {0, 72, 212, 62}, "Ui/wellDark");
  reel.chanceText = AddLabel(chance, "ChanceText", {0, 0, -14}, "", {.size = 22});
  reel.chanceText->style.lineSpacing = 0.85f;
  AddBadge(canvas, girlID).color = RampOf(Hue::kOrange).base;
  reel.errorPanel = AddErrorPanel(canvas);
}

void BuildDoor(Object& slot, int girlID) {
  PlaceSlot(slot, girlID);
  auto& door = slot.Add<DoorManager>();
  door.girlID = girlID;
  door.alcove = AddPicture(slot, "Alcove", {}, "Hub/alcove");
  // The door is added after the alcove and before the lock, so it covers the first and carries the
  // second.
  door.door = AddPicture(slot, "Picture", {}, "Hub/door");
  door.door->object().Add<BlinkingSprite>(kWhite, RampOf(Hue::kGold).light);
  door.lock = AddPicture(slot, "Lock", {0, 7}, "Hub/lock");
  door.lock->object().scale = {0.6f, 0.6f};
  door.lock->object().Add<FadeOutSprite>(2.5f);

  Object& canvas = AddNode(slot, "Canvas");
  // Only looks like a button: it has no action of its own, and the slot beneath it takes the
  // press.
  auto& open = AddPlate(canvas, "Open", {0, -90, 150, 58}, "Ui/buttonGreen");
  AddLabel(open, "ActionText", {0, 5}, "Open", {.size = 30, .outline = RampOf(Hue::kGreen).line});
  door.openPlate = open.object();
  door.badge = AddBadge(canvas, girlID);
}

void BuildGirl(Object& slot, int girlID) {
  PlaceSlot(slot, girlID);
  auto& girl = slot.Add<GirlManager>();
  girl.girlID = girlID;
  // Larger than the slot by 17 at the sides and 21 at the top and bottom. It is added before the
  // card, so it lies behind it and shows as a rim.
  auto& glow =
      AddPicture(slot, "KizunaGlow", {0, 0, 242, 292}, "Hub/card", {.stretch = true, .flat = true});
  girl.kizunaGlow = Hidden(glow).object();
  girl.kizunaGlow->Add<BlinkingSprite>(kWhite, kSunGold, 0.3f);
  girl.card =
      AddPicture(slot, "Card", {}, GirlData::HasGoldDoor(girlID) ? "Hub/cardGold" : "Hub/card");
  girl.card->object().Add<ChangeSpriteColor>(kWhite, kWhite, kFlashTime);
  girl.portrait = AddPortrait(slot, "Portrait", {0, kPortraitY, 176});
  // This fade and the typewriter on the name start disabled, so the picture and the name appear at
  // once unless the effects are switched on.
  girl.portrait->profilePic->object().Add<FadeInSprite>().SetEnabled(false);

  Object& canvas = AddNode(slot, "Canvas");
  girl.namePlate = AddPlate(canvas, "NamePlate", {0, -70, 156, 38}, "Hub/plate");
  girl.nameText = AddLabel(canvas, "NameText", {0, -69, 112}, "", {.size = 25, .color = kInk});
  girl.nameText->object().Add<TypeWriterText>().SetEnabled(false);
  girl.adventureBar = AddGirlBar(canvas, girlID);
  girl.badge = AddBadge(canvas, girlID);
  girl.roleItem = AddPicture(canvas, "RoleItem", {0, 0, 58, 58}, {});

  // The chat button and the bubble share this action, so both open the same chat.
  const Action chat = Bind(girl, &GirlManager::OpenChat);
  girl.chatButton = AddButton(canvas, "ChatButton", {-84, -44, 56, 58},
                              {.icon = "Ui/chat", .hue = Hue::kBlue, .onClick = chat});
  girl.adventureButton =
      AddButton(canvas, "AdventureButton", {84, -44, 56, 58},
                {.icon = "Ui/flag", .onClick = Bind(girl, &GirlManager::DoAdventure)});
  // The place comes from GirlManager, so the bubble starts where the manager's own code expects
  // it.
  const Vec2 at = GirlManager::kChatBubblePosition;
  girl.chatBubble =
      Hidden(AddPictureButton(canvas, "ChatBubble", {at.x, at.y}, "Hub/chatBubble", chat))
          .object()
          .Need<Image>();
  // Added last, so that a message lies over the buttons and the bubble.
  girl.errorPanel = AddErrorPanel(canvas);
}

}  // namespace nivalune
