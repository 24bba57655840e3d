#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The replies of "/hof.php" (docs/marathon.md). They come from outside, so any text may arrive.

namespace nivalune {

inline constexpr size_t kHofListRows = 99;
inline constexpr size_t kInitialsLength = 3;

// What the list shows of one ranked run. The girl and the country may be out of range.
struct HOFData {
  int runtime = 0;
  int deaths = 0;
  std::string initials;
  int girlid = 0;
  int cid = 0;
};

// Either rows, best first, or what to tell the player in their place.
struct HofList {
  std::vector<HOFData> rows{};
  std::string notice{};
};

HofList ParseHofList(std::string_view reply);

struct RankReply {
  std::optional<int> rank{};
  bool canSubmit = false;
};

RankReply ParseRankReply(std::string_view reply);

}  // namespace nivalune
