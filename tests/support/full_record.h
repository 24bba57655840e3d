#pragma once

#include "core/save/game_data.h"

namespace nivalune {

// Gives every field and every entry a value of its own, as in a long-played game.
class RecordFiller {
 public:
  void Fill(int& number) { number = ++next_ % 5 == 0 ? -next_ : next_ * 1001; }
  void Fill(bool& flag) { flag = !flag; }
  void Fill(char16_t& letter) { letter = u"Aéあ"[++next_ % 3]; }
  void Fill(DateTime& date) { date.ticks = 638'000'000'000'000'000 + ++next_; }
  void Fill(std::string& text) { text = "wörd " + std::to_string(++next_); }
  void Fill(GameData::Flags& flags) {
    for (auto flag : flags) flag = ++next_ % 3 != 0;
  }
  template <typename Item>
  void Fill(std::vector<Item>& items) {
    if (items.empty()) items.resize(++next_ % 7 + 1);
    for (Item& item : items) Fill(item);
  }

 private:
  int next_ = 0;
};

inline GameData FullRecord() {
  GameData gd;
  RecordFiller filler;
  ForEachField(gd, [&](const char*, auto& field) { filler.Fill(field); });
  return gd;
}

}  // namespace nivalune
