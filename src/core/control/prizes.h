#pragma once

// Winnings and losses. A prize goes into the record and into its queue of fly-ins. The caller
// saves.

namespace nivalune {

// kItemExtraLife gives a life.
void GiveItem(int itemID);
void GiveGold(int amount);
// In a scene with the top bar: brings its counts up to date and lets the queues fly in now.
void ShowRewards();
// Her slot is a reel again, and her door is locked.
void CaptureGirl(int girlID);
// With no life to pay with, the girl is captured again instead, and the answer is false.
bool LoseLifeOrGirl(int girlID);

}  // namespace nivalune
