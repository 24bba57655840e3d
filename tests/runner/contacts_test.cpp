/*
 * Runs short made-up levels and checks what happens when a runner touches something: enemies,
 * coins, gems, zones, walls and keys. Start lays out a level, Play and PressAt supply the jumps,
 * and the outcome is read from the runner, the sounds played and the saved record. Where a meeting
 * must happen at an exact moment, Block sets an obstacle beside the runner in mid-run instead of
 * placing it in the level. On the pair level two runners share one fate, so several tests look at
 * both.
 */
#include "core/audio/music_manager.h"
#include "engine/animation/animator.h"
#include "engine/physics/physics.h"
#include "runner/runner_test.h"
#include "runner/tags.h"
#include "world/flying_enemies.h"

namespace nivalune {
namespace {

// One letter a meeting: x dies, - nothing, b bounce, B big bounce.
struct Row {
  const char* tag;
  int layer;
  // Head on, landing on it, and head on while shining or double jumping.
  const char* heroine;
  const char* ichika;
  const char* partner;
};

// A walker shows how the columns differ: each runner dies head on and bounces when she lands on
// it, but in the third meeting only Ichika still dies.
constexpr Row kTable[] = {
    {kTagSpikey, kEnemyLayer2, "xx-", "xxx", "xx-"},
    {kTagRockEye, kEnemyLayer2, "xx-", "xxx", "xx-"},
    {kTagFireball, kEnemyLayer2, "xx-", "xxx", "xx-"},
    {kTagPunky, kEnemyLayer, "xx-", "xx-", "xx-"},
    {kTagBird, kEnemyLayer, "xb-", "xb-", "xb-"},
    {kTagWalker, kEnemyLayer2, "xb-", "xbx", "xb-"},
    {kTagPlant, kEnemyLayer2, "xB-", "xBx", "xB-"},
    {kTagInfinity, kInfinityLayer, "---", "xxx", "xx-"},
    {kTagDragon, kPlainLayer, "x-x", "x-x", "x-x"},
};

class ContactsTest : public RunnerTest {
 protected:
  // A block of that tag, which only this runner meets.
  Object& Block(const Runner& runner, const char* tag, int layer, Rect area, bool trigger = false) {
    // The area is measured from where the runner is at this moment, so the block has to be added
    // after any run-up or jump.
    Object& block = Manager().levelObject->AddChild("Block", runner.Position());
    block.tag = tag;
    block.layer = layer;
    block.Add<Body>(Motion::kKinematic);
    // What a bounce on a bird sets.
    block.Add<Animator>().Parameter(RunEnemyBird::kDizzy);
    block.Add<Collider>(
        Shape::Rectangle(area),
        ColliderOptions{.trigger = trigger, .meets = LayerBit(runner.object().layer)});
    return block;
  }

