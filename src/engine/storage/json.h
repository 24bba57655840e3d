#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace nivalune {

// A read-only JSON value, cheap to copy. Nothing throws: what is missing is null, and a value of
// the wrong type reads as the fallback.
class Json {
 public:
  // Null when the text is not JSON; `error` then says where and why, in one line.
  static Json Parse(std::string_view text, std::string* error = nullptr);

  bool IsNull() const;
  bool IsObject() const;
  bool IsText() const;

  Json operator[](std::string_view key) const;
  std::vector<std::string> Keys() const;  // An object's, sorted.
  std::vector<Json> Items() const;        // An array's.

  // Int and Number also take a number written as a text, as web servers often send them.
  int Int(int fallback = 0) const;
  double Number(double fallback = 0) const;
  bool Bool(bool fallback = false) const;
  // A number reads as its decimal text.
  std::string Text(std::string_view fallback = "") const;

 private:
  Json Part(const void* value) const;

  std::shared_ptr<const void> value_;  // Keeps the whole document alive.
};

}  // namespace nivalune
