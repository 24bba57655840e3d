/*
 * Builds the dialogues of the title screen and the hub: options, extras and news. Each is a hidden
 * backdrop with a Sheet on it, which grows as rows are added, so the order of the calls is the
 * order from top to bottom. The builders leave handles in the components that run the dialogues
 * and bind the buttons to their methods. The extras section is shared: it reports to an
 * ExtrasButtons, which may be the main menu or the hub's options manager.
 */
#include "scenes/frontend/menu_panels.h"

#include "core/game_control.h"
#include "engine/platform/services.h"
#include "frontend/options/options_manager.h"
#include "frontend/options/options_panel.h"
#include "frontend/title/main_menu_manager.h"
#include "hub/panels/small_panels.h"
#include "scenes/frontend/frontend_scenes.h"
#include "scenes/frontend/staging.h"

namespace nivalune {

namespace {

// Lower than the advert placard's 400, so adverts come out on top.
constexpr int kOptionsOrder = 200;
constexpr float kWidth = 660;
constexpr float kHeadroom = 66;
constexpr float kRow = 88;
constexpr float kHeadingRow = 44;
constexpr float kFootroom = 34;
// The centres of two buttons side by side. At 288 wide they leave 12 between them.
constexpr float kLeft = -150, kRight = 150;

// A dialogue that is filled from the top down, and is as high as its rows.
class Sheet {
 public:
  // The panel starts as high as its headroom; Row gives it its real height.
  Sheet(Object& backdrop, const std::string& title, Hue hue, Action close)
      : panel(AddPanel(backdrop, "Panel", {0, -10, kWidth, kHeadroom}).object()) {
    PopsIn(panel);
    AddRibbon(panel, "Title", {.anchor = Align::kTop}, title, hue);
    AddButton(panel, "CloseButton", {-30, -20, 0, 0, Align::kTopRight},
              {.icon = "Ui/close", .hue = Hue::kRed, .onClick = std::move(close), .round = true});
  }

  Object& Row(float height = kRow) {
    // Rows hang from the panel's top edge, so growing the panel does not shift the earlier ones
    // against it. The first row of 88 is centred at -66 - 44 = -110.
    Object& row = AddNode(panel, "Row", {0, -filled_ - height / 2, kFull, height, Align::kTop});
    filled_ += height;
    // Set anew after each row, so the sheet has the right height whenever the caller stops: 66 +
    // 88 + 34 = 188 after one plain row.
    Widget::Of(panel).size.y = filled_ + kFootroom;
    return row;
  }

  // Public, so that callers can put components on it. It outlives the Sheet, which is a helper for
  // building.
  Object& panel;