  std::string Meetings(const Row& row, int level) {
    std::string outcomes;
    // Each meeting starts the level afresh: the first on the ground, the second coming down from a
    // jump, the third with a second press of Space in the air.
    for (int meeting = 0; meeting < 3; ++meeting) {
      Start(level);
      // The last runner present is the one tested, which on the pair level is the partner.
      Runner& runner = *RunnersPresent().back();
      runner.canShine = level != kIchikaLevel;
      if (meeting > 0) Play("key Space\nwait 0.7");
      if (meeting == 2) Play("key Space");
      Block(runner, row.tag, row.layer,
            meeting == 1 ? Rect{{-1, -1}, {2, -0.2f}} : Rect{{0.5f, -3}, {1.5f, 4}});
      // For a landing the block lies just under her; otherwise it stands ahead, from 3 below her
      // to 4 above, too tall to be jumped over by accident.
      Wait(0.4);
      // Death comes before any sound, and a big bounce before a plain one, so each meeting yields
      // exactly one letter.
      outcomes += runner.dead                     ? 'x'
                  : TimesPlayed(Sound::bigBounce) ? 'B'
                  : TimesPlayed(Sound::bounce)    ? 'b'
                                                  : '-';
    }
    return outcomes;
  }
};

TEST_F(ContactsTest, EachRunnerMeetsEachEnemyByHerOwnTable) {
  for (const Row& row : kTable) {
    EXPECT_EQ(Meetings(row, kZorineLevel), row.heroine) << row.tag;
    EXPECT_EQ(Meetings(row, kIchikaLevel), row.ichika) << row.tag;
    EXPECT_EQ(Meetings(row, kPairLevel), row.partner) << row.tag;
  }
}

TEST_F(ContactsTest, AWalkerFromBehindIsStompedOnlyWhileSheFalls) {
  for (const bool falling : {true, false}) {
    Start(kZorineLevel);
    Play(falling ? "key Space\nwait 0.8" : "wait 0.5");
    // Starts behind her and is given a speed that carries it into her back. The block is
    // kinematic, so its velocity alone moves it.
    Block(Her(), kTagWalker, kEnemyLayer2, {{-1.5f, -3}, {-0.5f, 3}}).Need<Body>().velocity.x = 5;
    Wait(0.15);
    EXPECT_EQ(Her().dead, !falling);
    EXPECT_EQ(TimesPlayed(Sound::bounce), falling);
  }
}

TEST_F(ContactsTest, ADeathTakesBackTheHaulAndALifeAndShutsTheKeyOut) {
  Start(kZorineLevel, "coin -2 -3.6; gem -1 -3.6; life 0 -3.6; rockeye 3 -4");
  const GameData before = Gd();
  ASSERT_TRUE(RunTo(1));
  EXPECT_EQ(Gd().nGold, before.nGold + 550);
  EXPECT_EQ(Gd().nLives, before.nLives + 1);
  // Items are remembered by their place in the level's list, here coin, gem and life.
  EXPECT_THAT(Her().levelItemsCollectedTemp, testing::ElementsAre(0, 1, 2));

  EXPECT_TRUE(WaitForText("550 gold, plus lives collected on this level lost!"));
  // After her death neither a key nor another hit may count; a second hit that did would cost a
  // second life and record a second death.
  Her().GotKey();
  Her().HitEnemy();
  EXPECT_FALSE(Her().gotKey);
  EXPECT_GT(Her().angel->position.y, Her().Position().y + 1);
  const GameData saved = SavedRecord();
  EXPECT_EQ(saved.nGold, before.nGold);
  // The life picked up is lost as well as the one for dying. Starting from 5 she has 6 after the
  // pick-up and 4 in the save.
  EXPECT_EQ(saved.nLives, before.nLives - 1);
  EXPECT_EQ(saved.levelDeaths[kZorineLevel], 1);
}

TEST_F(ContactsTest, WhatBothTouchCountsOnceAndThePartnersGemIsAnItem) {
  Start(kPairLevel, "coin -2 -3.6; gem 1.6 -1.3");
  // Puts both runners on the same spot, so they reach the coin together and it must still pay
  // once. The gem hangs higher, within reach of the one who jumps.
  Partner().object().position = Her().Position();
  PressAt(0, "X");
  ASSERT_TRUE(RunTo(4));
  EXPECT_EQ(Her().collectedGold, 50);
  EXPECT_EQ(Her().collectedGems, 1);
  EXPECT_EQ(TimesPlayed(Sound::coinGet), 1);

  // She is ahead again, so the key is hers.
  Partner().object().position.x += 0.3f;
  ReachKey();
  EXPECT_TRUE(Partner().gotKey);
  // The gem shows up in the save as an item once the key has been reached.
  EXPECT_EQ(SavedRecord().nItems[kItemLapisLazuli], 1);
}

TEST_F(ContactsTest, EitherRunnersEndIsBothAndCostsOneLife) {
  // Only the one who does not jump meets it.
  for (const char* jumper : {"Z", "X"}) {
    for (const char* trouble : {"rockeye 1.6 -4", "deathzone 1.2 -4 0.8 1", "wall 1.2 -4 0.8 1"}) {
      Start(kPairLevel, trouble);
      const int lives = Gd().nLives;
      PressAt(0, jumper);
      EXPECT_TRUE(WaitFor([] { return Her().dead; }, 4)) << jumper << trouble;
      // Whichever of the two is stopped, both must be dead, and the loss of a life must not be
      // doubled.
      EXPECT_TRUE(Partner().dead);
      EXPECT_EQ(Gd().nLives, lives - 1);
    }
  }
}

TEST_F(ContactsTest, SheDiesOfAFallUnlessTheBackKeyWasUsed) {
  for (const bool leaving : {false, true}) {
    Start(kZorineLevel);
    // With this flag set before she falls, the same drop must not kill her. The angel stays hidden
    // in both cases, unlike after a hit by an enemy.
    Her().pressedEscape = leaving;
    Her().object().position.x = -12;
    Wait(2);
    EXPECT_EQ(Her().dead, !leaving);
    EXPECT_FALSE(Her().angel->shown());
  }
}

TEST_F(ContactsTest, ZonesChangeTheMusicOnTheirOwnLevelsAndOnlyOnce) {
  constexpr char kMusic[] = "musiczone 0 -4 1 3";
  constexpr char kBoss[] = "bosszone 0 -4 1 3";
  // A zone without a track is one that must leave the music alone on that level.
  const struct {
    int level;
    const char* zone;
    std::optional<Track> track;
  } kZones[] = {{89, kMusic, Track::neonRunner},
                {91, kMusic, Track::evilTechnologyGameMenu},
                {98, kMusic, Track::rockinWithZPM},
                {kZorineLevel, kMusic, {}},
                {kIchikaLevel, kMusic, {}},
                {kZorineLevel, kBoss, Track::rpgBattleClimaxV001},
                {kPairLevel, kBoss, Track::rpgBattleClimaxV001}};
  for (const auto& [level, zone, track] : kZones) {
    SCOPED_TRACE(fmt::format("{} on {}", zone, level));
    // A second zone of the same kind at 6 is passed as well, to show that it does not set the
    // music off again.
    Start(level, fmt::format("{}; {} 6 -4 1 3", zone, zone == kBoss ? "bosszone" : "musiczone"));
    const MusicManager& music = *MusicManager::instance;
    const Track before = music.currentMusic;
    // If the track were already playing, the check after the run would hold without any change.
    ASSERT_NE(before, track);
    ASSERT_TRUE(RunTo(6.5f));
    EXPECT_EQ(music.currentMusic, track.value_or(before));
    // Ichika's music zones would start their track again.
    if (level != 89 && level != 91) {
      EXPECT_EQ(music.VolumeOf(music.currentMusic), 1);
    }
  }
}

TEST_F(ContactsTest, IchikaTakesAFakeKeyInMidJumpWithoutLosingHerStride) {
  Start(kIchikaLevel, "fakekey 1 -2.2");
  PressAt(0);
  Wait(1.3);
  EXPECT_EQ(TimesPlayed(Sound::keyGet), 1);
  EXPECT_FALSE(Her().gotKey);
  // By now she must be well past the key, which a stop to hold it up would have prevented.
  EXPECT_GT(Her().Position().x, 2.7f);
}

TEST_F(ContactsTest, IchikasDoubleJumpPopsFlyersThatAreNotTough) {
  for (const std::string flyer : {"bird", "punky"}) {
    for (const bool tough : {false, true}) {
      SCOPED_TRACE(flyer);
      Start(kIchikaLevel, fmt::format("{} 2.2 0.2 name=It speed=0 tough={}", flyer, tough));
      PressAt(0);
      Play("wait 0.5\nkey Space");
      // She has to get past in both cases, so a tough flyer stays but does not stop her.
      EXPECT_TRUE(RunTo(6));
      EXPECT_EQ(It().shown(), tough);
      EXPECT_EQ(TimesPlayed(Sound::splat), !tough);
    }
  }
}

TEST_F(ContactsTest, AKeyCaughtHighUpIsHeldUpOnceSheHasLanded) {
  Start(kZorineLevel);
  Play("key Space\nwait 0.7");
  Her().GotKey();
  ASSERT_TRUE(WaitFor([] { return Her().grounded; }));
  // The animator keeps the pose as a plain integer, which is turned back into the enum for the
  // comparison.
  EXPECT_EQ(Pose(Her().anim->GetInt(kPoseParameter)), Pose::kKey);
}

TEST_F(ContactsTest, TheFinalCountdownEndsTheGameShortOfFiveHits) {
  for (const int hits : {4, 5}) {
    Start(kPairLevel);
    // An empty scene is enough here; it gives the end of the countdown somewhere to go.
    engine().stage.AddScene("GameOver", [](Object&) {});
    Object& villain = Block(Partner(), "", kPlainLayer, {{0, 9}, {1, 10}});
    for (int hit = 0; hit < hits; ++hit) {
      Ichika::instance->infinityCanBeHit = true;
      // The second call of each pair comes while no hit is allowed and must not count. If it did,
      // four rounds would make eight hits and the villain would be gone.
      for (int again = 0; again < 2; ++again) Ichika::instance->InfinityHit(villain);
    }
    EXPECT_EQ(villain.shown(), hits == 4);
    const int lives = Gd().nLives;
    // The time left must run out within the second waited below. With four hits that ends the game
    // and costs a life; with five the run goes on.
    Gc().currentFinalTime = 500;
    Gc().finalClockOn = true;
    Wait(1);
    EXPECT_EQ(Scene(), hits == 4 ? "GameOver" : "Run");
    EXPECT_EQ(Gd().nLives, lives - (hits == 4));
  }
}

}  // namespace
}  // namespace nivalune
