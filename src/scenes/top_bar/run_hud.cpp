// What the top bar shows during a level.

#include "core/effects/blinks.h"
#include "core/effects/pulses.h"
#include "core/navigation/change_scene.h"
#include "hub/ui_manager.h"
#include "scenes/kit/kit.h"
#include "scenes/top_bar/top_bar.h"

namespace nivalune {
namespace {

// MaraTime and FinalTime both use this place, so the two pills lie exactly on top of each other
// and should show one at a time.
constexpr Place kClockPlace{-14, -168, 226, 62, Align::kTopRight, Align::kRight};

void AddItemCounter(Object& panel, UIManager& bar) {
  auto& counter =
      AddPanel(panel, "OTDetector", {470, -47, 124, 76, Align::kTopLeft}, "Ui/wellDark");
  // The return type is spelled out because a lambda would otherwise deduce Text by value and give
  // back a copy, not the label that stands in the scene.
  const auto line = [&](const char* name, float y, float width, LabelOptions options) -> Text& {
    return AddLabel(counter, name, {0, y, width, 0, Align::kCenter, Align::kLeft}, "", options);
  };
  bar.otLabel = line("OTLabel", 16, 110, {.size = 22, .color = RampOf(Hue::kViolet).light});
  bar.otLabel->text = "Items";
  bar.otGotItems = line("OTGotItems", -12, 50, {.size = 27, .align = Align::kRight});
  bar.otTotalItems = line("OTTotalItems", -12, 102, {.size = 27});
  bar.otDetector = counter.object();
}

void AddMarathonButtons(Object& panel, UIManager& bar) {
  const auto restart = [&](const char* name, Hue hue, bool free) -> Button& {
    // The flag is captured by value, because the button keeps this action after the lambda's
    // parameter is gone.
    const auto onClick = [free] { ChangeScene::MaraRestartButtonPressed(free); };
    return AddButton(panel, name, TopBarSlot(0),
                     {.icon = "Ui/retry", .hue = hue, .onClick = onClick});
  };
  Button& paid = restart("MaraRestartButton", Hue::kOrange, false);
  // The "-1" is fixed text; what a press does depends on the flag passed in the line above.
  auto& price = AddPicture(paid, "Price", {-8, 8, 46, 46, Align::kBottomRight}, "Ui/heart");
  AddLabel(price, "Text", {0, 2}, "-1", {.size = 22});
  bar.maraRestartButton = paid.object();
  // Lies in slot 0 like the paid button, at x -57 and y -47, so the two must not show together.
  bar.maraRestartFreeButton = restart("MaraRestartFreeButton", Hue::kGreen, true).object();
  bar.maraQuitButton =
      AddButton(
          panel, "MaraQuitButton", TopBarSlot(1),
          {.icon = "Ui/close", .hue = Hue::kRed, .onClick = ChangeScene::MaraQuitButtonPressed})
          .object();
}

void AddMarathonStatus(Object& panel, UIManager& bar) {
  const auto line = [&](const char* name, float y, float size) -> Text& {
    return AddLabel(panel, name, {18, y, 450, 0, Align::kTopLeft, Align::kLeft}, "",
                    {.size = size, .align = Align::kLeft});
  };
  bar.maraStatusText = line("MaraStatusText", -153, 27);
  bar.maraStatusText2 = line("MaraStatusText2", -187, 25);
}

// Digits of one width, so that a running clock stands still.
Text& AddDigits(Parent parent, const char* name, const Place& place, float size) {
  return AddLabel(parent, name, place, "0:00.00", {.size = size, .font = Font::kCode});
}

// Puts a blink between full white and one-fifth opacity on the clock's own object and leaves it
// disabled. The clock stays steady until something enables the blink through the bar's field.
BlinkingText& AddPauseBlink(Text& clock) {
  auto& blink = clock.object().Add<BlinkingText>(kWhite, kWhite.WithAlpha(0.2f), 0.5f);
  blink.SetEnabled(false);
  return blink;
}

// The order of the children is the one that TopBar::maraTimes describes.
void AddClocks(Object& panel, UIManager& bar) {
  // The direct children come out as MaraTime 0, LevelTime 1, BestLevelTimeFM 2, FinalTime 3 and
  // TeleportText 4. Texts inside a pill are grandchildren and do not count, so a new display
  // belongs at the end or inside an existing child.
  Object& times = AddNode(panel, "MaraTimes");
  bar.maraTimes = times;

  auto& marathon = AddPicture(times, "MaraTime", kClockPlace, "Ui/pill", {.stretch = true});
  bar.maraTimeText = AddDigits(marathon, "MaraTimeText", {0, 2, -30}, 38);
  bar.maraTimeBlinkingText = AddPauseBlink(*bar.maraTimeText);
  bar.currentPBTitle = Hidden(AddLabel(marathon, "CurrentPBTitle", {0, 6, 0, 0, Align::kTop},
                                       "Your best", {.size = 24, .color = kSunGold}))
                           .object();

  // Stacks right under the clock: that pill is centred at -168 and 62 high, so it ends at -199,
  // and this one is centred at -228 and 56 high, so it begins at -200.
  auto& split =
      Hidden(AddPicture(times, "LevelTime", {-14, -228, 170, 56, Align::kTopRight, Align::kRight},
                        "Ui/pill", {.stretch = true}));
  bar.levelTime = split.object();
  bar.levelTimeText = AddDigits(split, "LevelTimeText", {0, 2, -30}, 32);

  Object& record = Hidden(
      AddNode(times, "BestLevelTimeFM", {-24, -269, 220, 32, Align::kTopRight, Align::kRight}));
  AddLabel(record, "Label", {-50, 0, 110}, "Record", {.size = 22, .align = Align::kRight});
  bar.bestLevelTimeFM = record;
  bar.bestLevelTimeFMText = AddDigits(record, "BestLevelTimeFMText", {60, 0, 100}, 26);

  auto& countdown = AddPicture(times, "FinalTime", kClockPlace, "Ui/pill", {.stretch = true});
  bar.finalTimeText = AddDigits(countdown, "FinalTimeText", {0, 2, -30}, 38);
  bar.finalTimeBlinkingText = AddPauseBlink(*bar.finalTimeText);
  // Its height of -218 falls within the LevelTime pill, which spans -200 to -256, so the two would
  // overlap if they showed together.
  bar.teleportText =
      AddLabel(times, "TeleportText", {-20, -218, 320, 0, Align::kTopRight, Align::kRight},
               "until teleport ready", {.size = 24, .align = Align::kRight});

  // Sits at the clock's left end, which is at -14 - 226 = -240. It hangs from the panel and not
  // from MaraTimes, so it leaves the order of the children there alone.
  auto& bow =
      AddPicture(panel, "KizunaBowOverlay", {-244, -164, 0, 76, Align::kTopRight}, "Prop/bow");
  bow.object().Add<PulsingText>();
  bar.kizunaBowOverlay = bow.object();
}

void AddPraise(Object& panel, UIManager& bar) {
  auto& best = AddPicture(panel, "NewPBIcon", {-204, -226, 62, 62, Align::kTopRight}, "Ui/star");
  AddLabel(best, "Text", {-30, -2, 0, 0, Align::kCenter, Align::kRight}, "New best!",
           {.size = 26, .color = kSunGold, .align = Align::kRight});
  best.object().Add<PulsingText>();
  bar.newPBIcon = best.object();

  // She takes the star's place: a new best needs no cheering up.
  Object& cheer = AddNode(panel, "CheerGirl", {-244, -218, 96, 96, Align::kTopRight});
  AddPicture(cheer, "Glow", {0, 0, 140}, "Ui/glow");
  // Her picture starts empty, as do the words in the bubble, so both have to be set through the
  // bar before she is worth showing.
  bar.cheerGirlImage = AddPicture(cheer, "CheerGirlImage", kFillParent, {});
  auto& words = AddPicture(cheer, "Bubble", {-146, -16, 196, 58}, "Ui/bubble", {.stretch = true});
  bar.cheerText = AddLabel(words, "CheerText", {0, 3, -24}, "", {.size = 26, .color = kInk});
  PopsIn(cheer);
  bar.cheerGirl = cheer;
}

}  // namespace

// Each helper builds its objects under the panel and leaves handles to them in the bar, through
// which they are updated later. None reads what another stored, so the order of these calls
// decides just the order of siblings in the panel.
void AddRunHud(Object& panel, UIManager& bar) {
  AddItemCounter(panel, bar);
  AddMarathonButtons(panel, bar);
  AddMarathonStatus(panel, bar);
  AddClocks(panel, bar);
  AddPraise(panel, bar);
}

}  // namespace nivalune
