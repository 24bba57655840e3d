/*
 * Shows a date by building it afresh from `targetTime` in every frame, with random digits in the
 * places that have not settled yet.
 */
#include "core/effects/time_text.h"

#include "core/audio/sound_manager.h"
#include "engine/engine.h"
#include "engine/ui/text.h"

namespace nivalune {
namespace {

constexpr double kSettleTime = 0.4;

}  // namespace

std::string& TimeText::Digits() const { return object().children().at(0)->Need<Text>().text; }

void TimeText::OnEnable() {
  shownAt_ = engine().clock.time();
  Digits() = "0000.00.00";
  PlaySound(Sound::tickTock);
}

void TimeText::OnFrame() {
  int settled = static_cast<int>((engine().clock.time() - shownAt_) / kSettleTime);
  std::string date = targetTime;
  for (char& digit : date) {
    // At 1 s `settled` is 2, so two digits are true and six still roll. Dots neither change nor
    // use up the count.
    if (digit != '.' && settled-- <= 0) digit = '0' + engine().decoration.Int(0, 9);
  }
  Digits() = std::move(date);
}

}  // namespace nivalune
