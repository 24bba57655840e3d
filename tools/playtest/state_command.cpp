#include <fmt/format.h>

#include <ostream>

#include "playtest/commands.h"
#include "playtest/game_fields.h"
#include "playtest/screen_contents.h"

namespace nivalune {
namespace {

std::string ToJson(int number) { return std::to_string(number); }
std::string ToJson(float number) { return fmt::format("{}", number); }
std::string ToJson(bool flag) { return flag ? "true" : "false"; }

std::string ToJson(const std::string& text) {
  std::string json = "\"";
  for (const unsigned char c : text) {
    if (c == '"' || c == '\\') json += '\\';
    json += c == '\n' ? "\\n" : c < ' ' ? fmt::format("\\u{:04x}", c) : std::string(1, c);
  }
  return json + '"';
}

std::string ToJson(DateTime date) {
  const DateTime::Fields parts = date.Split();
  return fmt::format("\"{:04}-{:02}-{:02}T{:02}:{:02}:{:02}\"", parts.year, parts.month, parts.day,
                     parts.hour, parts.minute, parts.second);
}

template <std::ranges::range List>
std::string ToJson(const List& list) {
  std::vector<std::string> items;
  for (const typename List::value_type& item : list) items.push_back(ToJson(item));
  return fmt::format("[{}]", fmt::join(items, ","));
}

// Gathers the members of a JSON object.
struct Members {
  std::vector<std::string> written;

  void operator()(std::string_view name, const auto& field) {
    written.push_back(fmt::format("\"{}\":{}", name, ToJson(field)));
  }
};

std::string ToJson(const Members& members) {
  return fmt::format("{{{}}}", fmt::join(members.written, ","));
}

void PrintState(Playtest& playtest, Arguments&) {
  Members record;
  ForEachField(Gd(), record);
  Members control;
  ForEachControlField(Gc(), control);
  *playtest.out << fmt::format(R"({{"scene":{},"gd":{},"control":{},"texts":{},"buttons":{}}})",
                               ToJson(playtest.game.stage.sceneName()), ToJson(record),
                               ToJson(control), ToJson(ShownTexts()), ToJson(PressableNames()))
                << std::endl;
}

}  // namespace

void AddStateCommand(Playtest& playtest) { playtest.AddCommand("state", PrintState); }

}  // namespace nivalune
