// The form with which the run on display is sent to the hall of fame.

#include <fmt/core.h>

#include <algorithm>

#include "core/game_control.h"
#include "core/net/hashed_form_request.h"
#include "core/rules/marathon_modes.h"
#include "core/rules/progress.h"
#include "core/tables/girl_data.h"
#include "core/tables/tunables.h"
#include "core/text/format.h"
#include "engine/platform/services.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "frontend/marathon/countries.h"
#include "frontend/marathon/mara_manager.h"

namespace nivalune {
namespace {

// A new save's NUL, like anything else that is no initial, gives the first.
int OptionOf(char16_t initial) {
  const auto found = std::ranges::find(kInitialsAlphabet, initial);
  // The option number is the place in the alphabet: 'c' gives 2 and '1' gives 26. UploadData reads
  // the letter back by the same number, so the dropdowns must list their options in this order.
  return found == kInitialsAlphabet.end() ? 0 : found - kInitialsAlphabet.begin();
}

}  // namespace

void MaraManager::SubmitRecordButtonPressed() {
  ShowForm(true);
  // An earlier upload leaves the button disabled and reading "Sending...", so both are reset on
  // each opening.
  submitRecFormButton->interactable = true;
  submitRecFormText->text = "Submit\nRecord";
  PopulateDropdowns();
}

void MaraManager::ShowForm(bool open) {
  // Form and table take turns: whatever belongs to the table is hidden while the form is open.
  submitRecForm->SetActive(open);
  viewLevelTimesButton->SetActive(open);
  submitRecButton->SetActive(!open);
  resultsTableHeader->SetActive(!open);
  resultsScroll->object().SetActive(!open);
  // They tell of the last upload, and must not be taken for the next one's outcome.
  recordSentButton->Hide();
  recSubmitErrorButton->Hide();
}

void MaraManager::PopulateDropdowns() {
  const GameData& gd = Gd();
  std::vector<Dropdown::Option> girls, countries;
  // The saved girl is included even if she is above the highest one found, so that her option
  // exists to be selected. The ids run without gaps, which lets UploadData add 1 to an option to
  // get the id.
  for (int id = kIchikaID; id <= std::max(HighestGirlFound(gd), gd.hofGirlID); ++id) {
    girls.push_back({fmt::format("{}. {}", id, GirlData::GetGirlName(id)), FavouriteGirlPic(id)});
  }
  favGirlDropdown->SetOptions(std::move(girls));
  favGirlDropdown->SetValue(GirlSlot(gd.hofGirlID));

  for (size_t i = 0; i < initials.size(); ++i) initials[i]->SetValue(OptionOf(gd.hofInitials[i]));

  for (const Country& country : Countries()) {
    // Before the push, the size is the index of the country being added, so options and flags
    // follow the order of Countries().
    countries.push_back({country.name, FlagOf(countries.size())});
  }
  countryDropdown->SetOptions(std::move(countries));
  countryDropdown->SetValue(gd.hofCountryIndex);
}

// The run is taken by value because shown_ may change while the upload waits.
Routine MaraManager::UploadData(Run run) {
  GameData& gd = Gd();
  std::string letters;
  for (const Dropdown* list : initials) letters += kInitialsAlphabet[list->value()];
  gd.hofInitials.assign(letters.begin(), letters.end());
  gd.hofCountryIndex = countryDropdown->value();
  gd.hofGirlID = favGirlDropdown->value() + 1;
  // The choices are saved before sending, so they survive a failed upload.
  Gc().Save();

  HashedFormRequest request("submitrecord");
  request.Add("modeID", run.modeID)
      .Add("runTime", run.runTime)
      .Add("deaths", run.deaths)
      .Add("initials", letters)
      .Add("favGirlID", gd.hofGirlID)
      .Add("countryIndex", gd.hofCountryIndex)
      .Add("deviceID", GetServices().DeviceId())
      .Add("runDate", FormatDateDigits(run.runDate))
      .Add("appVer", std::string(kAppVersion))
      .Add("deviceTypeID", GetDeviceTypeID())
      .AddHash(run.runTime);
  // The bound keeps the index inside the array: with 100 entries and a finish at level 100, the
  // last one read is 99.
  const int last = std::min<int>(MarathonFinishLevel(run.modeID), std::ssize(run.levelTimes) - 1);
  for (int level = MarathonStartLevel(run.modeID); level <= last; ++level) {
    const int time = run.levelTimes[level];
    if (time > 0) request.Add(fmt::format("lT[{}]", level), time);
  }
  // Disabled during the wait, so that a second press cannot send the run twice.
  submitRecFormButton->interactable = false;
  submitRecFormText->text = "Sending...";
  const auto reply = request.Post("/hof.php");
  co_await Until([&] { return reply->done; });

  // A reply with both "error" and "ok" counts as failed.
  const bool failed = !reply->Ok() || reply->text.find("error") != std::string::npos;
  const bool accepted = !failed && reply->text.find("ok") != std::string::npos;
  // Clearing the time makes the stored list count as old, so the new run can appear. This holds
  // whichever run is on display, hence its place before the check.
  if (accepted) Gc().hofRetrievedTime[run.modeID] = {};
  // Under another course's table the outcome would be a lie.
  if (shown_.modeID != run.modeID) co_return;
  // ShowForm hides both outcome buttons, so it must come before they are set.
  ShowForm(false);
  recSubmitErrorButton->SetActive(failed);
  recordSentButton->SetActive(accepted);
}

}  // namespace nivalune
