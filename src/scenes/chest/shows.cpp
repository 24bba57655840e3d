/*
 * Builds both shows as hidden trees under the canvas and stores their parts in
 * AdventureEventManager, which is left to show them in turn. The preview holds its titles, a
 * clock, the cast and a run of screens that fade out. The television holds three spinning reels
 * and the messages of kSystemErrors, where an entry without a title becomes a typing terminal and
 * one with a title a pop-up alert. Its end is a clip that squeezes the picture and then calls
 * TVBlack.
 */
#include <fmt/format.h>

#include "adventures/chest/adventure_event_manager.h"
#include "core/effects/pulses.h"
#include "core/effects/story_effects.h"
#include "core/effects/typewriter.h"
#include "engine/animation/animator.h"
#include "scenes/chest/chest_scene.h"
#include "scenes/kit/kit.h"

// The two shows that play before their chests open: the preview and the failing television.

namespace nivalune {
namespace {

// One picture for each, Preview/screen00 to Preview/screen23, so a higher number needs more
// pictures.
constexpr int kScreens = 24;
constexpr const char* kCast[] = {"Infinity", "Solomon", "Erika", "Yuria", "Rina"};

struct SystemError {
  // A terminal has no title, and types for that long.
  const char* title;
  // Read only for terminals; the alerts hold 0.
  float seconds;
  const char* words;
};

constexpr SystemError kSystemErrors[] = {
    {nullptr, 12,
     "REEL CONTROL v7.77\n\n> open chest\nChecking hinges...... OK\nChecking lock........ OK\n"
     "Checking sparkles.... OK\nCounting gold........ 9998\nCounting gold........ 9999\n"
     "Counting gold........ ????\n\nWARNING: out of fingers.\nWARNING: all three reels are\n"
     "turning as one.\nThis should not be possible."},
    {"SYSTEM ERROR", 0,
     "Error 777: too much luck.\n\nPlease stay calm, and do not feed the reels."},
    {nullptr, 12,
     "> stop reels\nThe reels said no.\n\n> stop reels please\nThe reels said no, thank you.\n\n"
     "> call Vada\nThe moon is having his nap.\n\n> call Zadov\n\"Have you tried turning it\n"
     "off and on again, dude?\"\n\n> turn it off and on again"},
    {nullptr, 10,
     "Restarting...\n\nWinding the clocks... OK\nWaking the hamster... OK\n"
     "Reading the reels.... 7 7 7\nReading them again... 7 7 7\n\nDiagnosis: nothing is broken.\n"
     "You are just very, very lucky.\n\nReleasing the gold in\n3...\n2...\n1..."},
    {"ZENKAITEN!", 0, "A full spin on every reel!\n\nStand well back from the chest."},
};

// The figure and its silhouette share one picture. The silhouette is drawn flat in ink, under a
// ribbon of question marks, and its object's name ends in CGShil instead of CG.
void AddCharacter(Object& parent, const std::string& name, bool silhouette) {
  Object& character = AddVanishing(parent, name + (silhouette ? "CGShil" : "CG"), {}, 0.2f);
  PopsIn(character, 0.2f);
  AddPicture(character, "Glow", {0, 40, 1100}, "Ui/glow");
  AddPicture(character, "Figure", {0, 50}, "Preview/" + name,
             {.color = silhouette ? kInk : kWhite, .flat = silhouette});
  AddRibbon(character, "Name", {0, -400, 560, 130}, silhouette ? "? ? ?" : name,
            silhouette ? Hue::kViolet : Hue::kPink)
      .object()
      .rotation = 4;
}

Object& AddTerminal(Object& screen, const std::string& name, const SystemError& error) {
  Text& text =
      Hidden(AddBody(screen, name, {0, -90, 540, 560}, error.words,
                     {.size = 34, .color = RampOf(Hue::kGreen).light, .font = Font::kCode}));
  text.style.minSize = 0;
  text.style.lineSpacing = 0.86f;
  // The time is for the whole text, so more words are typed faster and not for longer.
  text.object().Add<TypeWriterText>(error.seconds);
  return text.object();
}

Object& AddAlert(Object& screen, const std::string& name, const SystemError& error, Hue hue) {
  Object& panel = Hidden(AddPanel(screen, name, {0, -70, 570, 320})).object();
  PopsIn(panel);
  AddRibbon(panel, "Title", {0, 0, 500, 0, Align::kTop}, error.title, hue)
      .object()
      .Add<PulsingText>(0.15f, 1.06f);
  // The deeper inset at the top leaves room for the ribbon on the panel's edge.
  AddBody(panel, "Text", Inset(40, 56, 40, 36), error.words, {.size = 33, .align = Align::kCenter});
  return panel;
}

}  // namespace

void AddPreview(Object& canvas, AdventureEventManager& chest) {
  Object& jikai = Hidden(AddFill(canvas, "Jikai", kFillParent, kInk)).object();
  chest.jikai = jikai;
  chest.titleBG = AddBackground(jikai, "TitleBG", "Preview/titleBack").object();
  // Shows as soon as the preview does, while the second title waits hidden in the same place.
  chest.yokokuTitle = AddPicture(*chest.titleBG, "Yokoku", {}, "Preview/yokoku").object();
  chest.jikaiTitle = Hidden(AddPicture(*chest.titleBG, "JikaiTitle", {}, "Preview/jikai")).object();
  PopsIn(*chest.yokokuTitle);
  PopsIn(*chest.jikaiTitle);

  chest.timeBG = AddVanishing(jikai, "TimeBG", {}, 1.5f);
  PopsIn(*chest.timeBG, 1);
  Spins(AddPicture(*chest.timeBG, "Clock", {0, 0, 1900}, "Preview/time"), 50);

  chest.jikaiCG = AddNode(jikai, "JikaiCG");
  for (const char* name : kCast) {
    AddCharacter(*chest.jikaiCG, name, false);
    // Compares addresses, not letters, which works because `name` comes from the array itself. The
    // first of the cast gets no silhouette, so the five names make nine children: one for the
    // first and then a pair for each of the others.
    if (name != kCast[0]) AddCharacter(*chest.jikaiCG, name, true);
  }

  chest.jikaiScreens = AddNode(jikai, "JikaiScreens");
  for (int i = 0; i < kScreens; ++i) {
    // Sides alternate while the rows go 435, 145, -145, -435, so the screens share four places:
    // screen 5 lies at 26, 145, right where screen 1 does. Each leans 3 degrees, by turns one way
    // and the other.
    const float side = i % 2 ? 1 : -1;
    Object& screen = AddVanishing(*chest.jikaiScreens, fmt::format("Screen{}", i),
                                  {26 * side, 435 - 290 * (i % 4)}, 0.4f);
    screen.rotation = -3 * side;
    PopsIn(screen, 0.15f);
    AddPicture(screen, "Picture", {}, fmt::format("Preview/screen{:02}", i));
  }
}

// Hidden. Showing it collapses the picture into a line, and the line into a spark.
Object& AddScreenOff(Object& set) {
  using enum Curve::Property;
  const PictureOptions dark{.color = kBlack, .stretch = true};
  Object& glass =
      Hidden(AddPicture(set, "ScreenOff", {0, 0, 604, 780}, "Ui/roundedSquare", dark)).object();
  // The clip squeezes only this child, and the glass around it keeps its size.
  Object& picture = AddPicture(glass, "Picture", kFillParent, "Ui/roundedSquare", dark).object();
  // Looks TVOff up when the clip ends, so it doesn't matter that it joins the picture after the
  // animator.
  const auto goBlack = [](Object& self) { self.Need<TVOff>().TVBlack(); };
  // First the height falls to 0.012, from 780 to about 9, while the width holds; then the width
  // falls to 0.01, from 604 to about 6, and goBlack runs. The animator starts disabled, so nothing
  // moves until it is enabled.
  picture.Add<Animator>()
      .AddClip("off", {.loop = false,
                       .curves = {{kScaleY, {{0, 1}, {0.25f, 0.012f}}},
                                  {kScaleX, {{0, 1}, {0.25f, 1}, {0.6f, 0.01f}}}},
                       .events = {{ClipEvent::kAtEnd, goBlack}}})
      .SetEnabled(false);
  picture.Add<TVOff>().flare = Hidden(AddPicture(glass, "Flare", {0, 0, 240}, "Ui/glow")).object();
  return glass;
}

void AddTelevision(Object& canvas, AdventureEventManager& chest) {
  chest.tvPanel = Hidden(AddBackdrop(canvas, "TvPanel", 0.85f)).object();
  Object& set = AddPicture(*chest.tvPanel, "Set", {}, "Chest/television").object();
  PopsIn(set);

  chest.reelConPanel = Hidden(AddNode(set, "ReelConPanel", {0, 290}));
  for (const float x : {-160, 0, 160}) {
    auto& window = AddPanel(*chest.reelConPanel, "Reel", {x, 0, 140, 140});
    // The sevens turn at one speed and so stay in step, as the first message says of the reels.
    Spins(AddLabel(window, "Seven", {0, 4}, "7", {.size = 84, .color = RampOf(Hue::kRed).base}),
          -120);
  }
  // Runs over the manager's slots, so kSystemErrors needs at least as many entries as there are
  // slots.
  for (size_t i = 0; i < chest.systemErrors.size(); ++i) {
    const SystemError& error = kSystemErrors[i];
    const std::string name = fmt::format("SystemError{}", i);
    // Gold marks the last slot and pink those before it. Only alerts use it, since AddTerminal has
    // a colour of its own.
    const Hue hue = i + 1 < chest.systemErrors.size() ? Hue::kPink : Hue::kGold;
    chest.systemErrors[i] =
        error.title ? AddAlert(set, name, error, hue) : AddTerminal(set, name, error);
  }
  // Added after the reels and the messages, so it covers them when it shows.
  chest.screenOff = AddScreenOff(set);
}

}  // namespace nivalune
