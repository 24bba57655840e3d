/*
 * Builds what lies over the level: the light, the two halves of the screen, the tip and the date,
 * and the curtains that open and close the scene. Everything but the opening curtain starts hidden
 * and is stored in the run manager or its LevelClear, to be shown from there. The opening curtain
 * is visible at once and no reference to it is kept.
 */
#include "core/effects/blinks.h"
#include "core/effects/fades.h"
#include "core/effects/pulses.h"
#include "core/effects/time_text.h"
#include "runner/flow/level_clear.h"
#include "runner/flow/run_manager.h"
#include "scenes/kit/kit.h"
#include "scenes/run/panels/panels.h"

namespace nivalune {
namespace {

constexpr Color kCurtain = Color::Hex(0x1D1148);

void AddTip(Object& canvas, RunManager& run) {
  auto& tip = Hidden(AddLabel(canvas, "TipText", {0, -390, 640, 150, Align::kTop}, "Jump!",
                              {.size = 40, .wrap = true}));
  tip.object().Add<BlinkingText>(kWhite, RampOf(Hue::kGold).light, 0.6f);
  PopsIn(tip);
  run.tipText = tip;
}

// High up, to be clear of the runners where the view climbs.
void AddDate(Object& canvas, RunManager& run) {
  auto& heading = Hidden(AddLabel(canvas, "TimeText", {0, -255, 640, 0, Align::kTop},
                                  "- TIME ANOMALY -", {.size = 36, .color = kSunGold}));
  AddLabel(heading, "Date", {0, -58}, "", {.size = 60, .font = Font::kCode});
  heading.object().Add<TimeText>();
  run.timeText = heading.object();
}

// Panel and light are hidden separately, so the haze and the rays appear only once both have been
// shown.
void AddLight(Object& canvas, RunManager& run) {
  Object& panel = Hidden(AddNode(canvas, "LightPanel"));
  Object& light = Hidden(AddNode(panel, "Light"));
  AddFill(light, "Haze", kFillParent, kCream).object().Add<FadeImage>(1.5f, 0.f, 0.2f);
  auto& rays = AddPicture(light, "Rays", {0, 0, 3000, 0, Align::kTop}, "Run/rays");
  rays.object().Add<FadeImage>(1.5f, 0.f, 0.55f);
  Spins(rays, 6);
  run.lightPanel = panel;
}

// Marks the half of the screen that makes one of two runners jump.
Object& AddHalf(Object& canvas, const char* name, float side, Hue hue, const char* figure) {
  // The fill covers the whole parent and is then narrowed by its anchors: side 0 spans 0 to 0.5 of
  // the width, side 0.5 spans 0.5 to 1.
  auto& half = Hidden(AddFill(canvas, name, kFillParent, RampOf(hue).base.WithAlpha(0.3f)));
  half.widget().anchorMin.x = side;
  half.widget().anchorMax.x = side + 0.5f;
  AddPicture(half, "Ring", {0, 0, 200}, "Ui/ring").object().Add<PulsingText>();
  AddPicture(half, "Runner", {0, 4, 0, 130}, figure);
  return half.object();
}

}  // namespace

void AddOverlays(Object& canvas, RunManager& run) {
  AddLight(canvas, run);
  run.leftHalfPanel = AddHalf(canvas, "LeftHalfPanel", 0, Hue::kGold, "Ichika/jump1");
  run.rightHalfPanel = AddHalf(canvas, "RightHalfPanel", 0.5f, Hue::kBlue, "Zorine/jump1");
  AddTip(canvas, run);
  AddDate(canvas, run);
}

// AddTitlePanel sets run.clear, so this has to be called after it. Added last, the curtains also
// cover the other panels.
void AddCurtains(Object& canvas, RunManager& run) {
  AddFill(canvas, "Opening", kFillParent, kCurtain).object().Add<FadeImage>(0.3f, 1.f, 0.f);
  Object& closing = Hidden(AddFill(canvas, "FadePanel", kFillParent, kCurtain)).object();
  closing.Add<FadeImage>(0.9f);
  run.clear->fadePanel = closing;
}

}  // namespace nivalune
