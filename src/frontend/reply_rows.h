#pragma once

#include <string_view>
#include <vector>

namespace nivalune {

// The pieces between the "NEWROW"s of a reply of the web server. There is a limit so that countless
// broken ones cannot hold up a frame.
inline std::vector<std::string_view> SplitReplyRows(std::string_view reply, size_t most) {
  constexpr std::string_view kSeparator = "NEWROW";
  std::vector<std::string_view> pieces;
  while (pieces.size() < most) {
    const size_t end = reply.find(kSeparator);
    pieces.push_back(reply.substr(0, end));
    if (end == reply.npos) break;
    reply.remove_prefix(end + kSeparator.size());
  }
  return pieces;
}

}  // namespace nivalune
