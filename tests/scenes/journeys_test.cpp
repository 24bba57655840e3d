/*
 * Plays long scripts through the whole game and expects them to pass without a single complaint.
 * Travel gathers both the standard error output and the error that stopped the script, so an empty
 * string means a clean run.
 */
#include <gmock/gmock.h>

#include "core/rules/progress.h"
#include "engine/storage/file.h"
#include "support/game_test.h"

namespace nivalune {
namespace {

using testing::HasSubstr;
using testing::Not;

class JourneyTest : public GameTest {
 protected:
  static std::string Script(const std::string& name) {
    return ReadFile(ProgramFolder() + "/test-data/journeys/" + name).value();
  }

  // What went wrong on the way. A missing picture or sound is only a line on standard error.
  std::string Travel(const std::string& script) {
    testing::internal::CaptureStderr();
    std::string failure;
    try {
      // A script error is caught here so that the capture of standard error is still ended and its
      // text can be joined to the failure.
      Play(script);
    } catch (const ScriptError& error) {
      failure = error.what();
    }
    return testing::internal::GetCapturedStderr() + failure;
  }
};

TEST_F(JourneyTest, TheStoryIsPlayedFromAnEmptyFolderToTheCreditsByInputAlone) {
  const std::string script = Script("story.txt");
  EXPECT_THAT(script, Not(HasSubstr("\nset ")));
  EXPECT_THAT(script, Not(HasSubstr("\nload ")));
  ASSERT_EQ(Travel(script), "");

  const GameData saved = SavedRecord();
  EXPECT_TRUE(saved.gameClear);
  EXPECT_TRUE(saved.creditsWatched);
  EXPECT_EQ(TotalGirlsFound(saved), 99);
}

TEST_F(JourneyTest, EverySceneAnswersFingersOnATallPhone) {
  // The game starts on first use, inside Travel, so the platform and size must be set before it.
  options.platform = Platform::kAndroid;
  options.size = ScreenSize{1080, 2340};
  EXPECT_EQ(Travel(Script("touch.txt")), "");
}

}  // namespace
}  // namespace nivalune
