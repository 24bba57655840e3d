/*
 * Offers a hint by waiting two seconds and then attaching the tip to a box or to the back button.
 * The public methods pick the hint from the girl, the open tab and the rewards already taken. Hide
 * stops a pending wait as well as the shown tip, and Offer lets nothing through unless
 * gameLevelReached equals kChapterAssembly.
 */
#include "chat/chat_tips.h"

#include "core/game_control.h"
#include "core/links.h"
#include "engine/scene/object.h"
#include "engine/ui/text.h"
#include "hub/grid/collection_controller.h"
#include "hub/grid/tip.h"

namespace nivalune {

struct ChatTips::Hint {
  // A path under the content panel; none for the top bar's back button.
  std::string_view target;
  std::string_view touchWords;
  std::string_view desktopWords;
};

namespace {

constexpr int kIchikasGift = 1;
constexpr int kAirisGift = 2;
constexpr int kAirisGems = 45;
constexpr int kSecondGirl = 2;
constexpr float kTallScreenRatio = 1.8f;
constexpr Vec2 kBubbleMargin{48, 36};

constexpr std::string_view kScrollAndTap = "Scroll down,\nthen tap ? for goodies!";
constexpr std::string_view kScrollAndClick = "Scroll down,\nthen click ? for goodies!";

// False when there is no collection controller, as its instance may be null.
bool InGemsTutorial() {
  return CollectionController::instance && CollectionController::instance->doingGemsTutorials;
}

bool SecondGirlIsAReel() { return Gd().reelStatus[GirlSlot(kSecondGirl)] == kReelStatusReel; }

}  // namespace

void ChatTips::ChatOpened(int girlID, bool firstTime) {
  // Static because the waiting routine keeps a reference to the hint; an ordinary local would be
  // gone when the two seconds are over.
  static constexpr Hint kChat{"ChatButtonPanel0-1/ChatButton", "Tap to Chat!", "Click to Chat!"};
  const bool guided =
      (girlID == kIchikaID && SecondGirlIsAReel()) || (girlID == kAiriID && InGemsTutorial());
  if (firstTime && guided) Offer(kChat);
}

void ChatTips::TabOpened(int girlID, int tab) {
  static constexpr Hint kIchikaFar{"ChatBox1-4", kScrollAndTap, kScrollAndClick};
  static constexpr Hint kIchikaNear{"EventBox1-5", "Tap for goodies!", "Click for goodies!"};
  static constexpr Hint kAiri{"EventBox1-4", kScrollAndTap, kScrollAndClick};
  static constexpr Hint kAiriAsks{"DecisionBox2-1",
                                  "Make a decision, scroll down\nthen tap ? for goodies!",
                                  "Make a decision, scroll down\nthen click ? for goodies!"};
  Hide();
  const GameData::Flags& done = Gd().eventsDone;
  // Tab 1 is the first conversation, since GirlTabs puts the profile at 0.
  if (girlID == kIchikaID && tab == 1 && !done[kIchikasGift]) {
    // A ratio of 1.78 gets the hint that asks for scrolling, 1.8 and above the one that does not.
    Offer(Gc().baseRatio < kTallScreenRatio ? kIchikaFar : kIchikaNear);
  }
  if (girlID == kAiriID && tab == 1 && !done[kAirisGift]) Offer(kAiri);
  if (girlID == kAiriID && tab == 2 && !done[kAirisGems]) Offer(kAiriAsks);
}

void ChatTips::EventTaken(int eventID) {
  static constexpr Hint kBack{"", "Tap to go back!", "Click to go back!"};
  Hide();
  const bool airis = eventID == kAirisGift || eventID == kAirisGems;
  if ((eventID == kIchikasGift && SecondGirlIsAReel()) || (airis && InGemsTutorial())) Offer(kBack);
}

void ChatTips::Hide() {
  // Without this, a tip still waiting could appear after the player has moved on.
  StopAllRoutines();
  tipText->Hide();
}

void ChatTips::Offer(const Hint& hint) {
  if (Gd().gameLevelReached == kChapterAssembly) StartRoutine(BouncingTipCheck(hint));
}

Routine ChatTips::BouncingTipCheck(const Hint& hint) {
  co_await Seconds(2);
  // The target is looked up after the wait, as the boxes may have changed meanwhile; if it is not
  // there, no tip appears.
  Object* target =
      hint.target.empty() ? TopBar::current->backButton.get() : contentPanel->Find(hint.target);
  if (!target) co_return;
  tipText->Show(*target, std::string(Gc().IsTouch() ? hint.touchWords : hint.desktopWords));
  // Measured after Show has been given the words, so that the bubble fits them.
  Widget::Of(*tipText->bubble).size = tipText->text->MeasuredSize() + kBubbleMargin;
}

}  // namespace nivalune
