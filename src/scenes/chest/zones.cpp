/*
 * Builds scenery for the chest scene and leaves handles to it in the AdventureEventManager. The
 * rows of kZones drive the side panels: AddZones turns each row into one hidden node with a left
 * and a right panel, filed under the row's event. Movement comes from Conveyor components, which
 * take a speed and a loop length, so the pieces are laid out once along the whole loop.
 */
#include "adventures/chest/adventure_event_manager.h"
#include "adventures/chest/chest_motion.h"
#include "core/effects/fades.h"
#include "engine/engine.h"
#include "scenes/chest/chest_scene.h"
#include "scenes/kit/kit.h"

// What scrolls past the chest: the five zones' side panels, and the rain.

namespace nivalune {
namespace {

struct Zone {
  ChestEvent event;
  const char* name;
  // Ends in a space, so that the last word is followed by a gap before the phrase repeats.
  std::string_view words;
  Hue hue;
  // Null for a zone that has no background of its own; AddZones then adds the side panels alone.
  const char* background;
};

constexpr Zone kZones[] = {
    {chestEventBubblyJkZone, "JkZone", "BUBBLY JK ZONE ", Hue::kPink, "Chest/zoneJk"},
    {chestEventCuteIdolZone, "IdolZone", "CUTE IDOL ZONE ", Hue::kViolet, "Chest/zoneIdol"},
    {chestEventDaringWpZone, "WpZone", "DARING WP ZONE ", Hue::kRed, "Chest/zoneWp"},
    {chestEventEvanescentMgZone, "MgZone", "EVANESCENT MG ZONE ", Hue::kNavy, "Chest/zoneMg"},
    {chestEventZone, "Zone", "WAKU WAKU ZONE ", Hue::kOrange, nullptr},
};

// Longer than any screen, so that things wrap out of sight.
constexpr float kLaneLength = 1920;
constexpr float kPanelWidth = 68;
constexpr float kLetterSpacing = 60;
constexpr float kWordSpacing = 40;
constexpr float kLetterSpeed = 150;
constexpr float kTrimSpeed = 100;
constexpr float kStripLength = 240;
constexpr int kRaindrops = 90;

void AddLetters(Object& panel, const Zone& zone) {
  Object& lane = AddNode(panel, "Letters", {});
  const LabelOptions look{.size = 48, .outline = RampOf(zone.hue).line};
  float length = 0;
  // Whole phrases are laid until the lane is covered. "BUBBLY JK ZONE " takes 12 * 60 + 3 * 40 +
  // 80 = 920, so three copies make 2760.
  while (length < kLaneLength) {
    for (const char letter : zone.words) {
      if (letter != ' ') AddLabel(lane, "Letter", {0, -length}, std::string(1, letter), look);
      length += letter == ' ' ? kWordSpacing : kLetterSpacing;
    }
    length += 2 * kWordSpacing;
  }
  // The loop is the length actually laid, not kLaneLength, or the wrap would cut a phrase in two.
  lane.Add<Conveyor>(kLetterSpeed, length);
}

// `inwards` is 1 for the left panel and -1 for the right.
void AddSidePanel(Object& parent, const Zone& zone, float inwards) {
  const Align edge = inwards > 0 ? Align::kLeft : Align::kRight;
  const Ramp& ramp = RampOf(zone.hue);
  Object& panel = AddFill(parent, inwards > 0 ? "LeftPanel" : "RightPanel",
                          {0, 0, kPanelWidth, kFull, edge, edge}, ramp.shade)
                      .object();
  // The trim sits 38 from the panel's centre, towards the middle of the screen, and the negative
  // scale mirrors it on the right.
  Object& trim = AddNode(panel, "Trim", {inwards * (kPanelWidth / 2 + 4), 0});
  trim.scale.x = inwards;
  trim.Add<Conveyor>(kTrimSpeed, kLaneLength);
  // kStripLength must divide kLaneLength for the lace to join up at the wrap: 1920 / 240 gives 8
  // pieces.
  for (float y = 0; y < kLaneLength; y += kStripLength) {
    AddPicture(trim, "Side", {0, y}, "Chest/lace", {.color = ramp.light});
  }
  for (float y = 0; y < kLaneLength; y += kStripLength) {
    Spins(AddPicture(trim, "Flower", {6, y}, "Chest/flower"), 50);
  }
  AddLetters(panel, zone);
}

}  // namespace

void AddZones(Object& canvas, AdventureEventManager& chest) {
  for (const Zone& zone : kZones) {
    Object& whole = Hidden(AddNode(canvas, zone.name));
    if (zone.background) AddBackground(whole, "ZoneBG", zone.background);
    // In front of the stage.
    Object& sides = AddCanvas(whole, "Sides", {.order = 1}).object();
    sides.Add<FadeCanvasGroup>(0.6f).DoFade();
    AddSidePanel(sides, zone, 1);
    AddSidePanel(sides, zone, -1);
    // The event is the key, so two rows with the same event would leave just the later one
    // reachable.
    chest.zones[zone.event] = whole;
  }
}

void AddRain(Object& canvas, AdventureEventManager& chest) {
  Object& rain = AddVanishing(canvas, "RainyBackground", kFillParent, 1.5f);
  AddBackground(rain, "Sky", "Chest/skyRainy");
  Object& drops = AddNode(rain, "Drops", {});
  // Turning the parent slants the whole shower at once.
  drops.rotation = -10;
  drops.Add<Conveyor>(-1100, kLaneLength);
  // Held by reference, so that the draws advance the engine's own generator.
  Random& random = engine().decoration;
  for (int i = 0; i < kRaindrops; ++i) {
    AddFill(drops, "Drop",
            {random.Float(-600, 600), kLaneLength * i / kRaindrops, 3, random.Float(40, 90)},
            RampOf(Hue::kBlue).light.WithAlpha(random.Float(0.3f, 0.7f)));
  }
  chest.rainyBackground = rain;
}

}  // namespace nivalune
