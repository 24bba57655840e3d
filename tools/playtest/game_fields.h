/*
 * Pairs the controller's fields with the names scripts use for them, so that one list serves
 * `set`, `expect` and `state`. The visitor gets a reference to the live field: writing through it
 * changes the game at once. The visitor is compiled for the type of each field listed, so a new
 * field needs a type that has both a Read overload in the set commands and a ToJson overload. The
 * order here is the order in which `state` prints.
 */
#pragma once

#include "core/game_control.h"

namespace nivalune {

// Calls visit(name, field) for each of the controller's scene-to-scene fields.
template <typename Visitor>
void ForEachControlField(GameControl& gc, Visitor&& visit) {
  // The visitor is called by the name it was passed under and is never copied, so one that gathers
  // results, such as the Members of `state`, still holds them after the last call. The strings are
  // what scripts must write, letter for letter; the compiler checks the member beside each but not
  // the string. Keep a name unique here and among the record's fields: the search in WithField
  // does not stop at a match, so a second one would try to read its value from words that are
  // already used up.
  visit("selectedGirlID", gc.selectedGirlID);
  visit("adventureEventLuckyNum", gc.adventureEventLuckyNum);
  visit("spEventActive", gc.spEventActive);
  visit("talkingToVada", gc.talkingToVada);
  visit("battlingDarkness", gc.battlingDarkness);
  visit("touchDelayed", gc.touchDelayed);
  visit("runningTerminalCoroutine", gc.runningTerminalCoroutine);
  visit("toTheStarsButtonPressed", gc.toTheStarsButtonPressed);
  visit("themeSongPlayed", gc.themeSongPlayed);
  visit("continueFromPauseAvailable", gc.continueFromPauseAvailable);
  visit("wentFromShopToRun", gc.wentFromShopToRun);
  visit("wentFromAdToRun", gc.wentFromAdToRun);
  visit("wentFromDarknessToRun", gc.wentFromDarknessToRun);
  visit("wentFromChatToRun", gc.wentFromChatToRun);
  visit("wentFromGameOverToRun", gc.wentFromGameOverToRun);
  visit("collectedGoldStore", gc.collectedGoldStore);
  visit("collectedLivesStore", gc.collectedLivesStore);
  visit("doorJustUnlocked", gc.doorJustUnlocked);
  visit("runningMarathon", gc.runningMarathon);
  visit("finalClockOn", gc.finalClockOn);
  visit("currentFinalTime", gc.currentFinalTime);
  visit("addToBag", gc.addToBag);
  visit("addToLives", gc.addToLives);
  visit("addToGold", gc.addToGold);
  visit("bagPanelOpen", gc.bagPanelOpen);
  visit("isItemSelected", gc.isItemSelected);
  visit("selectedItemID", gc.selectedItemID);
  visit("currentContainer", gc.currentContainer);
  visit("kizunaFirstGirlID", gc.kizunaFirstGirlID);
  visit("kizunaSecondGirlID", gc.kizunaSecondGirlID);
  visit("helpButtonActive", gc.helpButtonActive);
  visit("helpPanelActive", gc.helpPanelActive);
  visit("moePanelActive", gc.moePanelActive);
  visit("alphabetPanelActive", gc.alphabetPanelActive);
  visit("doingWaitPanel", gc.doingWaitPanel);
  visit("doingReel7Panel", gc.doingReel7Panel);
  visit("doingSolomonPanel", gc.doingSolomonPanel);
  visit("doingBillyPanel", gc.doingBillyPanel);
  visit("doingAdvTimePanel", gc.doingAdvTimePanel);
  visit("doingMidtroPanel", gc.doingMidtroPanel);
  visit("doingChapterChange", gc.doingChapterChange);
  visit("doAdvTimePanel", gc.doAdvTimePanel);
  visit("showMidtroPanel", gc.showMidtroPanel);
  visit("showAlphabetPanel", gc.showAlphabetPanel);
  visit("showAlphabetLetter", gc.showAlphabetLetter);
  visit("waitPanelShown", gc.waitPanelShown);
  visit("reel7PanelShown", gc.reel7PanelShown);
  visit("shopReferrer", gc.shopReferrer);
  visit("optionsPanelActive", gc.optionsPanelActive);
  visit("replayIntroButtonPressed", gc.replayIntroButtonPressed);
  visit("collectionSetup", gc.collectionSetup);
  visit("moeDelaySecs", gc.moeDelaySecs);
  visit("testMode", gc.testMode);
  visit("adTestMode", gc.adTestMode);
  visit("adLoaded", gc.adLoaded);
  visit("tryingToLoadAd", gc.tryingToLoadAd);
  visit("adLoadAttempts", gc.adLoadAttempts);
  visit("marathonMode", gc.marathonMode);
  visit("maraLivesLost", gc.maraLivesLost);
  visit("continueMara", gc.continueMara);
  visit("maraClockOn", gc.maraClockOn);
  visit("currentMaraTime", gc.currentMaraTime);
  // Lists in this group have no fixed length as far as `set` is concerned: without an index the
  // words replace the list whole, and with one they change entries that are already there.
  visit("currentLevelTimes", gc.currentLevelTimes);
  visit("showNewPBIcon", gc.showNewPBIcon);
  visit("showCheerGirl", gc.showCheerGirl);
  visit("resetSkyCamera", gc.resetSkyCamera);
  visit("showMaraResults", gc.showMaraResults);
  visit("maraFinishMode", gc.maraFinishMode);
  visit("maraFinishDate", gc.maraFinishDate);
  visit("newMaraRecord", gc.newMaraRecord);
  visit("prevBestMaraTime", gc.prevBestMaraTime);
  visit("prevBestMaraLevelTimes", gc.prevBestMaraLevelTimes);
  visit("hofRetrievedTime", gc.hofRetrievedTime);
  visit("hofRankRetrievedTime", gc.hofRankRetrievedTime);
  visit("latestHofRank", gc.latestHofRank);
  visit("newsLinkTypes", gc.newsLinkTypes);
  visit("newsLinks", gc.newsLinks);
  visit("latestNewsID", gc.latestNewsID);
  visit("currentNewsIndex", gc.currentNewsIndex);
  visit("nNewsStories", gc.nNewsStories);
}

}  // namespace nivalune
