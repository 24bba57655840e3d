// The hub's tutorials and its interlude.

#include "hub/panels/story_panels.h"

#include "core/effects/fades.h"
#include "core/effects/pulses.h"
#include "core/tables/ids.h"
#include "hub/grid/collection_controller.h"
#include "hub/grid/layout.h"
#include "hub/grid/tip.h"
#include "scenes/hub/dialogue.h"
#include "scenes/hub/hub_scene.h"
#include "scenes/hub/portrait.h"

namespace nivalune {
namespace {

// A hand that points up at a spot of the first slot. Its panel opens with the grid at its top.
void AddArrow(Object& panel, Vec2 spot) {
  // The hand hangs from the panel's top edge, so kBelowTopBar is taken off the slot's height, and
  // 52 more sets it below the spot. With a spot of {84, -50} it ends up 84 to the right of the
  // slot's position and 102 + kBelowTopBar beneath it.
  const Vec2 at = SlotPosition(kIchikaID) + spot;
  AddPicture(panel, "Arrow", {at.x, at.y - kBelowTopBar - 52, 0, 0, Align::kTop}, "Hub/pointer")
      .object()
      .Add<PulsingText>(0.5f, 1.2f);
}

// More words of the speaker above, in a node that fills the screen.
Object& AddAfterthought(Object& panel, const char* name, float y, const char* words) {
  // Because this node covers its parent, y counts from the panel's top edge to the middle of the
  // box. The insets leave the words 580 x 160 of the box's 660 x 220; longer words shrink from 30
  // towards kSmallestText.
  Object& node = AddNode(panel, name);
  AddBody(AddPanel(node, "Box", {0, y, 660, 220, Align::kTop}), "Text", Inset(42, 24, 38, 36),
          words, {.size = 30, .align = Align::kLeft});
  return node;
}

Object& AddIntroPanel(Object& canvas) {
  Object& panel = AddFadingPanel(canvas, "IntroPanel", 1.5f);
  auto& intro = panel.Add<IntroPanel>();
  Object& greeting = AddNode(panel, "Greeting");
  // AddBackdrop returns a fill that blocks presses. That is undone here, so this one dims the
  // scene and still lets a press through.
  AddBackdrop(greeting, "Backdrop", 0.25f).blocksPresses = false;
  AddSpeech(greeting, "HeroText", {0, -850, 660, 250, Align::kTop}, kHeroineID,
            "Where am I? Nothing ticks, nothing tocks... and I can't even remember my own name.");
  intro.greeting = greeting;
  // A child of the greeting, so hiding the greeting hides it too, while the tip hangs from the
  // panel itself. The speech spans 725 to 975 below the top edge and this box 980 to 1200, which
  // fits the least canvas height of 1280.
  intro.secondLine =
      AddAfterthought(greeting, "SecondLine", -1090,
                      "Wait. Someone is calling from inside that reel! Hold on, I'll get you out!");
  intro.tip = AddTip(panel, "Tip");
  return panel;
}

Object& AddAdvTimePanel(Object& canvas) {
  Object& panel = AddFadingPanel(canvas, "AdvTimePanel");
  auto& advTime = panel.Add<AdvTimePanel>();
  AddBackdrop(panel, "Backdrop", 0.45f);
  AddArrow(panel, {84, -50});
  AddSpeech(panel, "AdvTimeText", {0, -860, 660, 440, Align::kTop}, kIchikaID,
            "That chat filled my <b>adventure time</b> right up!\n\nTap my green flag and I'll go "
            "hunting for gold. Each trip takes a quarter of my bar, and it refills slowly while "
            "you play. Tap the blue bubble whenever you fancy a chat!");
  AddContinueButton(advTime, {0, -1140, 300, 0, Align::kTop}, "Got it!");
  return panel;
}

Object& AddReel7Panel(Object& canvas) {
  Object& panel = AddFadingPanel(canvas, "Reel7Panel");
  auto& reel7 = panel.Add<Reel7Panel>();
  AddBackdrop(panel, "Backdrop");
  AddPicture(panel, "Glow", {110, 300, 440}, "Ui/glow");
  AddPicture(panel, "Reel", {110, 300}, "Hub/reelIdle");
  // The four are 46 apart and average 110, which centres the row on the reel. They share one name,
  // so a search by name cannot tell them apart.
  for (const int x : {41, 87, 133, 179}) {
    AddPicture(panel, "Hollow", {x, 210, 50}, "Items/13",
               {.color = RampOf(Hue::kCream).line.WithAlpha(0.55f), .flat = true});
  }
  AddPicture(panel, "Gem", {250, 380, 110}, "Items/13").object().Add<PulsingText>(0.2f, 1.15f);
  reel7.heroText =
      AddSpeech(panel, "HeroText", {0, -20, 660, 320}, kHeroineID,
                "This reel won't budge! There are four little hollows in it, each "
                "the shape of a gem. Airi loves shiny things. Maybe she knows more...");
  const LabelledButton button =
      AddContinueButton(reel7, {0, -260, 340, 112}, "OK\n<size=22>go and see Airi</size>");
  reel7.buttonText = button.label;
  reel7.buttonText->style.lineSpacing = 0.85f;
  auto& airi = AddPortrait(button.button, "Airi", {-4, 6, 104, 0, Align::kLeft});
  airi.Dress(kAiriID);
  reel7.airi = airi.object();
  return panel;
}

Object& AddWaitPanel(Object& canvas) {
  Object& panel = AddFadingPanel(canvas, "WaitPanel");
  auto& wait = panel.Add<WaitPanel>();
  AddBackdrop(panel, "Backdrop");
  wait.heroText = AddSpeech(panel, "HeroText", {0, 160, 660, 360}, kHeroineID,
                            "Hmmm, I'm low on gold. Maybe the girls have some to spare if I chat "
                            "to them... Or I could rest until everyone is ready to adventure "
                            "again.");
  // Capturing by reference is enough, as the lambda is used only while this function runs. The
  // handler outlives it, but Bind holds the behaviour by Ref, so a press does nothing once the
  // panel is gone.
  const auto offer = [&](const char* name, float y, const char* text, Picture icon, Hue hue,
                         void (WaitPanel::*press)()) -> Object& {
    // Offers start out hidden, unlike the button that returns to the game. A height of 0 takes the
    // natural 92, so rows 105 apart leave a gap of 13.
    return Hidden(AddButton(panel, name, {0, y, 480, 0},
                            {.text = text, .icon = icon, .hue = hue, .onClick = Bind(wait, press)}))
        .object();
  };
  AddContinueButton(wait, {0, -90, 480, 0}, "Return to game");
  wait.quitButton =
      offer("QuitButton", -195, "Come back later", "Ui/home", Hue::kRed, &WaitPanel::QuitAndReturn);
  // Never more than one of these three.
  wait.visitShopButton = offer("VisitShopButton", -300, "Visit the shop", "Ui/shop", Hue::kOrange,
                               &WaitPanel::VisitShop);
  wait.talkToAiriButton = offer("TalkToAiriButton", -300, "Talk to Airi", "Ui/chat", Hue::kBlue,
                                &WaitPanel::ChatToAiri);
  wait.advWithAiriButton = offer("AdvWithAiriButton", -300, "Adventure with Airi", "Ui/flag",
                                 Hue::kBlue, &WaitPanel::AdventureWithAiri);
  return panel;
}

Object& AddMidtroPanel(Object& canvas) {
  Object& panel = AddFadingPanel(canvas, "MidtroPanel", 2);
  auto& midtro = panel.Add<MidtroPanel>();
  AddBackdrop(panel, "Backdrop", 0.72f);
  // The glow, the girl and the door are all placed from this point, so moving the cell moves them
  // together.
  Object& cell = AddNode(panel, "Cell", {110, -400, 0, 0, Align::kTop});
  AddPicture(cell, "Glow", {0, 0, 560}, "Ui/glow", {.color = RampOf(Hue::kViolet).light});
  AddPicture(cell, "Ichika", {0, 44, 196}, "Girls/001");
  midtro.prisonDoor = AddPicture(cell, "PrisonDoor", {}, "Hub/prisonDoor").object();
  midtro.prisonDoor->Add<FadeImage>(1.5f);
  AddSpeech(panel, "IchikaText", {0, -790, 660, 220, Align::kTop}, kIchikaID,
            "Aw! Infinity shut me back behind door number 1, and caught you too!");

  // This box and the next take the same place, 920 to 1140 below the top edge, just under the
  // speech that ends at 900. Only one of them can be read at a time.
  midtro.resolve = AddAfterthought(panel, "Resolve", -1030,
                                   "...Well, you rescued me once. <b>Now it's my turn.</b> Hang on "
                                   "tight, I'm breaking out of here and coming to get you!");
  // As a child of the resolve, the arrow comes and goes with its words. AddArrow's position still
  // holds, because the node of an afterthought covers the whole panel.
  AddArrow(*midtro.resolve, {0, -40});
  midtro.escaped =
      AddAfterthought(panel, "Escaped", -1030,
                      "...But no cell holds Ichika for long! Open my door whenever you like. Then "
                      "on to the next <b>locked door</b>: our friends are waiting!");
  return panel;
}

}  // namespace

// The hub receives the root object of each panel, not the behaviour on it.
void AddStoryPanels(Object& canvas, CollectionController& hub) {
  hub.introPanel = AddIntroPanel(canvas);
  hub.advTimePanel = AddAdvTimePanel(canvas);
  hub.reel7Panel = AddReel7Panel(canvas);
  hub.waitPanel = AddWaitPanel(canvas);
  hub.midtroPanel = AddMidtroPanel(canvas);
}

}  // namespace nivalune
