// The list of a course's best runs.

#include <fmt/core.h>

#include "core/text/format.h"
#include "frontend/marathon/countries.h"
#include "scenes/marathon/pages.h"

namespace nivalune {
namespace {

// Taken from the manager, so that both reckon with the same row height.
constexpr float kRowHeight = MaraManager::kHofRowHeight;
constexpr Hue kMedalHues[] = {Hue::kGold, Hue::kGrey, Hue::kOrange};

// Builds one row of the list. `rank` counts from 1, since it picks the medal colour at rank - 1;
// ranks after the third get the cream plate.
void AddHofRow(Object& panel, int rank, const HOFData& run) {
  const Color plate = rank <= std::ssize(kMedalHues) ? RampOf(kMedalHues[rank - 1]).light : kCream;
  // The place follows from the rank alone, so rows can be added in any order. Rank 1 is centred
  // half a row below the top and rank 3 two and a half rows; the 8 pixels taken off the height
  // part the rows.
  Image& row = AddPicture(panel, fmt::format("Row{}", rank),
                          {-10, kRowHeight * (0.5f - rank), -28, kRowHeight - 8, Align::kTop},
                          "Ui/roundedSquare", {.color = plate});
  row.widget().cullMargin = 0;
  const auto at = [](float x, float y, float width) { return Place{x, y, width, 0, Align::kLeft}; };
  const LabelOptions dark{.size = 36, .color = kInk};
  AddLabel(row, "Rank", at(44, 0, 72), fmt::format("{}.", rank), dark);
  Image& tile = AddPicture(row, "Tile", {132, 0, 96, 96, Align::kLeft}, "Ui/roundedSquare",
                           {.color = RampOf(Hue::kViolet).light});
  AddPicture(tile, "Girl", kFillParent, FavouriteGirlPic(run.girlid));
  // What the server sends is cut to its room, however long.
  AddLabel(row, "Initials", at(240, 2, 104), run.initials, dark).style.ellipsis = true;
  AddPicture(row, "Flag", {336, 0, 80, 60, Align::kLeft}, FlagOf(run.cid));

  // A run with deaths has its time raised by 20 to make room for the count below. Without deaths
  // the time stays in the middle and the row ends there.
  const bool died = run.deaths > 0;
  AddLabel(row, "Time", {-18, died ? 20 : 0, 204, 0, Align::kRight, Align::kRight},
           FormatTime(run.runtime, false),
           {.size = 38, .color = kDusk, .outline = kClear, .align = Align::kRight})
      .style.ellipsis = true;
  if (!died) return;
  AddPicture(row, "DeathsIcon", {-110, -26, 38, 0, Align::kRight}, "Marathon/lostLife");
  AddLabel(row, "Deaths", {-18, -24, 70, 0, Align::kRight, Align::kRight},
           fmt::format("<size=\"18\">x</size>{}", run.deaths),
           {.size = 28, .color = kInk, .align = Align::kLeft})
      .style.ellipsis = true;
}

}  // namespace

void AddHallOfFamePage(Object& pages, MaraManager& manager) {
  Object& page = AddDarkPage(pages, "HallOfFamePanel");
  manager.hallOfFamePanel = page;
  ScrollView& list = AddScrollList(page, "HofScroll", Inset(10, kSubTabRoom + 4, 8, 12));
  manager.hofScrollRect = list;
  // The manager gets the function itself, so it can add rows later without knowing how they are
  // built.
  manager.addHofRow = AddHofRow;
  for (const int mode : kRankedModes) {
    manager.hofDataPanels[mode] = Hidden(AddNode(list, fmt::format("HofDataPanel{}", mode),
                                                 {0, 0, kFull, 0, Align::kTop, Align::kTop}));
  }
  Text& status = Hidden(AddBody(page, "HofStatusText", {0, -150, 480, 280}, "",
                                {.size = 34, .color = kCream, .align = Align::kTop}));
  // As a child of the text it goes wherever the text goes. Its bottom is tied to the text's top,
  // so it stands 40 above it whatever the picture's height.
  AddPicture(status, "Podium", {0, 40, 0, 0, Align::kTop, Align::kBottom}, "Marathon/podium");
  status.style.ellipsis = true;
  manager.hofStatusText = status;
}

}  // namespace nivalune
