#pragma once

#include "chat/chat_box.h"

namespace nivalune {

// The profile, then a tab for each conversation, as far as the save record has unfolded them.
// Runs the file's check and auto decisions on the way, which may change the record.
std::vector<ChatTab> GirlTabs(const ChatFile& file, int girlID);

// The special-event conversation alone. No decision runs.
ChatTab SpecialEventTab(const ChatFile& file);

}  // namespace nivalune
