#include <cstdlib>

#include "engine/platform/failure.h"
#include "engine/storage/settings.h"

using namespace nivalune;

// Any settings file is either taken, with a safe server, or refused in one line.
extern "C" int LLVMFuzzerTestOneInput(const char* data, size_t size) {
  try {
    const std::string server = ParseSettings({data, size}).server;
    if (server.starts_with("http://")) std::abort();
  } catch (const FatalError& error) {
    if (std::string_view(error.what()).find('\n') != std::string_view::npos) std::abort();
  }
  return 0;
}
