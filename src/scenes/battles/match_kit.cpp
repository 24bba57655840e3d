/*
 * Supplies the pieces that both battle scenes share: scaled stages, picture animators, the enemy's
 * taunt bubble, boost boxes, and the overlay with the result, forfeit and help. The builders fill
 * in the fields of the Match they are given, so the game logic can later show, hide and write to
 * the parts. Texts that depend on the match are created empty. Buttons are bound to the Match
 * itself, which must therefore outlive them.
 */
#include "scenes/battles/match_kit.h"

#include "adventures/match/result_panel.h"
#include "adventures/match/taunt_bubble.h"
#include "core/effects/fades.h"
#include "core/effects/typewriter.h"
#include "core/navigation/change_scene.h"
#include "core/tables/colors.h"
#include "hub/rules/item_use.h"
#include "scenes/hub/portrait.h"

namespace nivalune {
namespace {

constexpr Color kBubbleColor = Color::Hex(0x2E2150);
constexpr float kTauntFadeSeconds = 0.4f;
constexpr float kPrizeY = 90;
// The gold line and both extra event texts use this place, so they are alternatives rather than
// lines to be shown together.
constexpr Place kResultLine{0, -96, 560};

// For parts that appear at some later moment: hidden now, with the pop attached for when they are
// shown. It returns the part itself, so a call can be wrapped around its creation.
template <class Made>
Made& PopsInLater(Made& made) {
  PopsIn(Hidden(made));
  return made;
}

void AddGold(Parent panel, ResultPanel& result) {
  Object& gold = PopsInLater(AddNode(panel, "GoldGetCanvas", {}));
  AddLabel(gold, "Text", kResultLine, "", {.size = 54, .color = kSunGold});
  Object& coins = AddNode(gold, "GoldCoinIconContainer", {9, kPrizeY + 20});
  coins.scale = {2.2f, 2.2f};
  result.goldGetCanvas = gold;
  result.goldCoinIconContainer = coins;
  // Kept as a recipe, since the number of coins is not known here. The container's scale makes a
  // 34 pixel icon about 75 pixels wide.
  result.goldCoinIconPrefab = [](Object& coin) { AddPicture(coin, "Icon", {0, 0, 34}, "Ui/coin"); };
}

void AddResult(Parent canvas, Match& match) {
  auto& backdrop = Hidden(AddBackdrop(canvas, "Result", 0.5f));
  // The ResultPanel sits on the backdrop, so the dimming and the panel are shown and hidden as
  // one.
  auto& result = backdrop.object().Add<ResultPanel>();
  match.result = result;
  auto& panel = AddPanel(backdrop, "Panel", {0, 64, 650, 600}, "Ui/panelDark");
  PopsIn(panel);
  const Place title{0, 0, 620, 110, Align::kTop};

  // Victory and Defeat are two sets of decoration in the same space, both hidden until the outcome
  // is known. Their ribbons are blank because the one `eventText`, added after them, serves as the
  // title over either.
  Object& victory = Hidden(AddNode(panel, "Victory"));
  Spins(AddPicture(victory, "Rays", {0, kPrizeY - 20, 480}, "Ui/rays",
                   {.color = kSunGold.WithAlpha(0.6f)}),
        -20);
  AddRibbon(victory, "Ribbon", title, "", Hue::kGold);
  result.victoryLooks = victory;
  Object& defeat = Hidden(AddNode(panel, "Defeat"));
  AddPicture(defeat, "Glow", {0, kPrizeY, 440}, "Ui/glow", {.color = RampOf(Hue::kViolet).base});
  AddRibbon(defeat, "Ribbon", title, "", Hue::kViolet);
  result.defeatLooks = defeat;
  result.eventText = AddLabel(panel, "EventText", {0, 11, 450, 0, Align::kTop}, "", {.size = 52});

  result.item = PopsInLater(AddPicture(panel, "Item", {0, kPrizeY, 210, 210}, {}));
  Object& cell = PopsInLater(AddNode(panel, "Captured", {0, kPrizeY}));
  // The scale of 0.64 shrinks portrait and door together, so the 200 pixel portrait comes out at
  // 128. The door is added second to stand in front of the girl.
  Object& bars = AddStage(cell, "Cell", {}, 0.64f);
  AddGirlProfilePic(bars, "Girl", {0, -6, 200});
  AddPicture(bars, "Door", {}, "Hub/prisonDoor");
  result.prisonDoor = cell;
  result.eventText2 = PopsInLater(AddLabel(panel, "EventText2", kResultLine, "", {.size = 40}));
  result.eventText3 = PopsInLater(AddLabel(panel, "EventText3", kResultLine, "", {.size = 40}));
  AddGold(panel, result);

  const LabelledButton onwards = AddLabelledButton(
      panel, "ContinueButton", {0, 96, 520, 104, Align::kBottom},
      {.text = "Continue", .onClick = ChangeScene::ContinueButtonPressed, .textSize = 38});
  PopsInLater(onwards.button);
  result.continueButton = onwards.object();
  result.coText = onwards.label;
}

void AddHelpPanel(Parent canvas, Match& match) {
  // One action serves the OK button and the backdrop, so a tap on the dimmed surroundings closes
  // the help as well.
  const Action close = Bind(match, &Match::HelpPanelClosed);
  auto& backdrop = Hidden(AddBackdrop(canvas, "HelpPanel"));
  backdrop.object().Add<Button>().onClick = close;
  backdrop.object().Need<Button>().sink = 0;
  match.helpPanel = backdrop.object();
  auto& panel = AddPanel(backdrop, "Panel", {0, 0, 680, 1020});
  PopsIn(panel);
  match.helpTitle = AddRibbon(panel, "Title", {0, 0, 670, 0, Align::kTop}, "", Hue::kBlue).text;
  match.helpBody = AddBody(panel, "Body", Inset(46, 66, 42, 130), "", {.size = 30});
  AddButton(panel, "CloseButton", {0, 80, 240, 0, Align::kBottom},
            {.text = "OK", .onClick = close});
}

}  // namespace

// Children of a stage are placed in its own units, `unit` parent pixels to each. With a unit of
// 146, a child at x 0.5 stands 73 pixels from the centre.
Object& AddStage(Parent parent, std::string name, Vec2 position, float unit) {
  Object& stage = AddNode(parent, std::move(name), {position.x, position.y});
  stage.scale = {unit, unit};
  return stage;
}

// Undoes the scaling of a stage and of a scaled parent, so that children can be sized in pixels
// again. If a world unit were 100 pixels and the parent's scale 0.5, the node's scale would be
// 0.02, and 100 * 0.5 * 0.02 is 1. `parentScale` must not be zero.
Object& AddPixelNode(Parent parent, std::string name, float parentScale) {
  return AddStage(parent, std::move(name), {}, 1 / (kPixelsPerUnit * parentScale));
}

Animator& Animate(Image& picture) {
  Animator& animator = picture.object().Add<Animator>();
  // The callback holds the picture by reference. That works because the animator is on the
  // picture's own object.
  animator.showFrame = [&picture](Sprite frame) { picture.sprite = frame; };
  return animator;
}

void AddTauntBubble(Parent parent, Match& match, const Place& place, const Place& tail,
                    float tailRotation) {
  Object& bubble = PopsInLater(AddNode(parent, "EnemyBubble", place));
  auto& taunts = bubble.Add<TauntBubble>();
  taunts.bubble[0] = AddPicture(bubble, "Bubble", kFillParent, "Ui/bubble",
                                {.color = kBubbleColor, .stretch = true});
  Image& point = AddPicture(bubble, "Tail", tail, "Ui/bubbleTail", {.color = kBubbleColor});
  // The tail takes its sprite's pivot before it is turned, so it rotates about the point where the
  // art is meant to be attached.
  point.widget().pivot = point.sprite->pivot;
  point.object().rotation = tailRotation;
  taunts.bubble[1] = point;
  // Bubble and tail fade as a pair, and the text below uses the same duration, so the whole taunt
  // disappears together. The fades stay disabled until then.
  for (Image* part : taunts.bubble) {
    part->object().Add<FadeOutSprite>(kTauntFadeSeconds).SetEnabled(false);
  }
  taunts.enemyTalkText = AddBody(bubble, "EnemyTalkText", Inset(16, 8, 16, 8), "",
                                 {.size = 29,
                                  .color = kWpSalmon,
                                  .align = Align::kCenter,
                                  .lineSpacing = 0.95f,
                                  .font = Font::kHeavy});
  taunts.enemyTalkText->object().Add<TypeWriterText>(0.6f);
  taunts.enemyTalkText->object().Add<FadeTextDis>(kTauntFadeSeconds, 1.f, 0.f).SetEnabled(false);
  match.enemyBubble = taunts;
}

BoostBox AddBoostBox(Parent parent, std::string name, const Place& place, int kneeHighID,
                     int accessoryID, std::string footer) {
  auto& box = Hidden(AddPanel(parent, std::move(name), {place.x, place.y, 204, 154}));
  // The box is just a notice, so it lets presses through to whatever lies beneath it.
  box.blocksPresses = false;
  const Place picture{0, 24, 88};
  // Both pictures take the same spot in the box. The braces are evaluated from left to right, so
  // the footer is added after them.
  return {box.object(), AddPicture(box, "Image1", picture, ItemPicName(kneeHighID)).object(),
          AddPicture(box, "Image2", picture, ItemPicName(accessoryID)).object(),
          AddLabel(box, "Footer", {0, -37, 170}, std::move(footer), {.size = 24, .color = kInk})};
}

void AddMatchOverlay(Parent canvas, Match& match, const Place& forfeit, const Place& help) {
  AddResult(canvas, match);
  auto& flag = AddButton(canvas, "ForfeitButton", forfeit,
                         {.icon = "Ui/flag",
                          .hue = Hue::kRed,
                          .onClick = ChangeScene::ForfeitButtonPressed,
                          .round = true});
  AddLabel(flag, "Caption", {0, -10, 0, 0, Align::kBottom}, "Forfeit", {.size = 22});
  AddLabel(flag, "Price", {0, -36, 0, 0, Align::kBottom}, "-1 life",
           {.size = 22, .color = RampOf(Hue::kRed).light});
  match.forfeitButton = flag.object();
  match.helpButton = AddButton(canvas, "HelpButton", help,
                               {.icon = "Ui/question",
                                .hue = Hue::kBlue,
                                .onClick = Bind(match, &Match::HelpButtonPressed),
                                .round = true})
                         .object();
  // Added after the buttons so that the open help covers them.
  AddHelpPanel(canvas, match);
}

}  // namespace nivalune
