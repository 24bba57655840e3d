/*
 * Gives the name and the pickup count of a level from a constant table. Both getters go through
 * one bounds-checked lookup, which turns a level number into a table position and answers with an
 * empty record when the number is out of range. Nothing here changes at run time or depends on the
 * save, so the calls may come in any order.
 */
#include "core/tables/level_data.h"

#include "core/tables/ids.h"

namespace nivalune {
namespace {

// The default values matter: a default-made Level is the answer for a number outside the table.
struct Level {
  // Empty rather than null, because GetTheLevelName builds a std::string from it, and that must
  // not be given a null pointer.
  const char* name = "";
  int items = 0;
};

// Level n sits at position n - 1, so level 1 is entry 0 and level 100 is entry 99. This is not the
// order of LevelIndex in ids.h, which puts the final level at entry 0: LevelIndex(100) used here
// would give "Ichika's Escape". Keep the rows in order, since the numbers at their ends are
// comments that the compiler does not check.
constexpr Level kLevels[kFinalLevel] = {
    {"Ichika's Escape", 14},         // 1
    {"Humble Beginning", 18},        // 2
    {"Dark Grey", 3},                // 3
    {"Green Hills", 10},             // 4
    {"Inaka", 11},                   // 5
    {"Cool Breeze", 6},              // 6
    {"Shy Flowers", 9},              // 7
    {"Up and Over", 1},              // 8
    {"U Turn", 9},                   // 9
    {"Gentle Waters", 2},            // 10
    {"In the Midst of Mellow", 13},  // 11
    {"Spring Grove", 4},             // 12
    {"Gradual Ascent", 2},           // 13
    {"Gradual Descent", 1},          // 14
    {"Moving On", 3},                // 15
    {"Ups and Downs", 3},            // 16
    {"Hop To It", 17},               // 17
    {"Jump For It", 1},              // 18
    {"Sway", 1},                     // 19
    {"The Ferry", 3},                // 20
    {"Island Hopping", 5},           // 21
    {"Light Workout", 16},           // 22
    {"Rock Climbing", 5},            // 23
    {"Real Time", 1},                // 24
    {"Love", 1},                     // 25
    {"Super Sink", 16},              // 26
    {"Tense Approach", 2},           // 27
    {"Rockeye Temple", 8},           // 28
    {"Rockeye Run", 3},              // 29
    {"Rock Drop", 0},                // 30
    {"Box Jump", 10},                // 31
    {"Lickity Split", 4},            // 32
    {"Lawn Mower Girl", 32},         // 33
    {"Tumble Pop", 0},               // 34
    {"Walker Temple", 0},            // 35
    {"I'm Walkin' Here", 0},         // 36
    {"Walkin' a Fine Line", 0},      // 37
    {"Jiggly Joy", 3},               // 38
    {"Boxhead Boss", 5},             // 39
    {"Happy Mistake", 1},            // 40
    {"Spiked Surprise", 0},          // 41
    {"Seasick", 2},                  // 42
    {"Crush On You", 16},            // 43
    {"Volley Girl", 44},             // 44
    {"Lush Approach", 4},            // 45
    {"Spikey Temple", 0},            // 46
    {"Prickly Patience", 0},         // 47
    {"Ponytail Pools", 1},           // 48
    {"Spikey Box Battle", 0},        // 49
    {"Jungle Run", 1},               // 50
    {"River Crossing", 5},           // 51
    {"Fifth Station", 0},            // 52
    {"Fuji's Shadow", 0},            // 53
    {"Leap of Faith", 21},           // 54
    {"Zadov", 54},                   // 55
    {"Rick Roller", 5},              // 56
    {"Buggy Hill", 0},               // 57
    {"Punky Zone", 10},              // 58
    {"Rick Rise", 0},                // 59
    {"A Castle in the Sky", 0},      // 60
    {"Flaming Beauty", 4},           // 61
    {"Last Gasp", 4},                // 62
    {"The Wall", 37},                // 63
    {"Despair", 0},                  // 64
    {"Showtime", 0},                 // 65
    {"Treasure Cove", 70},           // 66
    {"Rockeye Ridge", 0},            // 67
    {"Contested Crossing", 15},      // 68
    {"Thunder Plains", 0},           // 69
    {"Dicey Approach", 5},           // 70
    {"Philosopher's Path", 3},       // 71
    {"Triple Jump", 0},              // 72
    {"Fire Dance", 0},               // 73
    {"Super Bounce", 0},             // 74
    {"Rescue Raid", 1},              // 75
    {"A Shot in the Dark", 7},       // 76
    {"Living Springs", 77},          // 77
    {"Sonic 'n Tails", 26},          // 78
    {"And We Run", 5},               // 79
    {"The Carry", 25},               // 80
    {"Ready Steady Oh!", 11},        // 81
    {"Bridge to Nowhere", 2},        // 82
    {"High Road Hijinks", 6},        // 83
    {"Dirty Work", 6},               // 84
    {"Burn Up", 7},                  // 85
    {"Chute Out", 7},                // 86
    {"Punky Boss", 0},               // 87
    {"Double Dip", 82},              // 88
    {"Free Fall", 30},               // 89
    {"Big Forest", 4},               // 90
    {"Enigmatic Encounter", 0},      // 91
    {"Shine Bright", 0},             // 92
    {"Party Time", 0},               // 93
    {"Rise 'n Shine", 9},            // 94
    {"Roll of Faith", 6},            // 95
    {"Striking Balance", 22},        // 96
    {"Zadov's Anguish", 12},         // 97
    {"Pyramid Panic", 15},           // 98
    {"The Chase", 15},               // 99
    {"All or Nothing", 0},           // 100
};

// The range is tested before the table is touched, so 0, -5 and 101 all give the empty record,
// while 100 reads entry 99. The result is a copy, since a reference to the fallback would outlive
// the temporary it names.
Level Find(int level) { return level >= 1 && level <= kFinalLevel ? kLevels[level - 1] : Level{}; }

}  // namespace

// The temporary record is gone after this line, but the text has been copied into the returned
// string by then.
std::string LevelData::GetTheLevelName(int level) { return Find(level).name; }

// Zero has two meanings: level 30 exists and holds nothing, and level 101 does not exist. A caller
// that must tell them apart has to check the number itself.
int LevelData::ItemsPlaced(int level) { return Find(level).items; }

}  // namespace nivalune
