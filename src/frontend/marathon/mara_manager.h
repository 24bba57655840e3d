#pragma once

#include <array>
#include <functional>
#include <vector>

#include "core/tables/ids.h"
#include "engine/graphics/sprite.h"
#include "engine/scene/behaviour.h"
#include "engine/time/date_time.h"
#include "frontend/marathon/hof_reply.h"

namespace nivalune {

class Button;
class Dropdown;
class ScrollView;
class Text;

// The courses that can open, and so have a record tab and a hall of fame.
inline constexpr std::array kRankedModes = {kMaraModeHalf, kMaraModeCh2, kMaraModeCh3, kMaraModeCh4,
                                            kMaraModeLv49};
inline constexpr std::string_view kInitialsAlphabet = "abcdefghijklmnopqrstuvwxyz123456789";

// No picture for an id that is no girl's.
Sprite FavouriteGirlPic(int girlID);

// The marathon screen. A tab shows that it is chosen by not being interactable.
class MaraManager : public Behaviour {
 public:
  static constexpr int kFirstModeWithRecord = 31;
  static constexpr float kHofRowHeight = 120;

  // By mode; only the ranked modes have an entry.
  template <class T>
  using ByMode = std::array<Ref<T>, kMaraModeCount>;

  Ref<Button> runTab, coursesTab, resultsTab, recordsTab, hallOfFameTab;
  ByMode<Button> recordTabs, hofTabs;
  Ref<Object> runPanel, recordsPanel, aboutPanel, hallOfFamePanel, resultsPanel;

  Ref<Button> startMarathonButton, marathonModeButton;
  Ref<Object> helpButton, runBestTimePanel;
  Ref<Text> modeText, runBestTimeText, runBestDateText;

  Ref<Text> resultsDataText, bestTimeText, bestDateText, rankText;
  Ref<Object> resultsTableHeader, rankNumButton;
  Ref<ScrollView> resultsScroll;

  Ref<Object> submitRecForm, submitRecButton, viewLevelTimesButton;
  Ref<Object> recordSentButton, recSubmitErrorButton;
  Ref<Dropdown> favGirlDropdown, countryDropdown;
  std::array<Ref<Dropdown>, kInitialsLength> initials;
  Ref<Button> submitRecFormButton;
  Ref<Text> submitRecFormText;

  Ref<Text> hofStatusText;
  Ref<ScrollView> hofScrollRect;
  ByMode<Object> hofDataPanels;
  // Adds the row of that rank, counted from 1, to a list panel.
  std::function<void(Object& panel, int rank, const HOFData& row)> addHofRow;

  // mara_manager.cpp: tabs, courses and tables.
  void OnStart() override;
  void StartMarathonButtonPressed();
  void MarathonModeButtonPressed();
  void RunTabPressed();
  void CoursesTabPressed();
  void ResultsTabPressed();
  void RecordsTabPressed();
  void RecordSubTabPressed(int mode);
  void AboutButtonPressed();

  // hall_of_fame.cpp: the rank and the lists.
  void HallOfFameTabPressed(int desiredModeID, int goToRank);
  void RankNumButtonPressed();
  void RecordSentButtonPressed() { HallOfFameTabPressed(shown_.modeID, 1); }

  // record_form.cpp: sending a run in.
  void SubmitRecordButtonPressed();
  void ViewLevelTimesButtonPressed() { ShowForm(false); }
  void SubmitRecFormButtonPressed() { StartRoutine(UploadData(shown_)); }

 private:
  // A finished run or a course's record.
  struct Run {
    int modeID = 0;
    int runTime = 0;
    int deaths = 0;
    DateTime runDate{};
    std::vector<int> levelTimes{};
  };

  static Run RecordOf(int mode);
  static std::string DateAndDeaths(const Run& run);
  static int FirstModeWithRecord();
  // Shows those of the courses that have a record.
  static void ShowCourseTabs(const ByMode<Button>& tabs, int chosenMode);

  void HideAll();
  void ShowRunTabs(Button& chosen);
  void ChooseCourse(int mode);
  void SetNextMode();
  void DisplayResults();
  void DisplayRun(Run run, std::string table);

  void UpdateRank();
  void ShowRank(int rank);
  Routine GetHOFRank(int modeID, int runTime, int deaths);
  void DisplayHOF(int mode, int goToRank);
  Routine GetHOFRankings(int mode, int goToRank);
  void GenHOFRankingTable(int mode, const std::vector<HOFData>& rows);
  void ShowList(int mode);
  void ShowStatus(std::string text);

  void ShowForm(bool open);
  void PopulateDropdowns();
  Routine UploadData(Run run);

  std::array<bool, kMaraModeCount> marathonModes_{};
  int nRecordsAvailable_ = 0;
  Run shown_;
};

}  // namespace nivalune
