/*
 * Answers what differs from level to level: where the key and the runners stand, the weather, the
 * backdrops and a few yes-or-no traits. The tables hold mostly exceptions, and each lookup
 * function supplies the rule for a level without a row. Nothing here changes during play, so the
 * answers depend on the level number alone.
 */
#include "runner/flow/level_tables.h"

#include <algorithm>
#include <vector>

#include "core/tables/girl_data.h"
#include "core/tables/ids.h"
#include "core/tables/tunables.h"
#include "runner/level_names.h"

namespace nivalune {
namespace {

constexpr int kLastLevelByDay = 90;

template <class Value>
struct Row {
  int level;
  Value value;
};

// Takes the table by reference so that its length is deduced. The first matching row wins, so a
// second row for the same level would be ignored.
template <class Value, size_t kCount>
std::optional<Value> Lookup(const Row<Value> (&rows)[kCount], int level) {
  const auto* row = std::ranges::find(rows, level, &Row<Value>::level);
  return row == std::end(rows) ? std::nullopt : std::optional(row->value);
}

// A row replaces both coordinates of the usual place. Levels left out, such as 2, 20 and 100, get
// theirs from KeyPositionOf.
constexpr Row<Vec2> kKeys[] = {
    {1, {125, -4}},       {4, {42, -2}},      {7, {44.5f, -2}},     {10, {-3.5f, 0}},
    {13, {36.5f, -4}},    {14, {46.5f, -3}},  {16, {46.5f, -3}},    {17, {21.5f, 2}},
    {18, {43.5f, 2}},     {19, {42.5f, -2}},  {21, {48.5f, 0.5f}},  {22, {46.5f, 2}},
    {23, {41.5f, -1.5f}}, {24, {70.5f, -1}},  {25, {4.5f, 1}},      {26, {70, -2}},
    {27, {90, -3}},       {31, {73.5f, -1}},  {32, {62.5f, -4}},    {33, {-53.5f, -2}},
    {34, {61.5f, 2}},     {37, {65.5f, -1}},  {38, {63.5f, 2}},     {39, {74.5f, 0}},
    {40, {-5.5f, -4}},    {41, {58, -4}},     {42, {28.5f, 1}},     {43, {72.5f, -3}},
    {44, {56.5f, 0}},     {45, {56.5f, -3}},  {46, {68.5f, 1}},     {47, {68.5f, 1}},
    {48, {69.5f, 0}},     {49, {74.5f, 0}},   {50, {77.5f, -1.5f}}, {51, {75.5f, 1}},
    {52, {77.5f, 14}},    {53, {-4.5f, 33}},  {54, {-53.5f, 36}},   {55, {265.5f, -4}},
    {56, {180.5f, -4}},   {57, {212.5f, -4}}, {58, {212.5f, -4}},   {59, {305.5f, 23}},
    {60, {-2.5f, 30}},    {61, {20.5f, 49}},  {62, {94.5f, 45}},    {63, {167.5f, 46}},
    {64, {203.5f, 56}},   {65, {121.5f, -4}}, {66, {24.5f, -4}},    {67, {99.5f, 22}},
    {68, {245.5f, -4}},   {69, {92.5f, 2}},   {70, {134.5f, -3}},   {71, {77.5f, -3}},
    {72, {95.5f, 6}},     {73, {225.5f, 1}},  {74, {117.5f, -4}},   {75, {203.5f, 56}},
    {76, {353.5f, -1}},   {77, {145.5f, -3}}, {78, {316.5f, -4}},   {79, {93.5f, -3}},
    {80, {93.5f, -4}},    {81, {83.5f, -4}},  {82, {132.5f, 0}},    {83, {71.5f, 13}},
    {84, {73.5f, -4}},    {85, {110.5f, 18}}, {86, {110.5f, 24}},   {87, {79.5f, 13}},
    {88, {42.5f, 4}},     {89, {175.5f, -1}}, {90, {171.5f, -4}},   {91, {143.5f, 1}},
    {92, {108.5f, 3}},    {93, {141.5f, 20}}, {94, {77.7f, 18}},    {95, {26.5f, 26}},
    {96, {173.5f, 0}},    {97, {271.5f, 0}},  {98, {31.5f, 23}},    {99, {-10.5f, 3}},
};

// Fields a row leaves out keep LevelStart's own defaults, so level 89 moves only the partner.
// Where the camera's height is given it is 6 below the lead's, as in 20 and 14 for level 53; keep
// the two in step when moving a start.
constexpr Row<LevelStart> kStarts[] = {
    {53, {.lead = {76.41f, 20}, .cameraY = 14}},
    {54, {.lead = {-4.41f, 39}, .cameraY = 33}},
    {60, {.lead = {-4.41f, 29}, .cameraY = 23}},
    {61, {.lead = {-2.41f, 36}, .cameraY = 30}},
    {62, {.lead = {20.41f, 55}, .cameraY = 49}},
    {63, {.lead = {100.41f, 49}, .cameraY = 43}},
    {64, {.lead = {167.41f, 52}, .cameraY = 46}},
    {68, {.lead = {99.41f, 28}, .cameraY = 22}},
    {73, {.lead = {96.41f, 6}, .cameraY = 0}},
    {86, {.lead = {-4.41f, 19}, .cameraY = 13}},
    {87, {.lead = {-4.41f, 19}, .partner = {-4.61f, 19}, .cameraY = 13}},
    {88, {.lead = {-4.41f, 8}, .partner = {-4.21f, 8}, .cameraY = 2}},
    {89, {.partner = {-4.61f, 6}}},
    {95, {.lead = {141.41f, 26}, .cameraY = 20, .facesRight = false}},
    {96, {.lead = {-4.41f, 56}, .cameraY = 50}},
};

// Levels with the same rain share a row. The weather's numbers are given by position, so they
// depend on the order of the fields in Weather. Each level stands in one row only; WeatherOf would
// stop at the first.
const struct {
  std::vector<int> levels;
  Weather weather;
} kRain[] = {
    {{50, 60, 61, 70, 71, 96}, {200, 50, 60, 100, 45}},
    {{51}, {300, 80, 90, 200, 30}},
    {{52}, {350, 90, 100, 400, 20}},
    {{53}, {250, 70, 80, 500, 15}},
    {{54}, {200, 40, 50, 300, 10}},
    {{55}, {250, 80, 90, 300, 25}},
    {{56, 57, 58}, {200, 80, 90, 250, 30}},
    {{59}, {200, 70, 80, 150, 25}},
    {{62, 72}, {200, 50, 60, 2, 45}},
    {{63, 73}, {200, 50, 60, 200, 45}},
    {{64, 74, 75}, {200, 50, 60, 400, 10}},
    {{65, 97}, {150, 50, 60, 175, 25}},
    {{66, 67, 68}, {100, 40, 45, 150, 30}},
    {{69}, {50, 20, 25, 100, 25}},
};

// A row replaces the general rule altogether, so a backdrop it does not name is off. That is how
// 49 and 76 are dark without having any rain.
constexpr Row<Backdrops> kOwnBackdrops[] = {
    {49, {.dark = true}},
    {76, {.dark = true}},
    {77, {.normal = true, .dark = true}},
    {90, {.normal = true, .dusk = true}},
    {100, {.normal = true, .dark = true, .dusk = true}},
};

}  // namespace

// Zero, negative numbers and anything above kLevelsMade lead to the first story level, so callers
// get a number that can be built.
int PlayableLevel(int number) {
  return number >= 1 && number <= kLevelsMade ? number : kFirstStoryLevel;
}

Vec2 KeyPositionOf(int level) {
  // Only levels without a row come to this: 20 gives 37.5, 28 gives 63.5 and 100 gives 99.5.
  const float usualX = level < 28 ? 37.5f : level <= 54 ? 63.5f : 99.5f;
  return Lookup(kKeys, level).value_or(Vec2{usualX, -2});
}

// LevelClear::UnlockDoor picks its lock and key by the same test, so the colour seen in the level
// matches the one in the clear sequence.
const char* KeyPictureOf(int level) {
  return GirlData::HasGoldDoor(level) ? "Prop/keyYellow" : "Prop/keyRed";
}

bool HasBowForKey(int level) { return Among(level, {kIchikasEscape, kRescueRaid}); }

bool IsKeyHidden(int level) { return Among(level, {76, 77, 91, 97, 100}); }

LevelStart StartOf(int level) { return Lookup(kStarts, level).value_or(LevelStart{}); }

// Decides which follow camera ChooseFollowCamera turns on, for either runner.
bool IsTowerLevel(int level) {
  return Among(level, {52, 53, 54, 55, 59, 60, 61, 62, 63, 64, 66, 67, 68, 71, 72, 73,
                       74, 75, 77, 83, 85, 86, 87, 88, 89, 93, 94, 95, 96, 98, 99, 100});
}

// PlaceRunners makes the lead transparent at these levels, so a number added here also needs
// something that brings her colour back.
bool ArrivesByScript(int level) { return Among(level, {76, 92, 93, 94, 96, 98, 99}); }

Backdrops BackdropsOf(int level) {
  if (const auto own = Lookup(kOwnBackdrops, level)) return *own;
  // Asked before the weather, so level 96 has rain and still gets the dusk. Below that, 60 is dark
  // because it rains and 30 is normal.
  if (level > kLastLevelByDay) return {.dusk = true};
  return WeatherOf(level) ? Backdrops{.dark = true} : Backdrops{.normal = true};
}

std::optional<Weather> WeatherOf(int level) {
  for (const auto& [levels, weather] : kRain) {
    if (Contains(levels, level)) return weather;
  }
  // A dry level: PrepareSky switches the rain off, and BackdropsOf falls back to the normal sky.
  return std::nullopt;
}

}  // namespace nivalune
