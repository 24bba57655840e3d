// What enemies, keys and pickups do to a runner.
#include <algorithm>

#include "core/audio/sound_manager.h"
#include "core/game_control.h"
#include "core/rules/marathon_modes.h"
#include "engine/animation/animator.h"
#include "engine/physics/physics.h"
#include "runner/enemy_kinds.h"
#include "runner/lead_runner.h"
#include "runner/tags.h"
#include "world/collectable_item.h"
#include "world/flying_enemies.h"

namespace nivalune {
namespace {

// In the order of Pickup. A ghost was collected in an earlier run and is worth nothing.
struct Item {
  std::string_view tag;
  std::string_view ghostTag;
  Sound sound;
};

constexpr Item kItems[] = {
    {kTagCoin, kTagCoinGhost, Sound::coinGet},
    {kTagGem, kTagGemGhost, Sound::gemGet},
    {kTagLife, kTagLifeGhost, Sound::extraLife},
};

}  // namespace

// The order of the tests matters: a box also counts as a platform, so the shine has to claim it
// first. The pose is chosen last, from the state that the handlers leave behind.
void Runner::OnContactBegin(const Contact& contact) {
  Object& other = contact.other;
  if (other.tag == kTagBox && doShine) {
    Pop(other, Sound::boxBreak);
    // The step has already stopped her against it, or thrown her back.
    rb->velocity.x = moveSpeed;
  } else if (IsPlatform(other)) {
    MeetPlatform(contact);
  } else if (other.tag == kTagWall) {
    MeetWall(contact);
  } else if (other.tag == kTagKey) {
    MeetKey(other);
  } else if (other.tag == kTagDragon) {
    MeetDragon(contact);
  } else if (!MeetEnemy(contact)) {
    TouchedOther(other);
  }
  PoseAfterContact();
}

// True means that the contact was with an enemy, harmful or not, so that TouchedOther gets only
// what the table does not know.
bool Runner::MeetEnemy(const Contact& contact) {
  const EnemyKind* enemy = KindOf(contact.other);
  if (!enemy) return false;
  // A shine protects her from each kind, a double jump only from those whose entry says so.
  if (doShine || (doDoubleJump && enemy->sparesDoubleJump)) return true;

  // Some kinds kill even from above. With the others she survives by landing on them, or when they
  // touch her from behind while she falls. The bounce is only requested here and happens in her
  // next physics step.
  if (enemy->stomp == Stomp::kKills || !(contact.FromAbove() || CaughtUpWhileFalling(contact))) {
    HitEnemy();
    return true;
  }
  (enemy->stomp == Stomp::kLaunches ? doBigBounceRequest_ : doBounceRequest_) = true;
  if (enemy == &KindTagged(kTagBird)) {
    contact.other.GetInChildren<Animator>()->SetBool(RunEnemyBird::kDizzy, true);
  }
  return true;
}

bool Runner::CaughtUpWhileFalling(const Contact& contact) const {
  // On level ground the solver leaves a trace of vertical speed, of either sign.
  return Behind(contact) && rb->velocity.y < 0 && !Approx(rb->velocity.y, 0);
}

void Runner::MeetDragon(const Contact& contact) {
  if (contact.FromAbove()) {
    Ground();
    // With the key in hand her speed has to stay 0, or she would run off along its back.
    if (!gotKey) Resume();
  } else if (!CaughtUpWhileFalling(contact)) {
    HitEnemy();
  }
}

void Runner::MeetKey(Object& key) {
  if (Finished()) return;
  GameControl& gc = Gc();
  key.Hide();
  if (gc.runningMarathon && gc.selectedGirlID != MarathonFinishLevel(gc.marathonMode)) {
    // On the way through a marathon the key is only hidden and GotKey is skipped, so she is not
    // finished and can run on. Only the finish level goes through the full clearing below.
    return gc.NextMarathonLevel();
  }
  PlaySound(Sound::keyGet);
  key.Destroy();
  KeyTouched();
  GotKey();
}

void Runner::OnTriggerEnter(Collider& other) {
  Object& entered = other.object();
  const std::string& tag = entered.tag;
  for (const Item& item : kItems) {
    // The row's index is the kind: the gem row is at 1, which is Pickup::kGem. The loop has to
    // bind by reference, since a copy would not lie inside the table.
    if (tag == item.tag) return Take(static_cast<Pickup>(&item - kItems), entered);
    if (tag == item.ghostTag) {
      PlaySound(item.sound);
      return entered.Destroy();
    }
  }
  if (tag == kTagWater) {
    PlaySound(Sound::splash);
  } else if ((tag == kTagHeart && doShine) || (tag == kTagBirdHeart && (doShine || doDoubleJump))) {
    // The heart is a child of the enemy, so it is the parent that has to vanish.
    Object& enemy = *entered.parent();
    Pop(enemy, enemy.tag == kTagFireball ? Sound::fireballExtinguish : Sound::splat);
  } else {
    EnteredOther(entered);
  }
}

void Runner::Take(Pickup kind, Object& item) {
  // The ID is read before the item is destroyed. Passing the taker lets the lead tell her
  // partner's finds from her own.
  Lead().Credit(kind, item.Need<CollectableItem>().ciID, *this);
  PlaySound(kItems[static_cast<int>(kind)].sound);
  item.Destroy();
}

void Runner::Pop(Object& victim, Sound sound) {
  Lead().ShowPuff(victim.WorldPosition());
  victim.Hide();
  PlaySound(sound);
}

}  // namespace nivalune
