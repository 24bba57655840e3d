// From the start of the scene to "FIGHT!", and the help that can be read meanwhile.

#include <fmt/format.h>

#include "adventures/match/stagecraft.h"
#include "adventures/match/taunt_bubble.h"
#include "adventures/tap_battle/battle_manager.h"
#include "adventures/tap_battle/battle_props.h"
#include "adventures/tap_battle/monster.h"
#include "core/effects/blinks.h"
#include "core/game_control.h"
#include "core/tables/colors.h"
#include "engine/engine.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace nivalune {
namespace {

// One item gives a shield of 50 and both give 100.
constexpr float kShieldPerItem = 50;
constexpr float kDamagePerItem = 0.5f;
constexpr float kSecondBoxOffsetY = 1.2f * kPixelsPerUnit;
constexpr int kChargeSteps = 40;
// Each full bar takes 40 steps of 0.04 seconds, about 1.6 seconds.
constexpr double kChargeInterval = 1.6 / kChargeSteps;

constexpr const char* kDesktopHowTo =
    "\n\n\n\nClick enemy repeatedly\nto attack!\n\n"
    "Hold right mouse button\nor press & hold shield\nto block!";
// The placeholders are filled in order by the girl's name, the word for attacking and the way to
// block.
constexpr const char* kHelp =
    "While exploring the coast, {} encounters a monster. Drawing her weapon she steadies herself "
    "for battle, but has she got what it takes to win?\n\nRULES\n\n"
    "• Repeatedly {} the enemy to attack\n"
    "• {} to block\n"
    "• The player cannot attack and block at the same time\n"
    "• If time runs out the player will lose regardless of remaining HP\n"
    "• The player gets HP or attack boosts depending on their equipment and role\n\nGood luck!";

}  // namespace

void BattleManager::OnStart() {
  const bool darkness = Gc().battlingDarkness;
  // Comes first because it sets girlID, which the lookup of her role depends on.
  BeginMatch("Battle", darkness ? kIchikaID : Gc().selectedGirlID);
  const int role = Gd().girlEquipment[GirlIndex(girlID)];
  fighter_ = &FighterOf(role);
  weapon->object().children()[role]->Show();
  if (darkness) {
    // The darkness has its own routine, and this early return skips the HP, boosts, clock and
    // random monster set up below.
    StartRoutine(BattleDarkness());
    return;
  }
  if (Gc().IsDesktop()) systemMessage2->text = kDesktopHowTo;
  blockArea->SetActive(Gc().IsTouch());
  playerName->text = girlName;
  titleSub->text = fighter_->title;
  playerHP = kMaxHP;
  ApplyBoosts();
  timeLeft = engine().random.Int(40, 60);
  battleTimerText->text = fmt::format("{}", timeLeft);
  SetUpMonster();
  StartRoutine(DoBattle());
}

// Turns the number of items worn, 0 to 2 for each boost, into shield and damage. It must run
// before ChargeHPBars, which fills the shield bar from playerShieldHP.
void BattleManager::ApplyBoosts() {
  const int hp = boostBoxHP.ShowFor(girlID, kItemLaceKneeHigh, kItemChoker, "HP x2!");
  const int attack =
      boostBoxAttack.ShowFor(girlID, kItemBuckleKneeHigh, kItemCatEars, "Damage x2!");
  // The HP box is moved only when both boxes show, to keep them apart.
  if (hp > 0 && attack > 0) boostBoxHP.box->position.y += kSecondBoxOffsetY;
  playerShieldHP = hp * kShieldPerItem;
  shieldBar->object().parent()->SetActive(hp > 0);
  // Half the base is added per item: a base of 2 becomes 3 with one item and 4 with both.
  damage_ = fighter_->baseDamage * (1 + attack * kDamagePerItem);
}

void BattleManager::ShowEnemy(int number) {
  enemyNum = number;
  enemy = enemies[number];
  enemy->Show();
  // As children of the figure, the slash and the weapon move along with the enemy.
  weapon->slashEffect->object().SetParent(enemy->Child("Figure"));
  weapon->object().SetParent(enemy->Child("Figure"));
}

void BattleManager::SetUpMonster() {
  // Sets enemyNum, so it has to precede the count in battlesPlayed below. The draw takes in both
  // ends, and the enemy numbers between them must be consecutive.
  ShowEnemy(engine().random.Int(kEnemyFreddyFly, kEnemyBuzzama));
  const MonsterKind& kind = Kind();
  enemyHP = kMaxHP;
  enemyName->text = kind.name;
  titleVs->text = "VS. " + enemyName->text;
  BackgroundOf(kind.beach).object().Show();
  StartMusic(kind.music);
  // Counted at the start whatever the outcome; wins and losses have tallies of their own at the
  // end.
  ++Gd().battlesPlayed[enemyNum];
  enemyBubble->Say(engine().decoration.Pick(kind.startLines));
}

Routine BattleManager::DoBattle() {
  co_await Seconds(2);
  FadeAway(*mainTitle, 2);
  co_await Seconds(2);
  mainTitle->Hide();
  battleUI->Show();
  FadeBranch(*battleUI, 0, 1, 0.5f);
  // Runs alongside this routine, which later waits for it through takesInput_.
  StartRoutine(ChargeHPBars());
  co_await Seconds(1);
  Object& sign = systemMessageText->object();
  sign.Show();
  while (!takesInput_) co_await Seconds(0.2);

  // Help and forfeit are offered only before the fight. From here matchStarted also lets OnFrame
  // run the clock.
  helpButton->Hide();
  forfeitButton->Hide();
  matchStarted = true;
  sign.Need<BlinkingText>().SetEnabled(false);
  systemMessageText->text = "FIGHT!";
  systemMessageText->style.size = 70;
  systemMessageText->color = kWpSalmon;
  // The monster gets the girl's position as its target and calls ChargeArrived through this
  // callback, where block or hit is decided.
  TheMonster().StartFighting(girlProfile->position, [this] { ChargeArrived(); });
  co_await Seconds(0.5);
  FadeOutWords(*systemMessageText, 0.5f);
  FadeOutWords(*systemMessage2, 0.5f);
}

Routine BattleManager::ChargeHPBars() {
  // The step is a float so that dividing it by kChargeSteps gives a fraction and not an integer 0.
  for (float step = 1; step <= kChargeSteps; ++step) {
    playerBar->Charge(step / kChargeSteps);
    enemyBar->Charge(step / kChargeSteps);
    co_await Seconds(kChargeInterval);
  }
  // A shield of half kMaxHP takes 20 steps and stops at a fill of 0.5. Without a shield the loop
  // is skipped and input opens at once.
  for (float step = 1; step <= kChargeSteps * playerShieldHP / kMaxHP; ++step) {
    shieldBar->fillAmount = step / kChargeSteps;
    co_await Seconds(kChargeInterval);
  }
  takesInput_ = true;
}

void BattleManager::OnHelpToggled(bool open) {
  // Closing sets the scale to 1, not to an earlier value, so any other time scale in use would be
  // lost.
  engine().clock.timeScale = open ? 0 : 1;
  const bool touch = Gc().IsTouch();
  helpTitle->text = "Battle - How to Play";
  helpBody->text =
      fmt::format(kHelp, girlName, touch ? "tap" : "click",
                  touch ? "Press and hold the shield icon (or the lower part of the screen)"
                        : "Hold right mouse button or press and hold the shield icon");
}

}  // namespace nivalune
