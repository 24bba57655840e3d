/*
 * Runs a timed sequence of five panels for one terminal, with its own music and typing sound. Play
 * cancels a show still under way and starts DoTerminalEvent, which fills in the texts, steps
 * through the panels and finally restores the chapter music and hides the object. While it runs,
 * GameControl holds the terminal's id in runningTerminalCoroutine, and 0 there marks the end.
 */
#include "chat/terminal_show.h"

#include "core/audio/music_manager.h"
#include "core/audio/sound_manager.h"
#include "core/effects/typewriter.h"
#include "core/game_control.h"
#include "engine/scene/object.h"
#include "engine/ui/text.h"

namespace nivalune {
namespace {

// Indexes into systemErrors, so the panels must be assigned in this order.
enum Panel { kFirstError, kSecondError, kCodePanel, kThirdError, kFourthError };

struct Terminal {
  // Seconds that the code panel stays up; the other steps take the same time for each terminal.
  double displayTime;
  std::string_view code;
  std::string_view outcome = "DATA COPIED\nCOVERING TRACKS";
};

// Terminal ids count from 1, so id 4 reads entry 3, the first of the two with an outcome of their
// own. The id is not checked and must lie between 1 and 6.
constexpr Terminal kTerminals[] = {
    {15, R"(
switch (opponent) {
  case loko:
    // aggressive: he likes to
    // lead with his best ca%$#@
    if (Roll(1, 10) <= 9)
      Reorder(strongest,
              middle,
              weakest);
    break;
  case billy:
    // starts low, but his sec&*^%!
    #@$%^&*(^%$#@)"},
    {22, R"(
int[4][2] GetRoleData() {
  // JK
  data[0][baseGold] = 50;
  data[0][highChance] = 10;
  // Warrior Prin
%$#@!^&*%$#@!^&*%$#@!^&*

List[] GetRoleGoldAmounts() {
  // JK
  gold[0] = {50, 100, 150, 200};
  // Warr
^&*%$#@!asdfghjkl;;;;;;;;)"},
    {18, R"(
// roles, continued
data[warrior] = {30, 50};
data[idol]    = {20, 25};
data[magical] = {10, 10};
// {base gold, high chance}

gold[warrior] = {50, 100, 150,
                 200, 250, 300};
gold[idol] = {50, 100, 150, ...
              800, 850, 900};
gold[magical] = {1000, 2000};)"},
    {10, R"(
// roles, conti#@$%^&*!

INTRUSION DETECTED...

ISSUE SYSTEM COMMAND 2811...

LOCKING DOWN DATA...)",
     "HACK FAILED\nEXIT SYSTEM"},
    {15, R"(
int[100][5] GetGirlData() {
  rare = {7, 11, 22, 33,
          44, 55, 66, 88};
  superRare = {77, 99, 100};

  for (girl in everybody) {
    // i am sorry about this
    if (girl in rare ||
        girl in superRare)
      lock[girl] = gold;
  }
})"},
    {10, R"(
int[100][5] GetGi%$#@!^&*

INTRUSION DETECTED...

ISSUE SYSTEM COMMAND 2811...

LOCKING DOWN DATA...

BEGIN SELF-DESTRUCT SEQUENCE...)",
     "^*HACK#%@FAILED@#\nE$%^XIT S$@#$YSTEM"},
};

}  // namespace

void TerminalShow::Play(int terminalID) {
  hackCo_.Stop();
  object().Show();
  hackCo_ = StartRoutine(DoTerminalEvent(terminalID));
}

void TerminalShow::OnDisable() { SoundManager::instance->StopTyping(); }

Routine TerminalShow::DoTerminalEvent(int terminalID) {
  const Terminal& terminal = kTerminals[terminalID - 1];
  MusicManager::instance->StartHackingMusic();
  Gc().runningTerminalCoroutine = terminalID;
  // Clears what the last show left behind: the third and fourth errors are not hidden one by one
  // at its end.
  for (Object* panel : systemErrors) panel->Hide();
  code->text = terminal.code;
  outcome->text = terminal.outcome;
  // The same two Text objects serve each terminal, so the typewriters' completeText is reset once
  // the new words are in.
  for (Text* text : {code, outcome}) text->object().Need<TypeWriterTextCPS>().completeText.reset();
  co_await Seconds(0.3);

  systemErrors[kFirstError]->Show();
  co_await TypeFor(2.5);
  co_await Seconds(1.5);
  systemErrors[kSecondError]->Show();
  co_await Seconds(4);

  systemErrors[kFirstError]->Hide();
  systemErrors[kSecondError]->Hide();
  systemErrors[kCodePanel]->Show();
  // The fixed steps add up to 15.3 seconds, so terminal 1, with 15 here, runs for about 30.3.
  co_await Seconds(terminal.displayTime);

  systemErrors[kCodePanel]->Hide();
  systemErrors[kThirdError]->Show();
  co_await TypeFor(1.3);
  co_await Seconds(1.7);
  systemErrors[kFourthError]->Show();
  co_await Seconds(4);

  Gc().runningTerminalCoroutine = 0;
  MusicManager::instance->StopHackingMusic();
  // Hiding comes last, once the id and the music have been put back.
  object().Hide();
}

Routine TerminalShow::TypeFor(double seconds) {
  SoundManager::instance->StartTyping();
  co_await Seconds(seconds);
  SoundManager::instance->StopTyping();
}

}  // namespace nivalune
