/*
 * Lets scripts write the game's fields by name, reseed its random numbers and load a scene.
 * ParseTarget splits off the index, WithField finds the field in the record or the controller, and
 * SetField chooses by the field's type and the index how to read the value. The Read overloads
 * then take the words for each type. ExpectField goes the same way on a copy, so `expect` accepts
 * the same values as `set`.
 */
#include <fmt/core.h>

#include <cmath>
#include <cstdio>
#include <limits>

#include "core/navigation/change_scene.h"
#include "playtest/commands.h"
#include "playtest/game_fields.h"
#include "playtest/to_json.h"

namespace nivalune {
namespace {

// FIELD, FIELD[I] or FIELD[FIRST..LAST].
struct Target {
  std::string name;
  bool indexed = false;
  int first = 0;
  int last = 0;
};

Target ParseTarget(const std::string& word) {
  Target target{word.substr(0, word.find('['))};
  // Points at the opening bracket, or at the terminator when there is none.
  const char* index = word.c_str() + target.name.size();
  target.indexed = *index != '\0';
  if (!target.indexed) return target;
  // "[3]" yields one number and "[3..5]" two. The width of nine digits keeps each within an int.
  const int numbers = std::sscanf(index, "[%9d..%9d]", &target.first, &target.last);
  // The count covers only the numbers read, not whether the bracket after them matched, so the
  // last character is looked at separately.
  if (numbers < 1 || word.back() != ']') throw ScriptError("the index is malformed");
  if (numbers == 1) target.last = target.first;
  return target;
}

void Read(Arguments& words, float& value) { value = static_cast<float>(words.Number()); }

void Read(Arguments& words, int& value) {
  const double number = words.Number();
  // Refuses 2.5, and anything whose cast to int would be out of range.
  if (number != std::floor(number) || std::fabs(number) > std::numeric_limits<int>::max()) {
    throw ScriptError("the value is not a whole number");
  }
  value = static_cast<int>(number);
}

void Read(Arguments& words, bool& value) {
  const std::string word = words.Word();
  value = word == "true" || word == "1";
  // Words other than the four accepted ones throw, so a misspelt "ture" does not pass for false.
  if (!value && word != "false" && word != "0") throw ScriptError("the value is not true or false");
}

void Read(Arguments& words, std::string& value) { value = words.Word(); }

// By its code.
void Read(Arguments& words, char16_t& value) {
  int code = 0;
  Read(words, code);
  value = static_cast<char16_t>(code);
}

void Read(Arguments& words, DateTime& value) {
  DateTime::Fields date;
  const int numbers = std::sscanf(words.Word().c_str(), "%4d-%2d-%2dT%2d:%2d:%2d", &date.year,
                                  &date.month, &date.day, &date.hour, &date.minute, &date.second);
  // Either the date alone or the date with its full time: "2026-03-07T18" yields four numbers and
  // is refused.
  if (numbers != 3 && numbers != 6) throw ScriptError("a date is 2026-03-07[T18:30:00]");
  value = DateTime::From(date);
}

// A list takes all the words that are left.
template <typename Item>
void Read(Arguments& words, std::vector<Item>& list) {
  // With no words left the list simply ends up empty, which is how a script clears one.
  list.clear();
  while (!words.AtEnd()) {
    Item item{};
    Read(words, item);
    list.push_back(item);
  }
}

// A string has a size too, but is set whole, as a single value.
template <typename Field>
constexpr bool kHasEntries = requires(Field field) {
  field.size();
}
&&!std::is_same_v<Field, std::string>;

template <typename Field>
void SetEntries(Field& field, const Target& target, Arguments& words) {
  // The last index is included, so [0..9] needs at least ten entries.
  if (target.first < 0 || target.last < target.first || target.last >= std::ssize(field)) {
    throw ScriptError(fmt::format("{} has {} entries", target.name, field.size()));
  }
  // Read once and copied to all the entries, since the words can be read only once. A local is
  // also needed because an entry of a vector<bool> cannot bind to a bool&.
  typename Field::value_type value{};
  Read(words, value);
  for (int i = target.first; i <= target.last; ++i) field[i] = value;
}

template <typename Field>
void SetField(Field& field, const Target& target, bool fixedLength, Arguments& words) {
  if constexpr (kHasEntries<Field>) {
    if (target.indexed) return SetEntries(field, target, words);
    // Decided at compile time: a container without clear(), such as std::array, has no whole-list
    // Read and can only be set by index.
    if constexpr (requires { field.clear(); }) {
      if (!fixedLength) return Read(words, field);
    }
    throw ScriptError(fmt::format("{} needs an index", target.name));
  } else {
    if (target.indexed) throw ScriptError(fmt::format("{} takes no index", target.name));
    Read(words, field);
  }
}

// Calls use(field, fixedLength) on the field of that name.
template <typename Use>
void WithField(const std::string& name, Use use) {
  bool found = false;
  // Makes one visitor for each group of fields; inRecord tells them apart.
  const auto visitor = [&](bool inRecord) {
    return [&, inRecord](std::string_view each, auto& field) {
      if (each != name) return;
      found = true;
      // Lists in the record keep their length, apart from completedWords. The others can therefore
      // be changed only entry by entry.
      use(field, inRecord && name != "completedWords");
    };
  };
  ForEachField(Gd(), visitor(true));
  ForEachControlField(Gc(), visitor(false));
  if (!found) throw ScriptError(fmt::format("there is no field \"{}\"", name));
}

void Set(Playtest&, Arguments& words) {
  const Target target = ParseTarget(words.Word());
  WithField(target.name,
            [&](auto& field, bool fixedLength) { SetField(field, target, fixedLength, words); });
}

void Seed(Playtest& playtest, Arguments& words) {
  int seed = 0;
  Read(words, seed);
  playtest.game.random = Random(seed);
}

void Load(Playtest& playtest, Arguments& words) {
  const std::string scene = words.Word();
  if (!playtest.game.stage.HasScene(scene)) {
    throw ScriptError(fmt::format("there is no scene \"{}\"", scene));
  }
  // The name has been checked by now, so a misspelt scene leaves the current one in place.
  ChangeScene::LoadScene(scene);
  // One frame builds the scene, the next starts it.
  playtest.Frame();
  playtest.Frame();
}

}  // namespace

void ExpectField(const std::string& field, Arguments& words) {
  const Target target = ParseTarget(field);
  WithField(target.name, [&](const auto& actual, bool fixedLength) {
    // The words are read into a copy, and the game's own field is left alone. With an index only
    // the chosen entries of the copy change, so comparing the whole lists compares just those: for
    // `expect x[2] 5`, the rest are equal already.
    auto expected = actual;
    SetField(expected, target, fixedLength, words);
    if (expected != actual) throw ScriptError(fmt::format("{} is {}", target.name, ToJson(actual)));
  });
}

void AddSetCommands(Playtest& playtest) {
  playtest.AddCommand("set", Set);
  playtest.AddCommand("seed", Seed);
  playtest.AddCommand("load", Load);
}

}  // namespace nivalune
