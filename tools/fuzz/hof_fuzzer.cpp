#include <cstdlib>

#include "frontend/marathon/hof_reply.h"

using namespace nivalune;

// Any reply gives either a list that fits the screen's or something to say, and no rank below 1.
extern "C" int LLVMFuzzerTestOneInput(const char* data, size_t size) {
  const HofList list = ParseHofList({data, size});
  if (list.rows.size() > kHofListRows || list.rows.empty() == list.notice.empty()) std::abort();
  if (ParseRankReply({data, size}).rank.value_or(1) < 1) std::abort();
  return 0;
}
