/*
 * Turns one entry of the chat column into widgets and reports the height that it takes. A switch
 * on the box's kind picks a builder, which adds pictures, texts and buttons to the object and
 * works out the height from fixed sizes or from the measured text. Presses go back to the
 * ChatController, which also supplies portraits and tints; the two navigation buttons call
 * BackButtonPress instead. Nothing is remembered between calls, so a box that becomes done shows
 * it only after being built anew.
 */
#include <algorithm>

#include "chat/chat_controller.h"
#include "core/effects/pulses.h"
#include "core/game_control.h"
#include "core/navigation/back_button_press.h"
#include "core/rules/progress.h"
#include "scenes/chat/chat_scene.h"
#include "scenes/kit/kit.h"

// Each builder fills a widget as wide as the column, and returns the height that it needs.

namespace nivalune {
namespace {

constexpr float kFaceSize = 88;
// With the face, the gap and the padding, a full bubble reaches 88 + 26 + 480 + 44 = 638 units in
// from its side of the column, so a longer line needs a wider column.
constexpr float kBubbleTextWidth = 480;
constexpr Vec2 kBubblePadding{44, 34};
constexpr float kWideTextWidth = 570;
// A button 92 high and 16 to spare; settled events and decisions use it as their least height too.
constexpr float kButtonRow = 108;

void AddFace(Parent box, const Place& place, ChatController& chat, int who) {
  const float side = place.width;
  Object& face = AddNode(box, "Face", place);
  AddPicture(face, "Tile", {0, 0, side},
             who == kSpokenByTheHeroine ? "Hub/tileGold" : "Hub/tileBlue");
  AddPicture(face, "Portrait", {0, 0, side}, chat.PortraitOf(who));
  AddPicture(face, "Frame", {0, 0, side * 1.06f}, "Hub/tileFrame");
}

// One layout serves both sides: `inwards` is -1 for the heroine, whose face and bubble hang from
// the top right, and 1 for anyone else, and it multiplies the offsets from that corner.
float BuildBubble(Object& object, const ChatBox& box, ChatController& chat) {
  const bool right = box.id == kSpokenByTheHeroine;
  const Align corner = right ? Align::kTopRight : Align::kTopLeft;
  const float inwards = right ? -1 : 1;
  const Color tint = chat.TintOf(box.id);
  AddFace(object, {inwards * 4, -4, kFaceSize, kFaceSize, corner, corner}, chat, box.id);

  // Starts at 1 by 1, because its size is known only once the text inside has been measured.
  auto& bubble =
      AddPicture(object, "Bubble", {inwards * (kFaceSize + 26), -10, 1, 1, corner, corner},
                 "Ui/bubble", {.color = tint, .stretch = true});
  auto& tail = AddPicture(bubble, "Tail", {inwards * 3, -38, 28, 0, corner}, "Ui/bubbleTail",
                          {.color = tint});
  tail.object().rotation = -90 * inwards;
  // Moves the tail from 3 units inside the bubble's edge to 5 outside it, on the side of the face.
  tail.object().position.x -= inwards * 8;
  // Half of the padding goes to the left of the text, which leaves the other half on its right.
  auto& text = AddBody(bubble, "ChatText",
                       {kBubblePadding.x / 2, 2, kBubbleTextWidth, 0, Align::kLeft, Align::kLeft},
                       box.text, {.size = 27, .align = Align::kLeft});
  // A reference into the widget, so the assignments below resize the bubble itself.
  Vec2& size = bubble.widget().size;
  size = text.MeasuredSize() + kBubblePadding;
  size.y = std::max(size.y, 76.f);
  // The 12 covers the bubble's drop of 10 from the top and 2 more. A bubble of the least height,
  // 76, makes 88, and then the face's 88 + 8 = 96 decides.
  return std::max(size.y + 12, kFaceSize + 8);
}

// Pale words on a dark plate, where the colours of gains and losses read well.
float BuildPlate(Object& object, const std::string& words, Color color) {
  AddPicture(object, "Plate", Inset(6, 0, 6, 0), "Ui/wellDark", {.stretch = true});
  auto& text = AddBody(object, "Text", {0, 0, kWideTextWidth}, words,
                       {.size = 26, .color = color, .align = Align::kCenter});
  // The plate stretches with the object, so 40 leaves 20 above and 20 below the centred text.
  return text.MeasuredHeight() + 40;
}

float BuildProfile(Object& object, const ChatBox& box, ChatController& chat) {
  AddPicture(object, "Card", kFillParent, "Ui/panelWhite",
             {.color = chat.TintOf(box.id), .stretch = true});
  AddFace(object, {0, -126, 190, 190, Align::kTop}, chat, box.id);
  auto& text = AddBody(object, "Text", {0, -242, kWideTextWidth, 0, Align::kTop, Align::kTop},
                       box.text, {.align = Align::kTop});
  // The text starts 242 below the top, under the face, so 284 leaves 42 below its last line.
  return text.MeasuredHeight() + 284;
}

float BuildEvent(Object& object, const ChatBox& box, ChatController& chat) {
  // A settled event is just its words on a plate, with no button left to press.
  if (box.done) return std::max(BuildPlate(object, box.text, RampOf(Hue::kGold).light), kButtonRow);
  Spins(AddPicture(object, "Rays", {0, 0, 190}, "Ui/rays", {.color = kWhite.WithAlpha(0.8f)}), 30);
  auto& button = AddButton(object, "EventButton", {0, 0, 112, 112},
                           {.text = "?",
                            .hue = Hue::kGold,
                            .onClick = Bind(chat, &ChatController::EventButtonPressed, box.id),
                            .textSize = 64,
                            .round = true});
  button.object().Add<PulsingText>(0.2f);
  return 170;
}

float BuildDecision(Object& object, const ChatBox& box, ChatController& chat) {
  if (box.done) {
    // Reads only the first option, so the chosen one has to be at the front of the list once the
    // box is done.
    const std::string chosen = box.options.empty() ? "..." : box.options.front().text;
    // The temporary box carries a text and an id, the two fields that BuildBubble reads.
    return BuildBubble(object, {.text = chosen, .id = kSpokenByTheHeroine}, chat);
  }
  AddFace(object, {-4, 0, kFaceSize, kFaceSize, Align::kRight, Align::kRight}, chat,
          kSpokenByTheHeroine);
  float depth = 0;
  // Each option takes 102, a button of 92 and a gap of 10. Two options end at depth 204 and need
  // 210; with none, the row of 108 still holds the face. The option at depth 0 is blue, those
  // after it pink.
  for (const ChatOption& option : box.options) {
    auto& button = AddButton(
        object, "Option" + std::to_string(option.id), {-50, -depth - 54, 510, 92, Align::kTop},
        {.text = option.text,
         .hue = depth == 0 ? Hue::kBlue : Hue::kPink,
         .onClick = Bind(chat, &ChatController::DecisionTextPressed, box.id, option.id),
         .textSize = 27});
    button.object().Add<PulsingText>(0.03f, 1.02f);
    depth += 102;
  }
  return std::max(depth + 6, kButtonRow);
}

float BuildButton(Object& object, const char* name, ButtonOptions options) {
  // Replaces whatever text size the caller passed.
  options.textSize = 32;
  AddButton(object, name, {0, 0, 420, 92}, std::move(options));
  return kButtonRow;
}

// A logged 1 for the whanau decision comes before the end of the run. Only the words vary: the
// button leads to the main menu in each case.
std::string NavWords() {
  if (Gd().decisionLog[kWhanauDecision] == 1) return "Back to whanau";
  return IsStoryRunOver(Gd()) ? "Back to friends" : "Keep running";
}

}  // namespace

float BuildChatBox(Object& object, const ChatBox& box, ChatController& chat) {
  switch (box.kind) {
    case ChatBox::Kind::kProfile:
      return BuildProfile(object, box, chat);
    case ChatBox::Kind::kBubble:
      return BuildBubble(object, box, chat);
    case ChatBox::Kind::kEvent:
      return BuildEvent(object, box, chat);
    case ChatBox::Kind::kDecision:
      return BuildDecision(object, box, chat);
    case ChatBox::Kind::kNarration:
      return BuildPlate(object, box.text, kCream);
    case ChatBox::Kind::kAutoDecision:
      // Fixed words; the box's own text isn't shown for this kind.
      return BuildPlate(object, "<i>The rest depends on something that is still to be settled.</i>",
                        RampOf(Hue::kViolet).light);
    case ChatBox::Kind::kChatButton:
      return BuildButton(
          object, "ChatButton",
          {"Chat", "Ui/chat", Hue::kGreen, Bind(chat, &ChatController::ChatButtonPressed)});
    case ChatBox::Kind::kTerminal:
      // A finished terminal keeps its button and its action, and only the label changes.
      return BuildButton(object, "TerminalButton",
                         {box.done ? "Hack again" : "Hack!", "Ui/power", Hue::kTeal,
                          Bind(chat, &ChatController::TerminalButtonPressed, box.id)});
    case ChatBox::Kind::kNav:
      return BuildButton(object, "NavButton",
                         {NavWords(), "Ui/back", Hue::kViolet, BackButtonPress::ToTheMainMenu});
    case ChatBox::Kind::kSpecialNav:
      return BuildButton(object, "StarsButton",
                         {"To the stars", "Ui/star", Hue::kNavy, BackButtonPress::ToTheStars});
  }
  // A kind without a case above builds nothing and takes no height.
  return 0;
}

}  // namespace nivalune
