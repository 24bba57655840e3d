#include "runner/flow/level_scripts.h"

#include <map>
#include <optional>

#include "engine/engine.h"
#include "runner/flow/run_manager.h"
#include "runner/story/scripts.h"

namespace nivalune {
namespace {

// By level. A script runs on the lead runner, as her `modeCo`.
const std::map<int, Routine (*)(LeadRunner&)> kScripts = {
    {65, ShowTime},   {79, DoubleTrouble}, {88, HappyToHelp},    {90, ApproachingSolomons},
    {91, BadBadGirl}, {92, TimeToShine},   {93, TimeDistortion}, {94, RiseAndShine},
    {95, AltTrail},   {96, HighAbove},     {98, NearingTheEnd},  {99, LastKey},
    {100, FinalRun},
};

struct Storm {
  int firstLevel;
  int lastLevel;
  // The longest calm between two strikes, in seconds.
  int longestCalm;
  // It does not begin until she has come this far.
  std::optional<float> startPoint{};
};

constexpr Storm kStorms[] = {{68, 68, 8, 144}, {69, 70, 8}, {71, 74, 6}, {75, 75, 8, 144}};
constexpr int kShortestCalm = 3;
constexpr float kStormPollTime = 2;

Routine LightningShow(LeadRunner& lead, Storm storm) {
  while (!lead.readyToStart || (storm.startPoint && lead.Position().x < *storm.startPoint)) {
    co_await Seconds(kStormPollTime);
  }
  do {
    co_await Seconds(engine().decoration.Int(kShortestCalm, storm.longestCalm));
    RunManager::instance->ShowLightning();
  } while (!lead.dead && !lead.gotKey);
}

}  // namespace

void StartLevelScripts(LeadRunner& lead) {
  if (const auto script = kScripts.find(lead.level); script != kScripts.end()) {
    lead.modeCo = lead.StartRoutine(script->second(lead));
  }
  for (const Storm& storm : kStorms) {
    if (lead.level < storm.firstLevel || lead.level > storm.lastLevel) continue;
    lead.StartRoutine(LightningShow(lead, storm));
  }
}

}  // namespace nivalune
