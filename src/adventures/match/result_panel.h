#pragma once

#include <string>

#include "adventures/match/prizes.h"
#include "engine/scene/object.h"

namespace nivalune {

class Image;
class Text;

// Tells how a match ended, a line at a time, and last offers the way back to the hub.
class ResultPanel : public Behaviour {
 public:
  // The headline, the capture line, the prize or life line, and the continue button's words.
  Ref<Text> eventText, eventText2, eventText3, coText;
  Ref<Image> item;
  Ref<Object> victoryLooks, defeatLooks, prisonDoor, continueButton;
  // Its child 0 is the amount.
  Ref<Object> goldGetCanvas;
  Ref<Object> goldCoinIconContainer;
  Template goldCoinIconPrefab;

  Routine ShowWin(std::string headline, Prize prize);
  Routine ShowLoss(std::string headline, std::string lament, std::string girlName, bool captured);

 private:
  void ShowGold(int gold);
  void ShowItem(int itemID, std::string line);
  Routine OfferToContinue(std::string words);
};

}  // namespace nivalune
