#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "adventures/match/prizes.h"
#include "core/audio/clips.h"
#include "core/links.h"

namespace nivalune {

class ResultPanel;
class TauntBubble;
class Text;

// The notice of what a girl's equipment does for her: one picture for each of two items.
struct BoostBox {
  Ref<Object> box, image1, image2;
  Ref<Text> footer;

  // Shows it if she wears either, with `bothFooter` for both. Returns how many she wears.
  int ShowFor(int girlID, int kneeHighID, int accessoryID, const char* bothFooter) const;
};

// What the tap battle and the card battle share: the girl, the stakes, the help and the result.
class Match : public Behaviour, public BattleLink {
 public:
  Ref<Object> girlProfile, helpButton, forfeitButton, helpPanel;
  Ref<Text> helpTitle, helpBody, titleVs, systemMessageText;
  Ref<TauntBubble> enemyBubble;
  Ref<ResultPanel> result;

  int enemyNum = 0;
  int girlID = 0;
  std::string girlName;
  bool matchOver = false;
  bool helpPanelActive = false;

  bool IsMatchOver() const override { return matchOver; }
  int BattlingGirl() const override { return girlID; }

  void HelpButtonPressed();
  void HelpPanelClosed();

 protected:
  void BeginMatch(std::string_view scene, int girl);
  static void StartMusic(Track track);
  // Each ends the match, counts it in the record's tally for this enemy, and saves.
  void Win(const PrizeTable& prizes, int gold, std::vector<int>& tally);
  void Lose(std::vector<int>& tally);
  Routine ShowWin(std::string headline);
  Routine ShowLoss(std::string headline, std::string lament);

  // The panel's texts are to be written when it opens.
  virtual void OnHelpToggled(bool open) = 0;

 private:
  void EndMatch(std::vector<int>& tally);
  void SetHelpOpen(bool open);

  Prize prize_;
  bool gotCaptured_ = false;
};

}  // namespace nivalune
