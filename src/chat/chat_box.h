#pragma once

#include <string>
#include <vector>

#include "chat/chat_file.h"

namespace nivalune {

// What one box of the chat's column shows. Its text is ready for a text widget.
struct ChatBox {
  enum class Kind {
    kProfile,
    kChatButton,
    kBubble,
    kNarration,
    kEvent,
    kDecision,
    kAutoDecision,
    kTerminal,
    kNav,
    kSpecialNav
  };

  Kind kind = Kind::kBubble;
  std::string text;
  // Of the event, decision or terminal; of a bubble, who speaks it.
  int id = 0;
  // An event that is taken, or a decision that is made.
  bool done = false;
  // Once the decision is made, only the one chosen.
  std::vector<ChatOption> options;
};

struct ChatTab {
  std::string title;
  std::vector<ChatBox> boxes;
};

}  // namespace nivalune
