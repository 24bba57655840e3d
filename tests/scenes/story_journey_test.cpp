/*
 * Plays the story script in a fresh game and then checks the saved record for a cleared game,
 * watched credits and 99 girls found.
 */
#include <gmock/gmock.h>

#include "core/rules/progress.h"
#include "engine/storage/file.h"
#include "support/game_test.h"

namespace nivalune {
namespace {

using testing::HasSubstr;
using testing::Not;

TEST_F(GameTest, TheStoryIsPlayedFromAnEmptyFolderToTheCreditsByInputAlone) {
  const std::string script = ReadFile(ProgramFolder() + "/test-data/journeys/story.txt").value();
  // Commands that set values or jump to a scene would let the script skip parts of the game.
  EXPECT_THAT(script, Not(HasSubstr("\nset ")));
  EXPECT_THAT(script, Not(HasSubstr("\nload ")));

  // A missing picture or sound is only a line on standard error.
  testing::internal::CaptureStderr();
  std::string failure;
  try {
    Play(script);
  } catch (const ScriptError& error) {
    failure = error.what();
  }
  // Output and script error are joined, so a failure shows both, and the save is read only after a
  // clean run.
  ASSERT_EQ(testing::internal::GetCapturedStderr() + failure, "");

  const GameData saved = SavedRecord();
  EXPECT_TRUE(saved.gameClear);
  EXPECT_TRUE(saved.creditsWatched);
  EXPECT_EQ(TotalGirlsFound(saved), 99);
}

}  // namespace
}  // namespace nivalune
