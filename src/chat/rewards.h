#pragma once

#include <vector>

namespace nivalune {

struct ChatReward {
  int gold = 0;
  // An item id for each piece, extra lives among them.
  std::vector<int> items;
};

// Nothing for the ids outside 1 to 49.
ChatReward RewardOf(int eventID);

// Adds it to the record and to the queues of fly-ins.
void Give(const ChatReward& reward);
// Gives the event's reward, with whatever else goes with it, and marks it done. Does not save.
void TakeEvent(int eventID);

}  // namespace nivalune
