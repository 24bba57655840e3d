/*
 * Wraps nlohmann::json so that its type stays out of the header and its exceptions do not reach
 * callers. A parsed document sits behind a type-erased shared pointer, and the values found inside
 * it point into that same document. The readers check the type first and turn a mismatch into
 * null, an empty list or the fallback.
 */
#include "engine/storage/json.h"

#include <charconv>
#include <limits>
#include <nlohmann/json.hpp>

#include "engine/platform/failure.h"

namespace nivalune {
namespace {

// The parser's message, shorter: it quotes what it read last whole, which may be the whole file,
// and says twice that it is a parse error.
std::string Shortened(std::string message) {
  constexpr std::string_view kSaidTwice = "syntax error while parsing value - ";
  if (const size_t twice = message.find(kSaidTwice); twice != message.npos) {
    message.erase(twice, kSaidTwice.size());
  }
  constexpr std::string_view kLastRead = "last read: '";
  const size_t start = message.find(kLastRead);
  // Searches from the back because the quoted text may itself hold quotes. If the opening quote is
  // the last one, `end` falls before the text and the message stays whole.
  const size_t end = message.rfind('\'');
  if (start == message.npos || end < start + kLastRead.size()) return message;
  const size_t from = start + kLastRead.size();
  return message.substr(0, from) + ShortQuote(std::string_view(message).substr(from, end - from)) +
         message.substr(end);
}

const nlohmann::json& Unwrap(const std::shared_ptr<const void>& value) {
  static const nlohmann::json kNull;
  return value ? *static_cast<const nlohmann::json*>(value.get()) : kNull;
}

}  // namespace

Json Json::Parse(std::string_view text, std::string* error) {
  Json json;
  try {
    json.value_ = std::make_shared<const nlohmann::json>(nlohmann::json::parse(text));
  } catch (const nlohmann::json::exception& exception) {
    const std::string message = exception.what();
    // Drops the "[json...]" code.
    if (error) *error = Shortened(message.substr(message.find(' ') + 1));
  }
  return json;
}

Json Json::Part(const void* value) const {
  Json part;
  // The aliasing constructor shares ownership with `value_` but points at the part, so a part may
  // outlive the Json it came from.
  part.value_ = {value_, value};
  return part;
}

bool Json::IsNull() const { return Unwrap(value_).is_null(); }
bool Json::IsObject() const { return Unwrap(value_).is_object(); }
bool Json::IsText() const { return Unwrap(value_).is_string(); }

Json Json::operator[](std::string_view key) const {
  const auto& object = Unwrap(value_);
  // On anything but an object, find gives end(), so a key looked up in null or in an array is null
  // too.
  const auto found = object.find(key);
  return found == object.end() ? Json() : Part(&*found);
}

std::vector<std::string> Json::Keys() const {
  std::vector<std::string> keys;
  if (!IsObject()) return keys;
  for (const auto& member : Unwrap(value_).items()) keys.push_back(member.key());
  return keys;
}

std::vector<Json> Json::Items() const {
  std::vector<Json> items;
  if (!Unwrap(value_).is_array()) return items;
  for (const auto& item : Unwrap(value_)) items.push_back(Part(&item));
  return items;
}

int Json::Int(int fallback) const {
  using Limits = std::numeric_limits<int>;
  const double number = Number(fallback);
  // The range test comes before the cast, which is undefined for a double that does not fit. 3.9
  // gives 3, while 3000000000 and the text "nan" give the fallback.
  return number >= Limits::min() && number <= Limits::max() ? static_cast<int>(number) : fallback;
}

double Json::Number(double fallback) const {
  if (Unwrap(value_).is_number()) return Unwrap(value_).get<double>();
  const std::string text = Text();
  const char* end = text.data() + text.size();
  double number = 0;
  const auto parsed = std::from_chars(text.data(), end, number);
  // The whole text must be a number: "12" gives 12, but "12px" stops early and an empty text
  // fails, so both give the fallback.
  return parsed.ec == std::errc() && parsed.ptr == end ? number : fallback;
}

bool Json::Bool(bool fallback) const {
  return Unwrap(value_).is_boolean() ? Unwrap(value_).get<bool>() : fallback;
}

std::string Json::Text(std::string_view fallback) const {
  const auto& value = Unwrap(value_);
  if (value.is_string()) return value.get<std::string>();
  return value.is_number() ? value.dump() : std::string(fallback);
}

}  // namespace nivalune
