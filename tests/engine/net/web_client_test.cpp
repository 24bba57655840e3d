/*
 * Posts forms from a real WebClient to a local server that can be told to fail, stall or answer at
 * length. The client moves on when Update is called, so the tests call it in a loop until a reply
 * is done, then compare the reply with what the server received.
 */
#include "engine/net/web_client.h"

#include <gmock/gmock.h>

#include "engine/net/md5.h"
#include "server/stand_in_server.h"
#include "support/temp_folder.h"

namespace nivalune {
namespace {

using namespace std::chrono_literals;
using testing::HasSubstr;
using Mode = StandInServer::Mode;

class WebClientTest : public testing::Test {
 protected:
  WebClientTest() {
    server_.SetPage("/echo", [](const ReceivedPost& post) { return post.Field("say"); });
  }

  WebReply Exchange(const std::string& page, const Form& form = {{"say", "hello"}}) {
    // A new client for each exchange, so a test can change options_ between two calls.
    WebClient client(options_);
    const auto reply = client.Post(page, form);
    while (!reply->done) client.Update();
    return *reply;
  }

  TempFolder folder_;
  StandInServer server_;
  // Built from server_ and folder_, so it must be declared after both.
  WebClient::Options options_{.server = server_.Address() + "/",
                              .caFile = server_.WriteCertificate(folder_.Path()),
                              .patience = 5ms};
};

TEST_F(WebClientTest, ATrustedServerGetsTheFieldsInOrder) {
  // The value of say holds a line break, dashes, quotes and a letter outside ASCII, which must all
  // arrive unchanged.
  const Form form = {{"zebra", "1"}, {"say", "é\r\n--\"x\""}, {"empty", ""}, {"apple", "2"}};
  const WebReply reply = Exchange("/echo", form);
  EXPECT_TRUE(reply.Ok()) << reply.error;
  EXPECT_EQ(reply.text, form[1].value);
  ASSERT_EQ(server_.Posts().size(), 1u);
  EXPECT_EQ(server_.Posts()[0].form, form);
}

TEST_F(WebClientTest, AnUntrustedServerGetsNothing) {
  const TempFolder elsewhere;
  const std::string port = server_.Address().substr(server_.Address().rfind(':'));
  const WebClient::Options cases[] = {
      {.server = server_.Address()},
      {.server = server_.Address(), .caFile = StandInServer().WriteCertificate(elsewhere.Path())},
      {.server = "https://localhost" + port, .caFile = options_.caFile},  // Not the name signed.
  };
  for (const auto& options : cases) {
    options_ = options;
    EXPECT_THAT(Exchange("/echo").error, HasSubstr("certificate"));
  }
  // The connection was refused before the form went out, so not even a rejected post reached the
  // server.
  EXPECT_TRUE(server_.Posts().empty());
}

TEST_F(WebClientTest, FailuresEndInAnErrorAndNoText) {
  const auto errorOf = [&](Mode mode, const char* page) {
    server_.SetMode(mode);
    const WebReply reply = Exchange(page);
    EXPECT_EQ(reply.text, "");
    return reply.error;
  };
  EXPECT_THAT(errorOf(Mode::kNormal, "/absent"), HasSubstr("404"));
  EXPECT_THAT(errorOf(Mode::kBroken, "/echo"), HasSubstr("500"));
  EXPECT_THAT(errorOf(Mode::kOversized, "/echo"), HasSubstr("too long"));
  // Set after the other modes have been tried, so the short limit applies from the stalling server
  // on.
  options_.timeout = 200ms;
  EXPECT_THAT(errorOf(Mode::kSlow, "/echo"), HasSubstr("Timeout"));
  options_.server = "";
  EXPECT_THAT(errorOf(Mode::kNormal, "/echo"), HasSubstr("No internet"));
}

TEST_F(WebClientTest, FramesGoOnWhileTheServerStallsAndPostsMayBeAbandoned) {
  server_.SetMode(Mode::kSlow);
  options_.patience = 0ms;
  WebClient client(options_);
  // The reply is dropped at once, yet the post goes on: the loop below waits until the server has
  // received both.
  client.Post("/echo", {{"say", "forgotten"}});
  const auto awaited = client.Post("/echo", {{"say", "awaited"}});
  while (server_.Posts().size() < 2 && !awaited->done) client.Update();
  EXPECT_FALSE(awaited->done);

  server_.SetMode(Mode::kNormal);
  while (client.PostsUnderWay() > 0) client.Update();
  EXPECT_EQ(awaited->text, "awaited");

  // The client is destroyed at the end of the test, possibly with this post still under way, and
  // must cope with that.
  client.Post("/echo", {{"say", "cut off by the end of the game"}});
  client.Update();
}

TEST(Md5Test, MatchesThePublishedDigests) {
  EXPECT_EQ(Md5Hex(""), "d41d8cd98f00b204e9800998ecf8427e");
  // The digest is compared as text: 32 hexadecimal digits in lower case.
  EXPECT_EQ(Md5Hex("a"), "0cc175b9c0f1b6a831c399e269772661");
}

}  // namespace
}  // namespace nivalune
