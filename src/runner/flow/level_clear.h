#pragma once

#include <string>
#include <vector>

#include "core/links.h"

namespace nivalune {

class Image;
class Slide;
class Text;

// "150 gold, 2 gems and a 1UP collected - well done!", or nothing for an empty haul.
std::string CollectedLine(const RunnerLink::Haul& haul);

// What the key brings: the unlocked door, the banked haul and the save, then the sequence that
// celebrates them and leaves for the next scene.
class LevelClear : public Behaviour {
 public:
  std::vector<Ref<Object>> clearLetters;
  // A first clear shows one of the two locks with its key, or else level 1's bow. A lock has the
  // children "Shut" and "Open".
  Ref<Object> redLockBig, yellowLockBig, bigKizunaBow;
  Ref<Slide> redKeyBig, yellowKeyBig;
  // Any other shows the girl.
  Ref<Object> girlPicPlacement;
  Ref<Image> girlPic;
  // The door's line has an x where the level's number goes.
  Ref<Text> doorUnlockedText, goldCollectedText;
  Ref<Object> fadePanel;

  void GotKey();

 private:
  void ShowLevelComplete(int level);
  Routine DoLevelEndAnim(int level);
  Routine ShowGirl(int level);
  Routine UnlockDoor(int level);
  Routine ShowSpoils();
  void ShowSummary();
};

}  // namespace nivalune
