// Whatever the save reader accepts must be a record that the writer can store without loss.

#include <cstdlib>

#include "core/save/save_format.h"
#include "engine/storage/nrbf_graph.h"

extern "C" int LLVMFuzzerTestOneInput(const char* data, size_t size) {
  using namespace nivalune;
  GameData gd;
  try {
    gd = DecodeGameData({data, size});
  } catch (const NrbfError&) {
    return 0;
  }
  ClampIndices(gd);
  const std::string saved = EncodeGameData(gd);
  if (EncodeGameData(DecodeGameData(saved)) != saved) std::abort();
  return 0;
}
