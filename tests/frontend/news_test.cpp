#include <fmt/core.h>
#include <gmock/gmock.h>

#include "core/game_control.h"
#include "engine/engine.h"
#include "engine/platform/services.h"
#include "frontend/title/news_reply.h"
#include "playtest/screen_contents.h"
#include "server/stand_in_server.h"
#include "support/game_test.h"

namespace nivalune {
namespace {

std::string Story(int id, std::string_view text = "s") {
  return fmt::format(R"({{"newsid":{},"title":"t","story":"{}","newsdate":"d"}})", id, text);
}

TEST(NewsReply, KeepsTheFirstFiveStoriesAndSkipsTheRest) {
  std::string seven;
  for (int id = 7; id > 0; --id) seven += Story(id) + "NEWROW";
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
  News() { server.WriteSettings(dataFolder.Path()); }
  void AwaitReply() {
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
  EXPECT_THAT(GetServices().device.OpenedLinks(),
              testing::ElementsAre("https://example.org/nivalune"));
  EXPECT_THAT(ShownTexts(), testing::Contains(testing::EndsWith("\nRead more")));
  Play("click NextNewsButton\nclick NewsStoryClick\nuntil Credits 1\nload MainMenu");
  EXPECT_TRUE(Shown("NewsButton"));
  EXPECT_EQ(server.Posts().size(), 1u);

  server.SetPage("/news.php", [](const ReceivedPost&) {
    return Story(3, R"(<a href=\"scene:Nowhere\">x</a>)");
  });
  Restart();
  AwaitReply();
  EXPECT_FALSE(Shown("NewNewsIcon"));
  Play("click NewsButton\nwait 0.5\nclick NewsStoryClick\nwait 0.1");
  EXPECT_FALSE(Shown("NextNewsButton"));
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
      dataFolder.Write("settings.json", fmt::format(R"({{"server": "{}"}})", server.Address()));
    }
    Restart();
    ASSERT_TRUE(GetServices().web.Reachable());
    AwaitReply();
    EXPECT_FALSE(Shown("NewsButton"));
    Play("load MainMenu\nclick PlayButton\nuntil Intro 1");
  }
  EXPECT_THAT(server.Posts(), testing::IsEmpty());
}

}  // namespace
}  // namespace nivalune
