// A run's table, and the form that takes its place.

#include <fmt/core.h>

#include "hub/panels/small_panels.h"
#include "scenes/marathon/pages.h"

namespace nivalune {
namespace {

constexpr float kSummaryHeight = 184;
constexpr float kHeaderHeight = 56;
// Holds a button 88 high centred at 60, which spans 16 to 104.
constexpr float kFooterHeight = 116;
// The table's 35 columns; its lines are as close as the content heights of the courses need.
constexpr float kTableWidth = 562;
constexpr BodyOptions kTableLook{
    .size = 32, .color = kWhite, .lineSpacing = 0.84f, .font = Font::kCode};
// The rank and the two outcomes of an upload are never shown together.
constexpr Place kBadgePlace{-106, 0, 186, 180, Align::kRight};
// Shared by both footer buttons, so they must not be shown together.
constexpr Place kFooterButtonPlace{-166, 60, 300, 88, Align::kBottomRight};

// Builds the strip with the best time and its date on the left and one spot on the right for the
// clock or a badge.
void AddSummary(Object& page, MaraManager& manager) {
  Object& summary =
      AddNode(page, "Summary", {0, -kSubTabRoom, kFull, kSummaryHeight, Align::kTop, Align::kTop});
  manager.bestTimeText =
      AddLabel(summary, "BestTimeText", {-96, 26, 410, 0}, "", {.size = 76, .color = kSunGold});
  manager.bestDateText = AddLabel(summary, "BestDateText", {-96, -44, 410, 0}, "", {.size = 29});
  // Has the same centre as the badges, so the spot is not bare while they are hidden.
  AddPicture(summary, "Clock", {-106, 4, 116, 0, Align::kRight}, "Ui/clock");

  // Makes a hidden badge in the shared place and returns both button and label, since the rank's
  // text is set later and the other two keep theirs.
  const auto badge = [&](const char* name, const char* text, Hue hue, Action press) {
    const LabelledButton button = AddLabelledButton(
        summary, name, kBadgePlace, {.text = text, .hue = hue, .onClick = press, .textSize = 32});
    Hidden(button.button);
    return button;
  };
  const LabelledButton rank =
      badge("RankNumButton", "", Hue::kPink, Bind(manager, &MaraManager::RankNumButtonPressed));
  rank.object().Add<RankNumButton>();
  manager.rankNumButton = rank.object();
  manager.rankText = rank.label;
  manager.rankText->style.lineSpacing = 0.88f;
  manager.recordSentButton = badge("RecordSentButton", "Record\nsent!", Hue::kGreen,
                                   Bind(manager, &MaraManager::RecordSentButtonPressed))
                                 .object();
  // Trying again runs the same handler as the footer's submit button.
  manager.recSubmitErrorButton = badge("RecSubmitErrorButton", "Not sent.\nTry again", Hue::kRed,
                                       Bind(manager, &MaraManager::SubmitRecordButtonPressed))
                                     .object();
}

void AddTable(Object& body, MaraManager& manager) {
  Object& header = AddNode(body, "ResultsTableHeader");
  manager.resultsTableHeader = header;
  AddPicture(header, "Sheet", Inset(12, 0, 12, 0), "Ui/roundedSquare",
             {.color = RampOf(Hue::kNavy).line});
  // A copy of the table's look with another colour. Size and font must stay the same, or the
  // titles would no longer stand over their columns.
  BodyOptions titles = kTableLook;
  titles.color = RampOf(Hue::kBlue).light;
  // The widths add up to the table's columns: 3 for "Lv." and then 10, 11 and 11 make 35. Rows
  // have to be padded in the same way to line up.
  AddBody(header, "Titles", {-6, -10, kTableWidth, 0, Align::kTop, Align::kTop},
          fmt::format("<b>Lv.{:>10}{:>11}{:>11}</b>", "Run", "Record", "Best"), titles);
  // The top of this text is tied to the bottom of the header, so it hangs 14 below it, at the left
  // of the footer's buttons.
  AddBody(header, "Key", {24, -14, 310, 0, Align::kBottomLeft, Align::kTopLeft},
          "<b>Record:</b> your best run\n<b>Best:</b> your best for\nthat level alone",
          {.size = 22, .color = RampOf(Hue::kViolet).light, .lineSpacing = 1});

  // The top margin keeps the scrolled lines below the titles.
  ScrollView& table = AddScrollList(body, "ResultsScroll", Inset(14, kHeaderHeight, 14, 8));
  manager.resultsScroll = table;
  manager.resultsDataText =
      AddBody(*table.content, "ResultsDataText", {-6, 0, kTableWidth, 0, Align::kTop, Align::kTop},
              "", kTableLook);
  // A wrapped line would break the columns and add to the height of the table.
  manager.resultsDataText->style.wrap = false;
}

// Builds the form in the same body as the table but hidden, so that one can take the other's
// place.
void AddForm(Object& body, MaraManager& manager) {
  Object& sheet = Hidden(AddPanel(body, "SubmitRecForm", Inset(6, 4, 6, 0)).object());
  manager.submitRecForm = sheet;
  // Puts a heading 66 above the middle of the control at `y`, so both are given the same number.
  const auto heading = [&](const char* text, float y) {
    AddLabel(sheet, "Heading", {0, y + 66}, text, {.size = 27, .color = kDusk, .outline = kClear});
  };

  heading("Your initials", 196);
  DropdownOptions letters{.title = "Initial"};
  // Each option is a one-letter string with no picture.
  for (const char letter : kInitialsAlphabet) letters.options.push_back({{letter}, {}});
  for (int i = 0; i < std::ssize(manager.initials); ++i) {
    // The row is centred for three letters, at -146, 0 and 146 with gaps of 14. Another number of
    // initials would need another offset than i - 1.
    manager.initials[i] =
        AddDropdown(sheet, fmt::format("Initial{}", i + 1), {(i - 1) * 146, 196, 132, 0}, letters);
  }
  heading("Favourite girl", 60);
  // No options are given here or for the country; the manager receives both dropdowns.
  manager.favGirlDropdown = AddDropdown(sheet, "FavGirlDropdown", {0, 60, 560, 0},
                                        {.title = "Favourite girl", .pictureWidth = 66});
  heading("Country", -76);
  manager.countryDropdown = AddDropdown(sheet, "CountryDropdown", {0, -76, 560, 0},
                                        {.title = "Country", .pictureWidth = 76});
  // The button is made without a text, and its label goes to the manager to be worded there.
  const LabelledButton send = AddLabelledButton(
      sheet, "SubmitRecFormButton", {0, -204, 320, 124},
      {.onClick = Bind(manager, &MaraManager::SubmitRecFormButtonPressed), .textSize = 34});
  manager.submitRecFormButton = send.button;
  manager.submitRecFormText = send.label;
}

}  // namespace

void AddResultsPage(Object& pages, MaraManager& manager) {
  Object& page = AddDarkPage(pages, "ResultsPanel");
  manager.resultsPanel = page;
  AddSummary(page, manager);
  // Table and form get what is left between the summary, which ends 90 + 184 = 274 below the top,
  // and the 116 of the footer.
  Object& body = AddNode(page, "Body", Inset(0, kSubTabRoom + kSummaryHeight, 0, kFooterHeight));
  AddTable(body, manager);
  AddForm(body, manager);

  // Takes the options by value, so it can set the shared text size on its own copy. The button
  // starts hidden because its place is shared.
  const auto footer = [&](const char* name, ButtonOptions options) -> Object& {
    options.textSize = 29;
    return Hidden(AddButton(page, name, kFooterButtonPlace, options).object());
  };
  manager.submitRecButton = footer(
      "SubmitRecButton", {.text = "Submit run",
                          .icon = "Ui/globe",
                          .onClick = Bind(manager, &MaraManager::SubmitRecordButtonPressed)});
  manager.viewLevelTimesButton =
      footer("ViewLevelTimesButton",
             {.text = "Level times",
              .icon = "Ui/back",
              .hue = Hue::kBlue,
              .onClick = Bind(manager, &MaraManager::ViewLevelTimesButtonPressed)});
}

}  // namespace nivalune
