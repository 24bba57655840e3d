/*
 * Builds the marathon screen around one MaraManager. The manager is made first, because the
 * builders bind button presses to its methods and store in it the widgets it works with. The
 * canvas then gets its background, the main tabs and a frame that holds the pages. The sub-tabs
 * follow the pages whose tops they lie over, and the help comes last because it covers the whole
 * canvas.
 */
#include "scenes/marathon/marathon_scene.h"

#include <algorithm>

#include "core/rules/marathon_modes.h"
#include "scenes/marathon/pages.h"
#include "scenes/top_bar/top_bar.h"

namespace nivalune {
namespace {

constexpr float kTabHeight = 84;
// The tabs hang from 6 to 90 below the top bar and the frame begins at 82, so the two overlap by 8
// and leave no gap.
constexpr float kFrameTop = kTopBarHeight + kTabHeight - 2;
constexpr float kCourseTabWidth = 120;
constexpr float kRunTabWidth = 220;

// A chosen tab cannot be pressed, but it is lit and not greyed.
struct LitWhenChosen : WidgetPart {
  void Affect(WidgetState& state) const override { state.greyed = false; }
};

// Keeps those of its children that are shown side by side in the middle.
struct CentredRow : Behaviour {
  void OnLateFrame() override {
    constexpr float kGap = 6;
    std::vector<Object*> shown = object().children();
    std::erase_if(shown, [](const Object* child) { return !child->shown(); });
    // Counts in steps from the middle: two children get -0.5 and 0.5, three get -1, 0 and 1. The
    // float 1.f keeps the unsigned count from wrapping. Each child is placed by its own width, so
    // the gaps are even when those shown are equally wide.
    float place = (1.f - shown.size()) / 2;
    for (Object* child : shown) child->position.x = place++ * (Widget::Of(*child).size.x + kGap);
  }
};

// A chosen tab is a disabled button, so the disabled sprite serves as its chosen picture.
Button& AsTab(Button& button, const char* chosenPicture) {
  button.disabledSprite = FindSprite(chosenPicture);
  button.object().Add<LitWhenChosen>();
  return button;
}

void AddMainTabs(Object& canvas, MaraManager& manager) {
  // Left edge of the next tab, from the middle of the canvas. Each call moves it on, so the calls
  // must follow the order on screen: -336, -182, -2.
  float left = -336;
  const auto add = [&](const char* name, const char* text, float width, Action press) -> Button& {
    const Place place{left, -kTopBarHeight - 6, width, kTabHeight, Align::kTop, Align::kTopLeft};
    left += width + 4;
    Button& tab = AddPictureButton(canvas, name, place, "Ui/tabOff", std::move(press));
    AddLabel(tab, "Text", Inset(10, 8, 10, 6), text, {.size = 29});
    return AsTab(tab, "Ui/tabOn");
  };
  manager.runTab = add("RunTab", "Run", 150, Bind(manager, &MaraManager::RunTabPressed));
  manager.recordsTab =
      add("RecordsTab", "Records", 176, Bind(manager, &MaraManager::RecordsTabPressed));
  manager.hallOfFameTab =
      add("HallOfFameTab", "Hall of Fame", 240,
          Bind(manager, &MaraManager::HallOfFameTabPressed, MaraManager::kFirstModeWithRecord, 1));
  AddButton(canvas, "AboutButton", {298, -kTopBarHeight - 38, 78, 78, Align::kTop},
            {.text = "i",
             .hue = Hue::kBlue,
             .onClick = Bind(manager, &MaraManager::AboutButtonPressed),
             .textSize = 40,
             .round = true});
}

void AddSubTabs(Object& pages, MaraManager& manager) {
  Object& row = AddNode(pages, "SubTabs", {0, -kSubTabRoom / 2 - 4, kFull, 0, Align::kTop});
  row.Add<CentredRow>();
  const auto add = [&](std::string name, std::string text, float width, Action press) -> Button& {
    const ButtonOptions options{
        .text = text, .hue = Hue::kViolet, .onClick = press, .textSize = 27};
    // All start at x 0 and hidden; CentredRow spreads out those that are shown.
    return Hidden(AsTab(AddButton(row, name, {0, 0, width, 72}, options), "Ui/buttonGoldDown"));
  };
  manager.coursesTab =
      add("CoursesTab", "Courses", kRunTabWidth, Bind(manager, &MaraManager::CoursesTabPressed));
  manager.resultsTab =
      add("ResultsTab", "Results", kRunTabWidth, Bind(manager, &MaraManager::ResultsTabPressed));
  for (const int mode : kRankedModes) {
    const std::string title = GetMarathonModeTitleText(mode);
    manager.recordTabs[mode] = add("Record" + title, title, kCourseTabWidth,
                                   Bind(manager, &MaraManager::RecordSubTabPressed, mode));
    manager.hofTabs[mode] = add("Hof" + title, title, kCourseTabWidth,
                                Bind(manager, &MaraManager::HallOfFameTabPressed, mode, 1));
  }
}

}  // namespace

void BuildMarathonScene(Object& scene) {
  auto& manager = scene.AddChild("MaraManager").Add<MaraManager>();
  Object& canvas = AddCanvas(scene, "MaraCanvas").object();
  AddBackground(canvas, "Background", "Hub/backdrop");
  AddMainTabs(canvas, manager);
  Place frame = Inset(0, kFrameTop, 0, 4);
  // Replaces the full width from Inset, leaving 2 pixels at either side of the 720.
  frame.width = 716;
  Object& pages = AddNode(AddPanel(canvas, "Frame", frame), "Pages", Inset(26, 22, 26, 32));
  AddCoursePage(pages, manager);
  AddAboutPage(pages, manager);
  AddNoRecordsPage(pages, manager);
  AddResultsPage(pages, manager);
  AddHallOfFamePage(pages, manager);
  AddSubTabs(pages, manager);
  AddHelp(canvas, pages, manager);
}

}  // namespace nivalune
