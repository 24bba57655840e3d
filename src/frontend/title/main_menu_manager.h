#pragma once

#include "frontend/options/extras_buttons.h"

namespace nivalune {

class Button;
class ScrollingObject;
class Text;

// The title screen: its buttons, its three panels and the news feed.
class MainMenuManager : public ExtrasButtons {
 public:
  static inline Ref<MainMenuManager> instance;

  Ref<Object> shopButtonEnabled, shopButtonDisabled;
  Ref<Button> extrasButton;
  Ref<Text> versionText;
  Ref<Object> optionsPanel, extrasPanel, newsPanel;
  // Disabled until the start step, which may first mirror its sweep.
  Ref<ScrollingObject> mainMenuBGSO;
  Ref<Object> newsButton, newNewsIcon, nextNewsButton;
  Ref<Text> newsDateText, newsTitleText, newsStoryText, newsNumText;
  // Each stays set to the end of the frame in which its panel closes.
  bool optionsPanelActive = false, extrasPanelActive = false, newsPanelActive = false;

  static void PlayButtonPressed();
  void OpenOptionsPanel() { Open(*optionsPanel, optionsPanelActive); }
  void OptionsPanelClosed();
  void OpenExtrasPanel() { Open(*extrasPanel, extrasPanelActive); }
  void ExtrasPanelClosed() { Close(*extrasPanel, extrasPanelActive); }
  void NewsButtonPressed();
  void NewsPanelClosed() { Close(*newsPanel, newsPanelActive); }
  void NextNewsButtonPressed();

  void OnCreate() override { instance = this; }
  void OnStart() override;

 private:
  void Open(Object& panel, bool& flag);
  void Close(Object& panel, bool& flag);
  Routine GetLatestNews(int readNewsID);
  void ShowNews();
};

// Follows the link of the story on show.
struct NewsStoryClick {
  static void OnClick();
};

}  // namespace nivalune
