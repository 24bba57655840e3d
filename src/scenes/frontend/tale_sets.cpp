/*
 * Builds the parts that the cut-scenes share: the theatre canvas, hidden groups and captions that
 * can fade, and whole sets. A page is a faded group with the set on an inner node and the caption
 * beside it. AddMoon and SetVillain also fill fields of the script they are given, so callers can
 * use those fields as soon as the call returns. The sets add to the node they get without hiding
 * it, and so work on a page as well as directly on a canvas.
 */
#include "scenes/frontend/tale_sets.h"

#include "core/effects/fades.h"
#include "core/effects/scrolling_object.h"
#include "core/game_control.h"
#include "core/tables/girl_data.h"
#include "frontend/cut_scenes/cut_scene.h"

namespace nivalune {

namespace {

constexpr float kCloseIn = 0.006f;  // scale a second
// The door pictures are numbered from 0 to 4.
constexpr int kDoorColours = 5;
constexpr int kFriends = 5;
constexpr int kHintOrder = 1;

}  // namespace

Object& AddTheatre(Object& scene) {
  Object& canvas = AddCanvas(scene, "Canvas").object();
  AddNightSky<ScrollingObject2>(canvas);
  // On a plate of its own, since the credits roll beneath it.
  Image& plate = AddPicture(AddCanvas(scene, "HintCanvas", {.order = kHintOrder}), "SkipPlate",
                            {-16, -16, 196, 50, Align::kTopRight, Align::kTopRight}, "Ui/pill",
                            {.stretch = true});
  // The wording is chosen once, when the scene is built.
  AddLabel(plate, "SkipHint", {}, Gc().IsTouch() ? "Tap to skip" : "Click to skip", {.size = 24});
  return canvas;
}

Object& AddFaded(Parent parent, std::string name, float seconds) {
  WidgetGroup& group = Hidden(AddGroup(parent, std::move(name)));
  // Transparent as well as hidden, so that the group does not flash up at full strength when it is
  // shown, before its fade has begun.
  group.alpha = 0;
  group.object().Add<FadeCanvasGroup>(seconds);
  return group.object();
}

Object& AddPage(Parent canvas, std::string name, const Template& set, std::string words) {
  Object& page = AddFaded(canvas, std::move(name));
  // The set has a node of its own, so that the slow zoom leaves the caption at its size.
  Object& view = AddNode(page, "Set");
  set(view);
  // After 10 seconds the set stands at 1.06 of its size.
  Moves(view, [](Object& self, float t) { self.scale = Vec2{1, 1} * (1 + kCloseIn * t); });
  if (!words.empty()) AddCaption(page, std::move(words));
  return page;
}

Object& AddCaption(Parent parent, std::string words) {
  Image& plate = AddPanel(parent, "Caption", {0, 160, 684, 250, Align::kBottom}, "Ui/panelDark");
  AddLabel(plate, "Text", Inset(36, 22, 36, 32), std::move(words), {.size = 34, .wrap = true});
  return plate.object();
}

Object& AddFadedCaption(Parent parent, std::string words) {
  Object& plate = Hidden(AddCaption(parent, std::move(words)));
  // The plate and its words are not in a group with a common alpha, so each part fades by itself.
  // The child is found by the name that AddCaption gives it.
  for (Object* part : {&plate, &plate.Child("Text")}) part->Add<FadeText>(kFadeSeconds);
  return plate;
}

// The faces lie one over the other: smiling at the bottom, then awake, then asleep. Awake starts
// visible and covers the smile, so hiding the upper faces uncovers the ones below. The script
// finds the clouds at 0, the asleep face at 1 and the awake face at 2.
void AddMoon(Parent canvas, MoonCutScene& script) {
  Object& panel = AddFaded(canvas, "IntroPanel");
  script.introPanel = panel;
  Object& moon = AddNode(panel, "Moon", {0, 170, 520, 520});
  Bobs(moon, 12, 5);
  AddGlow(moon, {0, -20, 900}, RampOf(Hue::kGold).light.WithAlpha(0.6f));
  AddPicture(moon, "Smiling", {}, "Tale/moon/smiling");
  script.backGround[2] = AddPicture(moon, "Awake", {}, "Tale/moon/awake").object();
  script.backGround[1] = AddFaded(moon, "Asleep", 0);
  AddPicture(*script.backGround[1], "Face", {}, "Tale/moon/asleep");

  Object& clouds = AddFaded(moon, "Clouds", 1.5f);
  script.backGround[0] = clouds;
  // Inside the clouds' group, so the flash can be seen only while they are, and added before the
  // cloud pictures, so its light comes from behind them.
  Object& flash = AddFaded(clouds, "Flash", 0.2f);
  AddRays(flash, {-220, 230, 620}, RampOf(Hue::kBlue).light);
  AddPicture(flash, "Star", {-220, 230, 130}, "Ui/sparkle", {.color = RampOf(Hue::kBlue).base});
  for (const Vec2 at : {Vec2{-180, -190}, {190, -200}, {0, -240}}) {
    Bobs(AddActor(clouds, "Tale/cloud", at, 1.35f, Align::kCenter), 8, 4);
  }
  for (int i = 0; i < 5; ++i) {
    const bool start = i == 4;
    // The first four climb to the right and grow, from size 60 at (196, 130) to 114 at (298, 346).
    // The fifth is the surprise, with a place of its own.
    const Place place = start ? Place{262, 220} : Place{196 + 34 * i, 130 + 72 * i, 60 + 18 * i};
    Image& word = Hidden(AddPicture(moon, "Word", place, start ? "Tale/surprise" : "Tale/z"));
    PopsIn(word);
    script.moonSleepingText[i] = word.object();
  }
}

void SetVillain(Object& set, CutScene& script, const char* picture, const char* desktopPicture) {
  AddWhirl(set);
  for (const Vec2 at : {Vec2{-260, 430}, {270, 330}, {-250, -400}, {260, -470}}) {
    Image& clock = AddActor(set, "Story/clockFace", at, 0.34f, Align::kCenter);
    // The x of the clock serves as the speed, so the hands on the left and on the right turn
    // opposite ways, and no two clocks run alike.
    Spins(AddPicture(clock, "Hands", {}, "Story/hands"), at.x);
    Bobs(clock, 16, 4);
  }
  script.infinityImage = AddActor(set, picture, {}, 0.92f, Align::kCenter);
  // Only looked up and stored; the image starts with the other picture.
  script.infinityPC = FindSprite(desktopPicture);
  Bobs(*script.infinityImage, 14);
}

void AddSky(Object& set, const char* picture) {
  AddPicture(set, "Sky", kFillParent, picture, {.stretch = true});
  for (const Vec2 at : {Vec2{-240, -170}, {220, -330}, {620, -110}}) {
    Image& cloud = AddActor(set, "Tale/cloud", at, 0.8f, Align::kTop);
    cloud.color.a = 0.85f;
    // The heights are negative, so the clouds drift left, and the lower ones go faster as if they
    // were nearer: about 9 pixels a second at -110 and 27.5 at -330.
    Crosses(cloud, at.y / 12);
  }
}

void AddWhirl(Object& set) {
  AddBackground(set, "Whirl", "Story/whirl");
  AddRays(set, {0, 0, 1500}, RampOf(Hue::kPink).light.WithAlpha(0.45f));
  AddTwinkles(set);
}

void AddTown(Object& set, float handSpeed, Color tint) {
  AddLand(set, "Tale/town", 0, tint);
  Image& tower = AddActor(set, "Tale/tower", {0, kGround});
  // The tint goes to the land and the tower; the dial and the hands keep their own colours.
  tower.color = tint;
  Image& dial = AddPicture(tower, "Dial", {0, 414, 250, 0, Align::kBottom}, "Story/clockFace");
  Spins(AddPicture(dial, "Hands", {0, 0, 214}, "Story/hands"), -handSpeed);
}

void AddCastle(Object& set) {
  AddSky(set, "Tale/dusk");
  AddTwinkles(set);
  Bobs(AddActor(set, "Tale/castle", {0, -20}, 1, Align::kCenter), 12, 5);
  AddLand(set, "Tale/cloudSea", 18);
}

void AddHilltop(Object& set) {
  AddActor(set, "Title/hill", {0, 300});
  // The actor starts with frame 0 because its pivot is taken from that picture. Plays changes the
  // picture but not the pivot, so the frames must agree on where the feet are.
  Plays(AddActor(set, "Title/zorine0", {-140, 308}), "Title/zorine", 5);
  Plays(AddActor(set, "Title/ichika0", {148, 308}, -1), "Title/ichika", 5);
  AddFallingPetals(set);
}

void AddRunners(Object& set, const char* sky) {
  AddSky(set, sky);
  AddRays(set, {-230, -230, 700, 0, Align::kTop}, kWhite);
  // The runners stay in place, and the land passing beneath them makes the speed.
  AddLand(set, "Tale/meadow", 260);
  Plays(AddActor(set, "Tale/ichikaRun0", {-140, kGround}, 1.15f), "Tale/ichikaRun", 13);
  Plays(AddActor(set, "Tale/zorineRun0", {150, kGround - 14}, 1.2f), "Tale/zorineRun", 13);
  AddFallingPetals(set);
}

void AddDoors(Object& set, bool open) {
  AddSky(set, open ? "Tale/dawn" : "Tale/dusk");
  AddLand(set, "Tale/cloudSea", 10);
  constexpr int kRows = 4, kColumns = 6;
  for (int i = 0; i < kRows * kColumns; ++i) {
    const int row = i / kColumns;
    // Columns are 236 apart, from -590 to 590, and each row is 290 higher and 90 further right
    // than the one below.
    Object& cell =
        AddNode(set, "Cell",
                {(i % kColumns - 2.5f) * 236 + row * 90, 470 + row * 290, 1, 1, Align::kBottom});
    // The span is exactly six columns, so a door that wraps round comes back one step from its
    // neighbour and the row stays even. Rows take turns in drifting left and right.
    Crosses(cell, row % 2 ? 22 : -22, kColumns * 236);
    Bobs(cell, 8, 4);
    // With six columns and five colours, each row starts one colour later than the row below, so
    // doors above each other differ.
    const std::string door =
        (open ? "Tale/openDoor" : "Tale/door") + std::to_string(i % kDoorColours);
    AddPicture(cell, "Door", {0, 20}, door);
    if (!open) AddPicture(cell, "Window", {0, 66, 92}, "Ui/disc", {.color = kCream});
    // Twelve portraits share a texture, so these come from two.
    AddPicture(cell, "Girl", {0, open ? 4 : 66, open ? 112 : 74}, GirlData::GirlPicName(i + 1));
    AddPicture(cell, "Cloud", {0, -84, 240}, "Tale/cloud");
  }
}

void AddFriends(Object& set, float y) {
  for (int i = 0; i < kFriends; ++i) {
    // They stand from -272 to 272. The steps of 136 put each about a third of a turn ahead of the
    // one before, so they hop one after another.
    Bobs(AddActor(set, "Tale/friend" + std::to_string(i), {(i - 2) * 136.f, y}, 0.78f), 7, 0.8f);
  }
}

}  // namespace nivalune
