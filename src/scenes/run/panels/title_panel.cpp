/*
 * Builds the titles of a level's start and the Ready and Go signs, and adds LevelTitle and
 * LevelClear to the run manager's object. The widgets of the clear go into the same hidden panel,
 * so it has to be shown for either. The titles slide, while the signs pop in.
 */
#include "core/effects/fades.h"
#include "runner/flow/level_clear.h"
#include "runner/flow/level_title.h"
#include "runner/flow/run_manager.h"
#include "runner/flow/slide.h"
#include "scenes/kit/kit.h"
#include "scenes/run/panels/panels.h"

namespace nivalune {
namespace {

// Pixels a second.
constexpr float kGameTitleSpeed = 300;
constexpr float kLevelTitleSpeed = 500;
constexpr float kLevelNameSpeed = 700;

// Takes the position the widget has now, so the widget must already be placed. Returns its
// argument, so that it can wrap the call that makes the widget.
template <class Made>
Made& Sliding(Made& made, float speed) {
  made.object().template Add<Slide>(made.object().position, speed);
  return made;
}

Object& AddSign(Object& panel, const char* name, Picture picture) {
  auto& sign = Hidden(AddPicture(panel, name, {0, -670, 0, 0, Align::kTop}, picture));
  PopsIn(sign, 0.25f);
  return sign.object();
}

}  // namespace

void AddTitlePanel(Object& canvas, RunManager& run) {
  auto& title = run.object().Add<LevelTitle>();
  Object& panel = Hidden(AddNode(canvas, "LevelTitlePanel"));
  run.title = title;
  run.clear = run.object().Add<LevelClear>();
  title.levelTitlePanel = panel;
  AddClearWidgets(panel, *run.clear);

  // Marathon clocks hang below the top bar, so the titles keep clear of them.
  auto& logo = AddPicture(panel, "GameTitle", {0, -332, 0, 0, Align::kTop}, "Run/logo");
  title.ltpGameTitle = Sliding(logo, kGameTitleSpeed).object().Need<Slide>();
  title.ltpLevelTitle =
      Sliding(AddLabel(panel, "LevelTitle", {-52, -436, 0, 0, Align::kTop}, "Level", {.size = 68}),
              kLevelTitleSpeed);
  // The number is a label of its own, aligned left, so a longer one grows to the right, away from
  // the word.
  title.ltpLevelNumTitle =
      Sliding(AddLabel(panel, "LevelNumTitle", {70, -432, 0, 0, Align::kTop, Align::kLeft}, "",
                       {.size = 80, .align = Align::kLeft}),
              kLevelTitleSpeed);

  auto& name = Hidden(AddLabel(panel, "TheLevelTitle", {0, -523, 680, 0, Align::kTop}, "",
                               {.size = 40, .color = RampOf(Hue::kGold).light}));
  name.object().Add<FadeCanvasGroup>();
  title.ltpTheLevelTitle = Sliding(name, kLevelNameSpeed);

  title.ltpReadyTitle = AddSign(panel, "ReadyTitle", "Run/ready");
  title.ltpGoTitle = AddSign(panel, "GoTitle", "Run/go");
  // Switched off, so that the sign is not already fading when it appears.
  title.ltpGoTitle->Add<FadeImage>(0.4f, 1.f, 0.f).SetEnabled(false);
}

}  // namespace nivalune
