/*
 * Checks the rules and tables that need no running game: each test builds a record, calls plain
 * functions on it and compares the results. Times are offsets from one fixed noon, so nothing
 * depends on the real clock. Most cases sit on either side of a limit, such as the girl who opens
 * a chapter or the second that ends a wait.
 */
#include <gmock/gmock.h>

#include "core/audio/track_choice.h"
#include "core/rules/daily.h"
#include "core/rules/marathon_modes.h"
#include "core/rules/new_game.h"
#include "core/rules/progress.h"
#include "core/tables/girl_data.h"
#include "core/tables/level_data.h"
#include "core/tables/role_data.h"
#include "core/text/format.h"

namespace nivalune {
namespace {

using testing::ElementsAre;

const DateTime kNoon = DateTime::From({2026, 3, 7, 12});

// A new game in which girls 1 to `last` are won and the rest are as a new game leaves them. Girls
// are numbered from 1, so GirlSlot() turns the number into the list position.
GameData WithGirlsUpTo(int last) {
  GameData gd = NewGameData(kNoon, false);
  for (int girl = 1; girl <= last; ++girl) gd.reelStatus[GirlSlot(girl)] = kReelStatusGirl;
  return gd;
}

TEST(Tables, AreConsistent) {
  const auto heroine = GirlData::GetGirlData().back();
  EXPECT_EQ(heroine[GirlData::TxtToIndex("pictureID")], kHeroineID);
  EXPECT_EQ(heroine[GirlData::TxtToIndex("PictureID")], 50)
      << "an unknown name is the first column";
  int items = 0;
  for (int id = 1; id <= kHeroineID; ++id) {
    // Friendship is mutual: the friend of a girl's friend is the girl herself.
    EXPECT_EQ(GirlData::GetFriend(GirlData::GetFriend(id)), id);
    EXPECT_NE(RunTrack(id), Track::none);
    items += LevelData::ItemsPlaced(id);
  }
  EXPECT_EQ(items, 919);
  // Index 0 stands for girl 100, as her picture name below shows.
  EXPECT_EQ(GirlData::GetGirlName(0), "Zorine");
  EXPECT_EQ(GirlData::GirlPicName(0), "Girls/100");
  EXPECT_EQ(GirlData::GirlPicName(7), "Girls/007");
  // One past the last level gives an empty name instead of reading beyond the table.
  EXPECT_EQ(LevelData::GetTheLevelName(101), "");
  EXPECT_EQ(RunTrack(0), Track::none);
  EXPECT_EQ(RunTrack(79), Track::mysticalJourney);
  EXPECT_EQ(RoleData::GetRoleGoldAmounts(kRoleIdol).size(), 18u);
}

TEST(Format, WritesNumbersTimesAndDatesTheEnglishWay) {
  // -100 guards against counting the sign as a digit, which would put a comma right after it.
  for (const auto& [number, text] : {std::pair{0, "0"},
                                     {999, "999"},
                                     {-100, "-100"},
                                     {-1000, "-1,000"},
                                     {1234567, "1,234,567"}}) {
    EXPECT_EQ(FormatN0(number), text);
  }
  // Hundredths are cut off, not rounded: 1239 ms is 01.23, and 59'999 stays below a minute.
  // Minutes and hours appear only when reached, unless the second argument asks for minutes, as in
  // 0:00.00.
  for (const auto& [ms, text] : {std::pair{1239, "01.23"},
                                 {59'999, "59.99"},
                                 {60'000, "1:00.00"},
                                 {600'000, "10:00.00"},
                                 {3'661'010, "1:01:01.01"}}) {
    EXPECT_EQ(FormatTime(ms, false), text);
  }
  EXPECT_EQ(FormatTime(0, true), "0:00.00");
  EXPECT_EQ(FormatDate(kNoon), "7 Mar 2026");
  EXPECT_EQ(FormatDateDigits(kNoon), "20260307");
}

TEST(Progress, ChaptersAndTheirMusicFollowTheGirlsFound) {
  for (const auto& [girls, chapter] :
       {std::pair{8, 2}, {9, 3}, {26, 3}, {27, 4}, {54, 5}, {89, 5}, {90, 6}}) {
    EXPECT_EQ(ChapterEarned(WithGirlsUpTo(girls)), chapter) << girls;
  }
  EXPECT_EQ(ChapterTrack(59), Track::stillOfNight);
  // Level 90 alone has another track; its neighbours 59 and 91 share one.
  EXPECT_EQ(ChapterTrack(90), Track::troubleInTheKingdom);
  EXPECT_EQ(ChapterTrack(91), Track::stillOfNight);
}

TEST(Progress, ChatsOpenWithAdventuresAndChapters) {
  const struct {
    int girl, adventures, chapter, level;
  } cases[] = {{1, 43, 6, 6}, {1, 3, 7, 2},   {1, 4, 2, 3},   {7, 8, 7, 2},
               {1, 43, 1, 2}, {33, 43, 6, 7}, {33, 43, 4, 5}, {100, 43, 7, 1}};
  // Adventures and chapter both limit the level. With the same 43 adventures girl 1 reaches level
  // 6 in chapter 6 but only 2 in chapter 1, while 3 adventures hold her at 2 even in chapter 7.
  // The limits differ by girl: 33 reaches 7 in chapter 6.
  for (const auto& [girl, adventures, chapter, level] : cases) {
    GameData gd;
    gd.girlAdventuresDone[GirlIndex(girl)] = adventures;
    EXPECT_EQ(ChatLevel(gd, girl, chapter), level) << girl << " " << adventures;
  }
}

TEST(Progress, ThePlayerWaitsOnlyWithNothingLeftToDo) {
  // Each step below changes one condition, and waiting is due only when none offers anything to
  // do: no locked door, no spin within reach, no adventure time.
  GameData gd = WithGirlsUpTo(8);
  gd.nGold = 150;
  EXPECT_FALSE(MustWaitForGold(gd, kChapterAssembly, 100)) << "door 9 is still locked";
  gd.reelStatus[GirlSlot(9)] = kReelStatusReel;
  EXPECT_TRUE(MustWaitForGold(gd, kChapterAssembly, 100));
  EXPECT_FALSE(MustWaitForGold(gd, kChapterAssembly, 50)) << "another spin can be paid";
  EXPECT_FALSE(MustWaitForGold(gd, kChapterAccomplishment, 100));
  // Index 8 is among the girls already won, and 25 units of time give the player something to do.
  gd.girlAdventureTime[8] = 25;
  EXPECT_FALSE(MustWaitForGold(gd, kChapterAssembly, 100));
}

TEST(Daily, DreamsAndRewardsComeRoundUntilTheLastNight) {
  GameData gd = NewGameData(kNoon, false);
  EXPECT_FALSE(CanTalkToVada(gd, kNoon));
  gd.introShown = true;
  EXPECT_TRUE(CanTalkToVada(gd, kNoon));
  EXPECT_TRUE(CanUseOmegaTools(gd, kNoon));

  gd.nightNum = 1;
  gd.omegaToolsUsed = true;
  // The limit is exclusive: after exactly 23 hours the dream is still closed, and one second later
  // it opens. The tools below likewise stay closed at exactly 21 hours.
  EXPECT_FALSE(CanTalkToVada(gd, kNoon.PlusSeconds(23 * 3600)));
  EXPECT_TRUE(CanTalkToVada(gd, kNoon.PlusSeconds(23 * 3600 + 1)));
  EXPECT_FALSE(CanUseOmegaTools(gd, kNoon.PlusSeconds(21 * 3600)));
  EXPECT_EQ(GetOTCountdownTime(gd, kNoon.PlusSeconds(0.5)), "20:59:59");
  EXPECT_EQ(GetOTCountdownTime(gd, kNoon.PlusSeconds(21 * 3600 + 1)), "Standby...");

  // Past the final night no amount of waiting opens either again.
  gd.nightNum = kNightFinal + 1;
  EXPECT_FALSE(CanTalkToVada(gd, kNoon.PlusSeconds(1e6)));
  EXPECT_FALSE(CanUseOmegaTools(gd, kNoon.PlusSeconds(1e6)));
}

TEST(MarathonModes, OpenWithTheirGirls) {
  EXPECT_THAT(GetMarathonModes(WithGirlsUpTo(8)), testing::Each(false));
  // The list is indexed by mode, so 49 girls open modes 2, 3 and 7; with all 100 modes 1 and 4
  // join them, while 5 and 6 stay shut.
  EXPECT_THAT(GetMarathonModes(WithGirlsUpTo(49)), ElementsAre(0, 0, 1, 1, 0, 0, 0, 1));
  EXPECT_THAT(GetMarathonModes(WithGirlsUpTo(100)), ElementsAre(0, 1, 1, 1, 1, 0, 0, 1));
  // The half marathon leaves out level 49, which the full one plays.
  EXPECT_EQ(MarathonLevelAfter(kMaraModeHalf, 48), 50);
  EXPECT_EQ(MarathonLevelAfter(kMaraModeFull, 48), 49);
  EXPECT_EQ(BestLevelTimeForMode(GameData(), kMaraModeFull, kFinalLevel), 0);
  EXPECT_EQ(GetMaraLevelNumText(kMaraModeCh2, 7), "Lv.<color=\"#FFCC00\">7</color>/9");
  EXPECT_EQ(GetMaraLevelNumText(kMaraModeCh2, 8), "Lv.8/9");
}

}  // namespace
}  // namespace nivalune
