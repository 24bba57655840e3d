/*
 * Writes the values of fields as JSON, with an overload for each kind and a template for lists
 * that joins its items. A char16_t has no overload of its own: it promotes to int and comes out as
 * its code, the form `set` reads.
 */
#pragma once

#include <fmt/format.h>

#include <ranges>
#include <string>
#include <vector>

#include "core/save/game_data.h"

// The types of the record's fields, as JSON.

namespace nivalune {

inline std::string ToJson(int number) { return std::to_string(number); }
// The shortest form that reads back as the same float, so 0.1f prints as 0.1.
inline std::string ToJson(float number) { return fmt::format("{}", number); }
inline std::string ToJson(bool flag) { return flag ? "true" : "false"; }

inline std::string ToJson(const std::string& text) {
  std::string json = "\"";
  // Unsigned, so that the bytes of UTF-8 letters do not count as negative and get escaped as
  // control characters.
  for (const unsigned char c : text) {
    if (c == '"' || c == '\\') json += '\\';
    json += c == '\n' ? "\\n" : c < ' ' ? fmt::format("\\u{:04x}", c) : std::string(1, c);
  }
  return json + '"';
}

inline std::string ToJson(DateTime date) {
  const DateTime::Fields parts = date.Split();
  return fmt::format("\"{:04}-{:02}-{:02}T{:02}:{:02}:{:02}\"", parts.year, parts.month, parts.day,
                     parts.hour, parts.minute, parts.second);
}

// A std::string is a range as well, but the plain overload above is preferred for it.
template <std::ranges::range List>
std::string ToJson(const List& list) {
  std::vector<std::string> items;
  for (const typename List::value_type& item : list) items.push_back(ToJson(item));
  return fmt::format("[{}]", fmt::join(items, ","));
}

}  // namespace nivalune
