#include <cstdlib>

#include "frontend/title/news_reply.h"

using namespace nivalune;

// No reply may overfill the news slots, or yield a web link that is not one.
extern "C" int LLVMFuzzerTestOneInput(const char* data, size_t size) {
  const std::vector<NewsData> stories = ParseNewsReply({data, size});
  if (stories.size() > AppState::kNewsSlots) std::abort();
  const NewsLink link = FindNewsLink({data, size});
  if (link.type == kNewsLinkUrl && !link.target.starts_with("http")) std::abort();
  return 0;
}
