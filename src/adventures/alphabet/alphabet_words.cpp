/*
 * Pays items for words that the found letters can spell, and supplies the lines shown about a
 * letter. CheckForSpelledWords tests the word table against lettersUnlocked and notes what it paid
 * in completedWords, which keeps a word from paying twice. PraiseFor and FoundByLine change
 * nothing. Letters travel as numbers here, 0 for A to 25 for Z, and those numbers index the tables
 * and the saved arrays alike.
 */
#include "adventures/alphabet/alphabet_words.h"

#include <algorithm>

#include "adventures/chest/chest_events.h"
#include "core/control/prizes.h"
#include "core/game_control.h"
#include "core/tables/girl_data.h"

namespace nivalune {
namespace {

// Words must be in capitals A to Z, since their characters are turned into array indices. The word
// is also the key kept in completedWords, so respelling an entry would make it pay again. Table
// order is the order of paying and of the show.
constexpr WordPrize kSpellableWords[] = {{"SWORD", kItemSword, "Sword"},
                                         {"WAND", kItemWand, "Wand"},
                                         {"MIC", kItemMic, "Mic"},
                                         {"BUCKLE", kItemBuckleKneeHigh, "Buckle KHS"},
                                         {"RIBBONKHS", kItemRibbonKneeHigh, "Ribbon KHS"},
                                         {"LACE", kItemLaceKneeHigh, "Lace KHS"},
                                         {"CATEARS", kItemCatEars, "Cat Ears"},
                                         {"RIBBON", kItemLuckyRibbon, "Ribbon"},
                                         {"CHOKER", kItemChoker, "Choker"},
                                         {"ADV", kItemAdvTimePotion, "Adv. Time Potion"},
                                         {"LAPIS", kItemLapisLazuli, "Lapis Lazuli"}};

// Must stay in rising order, because the first limit above the count wins.
constexpr struct {
  int below;
  std::string_view words;
} kPraise[] = {{3, "Good!"},       {6, "Nice!"},       {9, "Cool!"},
               {12, "Great!"},     {15, "Sweet!"},     {18, "Superb!"},
               {20, "Fantastic!"}, {22, "Excellent!"}, {24, "Outstanding!"}};

// Indexed by letter, so the order must stay alphabetical. A missing entry would be a null pointer,
// as the array's size is fixed.
constexpr const char* kFoundBy[kChestEvents] = {"found an [A]ccessory.",
                                                "was in the [B]ubbly JK zone.",
                                                "was in the [C]ute idol zone.",
                                                "was in the [D]aring WP zone.",
                                                "was in the [E]vanescent MG zone.",
                                                "remembered her best [F]riend.",
                                                "found a heap of [G]old.",
                                                "did a [H]igh five.",
                                                "read an [I] love you letter.",
                                                "saw a [J]ikai yokoku.",
                                                "found a pair of [K]nee high socks.",
                                                "did a [L]omvarin.",
                                                "found a [M]ic.",
                                                "saw some of the [N]ivalune.",
                                                "lost something. [O]h crudler!",
                                                "saw a [P]remium zenkaiten event.",
                                                "found 2 adv. time potions to [Q]uaff.",
                                                "saw a [R]ainbow.",
                                                "found a [S]word.",
                                                "learnt about the power of [T]wo.",
                                                "found a Lapis Laz[u]li gemstone.",
                                                "found some [V]aluable information.",
                                                "found a [W]and.",
                                                "found an e[x]tra life.",
                                                "experienced [Y]OLO.",
                                                "was in the [Z]one."};

}  // namespace

std::vector<WordPrize> CheckForSpelledWords() {
  GameData& gd = Gd();
  // 'C' - 'A' is 2, the third flag.
  const auto found = [&gd](char letter) -> bool { return gd.lettersUnlocked[letter - 'A']; };
  std::vector<WordPrize> granted;
  for (const WordPrize& prize : kSpellableWords) {
    const bool paid = std::ranges::count(gd.completedWords, prize.word) > 0;
    // A repeated letter needs finding once: R, I, B, O and N complete RIBBON. RIBBONKHS then still
    // wants K, H and S.
    if (paid || !std::ranges::all_of(prize.word, found)) continue;
    GiveItem(prize.item);
    gd.completedWords.emplace_back(prize.word);
    granted.push_back(prize);
  }
  // One save covers the whole batch, items and paid words together.
  if (!granted.empty()) Gc().Save();
  return granted;
}

// The limits are exclusive: 2 letters found before gives "Good!", 3 gives "Nice!", and 24 or 25
// run off the table to the last line. The O is answered first, whatever the count.
std::string_view PraiseFor(int letter, int foundBefore) {
  if (letter == chestEventOhCrudler) return "O for Awesome!";
  for (const auto& praise : kPraise) {
    if (foundBefore < praise.below) return praise.words;
  }
  return "Unbelievable!";
}

// Indexes two arrays without a check, so the letter must be from 0 to 25.
std::string FoundByLine(int letter) {
  return GirlData::GetGirlName(Gd().letterFoundBy[letter]) + " " + WithKeyLetter(kFoundBy[letter]);
}

}  // namespace nivalune
