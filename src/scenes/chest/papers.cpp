/*
 * Builds the two papers that can come out of a chest, both on the same hidden sheet. The love
 * letter has fixed words, and only its two item pictures go to the manager, to be filled in. The
 * valuable paper starts without words and is returned together with its texts, since both the
 * chest scene and the alphabet panel use it.
 */
#include "adventures/chest/adventure_event_manager.h"
#include "scenes/chest/chest_scene.h"
#include "scenes/kit/kit.h"

namespace nivalune {
namespace {

constexpr Color kPenInk = Color::Hex(0x5A3426);
constexpr const char* kLoveLetter =
    "Dear friend,\nHowever far you wander, somebody at home is cheering for you. Here is a "
    "little something for the road. Keep your feet warm!";

Object& AddPaper(Parent parent, std::string name, const Place& place) {
  // Blocks presses, so a tap on the sheet doesn't reach what lies under it.
  return Hidden(AddPicture(parent, std::move(name), place, "Chest/paper", {.blocksPresses = true}))
      .object();
}

}  // namespace

Object& AddLoveLetter(Parent parent, const Place& place, AdventureEventManager& chest) {
  Object& paper = AddPaper(parent, "LoveLetter", place);
  AddRibbon(paper, "Heading", {0, 176, 440}, WithKeyLetter("[I] love you!"), Hue::kViolet);
  AddBody(paper, "IText", {0, 36, 470, 176}, kLoveLetter, {.size = 27, .color = kPenInk});
  chest.letterItems = {AddPicture(paper, "LetterItem1", {-80, -116, 124, 124}, {}),
                       AddPicture(paper, "LetterItem2", {80, -116, 124, 124}, {})};
  return paper;
}

ValuablePaper AddValuablePaper(Parent parent, const Place& place) {
  Object& paper = AddPaper(parent, "ValuablePaper", place);
  // Follows the order of ValuablePaper's fields, of which the sheet is the first.
  return {paper,
          AddBody(paper, "LetterText", {0, 22, 460, 290}, "",
                  {.size = 32, .color = kPenInk, .align = Align::kLeft}),
          AddLabel(paper, "LetterNumText", {0, -152}, "", {.size = 30, .color = kPenInk})};
}

}  // namespace nivalune
