// What the marathon screen reads from the hall of fame: a run's rank and a course's list.

#include <fmt/core.h>

#include <algorithm>

#include "core/game_control.h"
#include "core/net/hashed_form_request.h"
#include "core/tables/girl_data.h"
#include "core/tables/tunables.h"
#include "engine/engine.h"
#include "engine/platform/services.h"
#include "engine/ui/button.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "engine/ui/text/rich_text.h"
#include "frontend/marathon/mara_manager.h"
#include "hub/panels/small_panels.h"

namespace nivalune {
namespace {

// Four rows of kHofRowHeight, 4 * 120; a shorter list keeps this height.
constexpr float kLeastListHeight = 480;

constexpr const char* kSillyMessages[] = {"Downloading the internet",
                                          "Fetching ham on bone",
                                          "Docking with mothership",
                                          "Phoning home",
                                          "Surfing the web",
                                          "Phoning a friend",
                                          "Asking the oracle",
                                          "Gathering a squad",
                                          "BBSing like it's 1995",
                                          "Consulting the elders",
                                          "Taking a trip",
                                          "Hanging with the cool kids",
                                          "Opening the door",
                                          "Unlocking secrets",
                                          "Illuminating the darkness",
                                          "Contemplating a complex situation",
                                          "Scaling the wall",
                                          "Going far away",
                                          "Entering the matrix",
                                          "Hacking the core",
                                          "Delving into the unknown"};

std::string LoadingText() {
  Random& random = engine().decoration;
  if (random.Int(0, 1) == 0) return "Retrieving rankings...";
  return fmt::format("{}...", random.Pick(kSillyMessages));
}

bool IsFresh(DateTime retrieved) {
  // The interval counts minutes, hence the 60. An age of exactly the interval still passes as
  // fresh.
  return Gc().Now().SecondsSince(retrieved) <= kHofCheckInterval * 60;
}

}  // namespace

Sprite FavouriteGirlPic(int girlID) {
  // The id may come straight from a server's row, so it is checked before it picks a picture name.
  if (girlID < kIchikaID || girlID > kHeroineID) return {};
  return FindSprite(GirlData::GirlPicName(girlID));
}

void MaraManager::UpdateRank() {
  const int mode = shown_.modeID;
  // Within the interval the stored rank serves without a request, and a stored 0 shows nothing.
  // Once it is stale and the web is out of reach, the rank is simply left out.
  if (IsFresh(Gc().hofRankRetrievedTime[mode])) {
    if (Gc().latestHofRank[mode] > 0) ShowRank(Gc().latestHofRank[mode]);
  } else if (GetServices().web.Reachable()) {
    StartRoutine(GetHOFRank(mode, shown_.runTime, shown_.deaths));
  }
}

void MaraManager::ShowRank(int rank) {
  // Longer numbers get smaller type: 99 is set at 95, 100 at 65 and 1000 at 50.
  const int size = rank < 100 ? 95 : rank < 1000 ? 65 : 50;
  rankText->text = fmt::format("Rank\n#<size=\"{}\">{}</size>", size, rank);
  auto& note = rankNumButton->Need<RankNumButton>();
  // The button carries its own mode and rank, from which RankNumButtonPressed later opens the
  // list.
  note.myModeID = shown_.modeID;
  note.myRank = rank;
  rankNumButton->Show();
}

Routine MaraManager::GetHOFRank(int modeID, int runTime, int deaths) {
  const auto reply = HashedFormRequest("getrank")
                         .Add("modeID", modeID)
                         .Add("runTime", runTime)
                         .Add("deaths", deaths)
                         .Add("deviceID", GetServices().DeviceId())
                         .Add("deviceTypeID", GetDeviceTypeID())
                         .AddHash(runTime)
                         .Post("/hof.php");
  co_await Until([&] { return reply->done; });
  // The player may have turned to another course during the wait. The answer is then dropped,
  // since its rank would appear beside the wrong run.
  if (!reply->Ok() || shown_.modeID != modeID) co_return;
  const RankReply answer = ParseRankReply(reply->text);
  if (answer.rank) {
    // Time and rank are stored together, and only when a rank came. After any other reply the old
    // time stands, so the next display of this course can ask again.
    Gc().hofRankRetrievedTime[modeID] = Gc().Now();
    Gc().latestHofRank[modeID] = *answer.rank;
    ShowRank(*answer.rank);
  } else if (answer.canSubmit && !submitRecForm->shown()) {
    // An open form has hidden this button, and ShowForm(false) brings it back on closing, so it is
    // left alone until then.
    submitRecButton->Show();
  }
}

void MaraManager::RankNumButtonPressed() {
  const auto& note = rankNumButton->Need<RankNumButton>();
  HallOfFameTabPressed(note.myModeID, note.myRank);
}

void MaraManager::HallOfFameTabPressed(int desiredModeID, int goToRank) {
  // This has to come first, because it makes the main tabs interactable again and hides the panel
  // that is shown next.
  HideAll();
  hallOfFameTab->interactable = false;
  hallOfFamePanel->Show();
  if (nRecordsAvailable_ == 0) return ShowStatus("All your rankings are belong to us.");
  // kFirstModeWithRecord asks for no particular course; any other value is taken as the mode
  // itself.
  const int mode = desiredModeID == kFirstModeWithRecord ? FirstModeWithRecord() : desiredModeID;
  ShowCourseTabs(hofTabs, mode);
  DisplayHOF(mode, goToRank);
}

void MaraManager::DisplayHOF(int mode, int goToRank) {
  // A fresh time alone is not enough: it is kept in GameControl, apart from the panels, so the
  // panel must also hold rows before it can be shown again.
  if (!hofDataPanels[mode]->children().empty() && IsFresh(Gc().hofRetrievedTime[mode])) {
    ShowList(mode);
  } else if (GetServices().web.Reachable()) {
    StartRoutine(GetHOFRankings(mode, goToRank));
  } else {
    ShowStatus("Internet connection lost. Reconnect and try again later.");
  }
}

Routine MaraManager::GetHOFRankings(int mode, int goToRank) {
  ShowStatus(LoadingText());
  const auto reply = HashedFormRequest("gethof")
                         .Add("modeID", mode)
                         .Add("deviceTypeID", GetDeviceTypeID())
                         .AddHash(mode)
                         .Post("/hof.php");
  co_await Until([&] { return reply->done; });
  // A failed request becomes a list without rows whose notice is the error, so one test below
  // covers both a lost connection and an unusable reply.
  const HofList list = reply->Ok() ? ParseHofList(reply->text) : HofList{.notice = reply->error};
  if (list.rows.empty()) {
    // The notice can hold the server's own words, so tags are taken out before the text is
    // displayed. The retrieval time is not touched, and opening the course again can repeat the
    // request.
    hofStatusText->text = StripTags(list.notice);
    co_return;
  }
  GenHOFRankingTable(mode, list.rows);
  Gc().hofRetrievedTime[mode] = Gc().Now();
  hofStatusText->object().Hide();
  // The view takes back whatever would scroll past the list's end.
  hofDataPanels[mode]->position.y = kHofRowHeight * std::min<int>(goToRank - 1, kHofListRows);
  ShowList(mode);
}

void MaraManager::GenHOFRankingTable(int mode, const std::vector<HOFData>& rows) {
  Object& panel = *hofDataPanels[mode];
  // The old rows go first; otherwise a second retrieval would add its rows below those of the
  // first.
  for (Object* row : panel.children()) {
    row->Hide();
    row->Destroy();
  }
  int rank = 0;
  for (const HOFData& row : rows) addHofRow(panel, ++rank, row);
  // By now rank equals the number of rows: 3 rows need 360 and get 480, while 10 rows get 1200.
  Widget::Of(panel).size.y = std::max(kLeastListHeight, kHofRowHeight * rank);
}

// A late list takes the place of whichever is on show, so the chosen tab goes with it.
void MaraManager::ShowList(int mode) {
  for (const int other : kRankedModes) {
    hofDataPanels[other]->SetActive(other == mode);
    hofTabs[other]->interactable = other != mode;
  }
  // The scroll view moves one panel at a time, so it must be given the one that was just made
  // active.
  hofScrollRect->content = hofDataPanels[mode];
}

void MaraManager::ShowStatus(std::string text) {
  hofStatusText->text = std::move(text);
  hofStatusText->object().Show();
}

}  // namespace nivalune
