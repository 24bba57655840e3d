/*
 * Turns a parsed chat file and the save record into tabs of boxes for the screen. A conversation
 * is first unfolded into a flat script: its own elements, then the responses picked by the logged
 * decision values. Boxes then walks the script and cuts it off at the first reward or terminal
 * still to be taken. The scripts hold pointers into the ChatFile, so it must outlive them and stay
 * unchanged while they are in use.
 */
#include "chat/chat_tabs.h"

#include "chat/chat_tags.h"
#include "chat/decisions.h"
#include "core/game_control.h"
#include "core/rules/progress.h"
#include "core/tables/girl_data.h"

namespace nivalune {
namespace {

using Kind = ChatElement::Kind;
using Script = std::vector<const ChatElement*>;

std::string Tagged(const std::string& text) { return ReplaceTags(text, TotalGirlsFound(Gd())); }
std::string Spoken(const std::string& text) { return HighlightFriendName(Tagged(text)); }

void Append(Script& script, const std::vector<ChatElement>& elements) {
  for (const ChatElement& element : elements) script.push_back(&element);
}

// In document order, those of responses that were not chosen included. A decided one's response
// runs on at the conversation's end.
void RunDecisions(const std::vector<ChatElement>& elements, Script& script) {
  for (const ChatElement& element : elements) {
    if (!element.IsDecision()) continue;
    // A reference, so the result of a check is stored at once and the matching below already sees
    // it.
    int& value = Gd().decisionLog[element.id];
    if (element.kind == Kind::kCheck) value = CheckDecisionConditions(element.id);
    if (element.kind == Kind::kAuto) DoAutoDecisionChecks(Gd(), element.id);

    const ChatElement::Response* chosen = nullptr;
    for (const ChatElement::Response& response : element.responses) {
      // If two responses carry the same value, the later one wins.
      if (response.value == value) chosen = &response;
    }
    if (chosen) Append(script, chosen->elements);
    // The chosen text is appended before descending, so a nested decision's response comes after
    // it.
    for (const ChatElement::Response& response : element.responses) {
      RunDecisions(response.elements, script);
    }
  }
}

ChatBox DecisionBox(const ChatElement& decision) {
  const int value = Gd().decisionLog[decision.id];
  ChatBox box{ChatBox::Kind::kDecision, "", decision.id, value > 0, decision.options};
  // With value 2 logged, option 2 alone remains; at 0 or below all the options stay.
  if (box.done) std::erase_if(box.options, [&](const auto& option) { return option.id != value; });
  return box;
}

// Stops at a reward or terminal that waits to be pressed; an open decision holds back the way out.
std::vector<ChatBox> Boxes(const Script& script, bool special) {
  const GameData& gd = Gd();
  std::vector<ChatBox> boxes;
  bool decided = true;
  for (const ChatElement* element : script) {
    const int id = element->id;
    switch (element->kind) {
      case Kind::kLine:
        boxes.push_back({ChatBox::Kind::kBubble, Spoken(element->text), id});
        break;
      case Kind::kNarration:
        boxes.push_back({ChatBox::Kind::kNarration, Italic(Spoken(element->text))});
        break;
      case Kind::kEvent:
        boxes.push_back(
            {ChatBox::Kind::kEvent, Italic(Tagged(element->text)), id, gd.eventsDone[id]});
        // Leaving here also skips both navigation boxes.
        if (!gd.eventsDone[id]) return boxes;
        break;
      case Kind::kTerminal:
        boxes.push_back({ChatBox::Kind::kTerminal, "", id, gd.terminalsDone[id]});
        if (!gd.terminalsDone[id]) return boxes;
        break;
      case Kind::kChoice:
        boxes.push_back(DecisionBox(*element));
        decided = decided && boxes.back().done;
        break;
      case Kind::kAuto:
        // Shown while the log still holds 0; a check gets no box at all.
        if (gd.decisionLog[id] == 0) boxes.push_back({ChatBox::Kind::kAutoDecision});
        break;
      case Kind::kCheck:
        break;
    }
  }
  if (decided) boxes.push_back({ChatBox::Kind::kNav});
  if (special) boxes.push_back({ChatBox::Kind::kSpecialNav});
  return boxes;
}

Script Unfold(const Conversation& conversation) {
  Script script;
  Append(script, conversation.elements);
  RunDecisions(conversation.elements, script);
  return script;
}

}  // namespace

std::vector<ChatTab> GirlTabs(const ChatFile& file, int girlID) {
  std::vector<Script> scripts;
  for (const Conversation& conversation : file.conversations) {
    scripts.push_back(Unfold(conversation));
  }
  // The script is thrown away; the call is made for the checks and auto decisions that it runs
  // against the record.
  for (const Conversation& conversation : file.spconversations) Unfold(conversation);

  ChatTab profile{GirlData::GetGirlName(girlID)};
  if (!file.profile.empty()) {
    profile.boxes.push_back({ChatBox::Kind::kProfile, Spoken(file.profile), kSpokenByTheGirl});
  }
  if (!scripts.empty() && GirlData::GetNChats(girlID) > 0) {
    profile.boxes.push_back({ChatBox::Kind::kChatButton});
  }
  profile.boxes.push_back({ChatBox::Kind::kNav});

  std::vector<ChatTab> tabs{profile};
  // All conversations are unfolded before any boxes are built, so a box shows the decision values
  // as the last check left them.
  for (size_t i = 0; i < scripts.size(); ++i) {
    tabs.push_back({file.conversations[i].title, Boxes(scripts[i], false)});
  }
  return tabs;
}

// Responses are not appended either. Without a special conversation the tab holds just the two
// navigation boxes.
ChatTab SpecialEventTab(const ChatFile& file) {
  Script script;
  if (!file.spconversations.empty()) Append(script, file.spconversations.front().elements);
  return {"", Boxes(script, true)};
}

}  // namespace nivalune
