/*
 * Builds the widgets that celebrate a cleared level: two locks with keys, the bow, a portrait
 * card, a row of letters and two lines of text. All start hidden and are stored in LevelClear,
 * through which they can be shown. The prizes share one place, so two shown at once would overlap.
 */
#include "runner/flow/level_clear.h"
#include "runner/flow/slide.h"
#include "scenes/kit/kit.h"
#include "scenes/run/panels/panels.h"

namespace nivalune {
namespace {

// Clear of the sides, where the runner stands when the camera has climbed with her.
constexpr float kLetterXs[] = {-181, -104, -32, 46, 128, 194};
constexpr float kPrizeY = -790;
constexpr float kBigKeySpeed = 200;

// A place in front of turning rays.
Object& AddPrize(Object& panel, const char* name) {
  Object& prize = Hidden(AddNode(panel, name, {0, kPrizeY, 220, 220, Align::kTop}));
  Spins(AddPicture(prize, "Rays", {0, 0, 500}, "Run/rays"), -18);
  PopsIn(prize);
  return prize;
}

// The key and the open picture are hidden apart from the lock, so showing the lock reveals only
// the rays and the shut picture. The slide is given the key's position as laid out, so it is added
// after the picture is placed.
void AddLock(Object& panel, const std::string& colour, Ref<Object>& lock, Ref<Slide>& key) {
  lock = AddPrize(panel, (colour + "LockBig").c_str());
  Object& bigKey =
      Hidden(AddPicture(*lock, "Key", {86, -34, 190}, "Prop/bigKey" + colour)).object();
  key = bigKey.Add<Slide>(bigKey.position, kBigKeySpeed);
  AddPicture(*lock, "Shut", {0, 6}, "Run/lockShut" + colour);
  Hidden(AddPicture(*lock, "Open", {0, 6}, "Run/lockOpen" + colour));
}

Text& AddLine(Object& panel, const char* name, float y, std::string text, LabelOptions options) {
  auto& line = Hidden(AddLabel(panel, name, {0, y, 680, 0, Align::kTop}, text, options));
  PopsIn(line);
  return line;
}

}  // namespace

void AddClearWidgets(Object& panel, LevelClear& clear) {
  AddLock(panel, "Red", clear.redLockBig, clear.redKeyBig);
  AddLock(panel, "Yellow", clear.yellowLockBig, clear.yellowKeyBig);
  clear.bigKizunaBow = AddPrize(panel, "BigKizunaBow");
  AddPicture(*clear.bigKizunaBow, "Bow", {0, 0, 0, 230}, "Prop/bigBow");
  clear.girlPicPlacement = AddPrize(panel, "GirlPicPlacement");
  AddPicture(*clear.girlPicPlacement, "Card", {0, -6, 236, 240}, "Ui/panel", {.stretch = true});
  clear.girlPic = AddPicture(*clear.girlPicPlacement, "Portrait", {0, 2, 200, 200}, {});

  for (const float x : kLetterXs) {
    // The number of letters stored so far names the next one: the first, at -181, uses Run/clear0
    // and the sixth, at 194, Run/clear5. This needs the list to be empty at the start.
    const std::string index = std::to_string(clear.clearLetters.size());
    auto& letter = Hidden(AddPicture(panel, "ClearLetter" + index, {x, -604, 0, 0, Align::kTop},
                                     "Run/clear" + index));
    PopsIn(letter);
    clear.clearLetters.emplace_back(letter.object());
  }

  clear.doorUnlockedText =
      AddLine(panel, "DoorUnlockedText", -940, "Door x Unlocked!", {.size = 48});
  clear.goldCollectedText =
      AddLine(panel, "GoldCollectedText", -996, "", {.size = 30, .color = kSunGold});
}

}  // namespace nivalune
