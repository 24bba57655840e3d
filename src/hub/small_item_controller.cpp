/*
 * Turns queued rewards into icons that fly to the top bar. AddStuffToBag, AddLife and AddGold each
 * hand Play a queue and a Flight; Play empties the queue and gives each icon its own FlyIn. That
 * moves the icon frame by frame and on landing calls `arrive`, which pulses a counter or shakes
 * the bag. DestroySmallItems later clears away the icons that have landed.
 */
#include "hub/small_item_controller.h"

#include <cmath>

#include "core/game_control.h"
#include "engine/engine.h"
#include "engine/ui/image.h"
#include "hub/ui_manager.h"

namespace nivalune {
namespace {

constexpr float kFlightLength = 200;
// Icons share one speed, so the spacing makes them land one after another. In the bag's queue, at
// speed 250, the first lands after about 200 / 250 = 0.8 seconds and the others follow every 0.16.
constexpr float kRowSpacing = 40;
constexpr float kCounterIconSize = 52;

constexpr float kShakeTime = 0.85f;
constexpr float kShakeRunOut = 0.4f;
constexpr float kShakeRate = 15;
constexpr float kShakeHeight = -5;

Sprite ItemSprite(int itemID) {
  const std::vector<Sprite> items = SpritesIn("Items");
  // An id beyond the pictures gives an empty sprite instead of reading past the end.
  return itemID < std::ssize(items) ? items[itemID] : Sprite();
}

float ItemSize(int itemID) {
  if (itemID >= kItemBlackKneeHigh && itemID <= kItemLaceKneeHigh) return 77;
  if (itemID >= kItemCatEars && itemID <= kItemChoker) return 110;
  return 72;
}

}  // namespace

// How the entries of one queue look and fly.
struct SmallItemController::Flight {
  const char* name;
  // On which side of its target the row of icons starts.
  float side;
  float speed;
  // Plain function pointers, so a lambda given here cannot capture anything; those below go
  // through statics such as `instance`.
  Sprite (*sprite)(int entry);
  float (*size)(int entry);
  void (*arrive)(FlyIn& icon);
};

void FlyIn::OnFrame() {
  if (!itemMoving) return;
  Vec2& position = object().position;
  const Vec2 way = target_ - position;
  // The step is cut to the distance left, so a long frame cannot carry the icon past its target.
  position += way.Normalized() * std::min(way.Length(), speed_ * engine().clock.delta());
  if (Distance(position, target_) >= 1) return;
  // Cleared before the callback, so the icon arrives once and DestroySmallItems may remove it.
  itemMoving = false;
  // It has gone in, though its object stays until the next scene.
  object().Need<Image>().color = kClear;
  arrive_(*this);
}

void SmallItemController::OnCreate() {
  // The first controller stays; a later one removes itself before it can register or replace
  // `instance`.
  if (instance) return object().Destroy();
  instance = this;
  FlyIns::current.Register(*this);
  bagOriginalPos_ = bagIcon->position;
}

void SmallItemController::OnFrame() {
  if (!shakeBag) return;
  const double swing = std::sin(kShakeRate * engine().clock.time());
  // Measured from the resting place, not from the last frame, so the bag swings up to 5 either way
  // without drifting.
  bagIcon->position.y = bagOriginalPos_.y + static_cast<float>(swing) * kShakeHeight;
}

void SmallItemController::AddStuffToBag() {
  const auto shake = [](FlyIn& icon) {
    Gc().currentBagShakeCo = icon.StartRoutine(instance->DoShakeBag());
  };
  Play(Gc().addToBag, {"SmallItem", -1, 250, ItemSprite, ItemSize, shake}, bagPosition);
}

void SmallItemController::AddLife() {
  Play(Gc().addToLives,
       {"SmallHeart", 1, 300, [](int) { return FindSprite("Ui/heart"); },
        [](int) { return kCounterIconSize; }, [](FlyIn&) { UIManager::uim->PulseLives(); }},
       heartIconPosition);
}

void SmallItemController::AddGold() {
  Play(Gc().addToGold,
       {"SmallGold", 1, 300, [](int) { return FindSprite("Ui/coin"); },
        [](int) { return kCounterIconSize; }, [](FlyIn&) { UIManager::uim->PulseGold(); }},
       goldIconPosition);
}

void SmallItemController::Play(std::vector<int>& queue, const Flight& flight, Vec2 target) {
  float distance = kFlightLength;
  // The queue is emptied before the loop, so a second call does not replay the same rewards. For
  // lives and gold the entry only serves to name the object.
  for (const int entry : std::exchange(queue, {})) {
    Object& icon = topPanel->AddChild(flight.name + std::to_string(entry),
                                      target + Vec2{flight.side * distance, 0});
    icon.tag = "SmallItemGoldOrHeart";
    Widget& widget = Widget::Of(icon);
    widget.SetAnchor({0, 1});
    widget.size = Vec2{1, 1} * flight.size(entry);
    Image& image = icon.Add<Image>();
    image.sprite = flight.sprite(entry);
    image.keepAspect = true;
    icons_.emplace_back(icon.Add<FlyIn>(target, flight.speed, flight.arrive));
    distance += kRowSpacing;
  }
}

void SmallItemController::DestroySmallItems() {
  std::erase_if(icons_, [](const Ref<FlyIn>& icon) {
    // Icons still in flight are kept; landed ones are destroyed, and references whose icon is
    // already gone are dropped.
    if (icon && icon->itemMoving) return false;
    if (icon) icon->object().Destroy();
    return true;
  });
  // A shake runs on its icon, so it has just lost the one that would have ended it.
  if (!shakeBag) return;
  // Runs on the controller so that it does not depend on an icon. Two icons still flying give 2 *
  // 0.85 = 1.7 seconds; with none left the shake runs out after 0.4.
  Gc().StartRoutine(StopShakeBag(icons_.empty() ? kShakeRunOut : kShakeTime * icons_.size()));
}

Routine SmallItemController::DoShakeBag() {
  shakeBag = true;
  co_await StopShakeBag(kShakeTime);
}

Routine SmallItemController::StopShakeBag(float secsToWait) {
  co_await Seconds(secsToWait);
  shakeBag = false;
  // The swing may stop at any height, so the bag is put back exactly.
  bagIcon->position = bagOriginalPos_;
}

}  // namespace nivalune
