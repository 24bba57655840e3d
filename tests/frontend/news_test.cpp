/*
 * Drives the news feature on two levels: ParseNewsReply and FindNewsLink are fed strings directly,
 * and the News fixture plays the real game against a local StandInServer. The fixture writes the
 * server's address into the data folder, the game posts for news when its main menu loads, and
 * AwaitReply holds the test until that post is over. Only then do the checks read the stage, the
 * saved record, the opened links and the posts the server received. A changed settings file needs
 * a Restart, while a changed server mode or page acts on the next post.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>

#include "core/game_control.h"
#include "engine/engine.h"
#include "engine/platform/services.h"
#include "engine/ui/text.h"
#include "frontend/title/news_reply.h"
#include "playtest/screen_contents.h"
#include "server/stand_in_server.h"
#include "support/game_test.h"

namespace nivalune {
namespace {

// The text goes into the JSON as it stands, so a caller must already have escaped any quote in it.
std::string Story(int id, std::string_view text = "s") {
  return fmt::format(R"({{"newsid":{},"title":"t","story":"{}","newsdate":"d"}})", id, text);
}

TEST(NewsReply, KeepsTheFirstFiveStoriesAndSkipsTheRest) {
  std::string seven;
  for (int id = 7; id > 0; --id) seven += Story(id) + "NEWROW";
  // Order is kept and a row that can't be read is passed over without ending the list. A story
  // reading "an error" yields nothing, and 100,000 open brackets must neither fail the parse
  // loudly nor exhaust the stack.
  const std::pair<std::string, std::vector<int>> cases[] = {
      {seven, {7, 6, 5, 4, 3}},
      {"NEWROW[1]NEWROW{}NEWROW" + Story(2) + "NEWROW{\"newsid\"NEWROW" + Story(1), {2, 1}},
      {Story(1, "an error"), {}},
      {std::string(100'000, '['), {}},
      {"", {}}};
  for (const auto& [reply, expected] : cases) {
    std::vector<int> ids;
    for (const NewsData& story : ParseNewsReply(reply)) ids.push_back(story.newsid);
    EXPECT_EQ(ids, expected);
  }
}

TEST(NewsReply, OnlyWebAddressesAndScenesAreLinks) {
  // A lone space is an empty type and an empty target joined, meaning no link. The scheme must
  // stand at the very start of the address, so "xscene:" doesn't count, and an address without its
  // closing quote is dropped.
  const std::pair<const char*, const char*> cases[] = {
      {R"(x <a href="https://a.test/scene:Run">y</a>)", "url https://a.test/scene:Run"},
      {R"(<a href="scene:Credits">)", "scene Credits"},
      {R"(<a href="file:///bin/sh">)", " "},
      {R"(<a href="xscene:Run">)", " "},
      {R"(<a href="https://a.test)", " "},
      {"<a href=", " "}};
  for (const auto& [story, expected] : cases) {
    const NewsLink link = FindNewsLink(story);
    EXPECT_EQ(link.type + " " + link.target, expected);
  }
}

class News : public GameTest {
 protected:
  // The server is a member, so it is already constructed when this body asks it to write its
  // settings.
  News() { server.WriteSettings(dataFolder.Path()); }
  void AwaitReply() {
    // No post is under way before the request starts either, so without this wait the condition
    // below could hold at once.
    Wait(0.05);
    ASSERT_TRUE(Game().RunUntil([] { return GetServices().web.PostsUnderWay() == 0; }, 20));
    Wait(0.05);
  }
  static bool Shown(std::string_view name) { return engine().stage.Find(name); }

  StandInServer server;
};

TEST_F(News, IsShownPagedMarkedReadAndFollowed) {
  AwaitReply();
  EXPECT_TRUE(Shown("NewNewsIcon"));
  Play("click NewsButton\nwait 0.5\nclick NextNewsButton\nclick NewsStoryClick");
  EXPECT_EQ(SavedRecord().readNewsID, 3);
  EXPECT_THAT(ShownTexts(), testing::IsSupersetOf({"2/3", "Look up!"}));
  Play("click NextNewsButton\nclick NewsStoryClick");
  // Two stories have been clicked by now and one address opened, so the other click opened
  // nothing.
  EXPECT_THAT(GetServices().device.OpenedLinks(),
              testing::ElementsAre("https://example.org/nivalune"));
  EXPECT_THAT(ShownTexts(), testing::Contains(testing::EndsWith("\nRead more")));
  Play("click NextNewsButton\nclick NewsStoryClick\nuntil Credits 1\nload MainMenu");
  EXPECT_TRUE(Shown("NewsButton"));
  // Coming back to the menu reuses the stories already fetched.
  EXPECT_EQ(server.Posts().size(), 1u);

  server.SetPage("/news.php", [](const ReceivedPost&) {
    // The raw string keeps the backslashes, which the JSON parser then turns into plain quotes.
    return Story(3, R"(<a href=\"scene:Nowhere\">x</a>)");
  });
  Restart();
  AwaitReply();
  // Story 3 was saved as read before the restart, so the same number is no longer new.
  EXPECT_FALSE(Shown("NewNewsIcon"));
  Play("click NewsButton\nwait 0.5\nclick NewsStoryClick\nwait 0.1");
  EXPECT_FALSE(Shown("NextNewsButton"));
  // The one press heard is NewsButton's; a link to a scene that doesn't exist makes no sound.
  EXPECT_EQ(TimesPlayed(Sound::buttonPress), 1);
}

TEST_F(News, ABadServerShowsNothingAndIsAskedAgainNextTime) {
  using Mode = StandInServer::Mode;
  for (const Mode mode : {Mode::kNonsense, Mode::kOversized, Mode::kBroken}) {
    server.SetMode(mode);
    Play("load MainMenu");
    AwaitReply();
    EXPECT_FALSE(Shown("NewsButton"));
  }
  server.SetMode(Mode::kSlow);
  // Leaves the menu while the post is still waiting. The late reply must not be taken up, so
  // latestNewsID stays 0 and the next menu asks again.
  Play("load MainMenu\nwait 0.2\nclick PlayButton\nuntil Intro 1");
  server.SetMode(Mode::kNormal);
  AwaitReply();
  EXPECT_EQ(Gc().latestNewsID, 0);
  Play("load MainMenu");
  AwaitReply();
  EXPECT_TRUE(Shown("NewsButton"));
}

TEST_F(News, AServerThatIsDownOrUntrustedShowsNothingAndHoldsNobodyUp) {
  for (const bool down : {true, false}) {
    // The settings are left with the address and certificate of a server that has gone.
    StandInServer().WriteSettings(dataFolder.Path());
    if (!down) {
      // Now the address is the live server's but the certificate is missing from the settings, so
      // no post may reach it.
      dataFolder.Write("settings.json", fmt::format(R"({{"server": "{}"}})", server.Address()));
    }
    Restart();
    // Rules out a device that is merely offline, which would show no news either.
    ASSERT_TRUE(GetServices().web.Reachable());
    AwaitReply();
    EXPECT_FALSE(Shown("NewsButton"));
    Play("load MainMenu\nclick PlayButton\nuntil Intro 1");
  }
  EXPECT_THAT(server.Posts(), testing::IsEmpty());
}

}  // namespace
}  // namespace nivalune

namespace nivalune {
namespace {

TEST_F(News, WordsTooLongForTheirRoomAreCutToIt) {
  std::string title;
  while (title.size() < 20'000) title += "Lorem ipsum ";
  const std::string date(2'000, '9');
  server.SetPage("/news.php", [&](const ReceivedPost&) {
    return fmt::format(R"({{"newsid":1,"title":"{}","story":"s","newsdate":"{}"}})", title, date);
  });
  AwaitReply();
  Play("click NewsButton\nwait 0.5");
  for (const auto& [name, start] :
       {std::pair{"NewsTitle", "Lorem ipsum Lorem"}, {"NewsDate", "999"}}) {
    SCOPED_TRACE(name);
    Text& text = engine().stage.Find(name)->Need<Text>();
    const Vec2 room = text.widget().LocalRect().Size();
    // Drawn narrowed to as little as 70%.
    EXPECT_LE(text.MeasuredWidth() * 0.7f, room.x);
    // A box lower than one line still gets a whole line, reckoned as 1.25 times the font size.
    EXPECT_LE(text.MeasuredHeight(), std::max(room.y, text.style.size * 1.25f));
    EXPECT_THAT(text.ShownText(), testing::StartsWith(start));
    EXPECT_THAT(text.ShownText(), testing::EndsWith("\u2026"));
    // Counts bytes, of which the ellipsis takes three. The bound proves that the 2,000 and 20,000
    // characters were really cut.
    EXPECT_LT(text.ShownText().size(), 200u);
  }
}

}  // namespace
}  // namespace nivalune
