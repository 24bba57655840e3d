/*
 * Works out a reel's odds, turns a draw into a slot status and decides whether the reel may be
 * spun. Odds are in per mille, while gems and the chance shown to the player are in percent.
 * SpinRefusal tests gold first, then the tutorial rules in their chapter, then the story rules,
 * and the first reason found is the one the player reads.
 */
#include "hub/rules/spin.h"

#include <fmt/format.h>

#include "core/rules/progress.h"
#include "core/tables/girl_data.h"
#include "core/tables/ids.h"
#include "core/tables/tunables.h"

namespace nivalune {
namespace {

constexpr int kCertain = 1000;
constexpr int kPerMilleInPercent = 10;
constexpr int kRecapturedMoeChance = 550;
constexpr int kChancePerCharm = 110;
constexpr int kLessonGems = 4;

// Reels that wait for another girl's rescue.
struct Prerequisite {
  // Both ends of the range are included.
  int firstReel, lastReel, girlID;
  const char* message;
  float size;
};
constexpr Prerequisite kPrerequisites[] = {
    {75, 75, 74, "Gotta get #74 first...", 2},   {76, 76, 75, "Hmmm, better get #75 first...", 2},
    {77, 77, 76, "Need to get #76 first...", 2}, {78, 78, 77, "Hmmm, better get #77 first...", 2},
    {79, 89, 78, "Gotta get #78 first...", 1},
};

bool CanPay(const GameData& gd, int girlID) {
  return gd.nGold >= GirlData::GetGirlData(girlID).spinCost;
}

std::optional<Refusal> TutorialRefusal(const GameData& gd, int girlID) {
  if (girlID >= 6 && girlID <= 9 && !IsGirlFound(gd, kAiriID)) {
    return Refusal{"Hmmm, better get #5 first...", 2};
  }
  // With one gem used, 3 are missing and the message asks for "3 more gems"; from four gems on,
  // the reel is open.
  const int missing = kLessonGems - gd.nLapisUsed[kGemLessonReel];
  if (girlID != kGemLessonReel || missing <= 0) return {};
  if (missing == kLessonGems) return Refusal{"Gotta use some gems on it first...", 2};
  return Refusal{fmt::format("Gotta use {} more gem{} on it...", missing, missing > 1 ? "s" : ""),
                 2};
}

std::optional<Refusal> StoryRefusal(const GameData& gd, int girlID, Random& random) {
  if (girlID == 64 && !gd.eventsDone[kKizunaBowEventDone]) {
    return Refusal{random.Int(0, 1) ? "I'm missing something..." : "Better talk to Ichika...", 2};
  }
  if (girlID >= 65 && !(gd.midtroShown && IsGirlFound(gd, kIchikaID))) return Refusal{"Not yet..."};
  for (const Prerequisite& rule : kPrerequisites) {
    if (girlID >= rule.firstReel && girlID <= rule.lastReel && !IsGirlFound(gd, rule.girlID)) {
      return Refusal{rule.message, rule.size};
    }
  }
  // This compares totals, not particular girls: reel 99 needs at least 98 found.
  const bool othersMissing = TotalGirlsFound(gd) < girlID - 1;
  if (girlID == 90 && gd.gameLevelReached == kChapterAdversity && othersMissing) {
    return Refusal{"Gotta rescue 'em all...", 2};
  }
  // Having captured girl 91 is enough to open these reels, even if she does not count as found.
  if (girlID >= 92 && girlID <= 98 && !IsGirlFound(gd, 91) && !gd.girlCaptured[91]) {
    return Refusal{"Gotta get #91 first..."};
  }
  if (girlID == 99 && othersMissing) return Refusal{"Gotta rescue all the others first...", 2};
  return {};
}

}  // namespace

SpinChances ChancesOf(const GameData& gd, int girlID) {
  const ReelOdds& odds = GirlData::GetGirlData(girlID);
  const int fromGems = gd.nLapisUsed[girlID] * kChancePerGem * kPerMilleInPercent;
  // Three gems add 3 * 5 * 10 = 150 per mille. The cap of 900 applies to base and gems together.
  const int door = std::min(odds.doorChance + fromGems, kMostDoorChance * kPerMilleInPercent);
  if (!Contains(kMoeGirls, girlID) || !gd.girlCaptured[girlID]) return {door, odds.girlChance};

  const int charms = (gd.girlKHS[girlID] == kItemRibbonKneeHigh) +
                     Contains(gd.girlAccessories[girlID], kItemLuckyRibbon);
  // With both charms the girl has 550 + 2 * 110 = 770, which leaves the door at most 230 however
  // many gems were used. The door has to give way here because SpinResultOf tests it first and
  // would otherwise eat into her share.
  const int girl = kRecapturedMoeChance + charms * kChancePerCharm;
  return {std::min(door, kCertain - girl), girl};
}

// With a door of 300 and a girl of 550, draws 1 to 300 open the door, 301 to 850 bring the girl
// and 851 to 1000 leave the reel as it is.
int SpinResultOf(SpinChances chances, int draw) {
  if (draw <= chances.door) return kReelStatusDoor;
  return draw <= chances.door + chances.girl ? kReelStatusGirl : kReelStatusReel;
}

DoorChance DoorChanceOf(const GameData& gd, int girlID) {
  // Whole percents only: a base of 125 per mille shows as 12.
  return {GirlData::GetGirlData(girlID).doorChance / kPerMilleInPercent,
          gd.nLapisUsed[girlID] * kChancePerGem};
}

std::optional<Refusal> SpinRefusal(const GameData& gd, int girlID, int chapter, Random& random) {
  if (!CanPay(gd, girlID)) return Refusal{"Not Enough Gold!"};
  if (chapter == kChapterAssembly) {
    if (auto refusal = TutorialRefusal(gd, girlID)) return refusal;
  }
  return StoryRefusal(gd, girlID, random);
}

// The conditions match those under which the reel asks for "some gems". After the first gem this
// is false, though SpinRefusal still holds the reel back until the fourth.
bool NeedsGemLesson(const GameData& gd, int girlID, int chapter) {
  return girlID == kGemLessonReel && chapter == kChapterAssembly && CanPay(gd, girlID) &&
         IsGirlFound(gd, kAiriID) && gd.nLapisUsed[girlID] == 0;
}

}  // namespace nivalune
