/*
 * Builds the introduction as a set of pages on one canvas, made up front and given to the
 * IntroManager as handles. The slots of introText follow the order of the story, while the
 * villain's page, the moon and the title have handles of their own. Small functions dress the
 * sets, and AddPage joins a set to its words.
 */
#include "frontend/cut_scenes/intro_manager.h"
#include "scenes/frontend/frontend_scenes.h"
#include "scenes/frontend/tale_sets.h"

namespace nivalune {

namespace {

void AddWatcher(Object& set) {
  AddLand(set, "Tale/town", 90);
  AddGlow(set, {170, -290, 620, 0, Align::kTop}, RampOf(Hue::kGold).light.WithAlpha(0.6f));
  Bobs(AddActor(set, "Tale/moon/smiling", {170, -280}, 0.62f, Align::kTop), 8, 4);
  // The actor starts on frame 0, and Plays is given the name without its number.
  Plays(AddActor(set, "Tale/zorineRun0", {-90, kGround}), "Tale/zorineRun", 11);
}

void AddFall(Object& set) {
  AddWhirl(set);
  AddRays(set, {0, -210, 800, 0, Align::kTop}, kWhite);
  AddActor(set, "Tale/openDoor1", {0, -210}, 1.4f, Align::kTop);
  Image& girl = AddActor(set, "Tale/fall0", {20, -230}, 1.1f, Align::kCenter);
  Plays(girl, "Tale/fall", 10);
  // She drifts in from 420 higher up over 5 seconds, while the next line rocks her.
  Arrives(girl, {0, 420}, 5);
  // Swings 12 degrees to either side; a full swing takes pi, about 3.1 seconds.
  Moves(girl, [](Object& self, float t) { self.rotation = 12 * std::sin(2 * t); });
}

// One of three panels, which stand apart so that they can overlap in time.
Object& AddPanelOfThree(Object& canvas, int index, const char* picture, const char* words) {
  Object& page = AddFaded(canvas, "Panel" + std::to_string(index), 0.6f);
  // The middle panel is the mirror of the other two: it slides in from the right, with its picture
  // on the right and its words on the left.
  const float side = index == 1 ? -1 : 1;
  // Indices 0, 1 and 2 give heights 370, 0 and -370, which leaves 20 between panels 350 high.
  Image& panel = AddPanel(page, "Frame", {0, 370 - 370 * index, 660, 350}, "Ui/panelDark");
  Arrives(panel, {side * -300, 0}, 0.6f);
  AddGlow(panel, {side * -140, 0, 420}, RampOf(Hue::kBlue).light.WithAlpha(0.7f));
  // A negative scale on the middle panel flips the picture, so that it still faces its words.
  AddActor(panel, picture, {side * -130, index == 0 ? 80.f : 36.f}, side * 0.95f);
  AddLabel(panel, "Text", {side * 165, 0, 270, 240}, words, {.size = 56, .wrap = true});
  return page;
}

}  // namespace

void BuildIntroScene(Object& scene) {
  auto& intro = scene.AddChild("IntroManager").Add<IntroManager>();
  Object& canvas = AddTheatre(scene);
  AddLand(canvas, "Tale/cloudSea", 14);
  // A reference, so that the slots filled below are the manager's own.
  auto& text = intro.introText;
  text[0] = AddPage(
      canvas, "Clocks", [](Object& set) { AddTown(set, 320); },
      "Ten years ago, the clocks began to spin, and girls began to vanish.");
  // This page has no slot in introText, and its set needs the manager itself, hence the capture.
  intro.infinity = AddPage(canvas, "Infinity", [&](Object& set) {
    SetVillain(set, intro, "Tale/infinity", "Tale/infinityOrb");
  });
  AddRibbon(*intro.infinity, "Name", {0, 120, 0, 0, Align::kBottom}, "Princess Infinity",
            Hue::kViolet);
  text[1] = AddPage(canvas, "Castle", AddCastle,
                    "Princess Infinity could not bear goodbyes. So she stopped time, and made a "
                    "realm beyond it...");
  text[2] = AddPage(
      canvas, "Doors", [](Object& set) { AddDoors(set, false); },
      "...and locked 99 girls behind 99 doors, so that nobody could ever leave her.");

  // The next two captions come without a set of their own, as they are told over the moon.
  AddMoon(canvas, intro);
  text[3] = AddFadedCaption(canvas,
                            "Their one hope lay with Vada the moon. He had slept for a thousand "
                            "years, until one night, sixteen years ago...");
  // Starts hidden, unlike the caption before it, which is made by AddFadedCaption.
  text[4] =
      Hidden(AddCaption(canvas, "...a child was born who shone so brightly that she woke him."));
  text[5] = AddPage(canvas, "Watcher", AddWatcher, "He has watched over her every night since.");
  text[6] = AddPage(canvas, "Fall", AddFall,
                    "Tonight, a hundredth door opened. She fell out of time, and her name was lost "
                    "on the way down.");

  // Three slots for one picture: each panel fades by itself.
  text[7] = AddPanelOfThree(canvas, 0, "Tale/lie", "No name.");
  text[8] = AddPanelOfThree(canvas, 1, "Tale/sit", "No way home.");
  text[9] = AddPanelOfThree(canvas, 2, "Tale/ready", "No giving up!");
  text[10] = AddPage(
      canvas, "Run", [](Object& set) { AddRunners(set, "Tale/day"); },
      "The girls call her <color=#8fd4ff>Blue</color>. If she opens every door and links every "
      "pair of friends, "
      "the Kizuna Bow will take them all home!");

  intro.titleFadePanel = AddPage(canvas, "TitleFadePanel", [](Object& set) {
    AddRays(set, {0, 180, 1300}, kWhite.WithAlpha(0.5f));
    AddLand(set, "Title/far", 12);
    AddHilltop(set);
  });
  // Kept apart from the page behind it, so that the logo can come in at its own moment.
  intro.titleImage = AddFaded(canvas, "TitleImage", 0.4f);
  PopsIn(AddPicture(*intro.titleImage, "Logo", {0, 180}, "Title/logo"), 0.7f);
}

}  // namespace nivalune
