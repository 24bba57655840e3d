/*
 * Tests the online rankings, from parsing the server's replies to the forms that the marathon
 * screen posts and the rows it draws. A local server runs beside the game, keeps the posts it
 * receives and can be told to answer with a fixed text, nonsense, slowly or not at all. The
 * fixture saves records for two courses before the screen loads, and its script helper lets the
 * replies arrive before the next line is played. The tests then compare posted forms, shown texts
 * and pictures with what those records call for.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>

#include "core/tables/tunables.h"
#include "engine/net/md5.h"
#include "engine/platform/services.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "frontend/marathon/countries.h"
#include "frontend/marathon/hof_reply.h"
#include "playtest/screen_contents.h"
#include "server/stand_in_server.h"
#include "support/game_test.h"

namespace nivalune {
namespace {

using testing::Contains;
using testing::IsSupersetOf;
using Mode = StandInServer::Mode;

// One JSON row as the server sends it, with NEWROW closing it. The initials are far longer than
// three characters and look like markup, to show that they are cut down to "<si".
std::string Row(int time, int girl = 1, int country = 0) {
  return fmt::format(R"({{"runtime":{},"initials":"<size=500>","girlid":{},"cid":{}}}NEWROW)", time,
                     girl, country);
}

// Times rise by 1000 a row, so a row's time tells its place: 99'000 is row 99.
std::string Rows(int count) {
  std::string rows;
  for (int i = 1; i <= count; ++i) rows += Row(i * 1000);
  return rows;
}

TEST(HofReply, AListKeepsItsFirst99RowsAndSkipsWhatIsNoRow) {
  EXPECT_EQ(ParseHofList(Rows(150)).rows.back().runtime, 99'000);
  const HofList mixed =
      ParseHofList("NEWROW[1]NEWROW{}NEWROW" + Row(5) + "{\"run" + "NEWROW" + Row(6));
  ASSERT_EQ(mixed.rows.size(), 2u);
  EXPECT_EQ(mixed.rows[1].runtime, 6);
  EXPECT_EQ(mixed.rows[1].initials, "<si");
  EXPECT_EQ(ParseHofList("error-busy").notice, "error-busy");
  // An error is shown to the player, so a reply of 100'005 characters must be cut short.
  EXPECT_LT(ParseHofList("error" + std::string(100'000, 'x')).notice.size(), 200u);
}

TEST(HofReply, OnlyAWholeNumberIsARank) {
  EXPECT_EQ(ParseRankReply("rank:1250\r\n").rank, 1250);
  // The number must fill all that follows the colon and fit an int, which 99999999999 does not.
  // Likewise "cansubmit" inside a longer reply gives no leave to submit.
  for (const char* reply : {"rank", "rank:", "rank:7th", "rank:1.5", "rank:-3", "rank:99999999999",
                            "error-rank cansubmit", "12345678", ""}) {
    EXPECT_FALSE(ParseRankReply(reply).rank || ParseRankReply(reply).canSubmit) << reply;
  }
}

// A game with records in CH.2 and Lv.49, on the marathon screen.
class HallOfFame : public GameTest {
 protected:
  void SetUp() override {
    server->WriteSettings(dataFolder.Path());
    PrepareSave([](GameData& gd) {
      std::fill_n(gd.reelStatus.begin(), 9, kReelStatusGirl);
      gd.reelStatus[GirlSlot(49)] = kReelStatusGirl;
      gd.bestMaraTimes[kMaraModeCh2] = 61'000;
      gd.bestMaraLivesLost[kMaraModeCh2] = 3;
      gd.bestMaraDates[kMaraModeCh2] = DateTime::From({2026, 3, 7});
      // The two splits add up to the course's 61'000, as those of a real run would, and return in
      // the submitted form as lT[2] and lT[9].
      gd.bestCH2LevelTimes[2] = 21'000;
      gd.bestCH2LevelTimes[9] = 40'000;
      gd.bestMaraTimes[kMaraModeLv49] = 30'000;
    });
    Do("load MarathonMode");
  }

  // Each line waits for the replies that it asks for.
  void Do(const std::string& script) {
    std::istringstream lines(script);
    for (std::string line; std::getline(lines, line);) {
      Play(line);
      // A failed ASSERT leaves only this helper: the rest of the script is dropped, but the
      // calling test goes on.
      ASSERT_TRUE(Game().RunUntil([] { return GetServices().web.PostsUnderWay() == 0; }, 20));
      Wait(0.05);
    }
  }
  // The handler keeps its own copy of the text, because it is called long after this function has
  // returned.
  void Reply(std::string text) {
    server->SetPage("/hof.php", [text](const ReceivedPost&) { return text; });
  }
  // Submits a run from another device. The hash doubles as the device ID, so rivals with different
  // hashes do not replace one another.
  void PostRival(int time, const std::string& hash) {
    const Form form = {{"task", "submitrecord"},
                       {"modeID", "2"},
                       {"runTime", std::to_string(time)},
                       {"deaths", "0"},
                       {"deviceID", hash},
                       {"favGirlID", "1"},
                       {"hash", hash}};
    GetServices().web.Post("/hof.php", form);
  }
  // The MD5 of the decimal number followed directly by the settings' key. The number is the mode
  // for a list and the run time for a submission or a rank.
  static std::string Digest(int number) {
    return Md5Hex(std::to_string(number) + GetServices().settings.secretHashKey);
  }
  std::vector<ReceivedPost> Posts() const { return server->PostsTo("/hof.php"); }
  static Object* Shown(std::string_view name) { return engine().stage.Find(name); }
  static Sprite PictureOf(std::string_view row, std::string_view path) {
    return Shown(row)->Child(path).Need<Image>().sprite;
  }

  // Held by pointer so that a test can shut the server down and start another in the middle of a
  // run.
  std::unique_ptr<StandInServer> server = std::make_unique<StandInServer>();
};

TEST_F(HallOfFame, ARunIsSubmittedRankedAndListed) {
  Do("click HallOfFameTab");
  EXPECT_THAT(ShownTexts(), Contains(testing::StartsWith("No rankings yet")));
  EXPECT_EQ(
      Posts().back().form,
      (Form{{"task", "gethof"}, {"modeID", "2"}, {"deviceTypeID", "0"}, {"hash", Digest(2)}}));
  PostRival(70'000, Digest(70'000));
  PostRival(50'000, Digest(50'000));
  // This time would be the best of all, but its hash does not match. Were it accepted, the
  // player's 61'000 would rank third instead of second behind 50'000.
  PostRival(40'000, "forged");

  Do("click RecordsTab");
  const FormField device{"deviceID", GetServices().DeviceId()}, hash{"hash", Digest(61'000)};
  const Form run = {{"modeID", "2"}, {"runTime", "61000"}, {"deaths", "3"}};
  const auto form = [&](const char* task, const Form& rest) {
    Form all = {{"task", task}};
    for (const Form& part : {run, rest}) all.insert(all.end(), part.begin(), part.end());
    return all;
  };
  // The second initial is left alone and keeps its a, which makes "za9".
  Do("click SubmitRecButton\nclick Initial1\nclick z\nclick Initial3\nclick 9\n"
     "click FavGirlDropdown\nclick 5. Airi\nclick CountryDropdown\nclick Japan\n"
     "click SubmitRecFormButton");
  EXPECT_TRUE(Shown("RecordSentButton"));
  EXPECT_EQ(Posts().back().form, form("submitrecord", {{"initials", "za9"},
                                                       {"favGirlID", "5"},
                                                       {"countryIndex", "113"},
                                                       device,
                                                       {"runDate", "20260307"},
                                                       {"appVer", std::string(kAppVersion)},
                                                       {"deviceTypeID", "0"},
                                                       hash,
                                                       {"lT[2]", "21000"},
                                                       {"lT[9]", "40000"}}));

  Do("click RunTab\nclick RecordsTab");
  EXPECT_EQ(Posts().back().form, form("getrank", {device, {"deviceTypeID", "0"}, hash}));
  EXPECT_THAT(ShownTexts(), Contains("Rank\n#2"));
  Do("click RankNumButton");
  EXPECT_THAT(ShownTexts(), IsSupersetOf({"50.00", "za9", "1:01.00", "x3", "3.", "1:10.00"}));
  EXPECT_EQ(PictureOf("Row2", "Tile/Girl").name(), "Girls/005");
  EXPECT_EQ(PictureOf("Row2", "Flag").name(), "Flags/jp");
  EXPECT_FALSE(Shown("Row4"));

  // The initials, girl and country chosen for one course have to be offered again for another
  // after a restart.
  Restart();
  Do("load MarathonMode\nclick RecordsTab\nclick RecordLv.49\nclick SubmitRecButton");
  EXPECT_THAT(ShownTexts(), IsSupersetOf({"z", "a", "9", "5. Airi", "Japan"}));
}

TEST_F(HallOfFame, RankAndListStayFreshForFiveMinutesOrUntilAnUpload) {
  server->SetPage("/hof.php", [](const ReceivedPost& post) -> std::string {
    if (post.Field("task") == "gethof") return Rows(99);
    if (post.Field("task") == "submitrecord") return "ok";
    return post.Field("modeID") == "2" ? "rank:40" : "cansubmit";
  });
  const std::string look = "click RecordsTab\nclick RankNumButton";
  // The minutes add up. The first look asks for rank and list, the second at 4.9 minutes asks for
  // nothing, and the third at 5.1 asks for both again, which makes 4 posts.
  for (const auto& [minutes, posts] : {std::pair{0.0, 2u}, {4.9, 2u}, {0.2, 4u}}) {
    Do(fmt::format("hours {}\n{}", minutes / 60, look));
    EXPECT_EQ(Posts().size(), posts);
    // The list opens with rank 40 at its top: 39 rows of 120 are scrolled past.
    EXPECT_FLOAT_EQ(Shown("HofDataPanel2")->position.y, 39 * 120);
    EXPECT_EQ(Shown("HofDataPanel2")->children().size(), 99u);
  }
  // Adds four posts: the list, the rank, the upload and the list once more. That last one is asked
  // for although the list is only moments old, because the upload made it stale.
  Do("click HofLv.49\nclick RecordsTab\nclick RecordLv.49\nclick SubmitRecButton\n"
     "click SubmitRecFormButton\nclick RecordSentButton");
  EXPECT_EQ(Posts().size(), 8u);
  EXPECT_EQ(Posts().back().Field("task"), "gethof");
}

TEST_F(HallOfFame, EveryCountryHasAFlagAndWhatIsOutOfRangeHasNoPicture) {
  ASSERT_EQ(Countries().size(), 250u);
  for (const Country& country : Countries()) {
    EXPECT_TRUE(HasSprite(std::string("Flags/") + country.alpha2)) << country.name;
  }
  // Girl 0 with country -1, then girl 101 with country 250, which is one past the last index of
  // 249. Both rows must still be drawn.
  Reply(Row(1, 0, -1) + Row(2, 101, 250));
  Do("click HallOfFameTab");
  for (const char* row : {"Row1", "Row2"}) {
    EXPECT_FALSE(PictureOf(row, "Tile/Girl") || PictureOf(row, "Flag"));
  }
}

TEST_F(HallOfFame, ARowKeepsTheServersFiguresToTheirRoom) {
  // 2147483647 is the largest 32-bit int, and a row of three W is about as wide as initials get.
  Reply(R"({"runtime":2147483647,"deaths":2147483647,"initials":"WWW","girlid":1,"cid":0})");
  Do("click HallOfFameTab");
  for (const char* name : {"Initials", "Time", "Deaths"}) {
    SCOPED_TRACE(name);
    Text& text = Shown("Row1")->Child(name).Need<Text>();
    // Drawn narrowed to as little as 70%.
    EXPECT_LE(text.MeasuredWidth() * 0.7f, text.widget().LocalRect().Width());
  }
  const std::string deaths = Shown("Row1")->Child("Deaths").Need<Text>().ShownText();
  EXPECT_THAT(deaths, testing::StartsWith("x2"));
  EXPECT_THAT(deaths, testing::EndsWith("\u2026"));
  EXPECT_THAT(ShownTexts(), Contains("WWW"));
}

TEST_F(HallOfFame, ABadServerGetsTheScreensOwnTextsAndCostsNoRecord) {
  const StandInServer stranger;
  // Closing the server has to come last, because each pass begins by using the pointer that it
  // resets.
  const std::function<void()> troubles[] = {[&] { server->SetMode(Mode::kNonsense); },
                                            [&] { server->SetMode(Mode::kOversized); },
                                            [&] { server->SetMode(Mode::kBroken); },
                                            [&] { Reply("error-hash"); }, [&] { server.reset(); }};
  for (const auto& trouble : troubles) {
    server->SetMode(Mode::kNormal);
    Reply("cansubmit");
    Do("click RecordsTab\nclick SubmitRecButton");
    trouble();
    Do("click SubmitRecFormButton");
    EXPECT_FALSE(Shown("RecordSentButton"));
    // The addresses are equal only for the first trouble, nonsense, which must show neither the
    // sent button nor the error. The other four must show the error.
    EXPECT_EQ(!Shown("RecSubmitErrorButton"), &trouble == troubles) << "nonsense is neither";
    Do("click RecordLv.49");
    EXPECT_FALSE(Shown("SubmitRecButton") || Shown("RankNumButton"));
    Do("click HallOfFameTab");
    EXPECT_TRUE(Shown("HofStatusText"));
    EXPECT_THAT(ShownTexts(), testing::Not(Contains(testing::EndsWith("..."))));
  }

  server = std::make_unique<StandInServer>();
  server->WriteSettings(dataFolder.Path());
  // Replaces the certificate just written with that of a different server, and does so before the
  // restart. The game must then refuse the connection, so this server receives no post.
  stranger.WriteCertificate(dataFolder.Path());
  Restart();
  Do("load MarathonMode\nclick RecordsTab\nclick HallOfFameTab");
  EXPECT_TRUE(Shown("HofStatusText") && Posts().empty());
  EXPECT_EQ(Gd().bestMaraTimes[kMaraModeCh2], 61'000);
  EXPECT_EQ(Gd().hofInitials, GameData::Chars(3, u'a'));
}

TEST_F(HallOfFame, LateRepliesKeepToTheirOwnCourseAndOutliveTheSceneSafely) {
  Do("click RecordsTab\nclick SubmitRecButton");
  // Marks both lists as just fetched, so that it shows which of them the upload makes stale.
  Gc().hofRetrievedTime[kMaraModeCh2] = Gc().hofRetrievedTime[kMaraModeLv49] = Gc().Now();
  server->SetMode(Mode::kSlow);
  // Uses Play, since Do would wait for the reply that the slow mode is holding back. The course is
  // then switched while the upload is under way, and its success may touch only CH.2.
  Play("click SubmitRecFormButton\nwait 0.1");
  EXPECT_THAT(ShownTexts(), Contains("Sending..."));
  Play("click RecordLv.49");
  server->SetMode(Mode::kNormal);
  Do("wait 0");
  EXPECT_FALSE(Shown("RecordSentButton"));
  EXPECT_EQ(Gc().hofRetrievedTime[kMaraModeCh2], DateTime{});
  EXPECT_NE(Gc().hofRetrievedTime[kMaraModeLv49], DateTime{});

  server->SetMode(Mode::kSlow);
  // Leaves the scene with requests still open, so their replies arrive after the screen that asked
  // is gone.
  Play("click RecordCH.2\nclick HallOfFameTab\nwait 0.1\nkey Escape\nuntil Girls 1");
  server->SetMode(Mode::kNormal);
  Do("load MarathonMode");
  EXPECT_EQ(Gc().latestHofRank[kMaraModeCh2], 0);
}

}  // namespace
}  // namespace nivalune
