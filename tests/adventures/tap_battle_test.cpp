/*
 * Plays whole tapping battles through the input queue and then reads the live battle, the saved
 * record and the shown texts. One fixture meets a chosen monster by reloading the scene and fights
 * it with a scripted player; the other plays the darkness variant, reached from the run scene or
 * by a flag set in a script. Both work on the shared game record, so lives and counters carry over
 * from one battle to the next within a test unless the game is restarted.
 */
#include "adventures/match_test.h"
#include "adventures/tap_battle/battle_manager.h"
#include "adventures/tap_battle/monster.h"
#include "engine/ui/text.h"
#include "scenes/battles/battle_scenes.h"
#include "support/run_scene_test.h"

namespace nivalune {
namespace {

using testing::IsSupersetOf;

class TapBattle : public MatchTest {
 protected:
  // Waits out the intro, so callers get a battle whose clock is running and whose enemy can be
  // hit. By then the button to forfeit has to be gone.
  BattleManager& Fight(int monster, int lives = 2) {
    BattleManager& battle = Meet<BattleManager>("Battle", monster, lives);
    EXPECT_TRUE(WaitFor([&] { return battle.matchStarted; }));
    EXPECT_FALSE(Offers("ForfeitButton"));
    return battle;
  }

  void HoldShield(bool held) {
    if (Gc().IsDesktop()) {
      engine().input.PushKey(Key::kMouse1, held);
    } else {
      // On touch devices the shield is a second finger with its own id, kept down at a fixed spot
      // while other taps go to the enemy. The same id has to end the touch that it began.
      engine().input.PushTouch(9, held ? TouchPhase::kBegan : TouchPhase::kEnded, {100, 60});
    }
    // Gives the game a moment to take in the change before the caller reads blocking again.
    Wait(0.05);
  }

