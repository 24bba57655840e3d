/*
 * Builds the tables of level times as text: a line for each level with a time, then a rule and the
 * course's total. Columns are aligned by counting blanks, the run's ending at character 13 and
 * each further one taking 11. Color tags are added after the counting, since they take up
 * characters but no width.
 */
#include "frontend/marathon/splits_table.h"

#include <algorithm>

#include "core/rules/marathon_modes.h"
#include "core/tables/colors.h"
#include "core/tables/ids.h"
#include "core/text/format.h"

namespace nivalune {
namespace {

constexpr int kRunColumnEnd = 13;
constexpr int kColumnWidth = 11;
constexpr std::string_view kRule = "-----------------------------------\n";

// Text wider than its column gives a negative count, which would turn into a huge length; at 0 it
// only pushes the line out.
std::string GenSpaces(ptrdiff_t count) { return std::string(std::max<ptrdiff_t>(count, 0), ' '); }

std::string Column(int time) {
  const std::string text = FormatTime(time, false);
  return GenSpaces(kColumnWidth - std::ssize(text)) + text;
}

std::string RecordLine(const std::string& head, int time) {
  // For the head "7" that is 13 - 1 - 1 = 11 blanks, which puts the dash at character 13.
  return head + GenSpaces(kRunColumnEnd - 1 - std::ssize(head)) + "-" + Column(time);
}

std::string ResultLine(const std::string& head, int time, int rival) {
  const std::string text = FormatTime(time, false);
  // Faster than the rival is green and slower is gold; an equal time stays uncolored.
  const std::string_view color = time < rival ? kDragonGreenChatHex : kLoseGoldHex;
  return head + GenSpaces(kRunColumnEnd - std::ssize(head) - std::ssize(text)) +
         (time == rival ? text : Colored(text, color)) + Column(rival);
}

// The final level has no entry in the arrays of level times.
int LastTimedLevel(int mode) { return std::min(MarathonFinishLevel(mode), kFinalLevel - 1); }

}  // namespace

std::string RecordsTable(const GameData& gd, int mode) {
  std::string table;
  for (int level = 0; level <= LastTimedLevel(mode); ++level) {
    const int time = BestLevelTimeForMode(gd, mode, level);
    if (time == 0) continue;
    table += RecordLine(std::to_string(level), time) + Column(gd.bestLevelTimes[level]) + "\n";
  }
  return table.append(kRule) + RecordLine("", gd.bestMaraTimes[mode]);
}

std::string ResultsTable(const GameData& gd, const AppState& run) {
  const int mode = run.maraFinishMode;
  // A record run has already replaced the record that it ran against.
  const auto rival = [&](int previous, int stored) {
    // A previous time of 0 means there was none to beat, so the stored one is used.
    return run.newMaraRecord && previous != 0 ? previous : stored;
  };
  std::string table;
  // The run's own times are kept by LevelIndex, so that the final level has one too.
  for (int level = 1; level <= MarathonFinishLevel(mode); ++level) {
    const int time = run.currentLevelTimes[LevelIndex(level)];
    if (time == 0) continue;
    const int record =
        rival(run.prevBestMaraLevelTimes[LevelIndex(level)], BestLevelTimeForMode(gd, mode, level));
    table += ResultLine(std::to_string(level), time, record);
    table += Column(gd.bestLevelTimes[LevelIndex(level)]) + "\n";
  }
  table += kRule;
  table += ResultLine("", run.currentMaraTime, rival(run.prevBestMaraTime, gd.bestMaraTimes[mode]));
  table += GenSpaces(4);
  if (run.newMaraRecord) table += Colored("Record!", kLockedDoorGoldColorHex);
  return table;
}

}  // namespace nivalune
