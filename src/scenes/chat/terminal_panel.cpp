/*
 * Builds the terminal show that covers the chat: a backdrop, a screen, four pop-up windows and a
 * sheet of code. All of them start hidden, and AddTerminalShow hands the five pieces on the screen
 * to TerminalShow as one ordered list, with the two texts whose words are filled in later as
 * fields of their own.
 */
#include "chat/terminal_show.h"
#include "core/effects/typewriter.h"
#include "scenes/chat/chat_scene.h"
#include "scenes/kit/kit.h"

namespace nivalune {
namespace {

constexpr Color kPhosphor = Color::Hex(0x8CFFB0);
constexpr int kTypingSpeed = 34;

// A little window that pops up on the screen and types its complaint.
Text& AddError(Parent screen, const char* name, Vec2 at, Hue hue, const char* title,
               const char* words) {
  auto& window = Hidden(AddPanel(screen, name, {at.x, at.y, 490, 230}, "Ui/panelWhite"));
  PopsIn(window, 0.15f);
  auto& bar = AddPicture(window, "Bar", {0, -48, -40, 56, Align::kTop}, "Ui/roundedSquare",
                         {.color = RampOf(hue).shade, .stretch = true});
  AddPicture(bar, "Icon", {32, 0, 42, 42, Align::kLeft}, "Ui/alert");
  AddLabel(bar, "Title", {20, 0}, title, {.size = 28});
  auto& text = AddBody(window, "Words", {0, -26, 420, 110}, words,
                       {.size = 30, .align = Align::kLeft, .font = Font::kCode});
  return text;
}

// AddError returns the text, but the hidden thing to show is the window, the text's direct parent.
// A layer put between the two would make this return the wrong object.
Object& WindowOf(Text& text) { return *text.object().parent(); }

}  // namespace

TerminalShow& AddTerminalShow(Object& canvas) {
  Object& panel = Hidden(AddBackdrop(canvas, "TVPanel", 0.8f)).object();
  auto& show = panel.Add<TerminalShow>();
  auto& screen = AddPicture(panel, "Screen", {0, -60}, "Chat/terminal");
  PopsIn(screen);

  Text& first = AddError(screen, "FirstError", {-36, 200}, Hue::kRed, "SYSTEM ERROR",
                         "ACCESS DENIED\nTRYING \"PLEASE\"...");
  first.object().Add<TypeWriterText>(2.5f);
  Text& second = AddError(screen, "SecondError", {36, -30}, Hue::kGreen, "SYSTEM ERROR",
                          "ACCESS GRANTED\nTHIS IS AN ERROR");
  // The code and the outcome start empty, so they type at a set speed; the first error, whose
  // words are known, gets a fixed time instead.
  show.code = Hidden(AddBody(screen, "Code", {0, 70, 540, 620}, "",
                             {.size = 28, .color = kPhosphor, .font = Font::kCode}));
  show.code->object().Add<TypeWriterTextCPS>(kTypingSpeed);
  show.outcome = AddError(screen, "ThirdError", {36, 200}, Hue::kOrange, "WARNING", "");
  show.outcome->object().Add<TypeWriterTextCPS>(kTypingSpeed);
  Text& fourth = AddError(screen, "FourthError", {-36, -30}, Hue::kViolet, "GOODBYE",
                          "CONNECTION LOST\nYOU WERE NEVER HERE");
  // The code stands here itself, since it has no window around it.
  show.systemErrors = {WindowOf(first), WindowOf(second), show.code->object(),
                       WindowOf(*show.outcome), WindowOf(fourth)};
  return show;
}

}  // namespace nivalune
