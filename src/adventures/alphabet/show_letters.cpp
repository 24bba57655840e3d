/*
 * Runs the alphabet panel from its opening to its closing. OnEnable pays and saves first, then
 * resets the widgets and starts ShowAlphabet, which plays the new letter, the spelt words and the
 * Item Counter award one after another. What was paid waits in wordsToProcess_ and
 * showOmegaToolsGetEvent_: the routines read them to choose their shows, and OnDisable to decide
 * whether the bag needs refreshing. Closing early therefore loses a show but no prize.
 */
#include "adventures/alphabet/show_letters.h"

#include <fmt/format.h>

#include "core/audio/music_manager.h"
#include "core/audio/sound_manager.h"
#include "core/control/prizes.h"
#include "core/effects/fades.h"
#include "core/game_control.h"
#include "core/links.h"
#include "core/rules/progress.h"
#include "core/tables/colors.h"
#include "core/text/format.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "hub/bag/item_controller.h"
#include "hub/motion.h"

namespace nivalune {
namespace {

constexpr float kRadius = 296;
constexpr float kMusicFade = 2;
constexpr Color kGreyColor = Color::Bytes(132, 132, 132);
constexpr float kLandedScale = 0.3f;
// From the start of its flight the new letter fades out, and stays where it lands until it is gone.
constexpr float kNewLetterFadeSeconds = 1.5f;
// It lands a little above its place, so that both show.
constexpr Vec2 kLandingRise{0, 10 * kRadius / 215};
constexpr float kSpeltScale = 1.5f;
constexpr float kFlareScale = 3;
constexpr float kDialSpeed = 60;

constexpr Color kRainbow[] = {Color::Hex(0xFF0000), Color::Hex(0xFF7F00), Color::Hex(0xFFFF00),
                              Color::Hex(0x00FF00), Color::Hex(0x0000FF), Color::Hex(0x4B0082),
                              Color::Hex(0x9400D3)};
constexpr float kColorSeconds = 0.1f;
// Seven colours of 0.1 seconds make 0.7. GatherLetters and Flare take their lengths from this, so
// they keep step with RainbowLetters when a colour is added.
constexpr float kCycleSeconds = kColorSeconds * std::size(kRainbow);

// Has no end, so it must be started and not awaited.
Routine Turn(Object& dial) {
  for (;;) {
    dial.rotation += kDialSpeed * engine().clock.delta();
    co_await NextFrame();
  }
}

}  // namespace

// Angles run anticlockwise from the right, hence the subtraction from 90: A gets 90 degrees, the
// top, and N, number 13, gets 90 - 180 = -90, the bottom. The float factor comes first and keeps
// the division from truncating.
Vec2 ShowLetters::PlaceOf(int letter) {
  return Direction(90 - 360.f * letter / static_cast<int>(kChestEvents)) * kRadius;
}

void ShowLetters::OnEnable() {
  GameControl& gc = Gc();
  gc.alphabetPanelActive = true;
  // Read before the award below, so that on the opening that grants the counter it is still false
  // and ResetDisplay leaves the tools hidden for their show.
  const bool ownsCounter = gc.gd.nItems[kItemCounter] > 0;
  showOmegaToolsGetEvent_ = !ownsCounter && NLettersUnlocked(gc.gd) == kChestEvents;
  // On a plain visit no words are checked, and the list is still empty from the last OnDisable.
  if (gc.showAlphabetPanel || showOmegaToolsGetEvent_) wordsToProcess_ = CheckForSpelledWords();
  if (showOmegaToolsGetEvent_) AwardItemCounter();

  Track track = wordsToProcess_.empty() ? Track::desertHeist : Track::magicClockShop;
  // Overrides the choice above: the counter's track wins over the one for spelt words.
  if (ownsCounter || showOmegaToolsGetEvent_) track = Track::surrealChase;
  MusicManager::instance->CrossFadeTo(track, kMusicFade);

  ResetDisplay(ownsCounter);
  // Must follow ResetDisplay, which would otherwise wipe what the routine has begun to show.
  StartRoutine(ShowAlphabet());
}

void ShowLetters::OnDisable() {
  // Worked out before the list is cleared, as the test further down needs it. The award flag needs
  // no clearing, since OnEnable sets it afresh.
  const bool gavePrizes = !wordsToProcess_.empty() || showOmegaToolsGetEvent_;
  wordsToProcess_.clear();
  if (!GameControl::gc) return;
  Gc().alphabetPanelActive = false;
  // If the whole hub is going, the next scene with a top bar plays the fly-ins.
  if (!gavePrizes || object().active()) return;
  if (TopBar::current) TopBar::current->UpdateBagItems();
  if (FlyIns::current) FlyIns::current->AddStuffToBag();
}

void ShowLetters::AwardItemCounter() {
  GiveItem(kItemCounter);
  // CheckForSpelledWords saves only when a word has paid, and before this item is given, so the
  // counter needs a save of its own.
  Gc().Save();
  if (ItemController::instance) ItemController::instance->ActivateOmegaTools();
}

// The widgets keep their state between openings, and an earlier show may have stopped halfway, so
// texts, positions, scales, colours and haloes are all put back here.
void ShowLetters::ResetDisplay(bool ownsCounter) {
  lastFoundByClicked_ = lastPieceClicked_ = -1;
  for (Text* text : {&*countText, &*coText, &*bonusText, &*foundByText}) text->object().Hide();
  for (Object* part :
       {&*valuablePaper.sheet, &newLetter->object(), &*flareEffect, &*omegaText1, &*omegaText2}) {
    part->Hide();
  }
  for (Object* part : {&*omegaTools, &*omegaText3, &*omegaTitle}) part->SetActive(ownsCounter);
  alphaTitle->SetActive(!ownsCounter);
  // Held back while a prize show is due; ShowAlphabet brings it back at the end. A new letter that
  // completes nothing leaves it on screen during the flight.
  continueButton->SetActive(wordsToProcess_.empty() && !showOmegaToolsGetEvent_);
  ActivateLetterButtons(false);
  countText->text = fmt::format("{} / {}", NLettersUnlocked(Gd()), alphabetLetters.size());

  for (int letter = 0; letter < kChestEvents; ++letter) {
    alphabetLetters[letter]->object().position = PlaceOf(letter);
    alphabetLetters[letter]->object().scale = {1, 1};
    LightLetter(letter, Gd().lettersUnlocked[letter]);
  }
  object().Need<WidgetGroup>().alpha = 0;
  object().Need<FadeCanvasGroup>().DoFade();
}

// Also serves as the reset after a show, since it removes the halo and the tint. Letters not yet
// found cannot be pressed.
void ShowLetters::LightLetter(int letter, bool found) {
  alphabetLetters[letter]->color = found ? kWhite : kGreyColor;
  alphabetLetters[letter]->object().Child("Halo").Hide();
  alphabetLetters[letter]->object().Need<Button>().SetEnabled(found);
}

// Collected pieces are visible from the start, but take presses only when ShowAlphabet has
// finished.
void ShowLetters::ActivateLetterButtons(bool fully) {
  for (size_t piece = 0; piece < valuableButtons.size(); ++piece) {
    valuableButtons[piece]->object().SetActive(Gd().valuablePiecesCollected[piece]);
    valuableButtons[piece]->interactable = fully;
  }
}

// The award does not wait for a new letter: the game may have ended right after the last chest.
Routine ShowLetters::ShowAlphabet() {
  if (Gc().showAlphabetPanel) co_await FlyNewLetter(Gc().showAlphabetLetter);
  if (!wordsToProcess_.empty()) co_await ShowNewlySpeltWords();
  if (showOmegaToolsGetEvent_) co_await ShowOmegaToolsGet();
  // The tools are out for an owner and after the award, so the plain count appears only without
  // them and without spelt words.
  countText->object().SetActive(wordsToProcess_.empty() && !omegaTools->active());
  continueButton->Show();
  ActivateLetterButtons(true);
}

Routine ShowLetters::FlyNewLetter(int letter) {
  // The letter is already unlocked in the save, so ResetDisplay has lit it. It goes grey again
  // here to light up on landing.
  LightLetter(letter, false);
  newLetter->sprite = FindSprite(fmt::format("Letters/big{:c}", 'A' + letter));
  Object& flier = newLetter->object();
  const auto fly = [&](float t) {
    // Starts at the circle's centre and speeds up: halfway through the time it has covered a
    // quarter of the way.
    flier.position = (PlaceOf(letter) + kLandingRise) * (t * t);
    flier.scale = Vec2{1, 1} * Lerp(1.f, kLandedScale, t);
  };
  fly(0);
  newLetter->color = kWhite;
  flier.Show();
  co_await Seconds(3);
  PlaySound(Sound::swish);
  // Not awaited, because the fade takes 1.5 seconds and the flight 0.3. The place on the circle
  // lights up underneath while the flier is still fading.
  StartRoutine(FadeNewLetter());
  co_await Animate(0.3f, fly);
  LightLetter(letter, true);
  // The count already includes this letter, and PraiseFor wants the number before it.
  coText->text = PraiseFor(letter, NLettersUnlocked(Gd()) - 1);
  coText->object().Show();
}

Routine ShowLetters::FadeNewLetter() {
  co_await Animate(kNewLetterFadeSeconds,
                   [this](float t) { newLetter->color = kWhite.WithAlpha(1 - t); });
  newLetter->object().Hide();
}

Routine ShowLetters::ShowNewlySpeltWords() {
  co_await Seconds(2);
  bonusText->text = wordsToProcess_.size() > 1 ? "Bonus Prizes:\n" : "Bonus Prize:\n";
  bonusText->object().Show();
  for (const WordPrize& prize : wordsToProcess_) {
    co_await Seconds(0.4);
    for (const char character : prize.word) {
      Image& letter = *alphabetLetters[character - 'A'];
      co_await Seconds(0.4);
      PlaySound(Sound::switch1);
      letter.color = kLightBlueColor;
      letter.object().Child("Halo").Show();
      letter.object().scale = {kSpeltScale, kSpeltScale};
      // Brings the enlarged letter in front of its neighbours, which it would otherwise slip
      // behind.
      letter.object().SetSiblingIndex(kChestEvents - 1);
      co_await Seconds(0.4);
      letter.object().scale = {1, 1};
    }
    co_await Seconds(0.8);
    // Takes off tint and haloes, so that the next word starts from plain letters.
    for (const char character : prize.word) LightLetter(character - 'A', true);
    PlaySound(Sound::smallWin);
    bonusText->text += Colored(prize.name, kLightBlueHex) + " x1\n";
  }
  co_await Seconds(0.8);
  bonusText->text += "Well Done!";
  // The list of prizes stays up unless the award show follows and needs the room.
  if (!showOmegaToolsGetEvent_) co_return;
  co_await Seconds(1);
  bonusText->object().Hide();
}

// The started routines overlap the awaited colour cycles. Gathering inwards takes three cycles,
// 2.1 seconds. The flare starts after two and lasts two, so it is at its height just as the
// letters meet, and the tools appear when it ends.
Routine ShowLetters::ShowOmegaToolsGet() {
  co_await Seconds(2);
  StartRoutine(Turn(*timeBG));
  co_await RainbowLetters(1);
  StartRoutine(GatherLetters(true));
  co_await RainbowLetters(2);
  PlaySound(Sound::swirlDown);
  StartRoutine(Flare());
  co_await RainbowLetters(2);
  StartRoutine(GatherLetters(false));
  omegaTools->Show();
  co_await RainbowLetters(1);
  PlaySound(Sound::gentleSuccess);
  co_await RainbowLetters(2);
  // The colour cycles stop on their last colour, so the letters have to be made white again.
  for (int letter = 0; letter < kChestEvents; ++letter) LightLetter(letter, true);
  co_await Seconds(1.5);
  omegaText1->Show();
  co_await Seconds(1.5);
  omegaText2->Show();
  co_await Seconds(2);
}

Routine ShowLetters::RainbowLetters(int cycles) {
  for (int cycle = 0; cycle < cycles; ++cycle) {
    for (const Color color : kRainbow) {
      for (Image* letter : alphabetLetters) letter->color = color;
      co_await Seconds(kColorSeconds);
    }
  }
}

Routine ShowLetters::GatherLetters(bool inwards) {
  const Vec2 middle = omegaTools->position;
  co_await Animate((inwards ? 3 : 1) * kCycleSeconds, [&](float t) {
    for (int letter = 0; letter < kChestEvents; ++letter) {
      // Running t backwards retraces the same path, so one formula serves both directions.
      alphabetLetters[letter]->object().position =
          Lerp(PlaceOf(letter), middle, SmoothStep(0, 1, inwards ? t : 1 - t));
    }
  });
}

Routine ShowLetters::Flare() {
  flareEffect->Show();
  co_await Animate(2 * kCycleSeconds, [this](float t) {
    // The factor passes 1 from about t = 0.23 to 0.77, so the size in between depends on how Lerp
    // treats such values.
    flareEffect->scale = Vec2{1, 1} * Lerp(0.4f, kFlareScale, 1.5f * std::sin(kPi * t));
  });
  flareEffect->Hide();
}

// Pressing the letter that is open closes its line, and pressing another swaps the text in place.
// -1 means that none is open.
void ShowLetters::ShowFoundByText(int letterIndex) {
  const bool open = letterIndex != lastFoundByClicked_;
  lastFoundByClicked_ = open ? letterIndex : -1;
  foundByText->text = FoundByLine(letterIndex);
  foundByText->object().SetActive(open);
  PlaySound(open ? Sound::openPanel : Sound::closePanel);
}

// Toggles like ShowFoundByText, with a memory of its own, so a paper and a line can be open
// together.
void ShowLetters::ShowValuableLetterPart(int letterPart) {
  const bool open = letterPart != lastPieceClicked_;
  lastPieceClicked_ = open ? letterPart : -1;
  valuablePaper.Write(letterPart);
  valuablePaper.sheet->SetActive(open);
  PlaySound(Sound::pageFlip);
}

void ShowLetters::CloseAlphabetPanel() {
  if (Gc().bagPanelOpen) ItemController::instance->DeselectItem(kItemCounter);
  PlaySound(Sound::closePanel);
  StartRoutine(CloseAlphabetPanelDelay());
}

// Not at once, or the same press could count as a tap on the grid.
Routine ShowLetters::CloseAlphabetPanelDelay() {
  co_await EndOfFrame();
  // Cleared before hiding, so that the next opening does not fly the same letter again.
  Gc().showAlphabetPanel = false;
  MusicManager::instance->StartChapterMusic();
  // Comes last, because hiding the panel sets off OnDisable.
  object().Hide();
}

}  // namespace nivalune
