/*
 * Runs the chat scene for a girl's chat, her special event or a dream, as settled once when the
 * scene starts. The tabs are made from the chat file and the saved game, and the open one is laid
 * out as a column of boxes. A press that changes something records it in the saved game, then
 * remakes the tabs and the whole column instead of patching single boxes. special_, dreaming_ and
 * openTab_ carry the state from one press to the next.
 */
#include "chat/chat_controller.h"

#include <fmt/core.h>

#include <algorithm>

#include "chat/chat_header.h"
#include "chat/chat_tabs.h"
#include "chat/chat_tips.h"
#include "chat/decisions.h"
#include "chat/dreams.h"
#include "chat/rewards.h"
#include "chat/terminal_show.h"
#include "core/audio/sound_manager.h"
#include "core/control/prizes.h"
#include "core/game_control.h"
#include "core/tables/colors.h"
#include "core/tables/girl_data.h"
#include "core/tables/tunables.h"
#include "engine/engine.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"

namespace nivalune {
namespace {

constexpr float kChatBoxSpacing = 10;
constexpr float kScrollHandleRoom = 20;
constexpr float kGlideTime = 0.4f;

// By ChatBox::Kind.
constexpr std::string_view kBoxNames[] = {
    "ProfileBox",  "ChatButtonPanel", "ChatBox",     "NarrationBox", "EventBox",
    "DecisionBox", "DecisionAutoBox", "TerminalBox", "NavBox",       "NavBoxSp"};

// She comes into focus as she remembers herself.
Sprite GetZorinePic() {
  switch (Gc().GetGameLevel()) {
    case kChapterAccomplishment:
      return FindSprite("Girls/100");
    case kChapterAwaken:
      return FindSprite("Girls/100alpha");
    default:
      return FindSprite("Girls/100noise");
  }
}

}  // namespace

void ChatController::OnStart() {
  GameControl& gc = Gc();
  nightNum_ = gc.gd.nightNum;
  gc.SetupScene("Chat");
  chatScrollRect->sensitivity = static_cast<float>(gc.SetScrollSen());
  gc.runningTerminalCoroutine = 0;
  // Reading the flag also clears it, so the scene opens a girl's chat next time unless the flag is
  // set again.
  dreaming_ = std::exchange(gc.talkingToVada, false);
  if (dreaming_) return OpenDream();

  girlID_ = gc.selectedGirlID == 0 ? kIchikaID : gc.selectedGirlID;
  header->ShowGirl(girlID_);
  file_ = LoadChatFile(GirlData::GetGirlName(girlID_));
  special_ = gc.spEventActive;
  if (!special_) return OpenGirlChat();
  tabs_ = {SpecialEventTab(file_)};
  SetChatToggles(0);
}

void ChatController::OpenDream() {
  // Only the header's night is held within the range; the dream itself is chosen by the night as
  // it is.
  header->ShowVada(std::clamp(nightNum_, kNightFateful, kNightFinal));
  chatToggles->object().Hide();
  tabs_ = {Gc().CanTalkToVada() ? DreamTab(nightNum_, false)
                                : ChatTab{"", {{ChatBox::Kind::kNav}}}};
  // Called directly, because the toggles are hidden and SetChatToggles would have nothing to show.
  ActivateChatContent(0);
}

void ChatController::OpenGirlChat() {
  // Has to be read before CreateConversations, which may raise the count through NoteChatsRead. A
  // first visit opens the first tab, a later one the last, so with three tabs it opens tab 2.
  const bool firstTime = girlID_ != kHeroineID && Gd().girlChatsRead[girlID_] == 0;
  CreateConversations();
  SetChatToggles(firstTime ? 0 : static_cast<int>(tabs_.size()) - 1);
  tips->TabOpened(girlID_, openTab_);
  tips->ChatOpened(girlID_, firstTime);
}

void ChatController::CreateConversations() {
  special_ = false;
  tabs_ = GirlTabs(file_, girlID_);
  // The file may hold more than the player has reached: five tabs at chat level 2 are cut to two.
  // At least one must remain, since callers open the last by size less one.
  tabs_.resize(std::min<size_t>(tabs_.size(), Gc().GetChatLevel(girlID_)));
  // A file that gave nothing leaves the girl unread, so a later visit still counts as the first.
  const bool readAnything = !file_.profile.empty() || !file_.conversations.empty();
  if (readAnything && girlID_ != kHeroineID) NoteChatsRead(static_cast<int>(tabs_.size()));
}

void ChatController::NoteChatsRead(int tabCount) {
  GameControl& gc = Gc();
  int& read = gc.gd.girlChatsRead[girlID_];
  // The count only ever rises, and nothing is saved when there is no new tab.
  if (read >= tabCount) return;
  // Tested before the count is overwritten below, since read refers straight into the saved game.
  if (read == 0) {
    gc.gd.girlAdventureTime[girlID_] = kAdventureTimeMax;
    if (girlID_ == kIchikaID) gc.doAdvTimePanel = true;
  }
  read = tabCount;
  gc.UpdateSpecialEventStatus(girlID_);
  gc.Save();
}

void ChatController::SetChatToggles(int tab) {
  const auto& toggles = chatToggles->toggles();
  for (size_t i = 0; i < toggles.size(); ++i) toggles[i]->object().SetActive(i < tabs_.size());
  // Set quietly and followed by a direct call, so the tab opens without the page flip and the
  // scrolling of ToggleChatLevel.
  toggles[tab]->SetOnQuietly(true);
  toggles[0]->object().Child("Text").SetActive(!special_);
  toggles[0]->object().Child("SpecialMarker").SetActive(special_);
  ActivateChatContent(tab);
}

void ChatController::ActivateChatContent(int tab) {
  // A glide still running would go on moving the content of the column that is about to be
  // replaced.
  StopAllRoutines();
  openTab_ = tab;
  chatTitle->text = tabs_[tab].title;
  Object& content = *chatScrollRect->content;
  for (Object* old : content.children()) {
    // Destroyed boxes stay among the children until the end of the frame, so they are hidden at
    // once.
    old->Hide();
    old->Destroy();
  }

  // Depth is the space used so far, margin included. Boxes 100 and 60 high get their centres at
  // -60 and -150, and the content becomes 190 high.
  float depth = kChatBoxSpacing;
  int place = 0;
  for (const ChatBox& box : tabs_[tab].boxes) {
    // The names follow the order of ChatBox::Kind. The third box of tab 0, if a bubble, is
    // "ChatBox0-2".
    const auto name = fmt::format("{}{}-{}", kBoxNames[static_cast<int>(box.kind)], tab, place++);
    content.Spawn(name, [&](Object& object) {
      Widget& widget = Widget::Of(object);
      widget.SetAnchor({0.5f, 1});
      widget.size.x = Widget::Of(content).LocalRect().Width() - kScrollHandleRoom;
      // With the width cut by 20 and the centre moved 10 to the left, all the free room lies on
      // the right, beside the handle.
      object.position.x = -kScrollHandleRoom / 2;
      // The width is set before this call, and the position after it, because it depends on the
      // height returned.
      widget.size.y = buildBox(object, box, *this);
      object.position.y = -depth - widget.size.y / 2;
      depth += widget.size.y + kChatBoxSpacing;
    });
  }
  Widget::Of(content).size.y = depth;
}

void ChatController::ToggleChatLevel(int tab) {
  PlaySound(Sound::pageFlip);
  ActivateChatContent(tab);
  chatScrollRect->SetNormalizedPosition(1);
  tips->TabOpened(girlID_, tab);
}

void ChatController::ChatButtonPressed() { chatToggles->toggles()[tabs_.size() - 1]->SetOn(true); }

void ChatController::EventButtonPressed(int eventID) {
  // A dream has a single gift, chosen by the night, so the event's number is not used.
  if (dreaming_) return VadaEventButtonPressed();
  PlaySound(eventID == kKizunaBowEventDone ? Sound::kotoHit : Sound::magicChime);
  TakeEvent(eventID);
  ShowRewards();
  GoOn();
  tips->EventTaken(eventID);
}

void ChatController::VadaEventButtonPressed() {
  PlaySound(Sound::magicChime);
  TakeDreamGift(nightNum_);
  ShowRewards();
  Gc().Save();
  // The dream is remade here rather than through GoOn, which builds its tabs from a girl's file.
  tabs_ = {DreamTab(nightNum_, true)};
  ActivateChatContent(0);
  chatScrollRect->SetNormalizedPosition(0);
}

void ChatController::DecisionTextPressed(int decisionID, int optionID) {
  PlaySound(Sound::decision);
  Decide(decisionID, optionID);
  ShowRewards();
  tips->Hide();
  GoOn();
}

void ChatController::TerminalButtonPressed(int terminalID) {
  tvPanel->Play(terminalID);
  // A terminal can be played again, but only its first showing is recorded and unfolds the chat.
  if (Gd().terminalsDone[terminalID]) return;
  Gd().terminalsDone[terminalID] = true;
  GoOn();
}

void ChatController::StopTerminal() { tvPanel->object().Hide(); }

void ChatController::GoOn() {
  Gc().Save();
  // Both this and the tab below must be read before CreateConversations, which replaces tabs_ and
  // clears special_.
  const size_t lastShown = tabs_[openTab_].boxes.size() - 1;
  // A press in a special event leads into the girl's ordinary chat.
  const int tab = special_ ? file_.spconversations.front().id + 1 : openTab_;
  CreateConversations();
  SetChatToggles(std::min(tab, static_cast<int>(tabs_.size()) - 1));

  // The old boxes stay among the children until the end of the frame.
  const std::vector<Object*>& boxes = chatScrollRect->content->children();
  const size_t count = tabs_[openTab_].boxes.size();
  // The new boxes are the last ones among the children. With 5 old and 7 new, lastShown is 4 and
  // the index 12 - 7 + 4 = 9, the new box in the place where the old column ended. The glide
  // starts after the rebuilding, which stops all routines.
  if (count > lastShown + 1) StartRoutine(GlideTo(*boxes[boxes.size() - count + lastShown]));
}

// Brings what a press has added into sight, without losing the player's place.
Routine ChatController::GlideTo(Object& box) {
  Vec2& position = chatScrollRect->content->position;
  const Vec2 from = position;
  chatScrollRect->ScrollTo(box);
  // ScrollTo has jumped to the goal; this notes its height and puts the old position back, so that
  // the loop can ease towards it.
  const float to = std::exchange(position, from).y;
  for (float t = 0; t < 1;) {
    co_await NextFrame();
    t += engine().clock.realDelta() / kGlideTime;
    position.y = SmoothStep(from.y, to, t);
  }
}

Sprite ChatController::PortraitOf(int who) const {
  // Tested before the dream, in which every other speaker is Vada.
  if (who == kSpokenByTheHeroine) return GetZorinePic();
  if (dreaming_) return FindSprite("Chat/Vada");
  return FindSprite(GirlData::GirlPicName(who == kSpokenByTheGirl ? girlID_ : who));
}

Color ChatController::TintOf(int who) const {
  if (who == kSpokenByTheHeroine || dreaming_) return kWhite;
  return kRoleColorsLite[Gd().girlEquipment[GirlIndex(who == kSpokenByTheGirl ? girlID_ : who)]];
}

}  // namespace nivalune