  // As a person would: six taps a second, and the shield up while it charges.
  int FightWell(BattleManager& battle) {
    // Returns the taps that lowered the enemy's points, not the taps made, so a swallowed tap
    // doesn't spoil the count. A battle that is already over gives 0.
    const Monster& monster = battle.enemy->Need<Monster>();
    int hits = 0;
    while (!battle.matchOver) {
      const bool danger = monster.motion() == Monster::Motion::kCharging;
      // Input is sent just when the wanted state differs from the game's own, so a held shield
      // isn't pressed again on every pass.
      if (danger != battle.blocking) HoldShield(danger);
      const float before = battle.enemyHP;
      if (!danger) TapOn(*battle.enemy);
      hits += battle.enemyHP < before;
      Wait(0.13);
    }
    return hits;
  }
};

TEST_F(TapBattle, EachMonsterIsBeatenByTappingAndBlockingOnBothPlatforms) {
  for (const Platform platform : {Platform::kLinux, Platform::kAndroid}) {
    for (int monster = 0; monster < 3; ++monster) {
      options.platform = platform;
      PrepareSave([](GameData&) {});
      Restart();
      BattleManager& battle = Fight(monster);
      // Taken after entry, so the gold compared below is what the victory alone brought.
      const GameData before = Gd();
      // Without equipment a hit takes one point, so 100 points need 100 counted hits.
      EXPECT_EQ(FightWell(battle), 100);
      const GameData saved = SavedRecord();
      EXPECT_EQ(saved.battlesWon[monster], 1);
      // A victory queues exactly one reward, in one of three lists. When it isn't gold, the
      // expected gold is 0 and the saved sum must not move.
      EXPECT_EQ(Gc().addToGold.size() + Gc().addToLives.size() + Gc().addToBag.size(), 1);
      const int gold = Gc().addToGold.empty() ? 0 : kMonsters[monster].GoldFor(battle.timeLeft);
      EXPECT_EQ(saved.nGold, before.nGold + gold);
      // The end of the match slows the game's clock, and returning to the hub has to set it back
      // to 1, or the next scene would run slowly.
      EXPECT_FLOAT_EQ(engine().clock.timeScale, 0.3f);
      const std::vector<std::string> texts = Continue();
      EXPECT_THAT(texts, IsSupersetOf({"Victory!", "Match over", "CONGRATULATIONS!"}));
      // The comparison turns into 1 or 0: the gold line stands once when gold was won, and "Gold
      // +0" is never shown.
      EXPECT_EQ(std::ranges::count(texts, "Gold +" + std::to_string(gold)), gold > 0);
      EXPECT_EQ(engine().clock.timeScale, 1);
    }
  }
}

TEST_F(TapBattle, EachMonsterTakesALifeAndThenTheGirl) {
  for (int monster = 0; monster < 3; ++monster) {
    // The order matters, as the losses add up in one record. With 1 life the first loss is counted
    // and the life goes; with 0 the second is counted and the girl is captured, hence 2 - lives.
    for (const int lives : {1, 0}) {
      BattleManager& battle = Fight(monster, lives);
      const std::string line = battle.girlName + (lives ? " lost a life!" : " was re-captured!");
      ASSERT_TRUE(WaitFor([&] { return battle.matchOver; }));
      EXPECT_EQ(battle.playerHP, 0);
      EXPECT_EQ(SavedRecord().nLives, 0);
      EXPECT_EQ(SavedRecord().battlesLost[monster], 2 - lives);
      EXPECT_EQ(SavedAsCaptured(), lives == 0);
      EXPECT_THAT(Continue(), IsSupersetOf<std::string>({"Defeat!", "CRUMBS!", line}));
    }
  }
}

TEST_F(TapBattle, HidingBehindTheShieldLosesOnTimeAndLeavingThenIsFree) {
  BattleManager& battle = Fight(kEnemyBuzzama);
  HoldShield(true);
  // A tap under the raised shield must do nothing: both sides still have their 100 points when
  // time runs out.
  TapOn(*battle.enemy);
  ASSERT_TRUE(WaitFor([&] { return battle.matchOver; }));
  EXPECT_EQ(battle.enemyHP, 100);
  EXPECT_EQ(battle.playerHP, 100);
  EXPECT_EQ(TimesPlayed(Sound::beep), 5);
  EXPECT_TRUE(Shows("Time up - match over"));
  Play("key Escape\nuntil Girls 1");
  // She came with 2 lives. Running out of time took one, and leaving by the back key must not take
  // another.
  EXPECT_EQ(SavedRecord().nLives, 1);
}

TEST_F(TapBattle, EquipmentShieldsHerAndSharpensHerBlows) {
  Play("set girlEquipment[7] 1\nset girlKHS[7] 5\nset girlAccessories[7] 8 10");
  BattleManager& battle = Fight(kEnemyBuzzama);
  EXPECT_TRUE(Shows("Damage x2!"));
  // The shield wears down first, while her own points stay at 100. Nobody taps in these two waits,
  // so the enemy is still whole when the fight below starts.
  ASSERT_TRUE(WaitFor([&] { return battle.playerShieldHP < 50; }));
  EXPECT_EQ(battle.playerHP, 100);
  ASSERT_TRUE(WaitFor([&] { return battle.playerHP < 100; }));
  EXPECT_EQ(battle.playerHP, 70);
  // 25 hits for 100 points make about four points a hit, against one without equipment.
  EXPECT_EQ(FightWell(battle), 25);
}

TEST_F(TapBattle, TheHelpHoldsUpTheIntro) {
  // Uses Meet, because Fight would wait for a start that the open help holds back. The 20 seconds
  // are far more than the 8 that suffice once it is closed.
  BattleManager& battle = Meet<BattleManager>("Battle", kEnemyBattyBat, 1);
  Play("click HelpButton\nwait 20");
  EXPECT_TRUE(Shows("Battle - How to Play"));
  EXPECT_FALSE(battle.matchStarted);
  Play("click CloseButton\nwait 8");
  EXPECT_TRUE(battle.matchStarted);
}

class Darkness : public RunSceneTest {
 protected:
  int ClickItAway() {
    // The limit of 200 ends the loop if the enemy can't be beaten; the count would then fail the
    // caller's check.
    const BattleManager& battle = *BattleManager::instance;
    int clicks = 0;
    for (; !battle.matchOver && clicks < 200; ++clicks) Game().Tap(ScreenPosition(*battle.enemy));
    return clicks;
  }
};

TEST_F(Darkness, LeadsFromTheGameOverPanelBackIntoHerLevel) {
  UseLevels("spikey 0 -4;");
  Game().game.stage.AddScene("Battle", BuildBattleScene);
  Play("set nLives 1");
  Open(3);
  DieAndWaitForPanel();
  ASSERT_EQ(Gd().nLives, 0);
  Play("click BattleDarknessButton\nuntil Battle 1\nwait 0.1");
  // The plain girl needs 90 clicks; the equipped one further down needs 60.
  EXPECT_EQ(ClickItAway(), 90);
  EXPECT_GE(SavedRecord().nLives, 1);
  // Driving off the darkness isn't entered among the battles played.
  EXPECT_THAT(SavedRecord().battlesPlayed, testing::Each(0));
  Play("until Run 2\nwait 3\nclick RetryButton");
  ASSERT_TRUE(WaitFor([] { return Her().levelStarted; }));
  EXPECT_EQ(Manager().level, 3);
  EXPECT_FALSE(Gc().battlingDarkness);
}

TEST_F(Darkness, TheBackKeyReturnsToTheLevelAtNoCost) {
  UseLevels();
  Game().game.stage.AddScene("Battle", BuildBattleScene);
  Play("set selectedGirlID 3\nset nLives 1\nset battlingDarkness true\nload Battle");
  Play("key Escape\nuntil Run 1");
  EXPECT_EQ(Gd().nLives, 1);
  EXPECT_FALSE(Gc().battlingDarkness);
}

TEST_F(Darkness, ItsInstructionNamesTheTouchOfItsDevice) {
  for (const auto& [platform, words] :
       {std::pair{Platform::kIphone, "Tap repeatedly\nto vanquish the darkness!"},
        {Platform::kLinux, "Click repeatedly\nto vanquish the darkness!"}}) {
    options.platform = platform;
    Restart();
    Play("set nLives 0\nset battlingDarkness true\nload Battle\nwait 0.5");
    EXPECT_EQ(BattleManager::instance->systemMessage2->text, words);
  }
}

TEST_F(Darkness, AMagicalGirlWinsAHeartOnceInSevenClicks) {
  constexpr int kBattles = 40;
  Play("set girlEquipment[1] 3\nset nLives 0");
  for (int i = 0; i < kBattles; ++i) {
    Play("set battlingDarkness true\nload Battle");
    EXPECT_EQ(ClickItAway(), 60);
  }
  // One sure heart a battle and a one in seven chance on each of the other 59 clicks give 40 * (1
  // + 8.43), about 377. The draws are random, with a standard deviation near 17, so the margin of
  // 45 leaves room for chance.
  EXPECT_NEAR(Gd().nLives, kBattles * (1 + 59.0 / 7), 45);
}

}  // namespace
}  // namespace nivalune
