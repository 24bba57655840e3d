/*
 * Shows one short hint in the tip text: the level picks the entry, the platform picks the wording,
 * and a marathon replaces it on the first story level. The text is written before the first wait
 * but shown only after it, so a run that ends in between shows nothing.
 */
#include "runner/flow/level_tips.h"

#include <map>

#include "core/game_control.h"
#include "engine/engine.h"
#include "engine/ui/text.h"
#include "runner/lead_runner.h"
#include "runner/level_names.h"

namespace nivalune {
namespace {

constexpr float kTipTime = 5;

struct Tip {
  float delay;
  const char* onDesktop;
  // An entry with only two values, such as level 3's, reads the same on a touch screen.
  const char* onTouch = onDesktop;
};

const std::map<int, Tip> kTips = {
    {1, {1.5f, "Click or press space twice to double jump!", "Tap twice to double jump!"}},
    {2, {1.5f, "Click or press space to jump!", "Tap to jump!"}},
    {3, {3, "Bang into dark grey blocks to turn around!"}},
    {4, {3, "Enjoy the scenery - there's no time limit!"}},
    {5, {3, "Jump further by running over the edge of platforms!"}},
};

// By a roll from 1 to 100.
const std::map<int, const char*> kRareSendOffs = {
    {52, "Nothing's ever easy"}, {96, "Let's go!"},
    {97, "Ready to flow"},       {98, "I wanna go far away!"},
    {99, "Nivalune!"},           {100, "**I move away from the mic to breathe in"},
};

// Whoever runs a marathon knows how to jump.
const char* MarathonSendOff() {
  if (Gc().marathonMode != kMaraModeCh2) {
    const auto rare = kRareSendOffs.find(engine().decoration.Int(1, 100));
    if (rare != kRareSendOffs.end()) return rare->second;
  }
  return "Here we go!";
}

}  // namespace

Routine ShowLevelTip(const LeadRunner& lead, Text& tipText) {
  const auto found = kTips.find(lead.level);
  if (found == kTips.end()) co_return;
  const Tip& tip = found->second;
  tipText.text = Gc().IsTouch() ? tip.onTouch : tip.onDesktop;
  // Reached only if the level has an entry in kTips, whose delay the send-off uses too.
  if (Gc().runningMarathon && lead.level == kFirstStoryLevel) tipText.text = MarathonSendOff();
  co_await Seconds(tip.delay);
  if (lead.dead || lead.gotKey) co_return;
  tipText.object().Show();
  // Nothing is checked after this wait: RunnerDied and ShowAgain hide the text themselves.
  co_await Seconds(kTipTime);
  tipText.object().Hide();
}

}  // namespace nivalune
