#pragma once

#include "chat/chat_box.h"

namespace nivalune {

// Vada is full on this night.
inline constexpr int kNightMidnight = 15;

// The dream of a night from 0 to 30. Its way out shows once the gift has been taken in this visit.
ChatTab DreamTab(int nightNum, bool vadaEventDone);

// Gives the night's gift and moves on to the next night. Does not save.
void TakeDreamGift(int nightNum);

}  // namespace nivalune
