#pragma once

#include <string>
#include <vector>

namespace nivalune {

struct FormField {
  std::string name;
  std::string value;

  bool operator==(const FormField&) const = default;
};

// The text fields of a multipart form, in the order in which they are sent.
using Form = std::vector<FormField>;

}  // namespace nivalune
