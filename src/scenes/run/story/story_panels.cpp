/*
 * Builds the overlays that the story needs on the run's canvas and stores them in the RunManager.
 * They all start hidden, so building them changes nothing on screen. AddStoryPanels tests the
 * level separately for each overlay, so one level can get several.
 */
#include "core/effects/fades.h"
#include "core/effects/pulses.h"
#include "core/effects/story_effects.h"
#include "runner/flow/run_manager.h"
#include "runner/level_names.h"
#include "scenes/kit/kit.h"
#include "scenes/run/story/story_stage.h"
#include "world/run_24_panel.h"

namespace nivalune {
namespace {

// The clock fades first and then the whirl behind it, all within the second of slow motion.
void BuildTimePanel(Object& panel) {
  constexpr float kClockTime = 0.55f;
  SetPlace(panel, kFillParent);
  panel.Add<Image>().sprite = FindSprite("Story/whirl");
  // Starts disabled, unlike the fades of the clock's parts, so the whirl stays until this is
  // enabled. Run one after the other, the fades take 0.55 + 0.35 = 0.9 seconds.
  panel.Add<FadeImage>(0.35f, 1.f, 0.f).SetEnabled(false);
  for (const char* part : {"dial", "clockFace", "hands"}) {
    AddPicture(panel, part, {0, 60}, std::string("Story/") + part)
        .object()
        .Add<FadeImage>(kClockTime, 1.f, 0.f);
  }
  // The front child is the dial, because it comes first in the list above. Reordering those names
  // would put the ClockFace on another part.
  panel.children().front()->Add<ClockFace>();
  panel.Hide();
}

void AddVada(Object& canvas, RunManager& run) {
  constexpr Color kMoonlight = Color::Hex(0xFFFBE0);
  Object& vada = Hidden(AddNode(canvas, "Vada"));
  AddFill(vada, "Night", kFillParent, kDusk.WithAlpha(0.4f));
  // Rays, halo and moon share this centre and differ in size, so moving the moon takes one change.
  const Place sky{60, 190};
  Spins(AddPicture(vada, "Rays", {sky.x, sky.y, 1700}, "Ui/rays",
                   {.color = kMoonlight.WithAlpha(0.5f)}),
        9);
  AddPicture(vada, "Halo", {sky.x, sky.y, 760}, "Ui/glow", {.color = kMoonlight});
  AddPicture(vada, "Moon", {sky.x, sky.y, 380}, "Chat/Vada")
      .object()
      .Add<PulsingText>(0.05f, 1.05f);
  run.vada = vada;

  // A sibling of Vada and not its child, so that either can be shown while the other is hidden.
  run.vadaPanel = Hidden(AddFill(canvas, "VadaPanel", kFillParent, kMoonlight)).object();
  run.vadaPanel->Add<FadeImage>(1.6f, 0.92f, 0.f);
}

void Build24Panel(Object& panel) {
  // The bars of a 2 and a 4 on a digital display.
  constexpr struct {
    // Measured from the middle of the panel. The first five bars form the 2, from its top down,
    // and the last four the 4.
    float x, y;
    bool upright = false;
  } kBars[] = {{-140, 176},    {-52, 88, true}, {-140, 0},       {-228, -88, true}, {-140, -176},
               {52, 88, true}, {140, 0},        {228, 88, true}, {228, -88, true}};
  constexpr Color kUnlit = Color::Hex(0x6546C9).WithAlpha(0.25f);

  SetPlace(panel, kFillParent);
  panel.Add<WidgetGroup>();
  panel.Add<FadeCanvasGroup>(1.f);
  AddFill(panel, "Night", kFillParent, Color::Hex(0x120A2E));
  AddPicture(panel, "Halo", {0, 0, 1100}, "Ui/glow", {.color = kDusk});
  AddLabel(panel, "Heading", {0, 310}, "Level", {.size = 64, .color = kCream});
  auto& show = panel.Add<Run24Panel>();
  for (const auto& bar : kBars) {
    Object& unlit =
        AddPicture(panel, "Bar", {bar.x, bar.y}, "Story/bar", {.color = kUnlit, .flat = true})
            .object();
    unlit.rotation = bar.upright ? 90 : 0;
    // As a child of the unlit bar it takes over that bar's place and rotation, so it needs neither
    // of its own.
    Object& lit = Hidden(AddPicture(unlit, "Lit", {}, "Story/bar")).object();
    lit.Add<FadeImage>(0.06f);
    // The parts keep the order of kBars, so reordering that table also reorders what Run24Panel
    // receives.
    show.parts.push_back(lit);
  }
  panel.Hide();
}

}  // namespace

void AddStoryPanels(Object& canvas, RunManager& run, int level) {
  if (level == kRealTime) run.the24Panel = canvas.Spawn("The24Panel", Build24Panel);
  if (level == kShineBright) AddVada(canvas, run);
  if (level >= kTheChase) run.timePanel = canvas.Spawn("TimePanel", BuildTimePanel);
}

}  // namespace nivalune
