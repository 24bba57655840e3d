/*
 * Builds the tap battle's object tree and stores references to its parts in the BattleManager,
 * which runs the match with them. Figures stand on stages measured in world units, while the
 * shield, HUD and messages are laid out on the canvas in pixels. Layers are added from back to
 * front, from the beach to the fade panel that covers the rest. Much is built hidden, or with its
 * effect disabled, and waits for the battle to switch it on.
 */
#include "adventures/tap_battle/battle_manager.h"
#include "adventures/tap_battle/battle_props.h"
#include "adventures/tap_battle/monster.h"
#include "core/effects/ballistic.h"
#include "core/effects/blinks.h"
#include "core/effects/fades.h"
#include "core/tables/colors.h"
#include "core/tables/ids.h"
#include "engine/engine.h"
#include "scenes/battles/battle_scenes.h"
#include "scenes/battles/match_kit.h"
#include "scenes/hub/portrait.h"

namespace nivalune {
namespace {

using Property = Curve::Property;

constexpr Vec2 kStageCentre{0, 60};
// In units of the stage.
constexpr Vec2 kEnemyOrigin{0, 1.2f};
constexpr Vec2 kGirlPosition{0, -3.6f};
// The girl's height in canvas pixels. She stands on a stage, but the shield controls and boost
// boxes hang on the canvas, so they need her position converted to line up with her.
constexpr float kGirlY = kStageCentre.y + kGirlPosition.y * kPixelsPerUnit;
// So that no shake shows an edge.
constexpr float kBeachOverscan = 1.08f;
constexpr int kHearts = 8;
constexpr Color kDimmed = kWhite.WithAlpha(0.65f);

// Faded out by the battle, which says how long it takes.
void AddsFadeOut(Text& words) { words.object().Add<FadeText>(1.f, 1.f, 0.f); }

// `name` is both the node's name and the sprite folder. `target` is the width and height of the
// figure's Target node, in pixels of the art.
struct MonsterLooks {
  const char* name;
  Vec2 target;
  float wingFramesPerSecond;
};
// By `enemyNum`.
constexpr MonsterLooks kLooks[] = {
    {"Freddy", {230, 220}, 24}, {"Batty", {340, 250}, 11}, {"Buzzama", {270, 300}, 24}};

Curve Bob(float height, float seconds) {
  return {Property::kY, {{0, -height}, {seconds / 2, height}, {seconds, -height}}};
}

// `restingScale` is the scale the enemy has at rest. The Figure node divides it out, so that the
// picture and the target keep their pixel sizes when the enemy stands at that scale.
Animator& AddFigure(Object& enemy, Vec2 target, float restingScale, Sprite picture) {
  Object& figure = AddPixelNode(enemy, "Figure", restingScale);
  AddNode(figure, "Target", {0, 0, target.x, target.y});
  return Animate(AddPicture(figure, "Body", {}, picture));
}

Object& AddMonster(Object& stage, int number) {
  const MonsterLooks& looks = kLooks[number];
  const auto frames = [&looks](const char* clip) {
    return SpriteFrames(std::string(looks.name) + "/" + clip);
  };
  Object& monster = Hidden(AddNode(stage, looks.name, {kEnemyOrigin.x, kEnemyOrigin.y}));
  const Clip fly{.frames = frames("fly"),
                 .framesPerSecond = looks.wingFramesPerSecond,
                 .pose = [](Object& body, float) {
                   // Driven by the engine's clock rather than the clip's own time, so the bob runs
                   // on smoothly when the short wing loop restarts. It moves 10 pixels either way,
                   // once in about 1.26 seconds.
                   body.position.y = 10 * std::sin(5 * engine().clock.time());
                 }};
  AddFigure(monster, looks.target, kMonsters[number].shrinkBound, fly.frames[0])
      .AddClip("fly", fly)
      .AddClip("charge", {.frames = frames("charge"), .framesPerSecond = 20})
      .AddClip(Monster::kBeatenClip, {.frames = frames("beaten")});
  monster.Add<Monster>(kMonsters[number]);
  return monster;
}

void AddDarkness(Object& stage, BattleManager& battle) {
  Object& darkness = Hidden(AddNode(stage, "Darkness", {0, 0.4f}));
  const Clip loom{.frames = SpriteFrames("Darkness/loom"), .framesPerSecond = 8};
  AddFigure(darkness, {560, 560}, 1, loom.frames[0]).AddClip("loom", loom);
  // The hover moves the Figure node, while the loom animator sits on the Body inside it, so the
  // two do not write to the same object. The height of 0.1 is therefore in stage units, not
  // pixels.
  darkness.Child("Figure").Add<Animator>().AddClip("hover", {.curves = {Bob(0.1f, 3)}});
  battle.enemies[kEnemyDarkness] = darkness;
  for (int i = 0; i < kHearts; ++i) {
    // The hearts are siblings of Darkness on the stage, not its children, so they do not follow
    // its movements. They are made once, up front, and kept in the battle's list.
    Object& heart = Hidden(AddPicture(stage, "Heart", {0, 0, 1}, "Items/16")).object();
    heart.Add<Ballistic>();
    battle.hearts.emplace_back(heart);
  }
}

// It joins the enemy's figure when the battle starts.
void AddWeapon(Object& canvas, BattleManager& battle) {
  Object& hand = Hidden(AddNode(canvas, "Weapon", {150, -110}));
  // One hidden picture for each weapon sprite, in the order of the sprite sheet. They share a
  // place above the hand's origin, so the swing turns them about the grip.
  for (const Sprite picture : SpriteFrames("Battle/weapon")) {
    Hidden(AddPicture(hand, "Role", {0, 100}, picture));
  }
  auto& weapon = hand.Add<BattleWeapon>();
  weapon.slashEffectSprites = SpriteFrames("Battle/slash");
  // Hung on the canvas rather than on the hand, or the swing's rotation would turn the slash as
  // well.
  weapon.slashEffect = Hidden(AddPicture(canvas, "SlashEffect", {}, weapon.slashEffectSprites[0]));
  weapon.slashEffect->object().Add<FadeOutSprite>(0.25f);
  // The hand dips back to -15 degrees by 0.03 seconds, then sweeps to 105 by 0.24. The slash shows
  // at 0.04, just as the sweep begins, and the end event tells the weapon that the swing is over.
  // The events capture the weapon by reference, which holds because it sits on the same object as
  // this animator.
  hand.Add<Animator>().AddClip(
      BattleWeapon::kSwingClip,
      {.loop = false,
       .curves = {{Property::kRotation, {{0, 10}, {0.03f, -15}, {0.14f, 95}, {0.24f, 105}}}},
       .events = {{0.04f, [&weapon](Object&) { weapon.ShowSlashEffect(); }},
                  {ClipEvent::kAtEnd, [&weapon](Object&) { weapon.StopWeaponSwinging(); }}}});
  battle.weapon = weapon;
}

void AddGirl(Object& stage, BattleManager& battle) {
  Object& profile = AddNode(stage, "GirlProfile", {kGirlPosition.x, kGirlPosition.y});
  auto& portrait =
      AddGirlProfilePic(AddPixelNode(profile, "Figure"), "Portrait", {0, 0, 210}, {.nameSize = 36});
  // The blink is added disabled, so the portrait keeps its plain colour until the effect is
  // switched on.
  portrait.profilePic->object().Add<BlinkingSprite>(kWhite, kSomeRedColor, 0.12f).SetEnabled(false);
  battle.girlProfile = profile;
}

// Gives the wide tap area and the shield button the same pair of handlers, so the battle gets the
// same press and release whichever one is held.
Object& HoldsTheShield(Button& control, BattleManager& battle) {
  control.onPress = Bind(battle, &BattleManager::BlockButtonPressed);
  control.onRelease = Bind(battle, &BattleManager::BlockButtonReleased);
  control.sink = 0;
  return control.object();
}

void AddShield(Object& canvas, BattleManager& battle) {
  battle.blockPanel =
      Hidden(AddPicture(canvas, "BlockPanel", {0, kGirlY, 400}, "Battle/barrier")).object();
  // From the top of the portrait to the foot of the tallest screen.
  battle.blockArea =
      HoldsTheShield(AddTapArea(canvas, "BlockArea",
                                {0, kGirlY + 70, kFull, 800, Align::kCenter, Align::kTop}, {}),
                     battle);
  battle.blockButton = HoldsTheShield(
      AddPictureButton(canvas, "BlockButton", {240, kGirlY + 10, 340}, "Battle/shield", {}),
      battle);
  // Starts at half size, so the button laid out 340 wide appears 170 wide.
  battle.blockButton->scale = {0.5f, 0.5f};
  battle.blockText =
      AddLabel(canvas, "BlockText", {240, kGirlY - 140}, "Press & hold\nto block!", {.size = 26});
  battle.blockText->object().Add<BlinkingText>(kWhite, kDimmed);
  AddsFadeOut(*battle.blockText);
}

// `side` is -1 on the left. Both drain towards the middle.
HealthBar& AddHealthBar(Object& hud, const char* name, int side) {
  // AddBar returns the red fill, and the track is its parent. The current-health picture is added
  // to that track afterwards so that it lies over the red. With `side` -1 the bar sits at x -204
  // and its fill is anchored on the right, so the last of the health stands nearest the dial.
  Image& red = AddBar(hud, name, {side * 204, -82, 284, 42, Align::kTop}, Hue::kRed, 0);
  Object& track = *red.object().parent();
  auto& bar = track.Add<HealthBar>();
  bar.red = red;
  bar.current = AddPicture(track, "Current", Inset(4),
                           side < 0 ? "Ui/barFillGreen" : "Ui/barFillGold", {.stretch = true});
  bar.current->borderScale = red.borderScale;
  bar.Charge(0);
  red.fillFrom = bar.current->fillFrom = side < 0 ? Image::Side::kRight : Image::Side::kLeft;
  return bar;
}

void AddHud(Object& canvas, BattleManager& battle) {
  Object& hud = Hidden(AddNode(canvas, "BattleUI"));
  battle.battleUI = hud;
  battle.playerBar = AddHealthBar(hud, "PlayerHP", -1);
  battle.enemyBar = AddHealthBar(hud, "EnemyHP", 1);
  battle.shieldBar = AddBar(hud, "ShieldHP", {-204, -118, 284, 28, Align::kTop}, Hue::kBlue, 0);
  battle.shieldBar->fillFrom = Image::Side::kRight;
  battle.playerName =
      AddLabel(hud, "PlayerName", {-204, -36, 272, 0, Align::kTop}, "", {.align = Align::kLeft});
  battle.enemyName =
      AddLabel(hud, "EnemyName", {204, -36, 272, 0, Align::kTop}, "", {.align = Align::kRight});
  auto& dial = AddPicture(hud, "Dial", {0, -88, 0, 0, Align::kTop}, "Battle/dial");
  battle.battleTimerText = AddLabel(dial, "Timer", {}, "", {.size = 52});
  battle.battleTimerText->object()
      .Add<BlinkingText>(kWhite, kSomeRedColor, 0.25f)
      .SetEnabled(false);

  // The K.O. badge belongs to the HUD and is hidden with it, but the two big letters hang on a
  // node of their own on the canvas. They start at -505 and 505, the same distance either side of
  // the middle.
  auto& knockout = AddNode(canvas, "Knockout").Add<Knockout>();
  knockout.badge =
      AddLabel(hud, "KO", {0, -26, 0, 0, Align::kTop}, "K.O.", {.size = 30, .color = kSunGold});
  knockout.badge->object().Add<ChangeTextColor>(kSomeRedColor, kSunGold, 3);
  const LabelOptions letter{.size = 250, .color = kSunGold, .outline = RampOf(Hue::kRed).line};
  knockout.letterK = Hidden(AddLabel(knockout, "LetterK", {-505, -40}, "K", letter));
  knockout.letterO = Hidden(AddLabel(knockout, "LetterO", {505, -40}, "O", letter));
  // Disabled here, so that the fade does not run before the letters are wanted.
  for (Text* flier : {knockout.letterK.get(), knockout.letterO.get()}) {
    flier->object().Add<FadeTextDis>(0.6f, 1.f, 0.f).SetEnabled(false);
  }
  battle.knockout = knockout;
}

void AddMessages(Object& canvas, BattleManager& battle) {
  Object& title = AddNode(canvas, "MainTitle", {0, 0, 0, 0, Align::kTop});
  battle.mainTitle = title;
  battle.titleSub = AddLabel(title, "TitleSub", {0, -34}, "", {.color = kSunGold});
  battle.titleVs = AddRibbon(title, "TitleVs", {0, -102, 500, 90}, "").text;
  PopsIn(title, 0.4f);

  battle.systemMessageText =
      Hidden(AddLabel(canvas, "SystemMessage", {0, 34}, "Ready?", {.size = 56}));
  battle.systemMessageText->object().Add<BlinkingText>(kWhite, kSunGold, 0.3f);
  AddsFadeOut(*battle.systemMessageText);
  PopsIn(*battle.systemMessageText);
  // The leading line breaks keep the instructions clear of the larger system message, whose centre
  // is 80 pixels higher.
  battle.systemMessage2 = AddLabel(
      canvas, "SystemMessage2", {0, -46},
      "\n\n\nTap enemy repeatedly\nto attack!\n\nPress & hold shield\nto block!", {.size = 30});
  battle.systemMessage2->object().Add<BlinkingText>(kWhite, RampOf(Hue::kGold).light);
  AddsFadeOut(*battle.systemMessage2);
}

// Built with zero alpha and its fade disabled, so nothing shows at first. Once enabled, the fade
// starts at 0.35 alpha and clears in 0.4 seconds.
Object& AddFlash(Object& canvas, const char* name, Color color) {
  Object& panel = AddFill(canvas, name, kFillParent, color.WithAlpha(0)).object();
  panel.Add<FadeImage>(0.4f, 0.35f, 0.f).SetEnabled(false);
  return panel;
}

}  // namespace

void BuildBattleScene(Object& scene) {
  auto& battle = scene.AddChild("BattleManager").Add<BattleManager>();
  Object& canvas = AddCanvas(scene, "BattleCanvas").object();
  Object& beach = AddNode(canvas, "Beach");
  beach.scale = {kBeachOverscan, kBeachOverscan};
  battle.beach = beach;
  battle.backgrounds = {Hidden(AddBackground(beach, "Day", "Beach/day")),
                        Hidden(AddBackground(beach, "Dusk", "Beach/dusk")),
                        Hidden(AddBackground(beach, "Night", "Beach/night"))};

  AddGirl(AddStage(canvas, "Sand", kStageCentre), battle);
  // Both boost boxes take this one place beside the girl and start hidden, so showing them
  // together would lay one over the other.
  const Place boost{-240, kGirlY - 56};
  battle.boostBoxHP =
      AddBoostBox(canvas, "BoostBoxHP", boost, kItemLaceKneeHigh, kItemChoker, "HP x1.5!");
  battle.boostBoxAttack = AddBoostBox(canvas, "BoostBoxAttack", boost, kItemBuckleKneeHigh,
                                      kItemCatEars, "Damage x1.5!");
  AddShield(canvas, battle);

  // A second stage with the same centre as Sand, so the monsters and the girl share coordinates
  // while the shield is layered between them.
  Object& air = AddStage(canvas, "Air", kStageCentre);
  // The count comes from kMonsters, but AddMonster also reads kLooks with the same index. The two
  // tables must keep the same length and order.
  for (int number = 0; number < std::ssize(kMonsters); ++number) {
    battle.enemies[number] = AddMonster(air, number);
  }
  AddDarkness(air, battle);
  AddWeapon(canvas, battle);

  AddTauntBubble(canvas, battle, {0, 424, 460, 92}, {-60, 0, 0, 0, Align::kBottom}, 0);
  battle.damagePanel = AddFlash(canvas, "DamagePanel", kSomeRedColor);
  battle.blockedPanel = AddFlash(canvas, "BlockedPanel", kWhite);
  AddMessages(canvas, battle);
  AddHud(canvas, battle);
  AddMatchOverlay(canvas, battle, {56, -200, 0, 0, Align::kTopLeft},
                  {-56, -176, 0, 0, Align::kTopRight});
  // Added last so that it lies over the HUD and the match buttons too.
  battle.darknessFadePanel =
      Hidden(AddFill(canvas, "DarknessFadePanel", kFillParent, kWhite)).object();
}

}  // namespace nivalune
