#pragma once

#include "engine/scene/behaviour.h"

namespace nivalune {

class Image;
class Text;

// A girl's bar. It shows how many of her level's items are found, until an adventure or a potion
// makes it show her adventure time. Its icon is her knee highs.
class BarController : public Behaviour {
 public:
  int girlID = 0;
  Ref<Image> bar, icon;
  Ref<Text> itemsPercentText;

  void InitializeAdvBar();
  void ChangeAdvBar(int toItemID);
  // Runs from one adventure time to the other.
  void RefreshAdvBar(int oldAdvTime, int newAdvTime);
  // Moves it at once by that much adventure time.
  void UpdateAdvBar(int amount);

 private:
  Routine LerpAdvBar(int from, int to);
  void SetFill(float amount);
};

}  // namespace nivalune
