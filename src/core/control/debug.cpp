/*
 * Writes the saved game data to the warning log, one line per field, with a Describe overload
 * chosen by the field's type.
 */
#include <fmt/format.h>

#include "core/game_control.h"
#include "core/text/format.h"
#include "engine/platform/failure.h"
#include "engine/ui/text.h"

namespace nivalune {
namespace {

std::string Describe(const auto& value) { return fmt::to_string(value); }

// Shows the character's code as a number, so u'A' gives 65.
std::string Describe(char16_t letter) { return std::to_string(letter); }

std::string Describe(DateTime date) {
  const DateTime::Fields time = date.Split();
  return fmt::format("{} {:02}:{:02}:{:02}", FormatDate(date), time.hour, time.minute, time.second);
}

// Describes each entry in turn, so 1, 2 and 3 give [1, 2, 3] and an empty list gives [].
template <class Entry>
std::string Describe(const std::vector<Entry>& list) {
  std::vector<std::string> entries;
  for (const Entry& entry : list) entries.push_back(Describe(entry));
  return fmt::format("[{}]", fmt::join(entries, ", "));
}

}  // namespace

void GameControl::DebugText(std::string_view text) const {
  // Adds to the text already there, and does nothing in the absence of a debugText.
  if (debugText) debugText->text += text;
}

void GameControl::DebugGameData() const {
  Warn("Debugging Game Data");
  // The lambda is compiled for each field's type, so a new type of field needs a Describe that
  // accepts it.
  ForEachField(gd, [](std::string_view name, const auto& field) {
    Warn(fmt::format("{} {}", name, Describe(field)));
  });
}

}  // namespace nivalune
