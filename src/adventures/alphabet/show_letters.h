#pragma once

#include <array>

#include "adventures/alphabet/alphabet_words.h"
#include "adventures/chest/chest_events.h"
#include "adventures/chest/valuable_paper.h"

namespace nivalune {

class Button;
class Image;

// The hub's alphabet panel. Its prizes are given and saved as it is shown, before their shows.
class ShowLetters : public Behaviour {
 public:
  // On a circle round the origin of their parent, each with a Button and a "Halo". The new letter
  // and the Item Counter are in the same space.
  std::array<Ref<Image>, kChestEvents> alphabetLetters;
  Ref<Image> newLetter;
  Ref<Text> countText, coText, bonusText, foundByText;
  Ref<Object> continueButton;
  std::array<Ref<Button>, kValuableInfo.size()> valuableButtons;
  ValuablePaper valuablePaper;

  Ref<Object> alphaTitle, omegaTitle;
  Ref<Object> omegaTools, flareEffect, timeBG, omegaText1, omegaText2, omegaText3;

  // Where that letter stands on the circle: A at the top, and on clockwise.
  static Vec2 PlaceOf(int letter);

  void OnEnable() override;
  void OnDisable() override;

  void ShowFoundByText(int letterIndex);
  void ShowValuableLetterPart(int letterPart);
  void CloseAlphabetPanel();

 private:
  void ResetDisplay(bool ownsCounter);
  void AwardItemCounter();
  void LightLetter(int letter, bool found);
  void ActivateLetterButtons(bool fully);
  Routine ShowAlphabet();
  Routine FlyNewLetter(int letter);
  Routine FadeNewLetter();
  Routine ShowNewlySpeltWords();
  Routine ShowOmegaToolsGet();
  Routine RainbowLetters(int cycles);
  Routine GatherLetters(bool inwards);
  Routine Flare();
  Routine CloseAlphabetPanelDelay();

  std::vector<WordPrize> wordsToProcess_;
  bool showOmegaToolsGetEvent_ = false;
  int lastFoundByClicked_ = -1;
  int lastPieceClicked_ = -1;
};

}  // namespace nivalune
