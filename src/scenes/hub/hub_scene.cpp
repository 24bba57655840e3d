/*
 * Builds the hub as one tree of objects under a CollectionController and stores in the controller
 * the pieces it works on. BuildHub adds the controller first, because the steps after it write
 * into its fields or bind to it. The scrolling grid, the final button, the panels and the tips
 * follow, with separate canvases for panels and tips so that their order doesn't depend on when
 * they were added. The slots of the grid are not made here: the controller only receives the
 * functions that build them. BuildHubScene does nothing while a controller already exists.
 */
#include "scenes/hub/hub_scene.h"

#include "core/effects/ballistic.h"
#include "core/effects/pulses.h"
#include "core/navigation/change_scene.h"
#include "hub/grid/collection_controller.h"
#include "hub/grid/gold_pools.h"
#include "hub/grid/layout.h"
#include "hub/grid/tip.h"
#include "hub/grid/touch_manager.h"
#include "scenes/chest/chest_scene.h"
#include "scenes/kit/kit.h"

namespace nivalune {
namespace {

constexpr Place kHeadingPlace{0, -92, 540, 0, Align::kTop};
constexpr float kCoinSize = 0.36f;

Object& AddPool(Object& rewards, const char* name) {
  Object& pool = AddNode(rewards, name, {});
  // Inside a pool, lengths count in world units and not in pixels: a coin of width kCoinSize comes
  // out 0.36 * kPixelsPerUnit pixels wide.
  pool.scale = {kPixelsPerUnit, kPixelsPerUnit};
  return pool;
}

void AddGoldPools(Object& rewards) {
  Object& coins = AddPool(rewards, "GoldCoinPool");
  // The assignment yields the pool's own list, so frames refers to the stored sprites and not to a
  // temporary. The list must hold at least one sprite, since frames[0] is the picture that the
  // coins start with.
  const auto& frames = coins.Add<GoldCoinPool>().spinFrames = SpriteFrames("Prop/coin");
  // The whole stock of coins is made up front and hidden, so a shower of gold needs no new
  // objects.
  for (int i = 0; i < GoldCoinPool::kSize; ++i) {
    Hidden(AddPicture(coins, "GoldCoin" + std::to_string(i), {0, 0, kCoinSize}, frames[0]).object())
        .Add<Ballistic>();
  }

  Object& labels = AddPool(rewards, "GoldLabelPool");
  labels.Add<GoldLabelPool>();
  for (int i = 0; i < GoldLabelPool::kSize; ++i) {
    Object& label =
        AddLabel(labels, "GoldLabel" + std::to_string(i), {}, "", {.size = 52}).object();
    // Cancels the pool's scale, kPixelsPerUnit * 1 / kPixelsPerUnit = 1, so that the text size of
    // 52 counts in pixels again. The label's position still counts in units.
    label.scale = Vec2{1, 1} / kPixelsPerUnit;
    Hidden(label).Add<Ballistic>();
  }
}

void AddGrid(Object& canvas, CollectionController& hub) {
  auto& view = AddScrollList(canvas, "Image", {0, 0, kFull, kFull, Align::kBottom, Align::kBottom});
  Object& container = *view.content;
  container.name = "CollectionContainer";
  container.Add<TouchManager>();
  hub.imageScrollRect = view;
  hub.collectionContainer = container;

  // Both headings lie in the same place and would cover each other if they were shown together.
  hub.collectionHeading =
      AddRibbon(container, "Heading", kHeadingPlace, "Rescued Friends").object();
  hub.collectionHeading2 = AddRibbon(container, "Heading2", kHeadingPlace, "Our Whanau").object();
  auto& count =
      AddPicture(container, "Found", {0, -134, 132, 40, Align::kTop}, "Ui/pill", {.stretch = true});
  count.borderScale = 0.7f;
  hub.foundText = AddLabel(count, "Text", {0, 1}, "", {.size = 24, .color = kSunGold});

  hub.rewards = AddNode(container, "Rewards", {0, 0, 0, 0, Align::kTop});
  AddGoldPools(*hub.rewards);
  // The builders are stored here, not called. Each takes the slot's object and a girl's ID and
  // fills the slot.
  hub.reelTemplate = BuildReel;
  hub.doorTemplate = BuildDoor;
  hub.girlTemplate = BuildGirl;
}

void AddFinalButton(Object& canvas, CollectionController& hub) {
  auto& band = AddFill(canvas, "FinalBand", {0, 0, kFull, 96, Align::kBottom, Align::kBottom},
                       RampOf(Hue::kViolet).shade);
  // Without this, a press beside the button would reach the slots that scroll beneath the band.
  band.blocksPresses = true;
  AddFill(band, "Rim", {0, 0, kFull, 9, Align::kTop}, kInk);
  AddFill(band, "Trim", {0, 0, kFull, 5, Align::kTop}, kSunGold);
  AddButton(band, "FinalButton", {0, -3, 240, 80},
            {.text = "Final",
             .icon = "Ui/star",
             .hue = Hue::kPink,
             .onClick = ChangeScene::FinalButtonPressed});
  // The controller holds the whole band and not just the button, so hiding it takes the rim and
  // the trim along.
  hub.finalButton = band.object();

  auto& hint = AddPicture(canvas, "KizunaTipText", {0, 156, 420, 104, Align::kBottom},
                          "Ui/panelDark", {.stretch = true});
  AddLabel(hint, "Text", {0, 4, -50}, "Kizuna link Ichika to escape! Tap Final button!",
           {.size = 27, .color = kSunGold, .wrap = true});
  hint.object().Add<PulsingText>(0.08f, 1.05f);
  hub.kizunaTipText = Hidden(hint).object();
}

void AddTipsAndStar(Object& canvas, CollectionController& hub) {
  hub.tipText1 = AddTip(canvas, "TipText1");
  hub.tipText2 = AddTip(canvas, "TipText2");
  // The two show together, on neighbouring slots.
  hub.tipText2->lean = 84;
  hub.star = Hidden(AddNode(canvas, "Star", {}));
  AddPicture(*hub.star, "Glow", {0, 0, 420}, "Ui/glow");
  AddPicture(*hub.star, "Rays", {0, 0, 360}, "Ui/rays", {.color = RampOf(Hue::kGold).light});
  AddPicture(*hub.star, "Picture", {0, 0, 96}, "Ui/star");
}

void BuildHub(Object& root) {
  auto& hub = root.Add<CollectionController>();
  Object& canvas = AddCanvas(root, "CollectionCanvas").object();
  hub.collectionCanvas = canvas;
  AddBackground(canvas, "Background", "Hub/backdrop");
  AddGrid(canvas, hub);
  AddFinalButton(canvas, hub);

  Object& panels = AddCanvas(canvas, "Panels", {.order = kHubPanelOrder}).object();
  AddStoryPanels(panels, hub);
  AddSidePanels(panels, hub);
  // The alphabet panel goes straight onto the main canvas, so it doesn't get the order that the
  // other panels share.
  hub.alphabetPanel = AddAlphabetPanel(canvas);
  AddTipsAndStar(AddCanvas(canvas, "Tips", {.order = kHubTipOrder}).object(), hub);
}

}  // namespace

// The tip hangs below its own origin, which is the point to place on the target. The pointer is
// centred 52 below it, and the bubble reaches from 93 (142 - 98 / 2) to 191 below it.
Tip& AddTip(Parent parent, std::string name) {
  Object& object = Hidden(AddGroup(parent, std::move(name), {}).object());
  auto& tip = object.Add<Tip>();
  AddPicture(object, "Pointer", {6, -52}, "Hub/pointer");
  auto& bubble = AddPicture(object, "Bubble", {0, -142, 226, 98}, "Ui/bubble",
                            {.color = RampOf(Hue::kGold).light, .stretch = true});
  tip.bubble = bubble.object();
  tip.text = AddLabel(bubble, "Text", {0, 3, -30}, "", {.size = 27, .color = kInk});
  return tip;
}

void BuildHubScene(Object& scene) {
  if (!CollectionController::instance) scene.Spawn("CollectionController", BuildHub);
}

}  // namespace nivalune
