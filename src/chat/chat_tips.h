#pragma once

#include "engine/scene/behaviour.h"

namespace nivalune {

class Tip;

// The bouncing hints that walk a new player through the first chats with Ichika and Airi.
class ChatTips : public Behaviour {
 public:
  Ref<Tip> tipText;
  // Holds the boxes of the open tab.
  Ref<Object> contentPanel;

  // Each takes down the tip that is up; the next, if one is due, comes after two seconds.
  void ChatOpened(int girlID, bool firstTime);
  void TabOpened(int girlID, int tab);
  void EventTaken(int eventID);
  void Hide();

 private:
  struct Hint;

  void Offer(const Hint& hint);
  Routine BouncingTipCheck(const Hint& hint);
};

}  // namespace nivalune
