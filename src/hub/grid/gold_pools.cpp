/*
 * Throws coins and an amount label up from a girl's slot when she earns gold. Throw reuses the
 * pool's children in turn, so nothing is created during play, and a burst larger than the pool
 * takes back children still in flight. OnFrame hides what has fallen out of view; the coin pool
 * also spins its coins, and the label pool picks colour and force by the amount.
 */
#include "hub/grid/gold_pools.h"

#include <algorithm>

#include "core/effects/ballistic.h"
#include "core/tables/colors.h"
#include "engine/engine.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/widget_search.h"
#include "hub/grid/layout.h"

namespace nivalune {
namespace {

constexpr int kGoldPerCoin = 10;
constexpr int kMostCoinTilt = 10;
constexpr int kLeastCoinForce = 200;
constexpr int kMostCoinForce = 400;
constexpr double kCoinFramesASecond = 16;

constexpr int kRainbowAmount = 2000;
struct LabelTier {
  int leastAmount;
  Color color;
  float force;
};
// The first tier whose least amount is reached counts, so they must run from high to low: 700 gets
// the 500 tier and a force of 375. The last one, at 0, makes sure that the search finds a tier for
// any amount from 0 up.
constexpr LabelTier kLabelTiers[] = {{kRainbowAmount, kWhite, 425},
                                     {1000, kMsGold, 400},
                                     {500, Color::Hex(0xFF7F7F), 375},
                                     {200, Color::Hex(0x7FFF7F), 350},
                                     {0, kWhite, 325}};

constexpr uint32_t kRainbow[] = {0xFF0000, 0xFF7F00, 0xFFFF00, 0x00FF00,
                                 0x0000FF, 0x4B0082, 0x9400D3};
// Five rounds of seven colours at 0.15 seconds each last 5.25 seconds.
constexpr int kRainbowRounds = 5;
constexpr float kRainbowColorTime = 0.15f;

Routine RainbowText(Text& label) {
  for (int round = 0; round < kRainbowRounds; ++round) {
    for (const uint32_t rgb : kRainbow) {
      label.color = Color::Hex(rgb);
      co_await Seconds(kRainbowColorTime);
    }
  }
}

}  // namespace

size_t ThrowingPool::Throw(int girlID, float force, float tilt) {
  const std::vector<Object*>& pool = object().children();
  // Takes the next child and moves on, back to 0 after the last: with 16 children, index 15 is
  // followed by 0. The pool must have children, or the remainder is a division by zero.
  const size_t index = std::exchange(next_, (next_ + 1) % pool.size());
  Object& thrown = *pool[index];
  thrown.position = SlotPosition(girlID) / kPixelsPerUnit;
  thrown.rotation = tilt;
  thrown.Show();
  auto& flight = thrown.Need<Ballistic>();
  // The child may be taken in mid-flight, and its old speed would add to the new push.
  flight.velocity = {};
  flight.PushUpwards(force);
  return index;
}

void ThrowingPool::OnFrame() {
  // The screen's origin in the pool's own coordinates, less one unit of margin. It is worked out
  // in each frame because the pool moves with the scrolled grid.
  const float outOfSight = ToScreen(object()).Inverse().Point({}).y - 1;
  for (Object* thrown : object().children()) {
    if (thrown->active() && thrown->position.y < outOfSight) thrown->Hide();
  }
}

// Whatever is in flight when the hub closes would otherwise hang there on the return.
void ThrowingPool::OnDisable() {
  for (Object* thrown : object().children()) thrown->Hide();
}

void GoldCoinPool::SpawnGold(int girlID, int amount) {
  // A generator apart from the one that rolls the adventures, so the coins use up none of its
  // numbers.
  Random& random = engine().decoration;
  // Whole tens only: 57 gold throws 5 coins, and less than 10 throws none.
  for (int coin = 0; coin < amount / kGoldPerCoin; ++coin) {
    const int tilt = random.Int(-kMostCoinTilt, kMostCoinTilt);
    Throw(girlID, random.Int(kLeastCoinForce, kMostCoinForce), tilt);
  }
}

void GoldCoinPool::OnFrame() {
  ThrowingPool::OnFrame();
  auto frame = static_cast<size_t>(engine().clock.time() * kCoinFramesASecond);
  for (Object* coin : object().children()) {
    // Counts hidden coins too, so that a coin's place in the spin depends on its index and does
    // not jump when another one lands. Neighbours are one frame apart.
    ++frame;
    if (coin->active()) coin->Need<Image>().sprite = spinFrames[frame % spinFrames.size()];
  }
}

void GoldLabelPool::SpawnGoldLabel(int girlID, int amount) {
  const LabelTier& tier = *std::ranges::find_if(
      kLabelTiers, [amount](const LabelTier& each) { return amount >= each.leastAmount; });
  const size_t index = Throw(girlID, tier.force, 0);
  Text& label = object().children()[index]->Need<Text>();
  label.text = "+" + std::to_string(amount);
  label.color = tier.color;
  // A reused label may still have a rainbow running, which would paint over the new colour. The
  // handles share the children's indices, so the pool must not have more than kSize children.
  rainbows_[index].Stop();
  if (amount >= kRainbowAmount) rainbows_[index] = StartRoutine(RainbowText(label));
}

}  // namespace nivalune
