/*
 * Builds the card battle's scene and hands its parts to the CardBattleManager. Opponents are
 * seated behind the table, the places for the tricks lie on it, and the cards get a stage of their
 * own above. The opponents' moods are clips that the match selects through named conditions and a
 * trigger. Layers are added from back to front, which is what lets the table hide an opponent's
 * lower part.
 */
#include "adventures/card_battle/card_battle_manager.h"
#include "adventures/card_battle/card_table.h"
#include "core/effects/blinks.h"
#include "core/tables/ids.h"
#include "scenes/battles/battle_scenes.h"
#include "scenes/battles/match_kit.h"
#include "scenes/hub/portrait.h"

namespace nivalune {
namespace {

using Property = Curve::Property;

constexpr Vec2 kTableCentre{0, -110};
// A little larger than a world unit, so that the cards fill the table.
constexpr float kTableUnit = 146;
// In table units: at 146 pixels a unit, a card is about 70 by 99 pixels.
constexpr Vec2 kCardSize{0.48f, 0.68f};
constexpr Vec2 kOpponentPosition{150, 300};
constexpr Vec2 kGirlPosition{-258, -382};

// By `enemyNum`.
constexpr const char* kFigures[] = {"Stoney", "Loko", "Billy"};

// Swing(Property::kY, 0, 5, 3) goes from -5 up to 5 at 1.5 seconds and back to -5 at 3, so the
// loop closes without a jump.
Curve Swing(Property property, float middle, float reach, float seconds) {
  return {property,
          {{0, middle - reach}, {seconds / 2, middle + reach}, {seconds, middle - reach}}};
}

// Each clip sets all that any other moves.
Clip Mood(Sprite face, float bounce, float sway, float seconds) {
  return {.frames = {face},
          .duration = seconds,
          .curves = {Swing(Property::kY, 0, bounce, seconds),
                     Swing(Property::kRotation, 0, sway, seconds)}};
}

// He leaps at the girl and carries her off the table.
Clip Pounce(Sprite face) {
  // The body's curves are offsets from his seat, so the girl's place is taken relative to it:
  // (-258 - 150, -382 - 300) gives (-408, -682). He lands 20 pixels short of that in x, hops once,
  // then shrinks to 0.05 at 1.5 seconds. Looping would put him back in his seat.
  const Vec2 girl = kGirlPosition - kOpponentPosition;
  return {.frames = {face},
          .loop = false,
          .curves = {{Property::kX, {{0, 0}, {0.25f, 30}, {0.7f, girl.x + 20}}},
                     {Property::kY,
                      {{0, 0}, {0.25f, 90}, {0.7f, girl.y}, {0.95f, girl.y + 50}, {1.2f, girl.y}}},
                     {Property::kRotation, {{0, 0}, {0.25f, -12}, {0.7f, 14}, {1.2f, 0}}},
                     {Property::kScale, {{0, 1}, {0.7f, 1.15f}, {1.25f, 1.15f}, {1.5f, 0.05f}}}}};
}

Object& AddOpponent(Object& stage, int number) {
  const std::string name = kFigures[number];
  const auto face = [&name](const char* mood) { return FindSprite(name + "/" + mood); };
  // The seats are constants in pixels, but children of the stage are placed in its units.
  const Vec2 place = kOpponentPosition / kPixelsPerUnit;
  Object& opponent = Hidden(AddNode(stage, name, {place.x, place.y}));

  Clip idle = Mood(face("idle"), 5, 1.5f, 3);
  // Twenty frames over 3 seconds make about 6.7 a second. Frame 16 is the blink, so the eyes close
  // from 2.4 to 2.55 seconds in each loop.
  idle.frames.assign(20, face("idle"));
  idle.frames[16] = face("blink");
  idle.framesPerSecond = idle.frames.size() / idle.duration;
  Clip gloat = Mood(face("gloat"), 0, 0, 1.5f);
  gloat.pose = [](Object& body, float seconds) {
    // The sine runs through two full turns in 1.5 seconds, and its absolute value makes four hops
    // of 22 pixels that end back on the seat.
    body.position.y = 22 * std::fabs(std::sin(4 * kPi * seconds / 1.5f));
  };
  // Drops the vertical swing, since the pose above sets y itself. This relies on Mood listing the
  // kY curve first.
  gloat.curves.erase(gloat.curves.begin());
  gloat.next = "idle";
  Clip beaten = Mood(face("beaten"), 3, 5, 0.9f);
  // Stoney trembles 6 pixels either way, stays at his height for 0.8 seconds and then sinks 380
  // pixels by 3.6. The clip must not loop, or he would rise again.
  if (number == kOpponentStoney) {
    beaten.curves = {{Property::kY, {{0, 0}, {0.8f, 0}, {3.6f, -380}}}};
    beaten.pose = [](Object& body, float seconds) { body.position.x = 6 * std::sin(50 * seconds); };
    beaten.duration = 0;
    beaten.loop = false;
  }

  // Gloat is the one clip fired by a trigger, and it leads back to idle through `next`. The others
  // follow flags.
  Animate(AddPicture(AddPixelNode(opponent, "Figure"), "Body", {}, face("idle")))
      .AddClip("idle", idle)
      .AddClip("cry", Mood(face("cry"), 2, 5, 0.16f))
      .AddClip("gloat", gloat)
      .AddClip("beaten", beaten)
      .AddClip("pounce", Pounce(face("gloat")))
      .When(CardBattleManager::kEnemyWon, true, "pounce")
      .When(CardBattleManager::kPlayerWon, true, "beaten")
      .When(CardBattleManager::kPlayerWonTrick, true, "cry")
      .When(CardBattleManager::kPlayerWonTrick, false, "idle")
      .OnTrigger(CardBattleManager::kEnemyWonTrick, "gloat");
  return opponent;
}

void AddTrickPlace(Object& canvas, CardBattleManager& match, int trick) {
  // Halfway between a trick's two cards, which lie kEnemyCardOffset apart. The place hangs on the
  // canvas, not on the card stage, so the table's centre and unit are applied by hand.
  const Vec2 centre =
      kTableCentre +
      (CardTable::kTrickPlaces[trick] + CardTable::kEnemyCardOffset / 2) * kTableUnit;
  auto& place =
      AddPicture(canvas, "Trick" + std::to_string(trick), {centre.x, centre.y}, "CardTable/place");
  const auto mark = [](Behaviour& made) -> Object& {
    PopsIn(made);
    return Hidden(made.object());
  };
  // WIN and LOSE share one spot under the place, so one trick should show at most one of them.
  match.winText[trick] =
      mark(AddLabel(place, "Win", {0, -122}, "WIN", {.size = 42, .color = kSunGold}));
  match.loseText[trick] = mark(
      AddLabel(place, "Lose", {0, -122}, "LOSE", {.size = 42, .color = RampOf(Hue::kRed).light}));
  match.tieBreakImage[trick] = mark(AddPicture(place, "TieBreak", {0, 108}, "CardTable/tieBreak"));
}

// The table's recipe for a card: back up, sized in table units, with its orbiting switched off.
void BuildCard(Object& card) {
  SetPlace(card, {0, 0, kCardSize.x, kCardSize.y});
  card.Add<Image>().sprite = FindSprite("CardTable/cardBack");
  card.Add<CardOrbiter>().SetEnabled(false);
}

}  // namespace

void BuildCardBattleScene(Object& scene) {
  auto& match = scene.AddChild("CardBattleManager").Add<CardBattleManager>();
  Object& canvas = AddCanvas(scene, "CardCanvas").object();
  // The valance at the top of the room frames the title; the felt below can spare its edge.
  AddBackground(canvas, "Background", "CardTable/room", Align::kTop);
  Object& seats = AddStage(canvas, "Opponents", {});
  for (int number = 0; number < std::ssize(kFigures); ++number) {
    match.opponents[number] = AddOpponent(seats, number);
  }
  AddPicture(canvas, "Table", {0, 190, 0, 0, Align::kCenter, Align::kTop}, "CardTable/table");
  for (int trick = 0; trick < kHandSize; ++trick) AddTrickPlace(canvas, match, trick);

  match.girlProfile = AddGirlProfilePic(canvas, "GirlProfile",
                                        {kGirlPosition.x, kGirlPosition.y, 160}, {.nameSize = 30})
                          .object();
  match.boostBox = AddBoostBox(canvas, "BoostBox", {240, 60}, kItemRibbonKneeHigh, kItemLuckyRibbon,
                               "1 extra card!");
  match.table = AddStage(canvas, "CardContainer", kTableCentre, kTableUnit).Add<CardTable>();
  match.table->cardPrefab = BuildCard;
  match.foreground = AddStage(canvas, "Foreground", {});

  match.titleVs = AddRibbon(canvas, "TitleVs", {0, -56, 660, 0, Align::kTop}, "").text;
  match.systemMessageText = AddLabel(canvas, "SystemMessage", {0, -566}, "", {.size = 44});
  match.systemMessageText->object().Add<BlinkingText>(kWhite, kSunGold, 0.6f);
  AddTauntBubble(AddNode(canvas, "Speech", {0, 110}), match,
                 {0, 0, 304, 170, Align::kCenter, Align::kRight}, {0, -20, 0, 0, Align::kRight},
                 90);
  const Place corner{-62, 100, 0, 0, Align::kBottomRight};
  AddMatchOverlay(canvas, match, corner, corner);
  // Both overlay buttons were given the same corner. Hiding help leaves that corner to the forfeit
  // button, and it has to wait until AddMatchOverlay has set `helpButton`.
  match.helpButton->Hide();
}

}  // namespace nivalune
