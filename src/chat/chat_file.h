#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace nivalune {

inline constexpr int kMostConversations = 6;
// `who` of a line that the girl speaks herself, and of one that the heroine speaks.
inline constexpr int kSpokenByTheGirl = -1;
inline constexpr int kSpokenByTheHeroine = 0;

struct ChatOption {
  int id = 0;
  std::string text;
};

// One element of a conversation, as written.
struct ChatElement {
  enum class Kind { kLine, kNarration, kEvent, kTerminal, kChoice, kCheck, kAuto };

  struct Response {
    int value = 0;
    std::vector<ChatElement> elements;
  };

  Kind kind = Kind::kLine;
  // Of the event, terminal or decision; of a line, who speaks it.
  int id = 0;
  // With its inline tags.
  std::string text;
  std::vector<ChatOption> options;
  std::vector<Response> responses;

  bool IsDecision() const { return kind >= Kind::kChoice; }
};

struct Conversation {
  int id = 0;
  std::string title;
  std::vector<ChatElement> elements;
};

// A girl's conversation file, less whatever in it could not be read.
struct ChatFile {
  std::string profile;
  std::vector<Conversation> conversations;
  std::vector<Conversation> spconversations;
  // The first thing that was wrong with it; empty for a sound file.
  std::string fault;
};

ChatFile ParseChatFile(std::string_view xml);
// Reports a fault on standard error.
ChatFile LoadChatFile(const std::string& girlName);

}  // namespace nivalune
