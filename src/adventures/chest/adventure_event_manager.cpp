/*
 * Runs the chest scene from its start to the closing line. The start applies the event to the
 * record and keeps the result in `find_`, which later decides the pictures, the lines and whether
 * the outcome is shown as a loss. The first tap fills the texts from it and picks a routine by
 * event; the routine lets the prize land, brings up the lines in turn and ends with the continue
 * control. Two outcomes wait for that tap: YOLO and the valuable piece. Landing is timed from the
 * toss, so a toss comes right before the wait for it.
 */
#include "adventures/chest/adventure_event_manager.h"

#include <algorithm>

#include "adventures/chest/chest_motion.h"
#include "adventures/coin_icons.h"
#include "core/audio/music_manager.h"
#include "core/audio/sound_manager.h"
#include "core/effects/ballistic.h"
#include "core/effects/fades.h"
#include "core/game_control.h"
#include "core/navigation/change_scene.h"
#include "core/tables/colors.h"
#include "engine/engine.h"
#include "engine/ui/image.h"
#include "hub/girl_profile_pic.h"
#include "hub/motion.h"
#include "hub/rules/item_use.h"

namespace nivalune {
namespace {

constexpr float kRowWidth = 600;
constexpr float kWidestSpacing = 210;
constexpr float kPrizeTilt = 5;
// In world units: above the top of any screen.
constexpr float kLidGone = 9;

constexpr Vec2 kLoneCoin{-3, 0};
constexpr float kPanelFoot = 34;
constexpr float kZoneWidth = 104;

}  // namespace

void AdventureEventManager::OnStart() {
  GameControl& gc = Gc();
  gc.SetupScene("AdventureEvent");
  girlID_ = gc.selectedGirlID == 0 ? kIchikaID : gc.selectedGirlID;
  // Held to 0 to 25, because the event later serves as an index into the letter record.
  luckyNum3_ = static_cast<ChestEvent>(std::clamp(gc.adventureEventLuckyNum, 0, kChestEvents - 1));
  find_ = ApplyChestEvent(luckyNum3_, girlID_);
  UnlockLetter(luckyNum3_, girlID_);
  // One save covers both prize and letter, and it comes before the tap, so leaving with the chest
  // unopened undoes neither.
  gc.Save();
  SetStage();
}

void AdventureEventManager::SetStage() {
  finder->Dress(girlID_);
  // `contains` comes first, since operator[] would add an empty entry for an event that has no
  // zone.
  if (zones.contains(luckyNum3_)) {
    zones[luckyNum3_]->Show();
    Widget::Of(*textPanel).size.x -= kZoneWidth;
  }
  if (luckyNum3_ == chestEventOhCrudler || luckyNum3_ == chestEventRainbow) rainyBackground->Show();
  // Starts before the tap, because its face keeps changing until `chestOpened_` is set.
  if (luckyNum3_ == chestEventYolo) StartRoutine(Yolo());
  ForeseeOpening();
}

void AdventureEventManager::ForeseeOpening() {
  std::vector<Object*> soon{&*shine, &*platform, &*textPanel, &*coButton};
  switch (luckyNum3_) {
    case chestEventJikaiYokoku:
    case chestEventPremiumZenkaiten:
    case chestEventNivalune:
    case chestEventLomvarin:
      break;
    case chestEventLoveLetter:
      // Reads one entry of `find_.items` for each picture, so the love letter event must give at
      // least two items.
      for (size_t i = 0; i < letterItems.size(); ++i) {
        letterItems[i]->sprite = FindSprite(ItemPicName(find_.items[i]));
      }
      soon.insert(soon.end(), {&*letter, &*loveLetter});
      break;
    case chestEventValuableInformation:
      soon.insert(soon.end(), {&*letter, &*valuablePaper.sheet});
      break;
    default:
      std::ranges::copy(DressPrizes(), std::back_inserter(soon));
      if (luckyNum3_ == chestEventRainbow) soon.push_back(&*rainbow);
      if (find_.lost) soon.push_back(&*rainyBackground);
  }
  for (Object* object : soon) Widget::Of(*object).foreseen = true;
}

void AdventureEventManager::OpenChest() {
  if (Gc().touchDelayed) return;
  // Sets the flag and tests its old value in one step, so the first tap alone goes on to the
  // reveal. Later taps throw the lid up again while it flies; during the two long shows, before
  // the light is out, they only make the sound.
  if (std::exchange(chestOpened_, true)) {
    const bool lidInTheAir = chestLid->active() && shine->active();
    if (lidInTheAir) LaunchLid();
    return PlaySound(Sound::swish);
  }
  invitation->Hide();
  // Must come before WriteLines, as it rewrites the second line and, on a loss, the closing one.
  // Reveal then reads the label and `lost`.
  if (luckyNum3_ == chestEventYolo) SettleYolo(find_, girlID_, smiling_);
  WriteLines();
  Reveal();
}

void AdventureEventManager::ShutdownScene() {
  coButton->Hide();
  PlaySound(Sound::buttonPress);
  ChangeScene::LoadScene("Girls");
}

void AdventureEventManager::Reveal() {
  MusicManager& music = *MusicManager::instance;
  // The two long shows return early, because FinishShow opens their chest at the end. The others
  // go on to BurstOpen below.
  switch (luckyNum3_) {
    case chestEventJikaiYokoku:
      music.StopMusic();
      music.PlayMusic(Track::happyEndings);
      StartRoutine(JikaiYokoku());
      return;
    case chestEventPremiumZenkaiten:
      music.PlayHappyChestMusic();
      StartRoutine(ZenKaiTen());
      return;
    case chestEventNivalune:
      music.PlayHappyChestMusic();
      StartRoutine(BeginOrbit());
      break;
    case chestEventLomvarin:
      StartRoutine(Lomvarin());
      break;
    case chestEventLoveLetter:
      StartRoutine(UnfurlPaper(*loveLetter));
      break;
    case chestEventValuableInformation:
      valuablePaper.Write(DrawValuablePiece());
      StartRoutine(UnfurlPaper(*valuablePaper.sheet));
      break;
    default:
      if (luckyNum3_ == chestEventRainbow) {
        rainbow->Show();
        rainyBackground->Need<FadeCanvasGroup>().DoFade();
      }
      if (find_.lost) LetItRain();
      TossPrizes();
      StartRoutine(ShowAdventureEventUI());
  }
  BurstOpen();
}

void AdventureEventManager::LaunchLid() {
  Random& random = engine().decoration;
  const int side = random.Int(0, 1) == 1 ? -1 : 1;
  torque_ *= side;
  chestLid->rotation = side * random.Int(4, 13);
  auto& flight = chestLid->Need<Ballistic>();
  flight.SetEnabled(true);
  flight.PushUpwards(random.Int(400, 599));
  flight.Twist(torque_);
}

void AdventureEventManager::BurstOpen() {
  SoundManager::instance->PlaySound("chestOpening");
  shine->Show();
  LaunchLid();
  StartRoutine(ParkLid());
}

Routine AdventureEventManager::ParkLid() {
  // Either way out counts, up or down. Once the lid is hidden, a tap no longer launches it.
  co_await Until([this] { return std::fabs(chestLid->position.y) > kLidGone; });
  chestLid->Hide();
}

// A gift lies between the two friends.
std::vector<Object*> AdventureEventManager::DressPrizes() {
  if (!find_.goldLabel.empty()) return {&*goldGetCanvas};
  std::vector<Object*> row;
  for (size_t i = 0; i < find_.items.size(); ++i) {
    items[i]->sprite = FindSprite(ItemPicName(find_.items[i]));
    row.push_back(items[i]->object().parent());
  }
  for (size_t i = 0; i < find_.girls.size(); ++i) {
    girls[i]->Dress(find_.girls[i]);
    // The first girl goes to the front and the second to the back: {gift} becomes {girl, gift},
    // then {girl, gift, partner}.
    row.insert(i == 0 ? row.begin() : row.end(), &girls[i]->object());
  }
  return row;
}

void AdventureEventManager::TossPrizes() {
  if (!find_.goldLabel.empty()) return TossGold();
  const std::vector<Object*> row = DressPrizes();
  // Four prizes stand 150 apart; two would get 300 and are held to 210.
  const float spacing = std::min(kRowWidth / row.size(), kWidestSpacing);
  for (size_t i = 0; i < row.size(); ++i) {
    // Counted from the middle of the row: four prizes get -1.5, -0.5, 0.5 and 1.5, so x runs from
    // -225 to 225 and the tilt from 7.5 to -7.5.
    const float place = i - (row.size() - 1) / 2.f;
    row[i]->Need<Tossed>().Toss({place * spacing, kRestHeight}, -place * kPrizeTilt);
  }
}

void AdventureEventManager::TossGold() {
  goldText->text = find_.goldLabel;
  if (find_.lost) goldText->color = kLoseGoldColor;
  for (int coin = 0; coin < find_.coins; ++coin) {
    goldCoinIconContainer->Spawn("GoldCoinIcon", goldCoinIconPrefab).position = CoinIconPlace(coin);
  }
  // Less than a coin's worth still shows one, in the middle.
  if (find_.coins == 0) {
    goldCoinIconContainer->Spawn("GoldCoinIcon", goldCoinIconPrefab).position = kLoneCoin;
  }
  goldGetCanvas->Need<Tossed>().Toss({0, kRestHeight}, 0);
}

void AdventureEventManager::WriteLines() {
  eventText->text = find_.first;
  eventText2->text = find_.second;
  eventText3->text = find_.third;
  coText->text = find_.closing;
  if (find_.lost) coText->color = kLoseGoldColor;
}

// The panel grows with its lines.
void AdventureEventManager::ShowLine(Text& line) {
  Widget::Of(*textPanel).size.y = line.widget().size.y / 2 - line.object().position.y + kPanelFoot;
  textPanel->Show();
  line.object().Show();
}

void AdventureEventManager::ShowClosingLine() {
  coText->object().Show();
  coButton->Show();
}

void AdventureEventManager::LetItRain() {
  // Oh Crudler has had rain since the start, and fading it in again would make it blink out first.
  if (rainyBackground->active()) return;
  rainyBackground->Show();
  rainyBackground->Need<FadeCanvasGroup>().ReverseFade();
}

// The platform is in place a moment before the prize comes down on it.
Routine AdventureEventManager::Land() {
  constexpr float kLead = 0.3f;
  // Platform at 0.8 seconds, sound at 1.1, just as the flight ends. This holds only if the toss
  // happened in the same moment as this call.
  co_await Seconds(Tossed::kFlightSeconds - kLead);
  platform->Show();
  co_await Seconds(kLead);
  // Lomvarin does not set `lost`, yet its landing must not sound like a prize.
  const bool glad = !find_.lost && luckyNum3_ != chestEventLomvarin;
  const bool gold = !find_.goldLabel.empty();
  SoundManager::instance->PlaySound(!glad ? "chestThud" : gold ? "coinsFall" : "chestPrize");
}

Routine AdventureEventManager::ShowAdventureEventUI() {
  co_await Land();
  co_await Seconds(1);
  ShowLine(*eventText);
  ShowLine(*eventText2);
  if (find_.lost) {
    // A loss is either one stolen item, which lies in the first picture, or gold.
    Object& loss = find_.items.empty() ? *goldGetCanvas : *items[0]->object().parent();
    loss.Need<FadeCanvasGroup>().DoFade();
  }
  if (!find_.third.empty()) {
    co_await Seconds(1.5);
    ShowLine(*eventText3);
  }
  const bool afterAShow =
      luckyNum3_ == chestEventJikaiYokoku || luckyNum3_ == chestEventPremiumZenkaiten;
  co_await Seconds(afterAShow ? 4 : 2);
  ShowClosingLine();
}

Routine AdventureEventManager::UnfurlPaper(Object& paper) {
  letter->Need<Tossed>().Toss({0, kRestHeight}, 0);
  co_await Land();
  letter->Need<FadeCanvasGroup>().DoFade();
  co_await Seconds(0.3);
  paper.Show();
  co_await Animate(1, [&](float t) {
    // The width opens during the first half second and the height during the second; until then
    // the paper stays a strip 0.08 high.
    paper.scale = {SmoothStep(0.3f, 1, 2 * t), SmoothStep(0.08f, 1, 2 * t - 1)};
  });
  PlaySound(Sound::paperRustle);
  co_await Seconds(2);
  // The love letter has no lines, so its panel stays hidden.
  if (!find_.first.empty()) {
    ShowLine(*eventText);
    ShowLine(*eventText2);
  }
  co_await Seconds(3);
  ShowClosingLine();
}

}  // namespace nivalune
