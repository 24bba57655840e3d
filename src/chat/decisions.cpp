/*
 * Holds the consequences of story decisions, kept as numbers in decisionLog: 0 is unanswered, 1
 * yes, 2 no and -1 hidden. Decide logs the player's answer, then looks its number up in the tables
 * of effects and reveals. CheckDecisionConditions works out an answer from the state of the game
 * and leaves the caller to store it. One decision can settle others, so a number written here may
 * be read under a different decision.
 */
#include "chat/decisions.h"

#include <algorithm>

#include "core/control/prizes.h"
#include "core/game_control.h"
#include "core/rules/progress.h"
#include "core/tables/tunables.h"
#include "engine/engine.h"

// The tales that these numbers belong to are listed in docs/story.md.

namespace nivalune {
namespace {

constexpr int kHidden = -1;
constexpr int kYes = 1;
constexpr int kNo = 2;

constexpr int kRan = 4;
constexpr int kMitsuko = 15;
constexpr int kHaruna = 18;
constexpr int kNatsumi = 33;
constexpr int kNatsuki = 43;
constexpr int kChihiro = 51;
constexpr int kRina = 55;
constexpr int kSayaka = 60;
constexpr int kMina = 62;

constexpr int kFlywheelPrice = 2000;
constexpr int kBrushPrice = 2500;
constexpr int kRaffleWinsPerMille = 437;
constexpr int kRinasSocksEvent = 23;

constexpr int YesIf(bool condition) { return condition ? kYes : kNo; }
// OneIn(3) draws from 0 to 2 and wins on 1. It needs at least 2, as a draw from 0 to 0 can never
// be 1.
bool OneIn(int chances) { return engine().random.Int(0, chances - 1) == 1; }

void Log(std::initializer_list<int> decisions, int value) {
  for (const int decision : decisions) Gd().decisionLog[decision] = value;
}

// A pair that is linked already stays linked.
void MakeKnown(int girlID) {
  int& status = Gd().girlFriendStatus[girlID];
  // Relies on the status values rising from none through known to linked.
  status = std::max(status, kFriendStatusKnown);
}

void EnterRaffle(int option) {
  Log({11}, option);
  if (option != kYes) return;
  const bool won = engine().random.Int(1, 1000) <= kRaffleWinsPerMille;
  Log({10, 12}, YesIf(won));
  // A lost raffle hides decision 13, and a won one settles it by an even draw. Refusing leaves 10,
  // 12 and 13 as they were.
  Log({13}, won ? YesIf(engine().random.Int(1, 1000) <= 500) : kHidden);
}

void FundMachine(int option) {
  if (option == kYes) Gd().nGold -= kFlywheelPrice;
  Log({21}, option);
}

void SettleBrush(int value) { Log({30, 33, 46}, value); }

void BargainForBrush(int option) {
  const bool paid = option == kYes;
  if (paid) Gd().nGold -= kBrushPrice;
  // Paying skips both draws. A refusal gets the box one time in three and then the brush one time
  // in three, so one in nine overall; without the box the brush stays unsettled for
  // AnswerLastOffer.
  const bool gotBox = paid || OneIn(3);
  Log({27}, gotBox ? kYes : option);
  if (gotBox) SettleBrush(YesIf(paid || OneIn(3)));
}

void AnswerLastOffer(int option) {
  if (option == kYes) Gd().nGold -= kBrushPrice;
  // A refusal still wins one time in five; otherwise the answer itself, 2 for no, is logged.
  SettleBrush(option == kYes || OneIn(5) ? kYes : option);
}

void FollowTrail(int option) {
  Log({51}, option);
  if (option == kNo) Log({54}, kYes);
}

void EnterBackRoom(int option) {
  // Staying out logs yes for 54, just as a lucky escape does.
  if (option == kNo) Log({54}, kYes);
  if (option != kYes) return;
  const bool escaped = OneIn(2);
  Log({53, 54}, YesIf(escaped));
  if (escaped) return;
  Gd().nLives = std::max(Gd().nLives - 1, 0);
  CaptureGirl(kMitsuko);
}

struct Effect {
  int decision;
  void (*apply)(int option);
};

constexpr Effect kEffects[] = {{9, EnterRaffle},      {20, FundMachine}, {26, BargainForBrush},
                               {28, AnswerLastOffer}, {42, FollowTrail}, {52, EnterBackRoom}};

// The two girls whose friendship each answer makes known.
struct Reveal {
  int decision;
  int first[2];
  int other[2];
};

// Answering 35 with yes makes 50 and 54 known; any other answer makes 48 and 39 known.
constexpr Reveal kReveals[] = {{35, {50, 54}, {48, 39}},
                               {36, {35, 31}, {4, 46}},
                               {38, {41, 2}, {36, 27}},
                               {39, {16, 8}, {7, 17}}};

// The checks that only ask whether a girl is free.
struct RescueCheck {
  int decision;
  int girl;
};

constexpr RescueCheck kRescueChecks[] = {{14, 31}, {15, 29}, {17, 14}, {25, 55}, {40, 18}, {41, 29},
                                         {50, 18}, {57, 1},  {63, 68}, {65, 29}, {66, 13}};

int CheckRinasDare() {
  GameControl& gc = Gc();
  // Keeps the capture below from happening twice, and the answer at yes even if the conditions no
  // longer hold.
  if (gc.gd.decisionLog[23] == kYes) return kYes;
  const bool dares = gc.GetChatLevel(kRina) >= 3 && gc.GetChatLevel(kNatsumi) >= 6 &&
                     gc.gd.eventsDone[kRinasSocksEvent] && IsGirlFound(gc.gd, kRina);
  if (!dares) return kNo;
  CaptureGirl(kRina);
  gc.gd.girlAdventureTime[kRina] = kAdventureTimeMax;
  Log({23}, kYes);
  // Decision 22 itself is not stored yet at this point; the saved 23 is enough for the next call
  // to answer yes.
  gc.Save();
  return kYes;
}

// Asked once: the offer stays as it was first made.
int CheckStillUnknown(int decisionID, int girlA, int girlB) {
  const GameData& gd = Gd();
  // Answering 35 or 38 changes the statuses tested below, so a fresh test could withdraw the offer
  // later.
  if (gd.decisionLog[decisionID] != 0) return gd.decisionLog[decisionID];
  return YesIf(gd.girlFriendStatus[girlA] == kFriendStatusNone ||
               gd.girlFriendStatus[girlB] == kFriendStatusNone);
}

int CheckMinasSecret() {
  if (Gd().girlFriendStatus[kMina] != kFriendStatusNone) return kNo;
  // This call still answers yes; the next finds her status changed and answers no.
  if (Gc().GetChatLevel(kMina) >= 6 && Gd().girlChatsRead[kMina] >= 5) {
    MakeKnown(kMina);
    MakeKnown(kChihiro);
  }
  return kYes;
}

}  // namespace

void Decide(int decisionID, int optionID) {
  // Logged first; the effects write other numbers and leave this one alone.
  Log({decisionID}, optionID);
  for (const Effect& effect : kEffects) {
    if (effect.decision == decisionID) effect.apply(optionID);
  }
  for (const Reveal& reveal : kReveals) {
    if (reveal.decision != decisionID) continue;
    for (const int girl : optionID == kYes ? reveal.first : reveal.other) MakeKnown(girl);
  }
}

int CheckDecisionConditions(int decisionID) {
  const GameData& gd = Gd();
  const auto found = [&](int girl) { return IsGirlFound(gd, girl); };
  const auto linked = [&](int girl) { return gd.girlFriendStatus[girl] == kFriendStatusLinked; };
  for (const RescueCheck& check : kRescueChecks) {
    if (check.decision == decisionID) return YesIf(found(check.girl));
  }
  switch (decisionID) {
    case 16:
      return YesIf(found(kAiriID) && found(kHaruna));
    case 22:
      return CheckRinasDare();
    case 29:
      // Hidden until 27 is yes, that is, until the box was paid for or won.
      return gd.decisionLog[27] == kYes ? YesIf(found(kRan)) : kHidden;
    case 31:
      return YesIf(found(kSayaka) && linked(kNatsuki));
    case 32:
      return YesIf(linked(kSayaka));
    case 34:
      return CheckStillUnknown(decisionID, 50, 48);
    case 37:
      return CheckStillUnknown(decisionID, 41, 36);
    case 45:
    case 67:
      return YesIf(gd.eventsDone[kKizunaBowEventDone]);
    case 48:
      return CheckMinasSecret();
    case 55:
      return YesIf(found(kMitsuko) && gd.girlChatsRead[kMitsuko] >= 4);
    default:
      return kNo;
  }
}

void DoAutoDecisionChecks(GameData& gd, int decisionID) {
  // Decision 22 must have been run before 23 for this to take effect, since its value is read from
  // the log.
  if (decisionID == 23 && gd.decisionLog[22] == kYes) gd.decisionLog[24] = kYes;
}

}  // namespace nivalune
