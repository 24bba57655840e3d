// The choice of a course, and the pages that only have something to say.

#include <span>

#include "core/audio/sound_manager.h"
#include "scenes/frontend/staging.h"
#include "scenes/marathon/pages.h"

namespace nivalune {
namespace {

// Room kept under the window for the two buttons. The upper one is 144 high and centred at 220, so
// it reaches up to 292.
constexpr float kControlsHeight = 310;
constexpr float kNoteHeight = 128;

struct Note {
  const char* icon;
  const char* text;
};

constexpr Note kHelp[] = {
    {"Ui/key", "Each key takes you straight into the next level."},
    {"Marathon/lostLife", "A death costs a life. The clock waits until you go on."},
    {"Ui/retry", "Starting over costs a life, but it is free after a death."},
    {"Ui/trophy", "The fastest run is the record. In a tie, fewer deaths win."},
};

constexpr Note kAbout[] = {
    {"Ui/flag", "A <b>marathon</b> is a row of levels, run back to back against one clock."},
    {"Ui/lock", "A course opens once you have rescued every friend along it."},
    {"Ui/clock", "<b>Records</b> keeps your best run of each course, level by level."},
    {"Ui/globe", "Submit a run to the <b>Hall of Fame</b> and see how you rank in the world."},
};

// Lays the notes out as rows going down from `top`, which is measured from the parent's upper edge
// and negated because y points up. Starting from 56, the rows begin at 56, 184, 312 and 440.
void AddNotes(Parent parent, float top, std::span<const Note> notes, Color color) {
  for (const Note& note : notes) {
    // The negative width leaves 36 pixels free on either side.
    Object& row = AddNode(parent, "Note", {0, -top, -72, kNoteHeight, Align::kTop, Align::kTop});
    AddPicture(row, "Icon", {40, 0, 68, 68, Align::kLeft}, note.icon);
    // The left margin clears the icon, which is 68 wide about 40 and so ends at 74.
    AddBody(row, "Text", Inset(96, 4, 0, 4), note.text, {.color = color, .align = Align::kLeft});
    top += kNoteHeight;
  }
}

// The layers are added from the farthest to the nearest: sky, far land, track, runners. The
// smaller scale of the far land makes it look more distant than the track.
void AddRunningScene(Object& window) {
  window.Add<WidgetClip>();
  AddPicture(window, "Sky", kFillParent, "Title/sky", {.stretch = true});
  Object& distance = AddNode(window, "Distance", {0, 0, kFull, 0, Align::kBottom});
  distance.scale = {0.6f, 0.6f};
  AddLand(distance, "Title/far", 40);
  Object& near = AddNode(window, "Near", {0, 0, kFull, 0, Align::kBottom});
  near.scale = {0.8f, 0.8f};
  AddLand(near, "Marathon/track", 340);
  Plays(AddActor(window, "Ichika/run0", {-130, 76}, 1.4f), "Ichika/run", 13);
  Plays(AddActor(window, "Zorine/run0", {60, 30}, 1.6f), "Zorine/run", 14);
}

void AddBestTime(Object& window, MaraManager& manager) {
  Image& plate =
      AddPanel(window, "RunBestTimePanel", {0, -274, 500, 160, Align::kTop}, "Ui/panelDark");
  AddPicture(plate, "Trophy", {74, 4, 84, 0, Align::kLeft}, "Ui/trophy");
  manager.runBestTimePanel = plate.object();
  // The texts start empty and go to the manager. At 340 wide and 46 right of the middle they begin
  // 10 pixels after the trophy.
  manager.runBestTimeText =
      AddLabel(plate, "Time", {46, 26, 340, 0}, "", {.size = 54, .color = kSunGold});
  manager.runBestDateText = AddLabel(plate, "Date", {46, -28, 340, 0}, "", {.size = 25});
}

}  // namespace

// Unlike the pages from AddDarkPage, this one is not hidden, so it is the page in view when the
// scene has just been built.
void AddCoursePage(Object& pages, MaraManager& manager) {
  Object& page = AddNode(pages, "RunPanel");
  manager.runPanel = page;
  Object& window = AddNode(page, "Window", Inset(0, 0, 0, kControlsHeight));
  AddRunningScene(AddNode(window, "View", Inset(5)));
  AddPanel(window, "Rim", kFillParent, "Ui/frame");
  AddRibbon(window, "Title", {0, -146, 400, 0, Align::kTop}, "Marathon", Hue::kPink);
  AddBestTime(window, manager);

  // The text covers the case of no open course. The label goes to the manager beside the button,
  // so that another text can be set.
  const LabelledButton course =
      AddLabelledButton(page, "MarathonModeButton", {0, 220, 460, 144, Align::kBottom},
                        {.text = "No course\nis open yet",
                         .hue = Hue::kBlue,
                         .onClick = Bind(manager, &MaraManager::MarathonModeButtonPressed),
                         .textSize = 42});
  AddPicture(course.button, "Next", {-52, 5, 52, 0, Align::kRight}, "Ui/arrowRight");
  manager.marathonModeButton = course.button;
  manager.modeText = course.label;
  manager.startMarathonButton =
      AddButton(page, "StartMarathonButton", {0, 72, 460, 124, Align::kBottom},
                {.text = "Start",
                 .icon = "Ui/flag",
                 .onClick = Bind(manager, &MaraManager::StartMarathonButtonPressed)});
}

void AddHelp(Object& canvas, Object& pages, MaraManager& manager) {
  Object& help = Hidden(AddBackdrop(canvas, "HelpPanel").object());
  // Makes the action that opens or closes the help. It copies `shown`, which is gone once this
  // call returns, but refers to the help object itself, which must live as long as the buttons do.
  const auto showing = [&help](bool shown) {
    return [&help, shown] {
      PlaySound(shown ? Sound::openPanel : Sound::closePanel);
      help.SetActive(shown);
    };
  };
  // The height follows the number of notes: four make 4 * 128 + 200 = 712. The rows end at 56 +
  // 512 = 568, which leaves 144 for the closing button.
  Image& panel = AddPanel(help, "Panel", {0, -20, 660, std::size(kHelp) * kNoteHeight + 200});
  PopsIn(panel);
  AddRibbon(panel, "Title", {.anchor = Align::kTop}, "How to run", Hue::kBlue);
  AddNotes(panel, 56, kHelp, kInk);
  AddButton(panel, "HelpCloseButton", {0, 84, 0, 0, Align::kBottom},
            {.text = "Got it", .onClick = showing(false)});
  const ButtonOptions open{
      .icon = "Ui/question", .hue = Hue::kOrange, .onClick = showing(true), .round = true};
  manager.helpButton =
      Hidden(AddButton(pages, "HelpButton", {-48, 72, 84, 84, Align::kBottomRight}, open).object());
}

void AddAboutPage(Object& pages, MaraManager& manager) {
  manager.aboutPanel = AddDarkPage(pages, "AboutPanel");
  // The fixed height keeps the spacing of the contents the same, whatever the height of the page.
  Object& sheet = AddNode(*manager.aboutPanel, "Sheet", {0, 0, kFull, 980});
  AddRibbon(sheet, "Title", {0, -64, 0, 0, Align::kTop}, "About marathons", Hue::kBlue);
  AddPicture(sheet, "Podium", {0, -216, 250, 0, Align::kTop}, "Marathon/podium");
  // Four rows from 340 end at 852, so 128 of the sheet's 980 remain for the button. A fifth note
  // would run into it.
  AddNotes(sheet, 340, kAbout, kCream);
  // Closing goes through the Run tab's own handler, so leaving this page is the same as pressing
  // that tab.
  AddButton(sheet, "AboutCloseButton", {0, 66, 0, 0, Align::kBottom},
            {.text = "Close", .onClick = Bind(manager, &MaraManager::RunTabPressed)});
}

// The wording is fixed, so the manager gets the page alone and no reference to its texts.
void AddNoRecordsPage(Object& pages, MaraManager& manager) {
  Object& page = AddDarkPage(pages, "RecordsPanel");
  manager.recordsPanel = page;
  AddPicture(page, "Podium", {0, 130}, "Marathon/podium");
  AddLabel(page, "Title", {0, -100}, "No records yet", {.size = 44, .color = kSunGold});
  AddBody(page, "Text", {0, -184, -120, 0}, "Finish a marathon, and your times will be kept here.",
          {.size = 30, .color = kCream, .align = Align::kCenter});
}

}  // namespace nivalune
