#pragma once

#include <functional>

#include "chat/chat_box.h"
#include "core/links.h"
#include "engine/graphics/sprite.h"

namespace nivalune {

class ChatHeader;
class ChatTips;
class ScrollView;
class TerminalShow;
class ToggleGroup;

// The "Chat" scene's manager: opens a girl's chat, her special event or a dream, fills the column
// with the open tab's boxes, and answers the presses on them.
class ChatController : public Behaviour, public ChatLink {
 public:
  Ref<ChatHeader> header;
  Ref<ChatTips> tips;
  Ref<TerminalShow> tvPanel;
  Ref<ScrollView> chatScrollRect;
  Ref<ToggleGroup> chatToggles;
  Ref<Text> chatTitle;
  // Fills an empty widget with the box's looks, and returns its height.
  std::function<float(Object&, const ChatBox&, ChatController&)> buildBox;

  void OnCreate() override { ChatLink::current.Register(*this); }
  void OnStart() override;
  void StopTerminal() override;

  // Of whoever speaks a bubble.
  Sprite PortraitOf(int who) const;
  Color TintOf(int who) const;

  void ToggleChatLevel(int tab);
  void ChatButtonPressed();
  void EventButtonPressed(int eventID);
  void DecisionTextPressed(int decisionID, int optionID);
  void TerminalButtonPressed(int terminalID);

 private:
  void OpenDream();
  void OpenGirlChat();
  void CreateConversations();
  void NoteChatsRead(int tabCount);
  void VadaEventButtonPressed();
  // Saves, and unfolds the open tab further.
  void GoOn();
  void SetChatToggles(int tab);
  void ActivateChatContent(int tab);
  Routine GlideTo(Object& box);

  ChatFile file_;
  std::vector<ChatTab> tabs_;
  int girlID_ = 0;
  int openTab_ = 0;
  int nightNum_ = 0;
  bool dreaming_ = false;
  bool special_ = false;
};

}  // namespace nivalune
