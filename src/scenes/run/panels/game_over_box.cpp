/*
 * Builds the game over screen and stores its widgets in a GameOverPanel on the run manager's
 * object. Alternatives lie on top of each other: two titles at the head, five offers and Retry in
 * the first row, Leave and Skip in the last. The offers and the second title start hidden, and the
 * panel's fields are the way to swap them. Clicks go straight to functions of ChangeScene and
 * RunManager.
 */
#include "core/adverts/advert_link.h"
#include "core/effects/fades.h"
#include "core/game_control.h"
#include "core/navigation/change_scene.h"
#include "core/navigation/keys_invoke_click.h"
#include "runner/flow/game_over_panel.h"
#include "runner/flow/run_manager.h"
#include "runner/runner_levels.h"
#include "scenes/kit/kit.h"
#include "scenes/run/panels/panels.h"

namespace nivalune {
namespace {

// Everything hangs from the box's top, so that the box can grow downwards.
constexpr Place Hanging(float y, float width = 0, float height = 0) {
  return {0, y, width, height, Align::kTop};
}

constexpr float kHeartY = -158;
// Shared by Retry and the five offers, so only one of them can be shown without overlap.
constexpr Place kFirstRow = Hanging(-432, 480, 112);
// Leaves room for the line under the advert's button.
constexpr Place kLastRow = Hanging(-572, 380, 92);

// The first title is visible from the start; the second, with the cheering runner, is hidden. The
// runner sits at -152, a little above the heart's -158.
void AddHeadings(Object& box, GameOverPanel& panel, bool ichika) {
  Object& lost = AddNode(box, "Title");
  AddPicture(lost, "EmptyHeart", Hanging(kHeartY), "Run/heartEmpty");
  AddRibbon(lost, "Ribbon", Hanging(-10, 520, 100), "Oh no!");
  panel.title = lost;

  Object& again = Hidden(AddNode(box, "Title2"));
  AddPicture(again, "Runner", Hanging(kHeartY + 6), ichika ? "Run/cheerIchika" : "Run/cheerZorine");
  AddRibbon(again, "Ribbon", Hanging(-10, 560, 100), "One more go!", Hue::kGreen);
  panel.title2 = again;
}

void AddLives(Object& box, GameOverPanel& panel) {
  panel.lifeHeart = AddPicture(box, "LifeHeart", Hanging(kHeartY), "Run/heart").object();
  // The fade is added switched off, so the heart stays whole until something enables it.
  panel.lifeHeart->Add<FadeImage>(1.f, 1.f, 0.f).SetEnabled(false);
  panel.livesRemainingText =
      Hidden(AddLabel(box, "LivesRemainingText", Hanging(kHeartY + 8, 130), "", {.size = 76}));
  PopsIn(*panel.livesRemainingText);
  panel.livesRemainingText2 = Hidden(
      AddLabel(box, "LivesRemainingText2", Hanging(-286, 540), "", {.size = 40, .color = kInk}));
  panel.collectedGoldLostText =
      Hidden(AddBody(box, "CollectedGoldLostText", Hanging(-340, 540, 62), "",
                     {.size = 25, .color = RampOf(Hue::kRed).shade, .align = Align::kCenter}));
}

Object& AddOffer(Object& box, const char* name, const char* text, Picture icon, Hue hue,
                 Action onClick) {
  // Hidden at once, because the offer lies exactly where Retry does.
  return Hidden(AddButton(
                    box, name, kFirstRow,
                    {.text = text, .icon = icon, .hue = hue, .onClick = onClick, .textSize = 36}))
      .object();
}

void AddOffers(Object& box, GameOverPanel& panel) {
  panel.visitShopButton = AddOffer(box, "VisitShopButton", "Visit the shop", "Ui/shop",
                                   Hue::kOrange, ChangeScene::MenuShopButtonPressed);
  panel.talkToAiriButton = AddOffer(box, "TalkToAiriButton", "Talk to Airi", "Ui/chat", Hue::kPink,
                                    ChangeScene::TalkToAiriButtonPressed);
  panel.advWithAiriButton = AddOffer(box, "AdvWithAiriButton", "Adventure with Airi", "Ui/flag",
                                     Hue::kPink, RunManager::AdvWithAiriButtonPressed);
  panel.battleDarknessButton = AddOffer(box, "BattleDarknessButton", "Battle for lives", "Ui/heart",
                                        Hue::kViolet, RunManager::BattleDarknessButtonPressed);

  Object& advert = AddOffer(box, "ViewAdButton", "Watch an ad: 2 lives", "Ui/video", Hue::kTeal,
                            RunManager::ViewAdButtonPressed);
  // The status line is a child of the button, so it can show only while the button does. Index 1
  // makes it the second child, counted from 0.
  Hidden(AddBody(advert, "Status", {0, -12, 560, 0, Align::kBottom}, "The ad is not ready yet.",
                 {.size = kSmallestText, .align = Align::kCenter}))
      .object()
      .SetSiblingIndex(1);
  panel.viewAdButton = advert;
  // The advert code holds the button in one shared field, so each newly built panel replaces the
  // button of the one before.
  AdvertLink::viewAdButton = advert.Need<Button>();
}

// Nothing here is hidden, unlike the offers. Leave and Skip share one place, so whoever shows the
// panel has to choose between them.
void AddWaysOn(Object& box, GameOverPanel& panel) {
  const LabelledButton retryButton = AddLabelledButton(
      box, "RetryButton", kFirstRow,
      {.text = "Retry", .onClick = ChangeScene::RetryLevelButtonPressed, .textSize = 52});
  Object& retry = retryButton.object();
  retry.Add<KeysInvokeClick>();
  panel.retryButton = retry;
  panel.retryCaption = retryButton.label;

  panel.collectionButton = AddButton(box, "CollectionButton", kLastRow,
                                     {.text = "Leave",
                                      .icon = "Ui/home",
                                      .hue = Hue::kBlue,
                                      .onClick = RunManager::GiveUpButtonPressed})
                               .object();
  // The price in the caption comes from the manager's constant, so the two cannot drift apart.
  panel.skipButton = AddButton(box, "SkipButton", kLastRow,
                               {.text = "Skip for " + std::to_string(RunManager::kSkipCost),
                                .icon = "Ui/coin",
                                .hue = Hue::kOrange,
                                .onClick = RunManager::SkipButtonPressed})
                         .object();
}

}  // namespace

// The box must be stored in the panel before the helpers run, because they are handed *panel.box.
// The cast follows the selected level: whatever is not Zorine's alone gets Ichika's cheering
// picture, levels with both runners included.
void AddGameOverPanel(Object& canvas, RunManager& run) {
  auto& panel = run.object().Add<GameOverPanel>();
  run.gameOver = panel;
  Object& screen = Hidden(AddBackdrop(canvas, "GameOverPanel", 0.45f)).object();
  screen.Add<FadeCanvasGroup>(0.4f);
  panel.gameOverPanel = screen;
  panel.box = AddPanel(screen, "Box", {0, 10, 620, 666}).object();
  PopsIn(*panel.box, 0.35f);
  AddHeadings(*panel.box, panel, CastOf(Gc().selectedGirlID) != Cast::kZorine);
  AddLives(*panel.box, panel);
  AddOffers(*panel.box, panel);
  AddWaysOn(*panel.box, panel);
}

}  // namespace nivalune
