/*
 * Runs the marathon screen: its tabs, the choice of course and the table of the run on display.
 * The tab handlers start from HideAll and then show their own parts, so none needs to know which
 * tab was open before. A finished run and a stored record both pass through DisplayRun, which
 * keeps them in shown_; the rank request and the upload form read the run from there.
 * Gc().showMaraResults decides whether there is a finished run to show.
 */
#include "frontend/marathon/mara_manager.h"

#include <fmt/core.h>

#include <algorithm>

#include "core/audio/sound_manager.h"
#include "core/game_control.h"
#include "core/navigation/change_scene.h"
#include "core/rules/marathon_modes.h"
#include "core/text/format.h"
#include "engine/ui/button.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "frontend/marathon/splits_table.h"

namespace nivalune {
namespace {

constexpr float kTableHeights[kMaraModeCount] = {2100, 1700, 500, 700, 1000, 1300, 500, 500};

std::string GetModeText(int mode) {
  // A course of a single level gets the bare title; one from 1 to 49 gets a second line,
  // "Lv.1-49".
  const std::string title = GetMarathonModeTitleText(mode);
  const int first = MarathonStartLevel(mode), last = MarathonFinishLevel(mode);
  return first == last ? title : fmt::format("{}\nLv.{}-{}", title, first, last);
}

// A best time of 0 means that the course has no record.
bool HasRecord(int mode) { return Gd().bestMaraTimes[mode] != 0; }

}  // namespace

void MaraManager::OnStart() {
  GameControl& gc = Gc();
  gc.SetupScene("MarathonMode");
  resultsScroll->sensitivity = hofScrollRect->sensitivity = gc.SetScrollSen();
  runTab->interactable = false;
  if (gc.showMaraResults) {
    runPanel->Hide();
    ShowRunTabs(*resultsTab);
    resultsPanel->Show();
    DisplayResults();
  } else {
    helpButton->Show();
  }
  gc.runningMarathon = false;

  marathonModes_ = GetMarathonModes(gc.gd);
  std::vector<int> open;
  for (int mode = 0; mode < kMaraModeCount; ++mode) {
    if (marathonModes_[mode]) open.push_back(mode);
  }
  nRecordsAvailable_ = std::ranges::count_if(open, HasRecord);
  // Switching needs at least two open courses, and starting needs one.
  marathonModeButton->interactable = open.size() > 1;
  startMarathonButton->interactable = !open.empty();
  // The return also protects open.front() below, which needs a list that is not empty.
  if (open.empty()) return runBestTimePanel->Hide();
  // The course chosen earlier is kept if it is still open; otherwise the first open one takes its
  // place.
  ChooseCourse(std::ranges::count(open, gc.marathonMode) ? gc.marathonMode : open.front());
}

void MaraManager::StartMarathonButtonPressed() {
  PlaySound(Sound::buttonPress);
  GameControl& gc = Gc();
  gc.maraLivesLost = 0;
  gc.runningMarathon = true;
  // With this flag cleared, the screen opens on the courses instead of the results of an earlier
  // run.
  gc.showMaraResults = gc.continueMara = false;
  gc.selectedGirlID = MarathonStartLevel(gc.marathonMode);
  ChangeScene::LoadRunAfresh();
}

void MaraManager::MarathonModeButtonPressed() {
  PlaySound(Sound::toggleButton);
  SetNextMode();
}

void MaraManager::SetNextMode() {
  // The last step comes back to the current mode, so a sole open course is chosen again. With
  // eight modes, mode 6 current and only 0 and 6 open, the steps try 7 and then 0.
  for (int step = 1; step <= kMaraModeCount; ++step) {
    const int mode = (Gc().marathonMode + step) % kMaraModeCount;
    if (marathonModes_[mode]) return ChooseCourse(mode);
  }
}

void MaraManager::ChooseCourse(int mode) {
  Gc().marathonMode = mode;
  modeText->text = GetModeText(mode);
  // Without a record the texts below are still filled in, but their panel stays hidden.
  runBestTimePanel->SetActive(HasRecord(mode));
  const Run record = RecordOf(mode);
  runBestTimeText->text = FormatTime(record.runTime, true);
  runBestDateText->text = DateAndDeaths(record);
}

void MaraManager::HideAll() {
  PlaySound(Sound::buttonPress);
  std::vector<Button*> subTabs = {coursesTab, resultsTab};
  for (const int mode : kRankedModes) {
    subTabs.insert(subTabs.end(), {recordTabs[mode], hofTabs[mode]});
    hofDataPanels[mode]->Hide();
  }
  for (Button* tab : subTabs) {
    tab->interactable = true;
    tab->object().Hide();
  }
  runTab->interactable = recordsTab->interactable = hallOfFameTab->interactable = true;
  // Closing the form shows the submit button again, so this must run before the loop that hides
  // it.
  ShowForm(false);
  for (Object* part : {runPanel, recordsPanel, aboutPanel, hallOfFamePanel, resultsPanel,
                       helpButton, submitRecButton, rankNumButton}) {
    part->Hide();
  }
  hofStatusText->object().Hide();
}

void MaraManager::ShowRunTabs(Button& chosen) {
  runTab->interactable = chosen.interactable = false;
  coursesTab->object().SetActive(Gc().showMaraResults);
  resultsTab->object().SetActive(Gc().showMaraResults);
}

// The order is that of kRankedModes. The 0 for no record is no real answer, so callers check
// nRecordsAvailable_ first.
int MaraManager::FirstModeWithRecord() {
  const auto found = std::ranges::find_if(kRankedModes, HasRecord);
  return found == kRankedModes.end() ? 0 : *found;
}

void MaraManager::ShowCourseTabs(const ByMode<Button>& tabs, int chosenMode) {
  for (const int mode : kRankedModes) {
    tabs[mode]->object().SetActive(HasRecord(mode));
    tabs[mode]->interactable = mode != chosenMode;
  }
}

void MaraManager::RunTabPressed() {
  CoursesTabPressed();
  // Records are drawn in the same panel and replace the finished run. Loading it again here lets
  // ResultsTabPressed merely show the panel.
  if (Gc().showMaraResults) DisplayResults();
}

void MaraManager::CoursesTabPressed() {
  HideAll();
  ShowRunTabs(*coursesTab);
  runPanel->Show();
  helpButton->Show();
}

void MaraManager::ResultsTabPressed() {
  HideAll();
  ShowRunTabs(*resultsTab);
  resultsPanel->Show();
}

void MaraManager::RecordsTabPressed() {
  if (nRecordsAvailable_ > 0) return RecordSubTabPressed(FirstModeWithRecord());
  HideAll();
  recordsTab->interactable = false;
  recordsPanel->Show();
}

void MaraManager::RecordSubTabPressed(int mode) {
  HideAll();
  recordsTab->interactable = false;
  ShowCourseTabs(recordTabs, mode);
  resultsPanel->Show();
  DisplayRun(RecordOf(mode), RecordsTable(Gd(), mode));
}

void MaraManager::AboutButtonPressed() {
  HideAll();
  aboutPanel->Show();
}

MaraManager::Run MaraManager::RecordOf(int mode) {
  const GameData& gd = Gd();
  return {mode, gd.bestMaraTimes[mode], gd.bestMaraLivesLost[mode], gd.bestMaraDates[mode],
          GetBestLevelTimesArrayForMode(gd, mode)};
}

std::string MaraManager::DateAndDeaths(const Run& run) {
  return fmt::format("{}, deaths:{}", FormatDate(run.runDate), run.deaths);
}

void MaraManager::DisplayResults() {
  const GameControl& gc = Gc();
  const std::vector<int> splits(gc.currentLevelTimes.begin(), gc.currentLevelTimes.end());
  DisplayRun({gc.maraFinishMode, gc.currentMaraTime, gc.maraLivesLost, gc.maraFinishDate, splits},
             ResultsTable(gc.gd, gc));
}

void MaraManager::DisplayRun(Run run, std::string table) {
  // The run must be stored before UpdateRank, which takes mode, time and deaths from shown_.
  shown_ = std::move(run);
  bestTimeText->text = FormatTime(shown_.runTime, false);
  bestDateText->text = DateAndDeaths(shown_);
  UpdateRank();
  Widget::Of(*resultsScroll->content).size.y = kTableHeights[shown_.modeID];
  // The position is relative to the content's height, so the height is set first.
  resultsScroll->SetNormalizedPosition(1);
  resultsDataText->text = std::move(table);
}

}  // namespace nivalune
