/*
 * Builds the hub's alphabet panel, hidden and on a canvas of its own, around one ShowLetters
 * behaviour. The builders create the circle with its letters, the Item Counter, the titles, the
 * paper with the buttons for its parts, and the Continue button, and store them in the fields of
 * ShowLetters. Presses go back to that behaviour, with the index of the letter or part where there
 * is one. ClearOfTheBag sets the canvas's draw order whenever the panel is enabled.
 */
#include <fmt/format.h>

#include "adventures/alphabet/show_letters.h"
#include "core/effects/fades.h"
#include "core/effects/pulses.h"
#include "core/game_control.h"
#include "engine/math/scalar.h"
#include "scenes/chest/chest_scene.h"
#include "scenes/hub/hub_scene.h"
#include "scenes/kit/kit.h"

namespace nivalune {
namespace {

constexpr Place kCirclePlace{0, 66};
constexpr Place kTitlePlace{0, 456, 540};

// Lies under the top bar, where a chest's prizes are flying in; but over it when called up from
// the bag, which would hide the top of the circle.
class ClearOfTheBag : public Behaviour {
 public:
  void OnEnable() override {
    // Chosen anew at each showing, since the bag may be open one time and closed the next. Next to
    // the tips' order the panel covers the bag but stays under the tips. The Canvas has to be on
    // this same object, as AddAlphabetPanel arranges.
    object().Need<Canvas>().order = Gc().bagPanelOpen ? kHubTipOrder - 1 : kHubPanelOrder + 1;
  }
};

Text& AddPoppingLabel(Parent parent, std::string name, const Place& place, std::string text,
                      const LabelOptions& options) {
  Text& label = AddLabel(parent, std::move(name), place, std::move(text), options);
  PopsIn(label);
  return label;
}

void AddItemCounter(Object& circle, ShowLetters& letters) {
  Object& counter = AddNode(circle, "OmegaTools", {0, 56});
  PopsIn(counter, 0.5f);
  AddPicture(counter, "Glow", {0, 0, 400}, "Ui/glow", {.color = RampOf(Hue::kGold).light});
  AddPicture(counter, "Picture", {0, 0, 210}, "ShopItems/3")
      .object()
      .Add<PulsingText>(0.06f, 1.06f);
  letters.omegaTools = counter;
  const auto words = [&circle](const char* name, const Place& place, const char* text, float size,
                               Color color) -> Object& {
    return AddPoppingLabel(circle, name, place, text, {.size = size, .color = color, .wrap = true})
        .object();
  };
  letters.omegaText1 =
      words("OmegaText1", {0, -82, 440, 44}, "You got the Item Counter!", 32, kSunGold);
  letters.omegaText2 = words("OmegaText2", {0, -146, 330, 76},
                             "It counts level items, and has a gift every day!", 27, kWhite);
  // Spans -62 to -182, the height of the two texts above together, so it is readable only while
  // they are hidden.
  letters.omegaText3 = words("OmegaText3", {0, -122, 370, 120},
                             "All 26 found! Come back every day for a gift.", 30, kWhite);
}

void AddCircle(Object& panel, ShowLetters& letters) {
  Object& circle = AddNode(panel, "Circle", kCirclePlace);
  letters.timeBG = AddPicture(circle, "TimeBG", {}, "Letters/dial").object();
  letters.countText = AddPoppingLabel(circle, "CountText", {}, "", {.size = 76, .color = kSunGold});
  letters.bonusText =
      AddLabel(circle, "BonusText", {0, 0, 370, 380}, "", {.size = 36, .wrap = true});
  AddItemCounter(circle, letters);

  Object& ring = AddNode(circle, "Letters", {});
  // The index ties it all together: i = 2 gives AlphabetLetter2, the picture Letters/C and
  // ShowFoundByText(2). 'A' + i is an int, which {:c} prints as a character. The empty place puts
  // the letters on top of one another at the ring's centre, so spreading them out is left to
  // ShowLetters.
  for (int i = 0; i < kChestEvents; ++i) {
    letters.alphabetLetters[i] = AddPictureButton(ring, fmt::format("AlphabetLetter{}", i), {},
                                                  fmt::format("Letters/{:c}", 'A' + i),
                                                  Bind(letters, &ShowLetters::ShowFoundByText, i))
                                     .object()
                                     .Need<Image>();
    // A child of its letter, so it moves and scales along.
    AddPicture(*letters.alphabetLetters[i], "Halo", {}, "Letters/halo");
  }
  Object& flare = AddNode(circle, "FlareEffect", {0, 56});
  Spins(AddPicture(flare, "Rays", {0, 0, 320}, "Ui/rays"), 180);
  AddPicture(flare, "Glow", {0, 0, 260}, "Ui/glow");
  letters.flareEffect = flare;

  letters.newLetter = AddPicture(circle, "NewLetter", {}, "Letters/bigA");
  for (int i = 0; i < 8; ++i) {
    // Steps of 45 degrees from 20 to 335, by turns 180 and 150 from the centre, which makes the
    // ring of sparkles uneven.
    const Vec2 at = Direction(45 * i + 20) * (i % 2 ? 150 : 180);
    AddPicture(*letters.newLetter, "Sparkle", {at.x, at.y, 44}, "Ui/sparkle", {.color = kSunGold})
        .object()
        .Add<PulsingText>(i % 2 ? 0.9f : 1.3f, 1.3f, 0.6f);
  }
  letters.valuablePaper = AddValuablePaper(circle, {});
  // The chest scene takes the same paper without this effect, so it is added here and not in the
  // builder.
  PopsIn(*letters.valuablePaper.sheet);
}

}  // namespace

Object& AddAlphabetPanel(Parent hubCanvas) {
  Object& panel = Hidden(AddCanvas(hubCanvas, "AlphabetPanel")).object();
  panel.Add<WidgetGroup>();
  panel.Add<FadeCanvasGroup>(0.5f);
  panel.Add<ClearOfTheBag>();
  auto& letters = panel.Add<ShowLetters>();
  // Takes the presses that miss a button, which would otherwise reach the hub behind the panel.
  AddBackground(panel, "Background", "Letters/night").blocksPresses = true;
  // Both ribbons lie at the same place and cover each other, so only one of them may show at a
  // time.
  letters.alphaTitle = AddRibbon(panel, "AlphaTitle", kTitlePlace, "The Alphabet").object();
  letters.omegaTitle =
      AddRibbon(panel, "OmegaTitle", kTitlePlace, "Item Counter", Hue::kGold).object();
  AddCircle(panel, letters);

  letters.coText = AddPoppingLabel(panel, "CoText", {0, -318}, "", {.size = 52, .color = kSunGold});
  letters.foundByText = AddPoppingLabel(panel, "FoundByText", {0, -384, 680, 50}, "", {.size = 32});
  // Steps of 140 from -210 centre a row of four: -210, -70, 70 and 210. Another number of buttons
  // needs another start.
  for (int piece = 0; piece < std::ssize(letters.valuableButtons); ++piece) {
    auto& button = AddPictureButton(panel, fmt::format("ValuableButton{}", piece),
                                    {140 * piece - 210, -466, 120}, "Chest/letter",
                                    Bind(letters, &ShowLetters::ShowValuableLetterPart, piece));
    // Counts from 1 on the label, while the press passes the index from 0.
    AddLabel(button, "Number", {44, -26}, std::to_string(piece + 1), {.size = 32});
    letters.valuableButtons[piece] = button;
  }
  letters.continueButton = AddButton(panel, "ContinueButton", {0, -574},
                                     {.text = "Continue",
                                      .onClick = Bind(letters, &ShowLetters::CloseAlphabetPanel),
                                      .shortcuts = {Key::kSpace, Key::kReturn, Key::kXboxA}})
                               .object();
  return panel;
}

}  // namespace nivalune
