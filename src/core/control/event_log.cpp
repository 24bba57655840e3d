// What the game reports of its play. Nothing waits for an answer, and failures are ignored.

#include "core/game_control.h"
#include "core/net/hashed_form_request.h"
#include "core/rules/progress.h"
#include "core/tables/tunables.h"
#include "engine/platform/services.h"

namespace nivalune {

// Sends one hashed form with the totals as they stand at the clear. testMode is tested first, so a
// test run does not even ask whether the web can be reached. The level goes out as selectedGirlID
// itself, but its deaths and items are read at LevelIndex, and the items are sent as a count
// rather than a list.
void GameControl::LogLevelClear() {
  if (testMode || !GetServices().web.Reachable()) return;
  const int index = LevelIndex(selectedGirlID);
  HashedFormRequest("logevent")
      .Add("deviceID", GetServices().DeviceId())
      .Add("level", selectedGirlID)
      .Add("levelDeaths", gd.levelDeaths[index])
      .Add("levelItems", static_cast<int>(gd.levelItemsCollected[index].size()))
      .Add("nGold", gd.nGold)
      .Add("nLives", gd.nLives)
      .Add("nDeaths", gd.nDeaths)
      .Add("nItems", NLevelItemsCollected(gd))
      .Add("nightNum", gd.nightNum)
      .Add("appVer", std::string(kAppVersion))
      .Add("deviceTypeID", GetDeviceTypeID())
      .AddHash(selectedGirlID)
      .Post("/logdatawqm.php");
}

// FinishMarathon calls this as its last step, while the run's time is still in place; after
// ResetMarathonTimes it would be reported as 0.
void GameControl::LogMaraClear() {
  if (testMode) return;
  GetServices().analytics->Send({"maraClear",
                                 {{"userid", GetServices().DeviceId()},
                                  {"maraMode", marathonMode},
                                  {"maraTime", currentMaraTime},
                                  {"maraDeaths", maraLivesLost},
                                  {"nGold", gd.nGold},
                                  {"nLives", gd.nLives}}});
}

}  // namespace nivalune