 private:
  float filled_ = kHeadroom;
};

Button& AddChoice(Object& row, std::string name, float x, ButtonOptions options) {
  // Overrides whatever size the caller gave, so that paired buttons match.
  options.textSize = 26;
  return AddButton(row, std::move(name), {x, 0, 288, 80}, std::move(options));
}

Text& AddNote(Object& row, std::string name, std::string text, float size = 24) {
  return AddBody(row, std::move(name), {0, 0, -60, 0}, std::move(text),
                 {.size = size, .align = Align::kCenter});
}

// Lies under a button that has yet to be earned.
Object& AddLocked(Object& row, float x, std::string text) {
  Button& locked = AddChoice(row, "Locked", x, {.text = std::move(text), .icon = "Ui/lock"});
  // Has no action and cannot be pressed; it just holds the place of the real button.
  locked.interactable = false;
  return locked.object();
}

void AddWebsite(Object& row, float x, Action visit) {
  AddChoice(row, "WebsiteButton", x,
            {.text = "Website", .icon = "Ui/globe", .hue = Hue::kBlue, .onClick = std::move(visit)})
      .interactable = !GetServices().settings.website.empty();
}

void AddExtras(Sheet& sheet, ExtrasButtons& buttons) {
  // Sits on the sheet's panel, where AddExtrasPanel looks it up again afterwards.
  auto& extras = sheet.panel.Add<ExtrasPanel>();
  // The return type is spelled out because a lambda would otherwise return the Object by value.
  const auto add = [&](Object& row, const char* name, float x, const char* text, const char* icon,
                       Hue hue, void (ExtrasButtons::*press)()) -> Object& {
    const ButtonOptions options{
        .text = text, .icon = icon, .hue = hue, .onClick = Bind(buttons, press)};
    return AddChoice(row, name, x, options).object();
  };
  const auto replay = [&](Object& row, const char* name, float x, const char* text,
                          void (ExtrasButtons::*press)()) -> Object& {
    Object& locked = AddLocked(row, x, "???");
    Object& button = add(row, name, x, text, "Ui/play", Hue::kViolet, press);
    // Keeps the pair opposite on each update, so whoever shows or hides the real button need not
    // know of the locked one. The captured references stand for objects in the row, not for locals
    // of this lambda.
    Moves(row, [&](Object&, float) { locked.SetActive(!button.active()); });
    return button;
  };

  AddNote(sheet.Row(kHeadingRow), "Heading", "<b>Watch the story again</b>", 26);
  Object& first = sheet.Row();
  extras.replayIntroButton =
      replay(first, "ReplayIntroButton", kLeft, "Intro", &ExtrasButtons::ReplayIntroButtonPressed);
  extras.replayLevel90Button = replay(first, "ReplayLevel90Button", kRight, "Infinity",
                                      &ExtrasButtons::ReplayLevel90ButtonPressed);
  Object& second = sheet.Row();
  extras.replayLevel99Button = replay(second, "ReplayLevel99Button", kLeft, "Zorine",
                                      &ExtrasButtons::ReplayLevel99ButtonPressed);
  extras.replayEndingButton = replay(second, "ReplayEndingButton", kRight, "Ending",
                                     &ExtrasButtons::ReplayEndingButtonPressed);

  AddNote(sheet.Row(kHeadingRow), "Heading", "<b>And more</b>", 26);
  Object& third = sheet.Row();
  add(third, "AchievementsButton", kLeft, "Achievements", "Ui/trophy", Hue::kOrange,
      &ExtrasButtons::AchievementsButtonPressed);
  // Unlike the replays, this pair is not tied together here: both handles go to the ExtrasPanel,
  // and switching one means switching the other.
  extras.maraLockedButton = AddLocked(third, kRight, "Marathon");
  extras.marathonButton = add(third, "MarathonButton", kRight, "Marathon", "Ui/flag", Hue::kGreen,
                              &ExtrasButtons::MarathonButtonPressed);
  Object& fourth = sheet.Row();
  add(fourth, "CreditsButton", kLeft, "Credits", "Ui/heart", Hue::kPink,
      &ExtrasButtons::CreditsButtonPressed);
  AddChoice(fourth, "StoreButton", kRight,
            {.text = "Store page",
             .icon = "Ui/star",
             .hue = Hue::kBlue,
             .onClick = Bind(extras, &ExtrasPanel::VisitStorePage)})
      .interactable = !GetServices().settings.storePage.empty();
}

// Makes two buttons in the same spot and returns them as on, then off. Neither is hidden here, so
// the OptionsPanel has to choose which one shows.
OptionsPanel::Switch AddSwitch(Sheet& sheet, OptionsPanel& options, const std::string& name,
                               const char* label, const char* icon,
                               void (OptionsPanel::*set)(bool)) {
  Object& row = sheet.Row();
  AddPanel(row, "Well", {0, 0, -72, 80}, "Ui/well");
  AddPicture(row, "Icon", {-246, 0, 54}, icon);
  AddLabel(row, "Label", {-204, 0, 0, 0, Align::kCenter, Align::kLeft}, label,
           {.size = 30, .color = kInk, .align = Align::kLeft});
  const Place place{216, 0};
  // The picture shows the present state and a press asks for the opposite, so the "on" button
  // passes false.
  return {AddPictureButton(row, name + "OnButton", place, "Ui/toggleOn", Bind(options, set, false))
              .object(),
          AddPictureButton(row, name + "OffButton", place, "Ui/toggleOff", Bind(options, set, true))
              .object()};
}

void AddNewGame(Sheet& sheet, OptionsPanel& options) {
  // One row holds both the button and its hint: 132 high, with the button reaching from 58 down to
  // -22 and the hint below it at -42.
  Object& row = sheet.Row(kRow + kHeadingRow);
  AddButton(row, "NewGameButton", {0, 18, 340, 80},
            {.text = "New game",
             .icon = "Ui/retry",
             .hue = Hue::kRed,
             .onClick = Bind(options, &OptionsPanel::NewGameButtonPressed),
             .textSize = 26});
  options.newGameHint = AddNote(row, "NewGameHint", "");
  // AddNote centres its text in the row, so it is moved down afterwards.
  options.newGameHint->object().position.y = -42;
}

}  // namespace

// With a null `extras` the extras section is left out. On a desktop without touch or extras, the
// sheet comes to 66 + 2 * 88 + 88 + 132 + 30 + 34 = 526 high.
Object& AddOptionsPanel(Parent canvas, Action close, ExtrasButtons* extras) {
  Object& backdrop = Hidden(AddBackdrop(canvas, "OptionsPanel")).object();
  auto& options = backdrop.Add<OptionsPanel>();
  Sheet sheet(backdrop, "Options", Hue::kBlue, std::move(close));
  options.music = AddSwitch(sheet, options, "Music", "Music", "Ui/music", &OptionsPanel::SetMusic);
  options.soundEffects =
      AddSwitch(sheet, options, "SE", "Sound effects", "Ui/sound", &OptionsPanel::SetSoundEffects);
  // Without touch these two switches are not made, so their handles keep their default value.
  if (Gc().IsTouch()) {
    options.vibration = AddSwitch(sheet, options, "Vibration", "Vibration", "Ui/vibration",
                                  &OptionsPanel::SetVibration);
    options.sixtyFPS = AddSwitch(sheet, options, "SixtyFPS", "60 frames a second", "Ui/video",
                                 &OptionsPanel::SetSixtyFPS);
  }
  if (extras) AddExtras(sheet, *extras);
  Object& row = sheet.Row();
  AddWebsite(row, kLeft, Bind(Gc(), &GameControl::VisitWebsite));
  AddChoice(row, "QuitButton", kRight,
            {.text = "Quit",
             .icon = "Ui/power",
             .hue = Hue::kNavy,
             .onClick = OptionsManager::QuitButtonPressed});
  if (Gc().IsDesktop()) AddNewGame(sheet, options);
  AddNote(sheet.Row(30), "VersionText", VersionLine(), kSmallestText);
  return backdrop;
}

Object& AddExtrasPanel(Parent canvas, MainMenuManager& menu) {
  Object& backdrop = Hidden(AddBackdrop(canvas, "ExtrasPanel")).object();
  Sheet sheet(backdrop, "Extras", Hue::kViolet, Bind(menu, &MainMenuManager::ExtrasPanelClosed));
  // Must come before the next line, which needs the ExtrasPanel that this call adds.
  AddExtras(sheet, menu);
  AddWebsite(sheet.Row(), 0, Bind(sheet.panel.Need<ExtrasPanel>(), &ExtrasPanel::VisitWebsite));
  return backdrop;
}

Object& AddNewsPanel(Parent canvas, MainMenuManager& menu) {
  Object& backdrop = Hidden(AddBackdrop(canvas, "NewsPanel")).object();
  Sheet sheet(backdrop, "News", Hue::kPink, Bind(menu, &MainMenuManager::NewsPanelClosed));
  // The server's words are cut to their room, however long.
  Text& date = AddNote(sheet.Row(kHeadingRow), "NewsDate", "");
  // The date has one short row, so it stays on one line, while the title below may wrap before it
  // is cut.
  date.style.wrap = false;
  date.style.ellipsis = true;
  menu.newsDateText = date;
  Text& title = AddLabel(sheet.Row(), "NewsTitle", {0, 0, -80, kRow}, "",
                         {.size = 40, .color = kInk, .wrap = true});
  title.style.ellipsis = true;
  menu.newsTitleText = title;

  auto& well = AddPanel(sheet.Row(400), "Well", {0, 0, -72, -12}, "Ui/well");
  ScrollView& list = AddScrollList(well, "Story", Inset(20));
  // Fills the scrolled content, so that a tap anywhere on the story counts.
  AddTapArea(*list.content, "NewsStoryClick", kFillParent, NewsStoryClick::OnClick);
  Text& story = AddBody(*list.content, "NewsStory", {0, 0, -12, 0, Align::kTop, Align::kTop}, "",
                        {.size = 30});
  // The story is empty now and gets its words later, so the content's height is measured again on
  // each update; a height fixed here would leave a long story out of reach of scrolling.
  Moves(*list.content,
        [&](Object& content, float) { Widget::Of(content).size.y = story.MeasuredHeight(); });
  menu.newsStoryText = story;

  Object& foot = sheet.Row();
  menu.newsNumText = AddLabel(foot, "NewsNumText", {kLeft, 0}, "", {.color = kInk});
  menu.nextNewsButton = AddChoice(foot, "NextNewsButton", kRight,
                                  {.text = "Next",
                                   .icon = "Ui/arrowRight",
                                   .onClick = Bind(menu, &MainMenuManager::NextNewsButtonPressed)})
                            .object();
  return backdrop;
}

void BuildHubOptions(Object& options) {
  auto& manager = options.Add<OptionsManager>();
  auto& canvas = AddCanvas(options, "OptionsCanvas", {.order = kOptionsOrder});
  manager.optionsPanel =
      AddOptionsPanel(canvas, Bind(manager, &OptionsManager::OptionsPanelClosed), &manager);
}

}  // namespace nivalune
