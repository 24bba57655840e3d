#pragma once

#include <string>

#include "core/tables/tunables.h"
#include "engine/scene/object.h"
#include "engine/ui/text.h"

namespace nivalune {

// A sheet that shows one of the pieces of valuable information.
struct ValuablePaper {
  Ref<Object> sheet;
  Ref<Text> letterText, letterNumText;

  void Write(int piece) const {
    letterText->text = kValuableInfo[piece];
    letterNumText->text = std::to_string(piece + 1) + " of " + std::to_string(kValuableInfo.size());
  }
};

}  // namespace nivalune
