/*
 * Builds the chat shown for a dream and hands out the gift that goes with it. A night number
 * counted from 0 picks a row of kNights, which supplies the message, the gift line and the reward
 * alike, so what is announced and what is paid stay in step. DreamTab reads the record and changes
 * nothing; TakeDreamGift pays, marks the night as done and moves the record on.
 */
#include "chat/dreams.h"

#include <fmt/core.h>

#include <algorithm>

#include "chat/chat_tags.h"
#include "chat/rewards.h"
#include "core/game_control.h"

namespace nivalune {
namespace {

// Caps the hearts passed to Give in one go; a night with more lives than this adds the rest
// straight to the count.
constexpr int kMostHeartsFlyingIn = 9;

// A row gives either gold or lives, never both. GiftLine names the gold alone when there is any,
// so lives added to a gold row would be paid without being announced.
struct Night {
  int gold;
  int lives;
  std::string_view message;
};

// The row order is the order of the nights, and some messages depend on it: the row at index 15
// speaks of the sixteenth night. The size is fixed by kNightFinal. A row too many does not
// compile, while a missing one is filled with zeros and an empty message, and GiftLine would
// announce it as 0 extra lives. Inserting a row shifts the later nights against the done flags
// already in a save record.
constexpr Night kNights[kNightFinal + 1] = {
    {50, 0,
     "My dear child, sixteen years ago you came into the world shining so brightly that it woke me "
     "from a very long sleep. I have watched over you ever since, and now I may speak to you every "
     "night. You are their only light and their only hope. Go forth, shine, and fulfil your "
     "destiny. I shall be back tomorrow night."},
    {100, 0,
     "Hello again, my dear child. People have a great many names for me, and some of them think "
     "that I am cheese. None of them knows my real one, but you may have it, since you are short "
     "of names just now. I am Vada, and I shall watch over you for as long as I can."},
    {0, 1,
     "My dear child, your adventure has hardly begun, and just look at you go! I saw that jump. I "
     "saw the three before it too, but we need not dwell on those. You are doing wonderfully, and "
     "I have been telling all the stars how proud I am."},
    {150, 0,
     "My dear child, there are rules, even for an old moon. I may speak only to those in realms "
     "beyond time, only in their dreams, and only for the little while allotted to me. So I shall "
     "use tonight's on the most important thing that I know: never lose hope."},
    {200, 0,
     "My dear child, do not lose heart over a bad hand. I have peered over a great many shoulders "
     "at a great many card tables, and it is seldom the best cards that win. What counts is how "
     "they are played. Play yours bravely, and your time will come."},
    {0, 2,
     "My dear child, do not fret over the gaps in your memory. Being teleported beyond time shakes "
     "things loose; they are mislaid, not lost. Until they turn up, I shall remember the main "
     "points for you. You are loved, and the world is counting on you."},
    {250, 0,
     "My dear child, life is not fair, and I shall not insult you by pretending that it is. The "
     "odds seem stacked as high as that castle. Yet you hold the power to rescue all 99 girls and "
     "to save the world, and I have never known odds that could stand being run at every day."},
    {300, 0,
     "My dear child, I only tug the sea a little, and harbours fill on the far side of the world. "
     "Your decisions are like that. They matter more than you can see from where you stand, so "
     "think carefully before you make them."},
    {0, 2,
     "My dear child, there is more to rescuing a person than opening her door. Relationships "
     "matter. Sit down with those girls and talk to them, and above all listen. Nearly everyone is "
     "telling you whom she misses, if you wait for the end of the story."},
    {350, 0,
     "My dear child, I will not hide it from you: princess Infinity is very powerful. She has held "
     "time itself by the collar for ten years. But holding on is all that she can do, and you know "
     "how to open things. You are more powerful still."},
    {400, 0,
     "My dear child, I know what keeps you awake at night. I am up at that hour myself. You count "
     "the doors that are left, and wonder whether somebody has made a mistake in choosing you. "
     "Nobody has. And look out of the window: you are not alone."},
    {0, 3,
     "My dear child, from up here I see battles that make no noise at all. They rage for hearts, "
     "for minds and for the fate of the world, and one is won whenever a tired girl gets up again. "
     "Fight the good fight."},
    {450, 0,
     "My dear child, have you ever tried to count my neighbours? The stars of the night sky are as "
     "many as the secret items of this realm, tucked on high ledges and behind the flowers. Do "
     "look about you as you run."},
    {500, 0,
     "My dear child, when the path forks, and one way is flat while the other goes up into who "
     "knows what, you may guess which I am hoping for. Explore fearlessly! Fortune favours the "
     "brave; she has told me so herself."},
    {0, 3,
     "My dear child, Lady Luck takes no sides. I know that it may not seem so when the reel stops "
     "one place short for the ninth time running. She is not against you; she is only not paying "
     "attention. Keep on. All is not in vain."},
    {550, 0,
     "My dear child, fifteen nights have passed since we first met, and I am as full and round as "
     "I shall ever be. Do you feel that stirring in the clouds? On this sixteenth night the winds "
     "of change are rising. Hold on to your scarf."},
    {600, 0,
     "My dear child, you will have noticed that the later levels are harder. That is no reflection "
     "on you, and I know about reflection. The steepest roads have the most lying along them, "
     "since so few people have come by to pick it up."},
    {0, 3,
     "My dear child, Solomon's shop puzzles me. Who delivers to it? Why does he never seem to be "
     "in when there is trouble at the castle? Still, it must serve some purpose, and I am told "
     "that the ribbons are very good."},
    {650, 0,
     "My dear child, time waits for no girl. It stands still where you are, but what is happening "
     "at home while you are trapped? Is supper going cold? Is somebody standing at a window? I "
     "do not say it to frighten you, only because time is of the essence."},
    {700, 0,
     "My dear child, you have collected a great many keys, and I must tell you that none of them "
     "fits the last lock. Friendship is the key to your escape. Happily, you have been cutting "
     "that one all along without noticing."},
    {0, 4,
     "My dear child, I have watched over you every night of your life, ever since your birth woke "
     "me. I saw your first steps, which were towards a door. You have not changed at all, except "
     "in size, and I could not be prouder."},
    {700, 0,
     "My dear child, they say that money cannot buy happiness, and I have looked in at enough "
     "palace windows to agree. Yet an unexpected gift of it can be a happy thing. I mention this "
     "for no reason. Do check beside your pillow."},
    {0, 4,
     "My dear child, there is a time for everything: a time to wax and a time to wane, a time to "
     "jump and a time to wait for the platform. This time is yours, and it will not come round "
     "again. Make the most of it."},
    {750, 0,
     "My dear child, light and darkness have been fighting since time began, and I have had a seat "
     "in the front row. I used to think it a great burden to watch the whole night through. Then I "
     "saw what you carry, and I have not grumbled since."},
    {0, 4,
     "My dear child, as you cannot remember who you are, let me tell you. You are generous, "
     "loving, faithful and kind. You did not choose this destiny, and yet you will fulfil it, "
     "because somebody needed you to. The name is only a label for all that."},
    {750, 0,
     "My dear child, today is a gift, and that is why it is called the present. It is a very old "
     "joke; I was there when it was new. But I mean it all the same, for each night that you come "
     "is like a present to me."},
    {0, 4,
     "My dear child, how busy you are, with doors to open and friends to visit and monsters "
     "wanting attention! When life is like that, take it one day at a time. I have never managed "
     "them any other way, and I have done rather a lot."},
    {750, 0,
     "My dear child, one day all the pain will be over. The bruises will fade, you will be sitting "
     "somewhere ordinary with your shoes off, and it will come to you all at once what you did. "
     "How you will marvel! I hope that it is a clear night."},
    {0, 5,
     "My dear child, the grass withers and the flowers fade, and so does a human life. That is "
     "what Infinity cannot forgive. But I have seen ever so many flowers, and not one was a waste. "
     "You are close now."},
    {800, 0,
     "My dear child, I am worn very thin tonight, and I feel our time drawing near. The end is "
     "nigh, for these talks and for your long road. Whatever stands in the last stretch of it, "
     "promise an old moon that you will never give up."},
    {0, 16,
     "My dear child, your light has grown brighter each night, and you hardly need mine now. That "
     "is as well, for our allotted time has ended and this is our last meeting. You will not hear "
     "me any more, but look up now and then. I shall love you for as long as I watch over the "
     "night."},
};

std::string TitleOf(int nightNum) {
  switch (nightNum) {
    case kNightFateful:
      return "Fateful night";
    case kNightMidnight:
      return "Midnight";
    case kNightFinal:
      return "Final night";
    default:
      // The stored number counts from 0 and the heading from 1, so a plain night with number 4 is
      // headed "Night #5".
      return fmt::format("Night #{}", nightNum + 1);
  }
}

// nightNum must lie between 0 and kNightFinal, as it indexes the table directly; DreamTab and
// TakeDreamGift need the same range.
std::string MessageOf(int nightNum) {
  // A copy, because the table holds views of constant text and a farewell may have to be appended.
  std::string message(kNights[nightNum].message);
  if (nightNum == kNightFinal) {
    // The farewell is kept out of the table because it depends on the record: the name is spoken
    // once gameClear is set and withheld until then. Both endings begin with a space to part them
    // from the text before.
    message += Gd().gameClear ? " Farewell, Zorine." : " Farewell, my dear child.";
  }
  return message;
}

// Words the gift in the tags of conversation files. Night 0 gives "50 gold", night 2 "an extra
// life" and night 5 "2 extra lives". Gold is tested first, so lives are looked at just in rows
// without gold.
std::string GiftLine(const Night& night) {
  const std::string found = night.gold > 0 ? fmt::format("<goldGet>{} gold</goldGet>", night.gold)
                            : night.lives == 1
                                ? "<itemGet>an extra life</itemGet>"
                                : fmt::format("<itemGet>{} extra lives</itemGet>", night.lives);
  // The 0 is the count of girls found, which ReplaceTags uses for the nGirls tag alone, and this
  // line has none.
  return ReplaceTags(fmt::format("You awake to discover {} nearby.", found), 0);
}

}  // namespace

// The event box takes its done flag from the record, while the way out depends on vadaEventDone,
// so passing false holds it back until the gift has been taken.
ChatTab DreamTab(int nightNum, bool vadaEventDone) {
  using Kind = ChatBox::Kind;
  // The message goes in without ReplaceTags, so an inline tag written into kNights would not
  // become rich text. The speaker kSpokenByTheGirl stands here for Vada.
  ChatTab tab{TitleOf(nightNum),
              {{Kind::kNarration, Italic("In your dreams you hear a soft voice from the sky...")},
               {Kind::kBubble, MessageOf(nightNum), kSpokenByTheGirl},
               {Kind::kEvent, Italic(GiftLine(kNights[nightNum])), nightNum,
                Gd().vadaEventsDone[nightNum]}}};
  if (vadaEventDone) tab.boxes.push_back({Kind::kNav});
  return tab;
}

// Call it once per night, since each call pays the gift and moves the counter on.
void TakeDreamGift(int nightNum) {
  const Night& night = kNights[nightNum];
  // The final night's 16 lives become 9 hearts here, and the other 7 are added to nLives below. A
  // night with 5 lives makes 5 hearts and leaves nothing over.
  const int hearts = std::min(night.lives, kMostHeartsFlyingIn);
  // The round brackets matter: they make a list of that many extra lives, where braces would make
  // a list of two numbers. On a gold night the list is empty.
  Give({night.gold, std::vector<int>(hearts, kItemExtraLife)});

  GameData& gd = Gd();
  // Adds just the part that was not passed to Give; on nights with 9 lives or fewer this is 0.
  gd.nLives += night.lives - hearts;
  // DreamTab reads this flag back to show the event box as done.
  gd.vadaEventsDone[nightNum] = true;
  gd.lastNightTime = Gc().Now();
  // The parameter is a copy and the row is constant, so neither follows this step. A counter that
  // stood at kNightFinal now lies one past the last row and must not be used as an index into
  // kNights.
  ++gd.nightNum;
}

}  // namespace nivalune
