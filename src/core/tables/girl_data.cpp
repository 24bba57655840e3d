/*
 * Answers questions about a girl from one constant table with a row for each slot. The lookups by
 * id go through Find, which has GirlSlot turn the id into a row, so the heroine's two ids reach
 * the same one. The table can also be had as rows of five integers, whose columns TxtToIndex finds
 * by name; those two functions have to agree on the column order. Nothing here changes at run
 * time, so calls may come in any order.
 */
#include "core/tables/girl_data.h"

#include <fmt/format.h>

#include <algorithm>

#include "core/tables/ids.h"

namespace nivalune {
namespace {

// One row of the table. The girl's own id is not stored, because it follows from the row's
// position.
struct Girl {
  const char* name;
  // An id from 1 to 100, so the heroine appears as 100 and not as 0. Partners are mutual: row 2
  // names 41 and row 41 names 2. An edit to one row needs the matching edit in the other.
  int partner;
  int chats;
  ReelOdds odds;
};

// A row's position is its id minus 1, and the trailing comments give the id. The braces hold door
// chance, girl chance, spin cost and rarity tier: row 77 has a 5% door chance, a 0.1% girl chance,
// a cost of 1000 and tier 2, which makes her a gold-door girl. A surplus row fails to compile, but
// a missing one would silently leave a zeroed row at the end with a null name.
constexpr Girl kGirls[kHeroineID] = {
    {"Ichika", 100, 5, {0, 1000, 100, 0}},  // 1
    {"Nanako", 41, 2, {900, 10, 100, 0}},   // 2
    {"Rena", 28, 3, {900, 10, 100, 0}},     // 3
    {"Ran", 46, 3, {900, 10, 100, 0}},      // 4
    {"Airi", 18, 3, {900, 10, 100, 0}},     // 5
    {"Shiori", 66, 2, {900, 10, 100, 0}},   // 6
    {"Mayuko", 17, 4, {500, 2, 500, 1}},    // 7
    {"Hoshi", 16, 2, {900, 10, 100, 0}},    // 8
    {"Yuzuki", 19, 2, {900, 10, 100, 0}},   // 9
    {"Yurika", 81, 4, {900, 10, 100, 0}},   // 10
    {"Erika", 73, 3, {100, 2, 750, 1}},     // 11
    {"Ayaka", 30, 2, {800, 20, 200, 0}},    // 12
    {"Kotono", 61, 2, {800, 20, 200, 0}},   // 13
    {"Kureha", 56, 2, {800, 20, 200, 0}},   // 14
    {"Mitsuko", 67, 5, {800, 20, 200, 0}},  // 15
    {"Sachiko", 8, 5, {800, 20, 200, 0}},   // 16
    {"Shizuka", 7, 2, {800, 20, 200, 0}},   // 17
    {"Haruna", 5, 3, {800, 20, 200, 0}},    // 18
    {"Sara", 9, 2, {800, 20, 200, 0}},      // 19
    {"Machi", 82, 2, {800, 20, 200, 0}},    // 20
    {"Asuka", 32, 2, {700, 20, 300, 0}},    // 21
    {"Riku", 92, 3, {100, 2, 750, 1}},      // 22
    {"Hitomi", 58, 2, {700, 20, 300, 0}},   // 23
    {"Mikuru", 77, 2, {700, 20, 300, 0}},   // 24
    {"Mone", 80, 2, {700, 20, 300, 0}},     // 25
    {"Kokoro", 78, 2, {700, 20, 300, 0}},   // 26
    {"Tomoka", 36, 3, {700, 20, 300, 0}},   // 27
    {"Mai", 3, 3, {700, 20, 300, 0}},       // 28
    {"Kana", 63, 2, {700, 20, 300, 0}},     // 29
    {"Hiroko", 12, 2, {700, 20, 300, 0}},   // 30
    {"Makiha", 35, 2, {600, 10, 400, 0}},   // 31
    {"Rei", 21, 4, {600, 10, 400, 0}},      // 32
    {"Natsumi", 55, 6, {100, 2, 800, 1}},   // 33
    {"Yuna", 75, 2, {600, 10, 400, 0}},     // 34
    {"Shoko", 31, 2, {600, 10, 400, 0}},    // 35
    {"Miki", 27, 2, {600, 10, 400, 0}},     // 36
    {"Aya", 39, 4, {600, 10, 400, 0}},      // 37
    {"Kazumi", 93, 2, {600, 10, 400, 0}},   // 38
    {"Chie", 37, 5, {600, 10, 400, 0}},     // 39
    {"Atwo", 52, 6, {600, 10, 400, 0}},     // 40
    {"Maya", 2, 2, {500, 10, 500, 0}},      // 41
    {"Himeko", 71, 2, {500, 10, 500, 0}},   // 42
    {"Natsuki", 60, 2, {500, 10, 500, 0}},  // 43
    {"Yuria", 85, 2, {100, 2, 800, 1}},     // 44
    {"Akari", 89, 2, {500, 10, 500, 0}},    // 45
    {"Yuri", 4, 3, {500, 10, 500, 0}},      // 46
    {"Himena", 59, 2, {500, 10, 500, 0}},   // 47
    {"Mayu", 97, 3, {500, 10, 500, 0}},     // 48
    {"Nene", 64, 2, {500, 10, 500, 0}},     // 49
    {"Kisumi", 54, 2, {500, 10, 500, 0}},   // 50
    {"Chihiro", 62, 3, {400, 5, 600, 0}},   // 51
    {"Twob", 40, 4, {400, 5, 600, 0}},      // 52
    {"Miku", 79, 2, {400, 5, 600, 0}},      // 53
    {"Kirara", 50, 2, {400, 0, 600, 0}},    // 54
    {"Rina", 33, 3, {100, 2, 800, 1}},      // 55
    {"Junna", 14, 4, {400, 5, 600, 0}},     // 56
    {"Aika", 65, 2, {400, 5, 600, 0}},      // 57
    {"Manaka", 23, 6, {400, 5, 600, 0}},    // 58
    {"Misaki", 47, 3, {400, 5, 600, 0}},    // 59
    {"Sayaka", 43, 2, {400, 5, 600, 0}},    // 60
    {"Karen", 13, 3, {300, 5, 700, 0}},     // 61
    {"Mina", 51, 5, {300, 5, 700, 0}},      // 62
    {"Momo", 29, 3, {300, 5, 700, 0}},      // 63
    {"Kaho", 49, 3, {300, 0, 700, 0}},      // 64
    {"Anri", 57, 4, {300, 5, 700, 0}},      // 65
    {"Mami", 6, 2, {100, 2, 850, 1}},       // 66
    {"Mana", 15, 2, {300, 5, 700, 0}},      // 67
    {"Ririka", 86, 2, {300, 5, 700, 0}},    // 68
    {"Nana", 76, 2, {300, 5, 700, 0}},      // 69
    {"Miho", 88, 3, {300, 5, 700, 0}},      // 70
    {"Masamune", 42, 2, {250, 4, 800, 0}},  // 71
    {"Kano", 99, 2, {250, 4, 800, 0}},      // 72
    {"Moeri", 11, 2, {250, 4, 800, 0}},     // 73
    {"Akane", 87, 0, {250, 4, 800, 0}},     // 74
    {"Lulu", 34, 0, {250, 4, 800, 0}},      // 75
    {"Ramu", 69, 3, {250, 4, 800, 0}},      // 76
    {"Mizuki", 24, 0, {50, 1, 1000, 2}},    // 77
    {"Ai", 26, 2, {250, 4, 800, 0}},        // 78
    {"Chizuru", 53, 3, {250, 4, 800, 0}},   // 79
    {"Sakino", 25, 0, {250, 4, 800, 0}},    // 80
    {"Suzuka", 10, 2, {200, 4, 900, 0}},    // 81
    {"Honoka", 20, 2, {200, 4, 900, 0}},    // 82
    {"Haruka", 90, 0, {200, 4, 900, 0}},    // 83
    {"Momoka", 94, 0, {200, 4, 900, 0}},    // 84
    {"Rin", 44, 0, {200, 4, 900, 0}},       // 85
    {"Riri", 68, 2, {200, 4, 900, 0}},      // 86
    {"Kyoko", 74, 3, {200, 4, 900, 0}},     // 87
    {"Rio", 70, 2, {100, 2, 950, 1}},       // 88
    {"Yukari", 45, 2, {200, 4, 900, 0}},    // 89
    {"Mako", 83, 3, {200, 4, 900, 0}},      // 90
    {"Homura", 98, 0, {150, 3, 1000, 0}},   // 91
    {"Miyu", 22, 2, {150, 3, 1000, 0}},     // 92
    {"Jun", 38, 0, {150, 3, 1000, 0}},      // 93
    {"Yume", 84, 2, {150, 3, 1000, 0}},     // 94
    {"Usagi", 96, 0, {100, 3, 1000, 0}},    // 95
    {"Minako", 95, 0, {100, 3, 1000, 0}},   // 96
    {"Yuki", 48, 0, {100, 3, 1000, 0}},     // 97
    {"Madoka", 91, 0, {100, 3, 1000, 0}},   // 98
    {"Velmira", 72, 2, {50, 0, 1000, 2}},   // 99
    {"Zorine", 1, 0, {50, 0, 1000, 0}},     // 100
};

// There is no range check at this point, so the id must be one that GirlSlot maps to 0 to 99.
const Girl& Find(int girlID) { return kGirls[GirlSlot(girlID)]; }

}  // namespace

std::string GirlData::GetGirlName(int girlID) { return Find(girlID).name; }

// For girl 1 this gives 100, so code that knows the heroine as 0 must convert the result before
// comparing.
int GirlData::GetFriend(int girlID) { return Find(girlID).partner; }

int GirlData::GetNChats(int girlID) {
  // The range is tested before the lookup, so ids such as -5 or 250 give 0 without touching the
  // table.
  return girlID >= 1 && girlID < kHeroineID ? Find(girlID).chats : 0;
}

// The reference points into the constant table and stays valid for the whole run.
const ReelOdds& GirlData::GetGirlData(int girlID) { return Find(girlID).odds; }

// Builds a new copy on each call, in id order: the second row is {900, 10, 100, 0, 2}, with the
// girl's id as the last figure.
std::vector<std::array<int, 5>> GirlData::GetGirlData() {
  std::vector<std::array<int, 5>> rows;
  for (int girlID = 1; girlID <= kHeroineID; ++girlID) {
    const ReelOdds& odds = GetGirlData(girlID);
    // This order is the one that kColumns in TxtToIndex names; change both together.
    rows.push_back({odds.doorChance, odds.girlChance, odds.spinCost, odds.rarityTier, girlID});
  }
  return rows;
}

int GirlData::TxtToIndex(std::string_view txt) {
  constexpr std::array kColumns = {"doorChance", "girlChance", "spinCost", "rarityTier",
                                   "pictureID"};
  // Comparing with a string_view compares the characters, not the pointers. "rarityTier" is found
  // at index 3.
  const auto column = std::find(kColumns.begin(), kColumns.end(), txt);
  // An unknown name gives 0, which is also the column of "doorChance", so the result alone does
  // not tell the two apart.
  return column == kColumns.end() ? 0 : static_cast<int>(column - kColumns.begin());
}

std::string GirlData::GirlPicName(int girlID) {
  // Going to the slot and back gives the heroine's two ids the same picture. The number is padded
  // to three digits, so 7 becomes 007.
  return fmt::format("Girls/{:03}", GirlOfSlot(GirlSlot(girlID)));
}

}  // namespace nivalune
