#pragma once

#include <string>

#include "engine/scene/behaviour.h"

namespace nivalune {

class Text;

// The panel after a death, and at the start of a level that cannot be played yet: with no lives,
// or just after more were got. It stays until one of its buttons leaves the scene.
class GameOverPanel : public Behaviour {
 public:
  // The whole screen, with its FadeCanvasGroup, and the box on it that grows with its rows.
  Ref<Object> gameOverPanel, box;
  Ref<Object> title, title2;
  Ref<Object> lifeHeart;
  Ref<Text> livesRemainingText, livesRemainingText2, collectedGoldLostText;
  Ref<Object> retryButton;
  Ref<Text> retryCaption;
  // The ways to more lives. All stand in the first row until two are offered.
  Ref<Object> visitShopButton, talkToAiriButton, advWithAiriButton;
  Ref<Object> viewAdButton, battleDarknessButton;
  Ref<Object> collectionButton, skipButton;

  // `lostLine` is empty when she had picked nothing up.
  void ShowAfterDeath(const std::string& lostLine);
  void ShowGameOverScreen();
  void ShowContinueScreen();

 private:
  void ShowNoLivesRows(bool afterDeath);
  // Each shows its button, if it has one to offer, and returns it.
  Object* OfferFriendOrShop(bool afterDeath);
  Object* OfferAdvertOrBattle();
  void AdjustPanelSize(Object& secondRow);
  void OfferWayOut(bool maySkip);
  void OpenWithoutRunning();
  void FadeIn();
  Routine ShowGameOverPanel();
};

}  // namespace nivalune
