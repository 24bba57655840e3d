#pragma once

#include <string_view>

namespace nivalune {

// The ways from one scene to another, and the button handlers that take them.
struct ChangeScene {
  // Sets the hub up before loading it, and notes a move from "Chat" to "Run".
  static void LoadScene(std::string_view sceneName);
  // `SetupScene` for that scene, then its load.
  static void LeaveTo(std::string_view sceneName);
  // To the next level while the story run lasts, and to the hub after it.
  static void ContinueStory();
  // The title screen's play button.
  static void IntroOrGirls();
  static void OpenShop();

  static void MenuShopButtonPressed();
  static void FinalButtonPressed();
  static void MenuReplayLevelButtonPressed();
  static void ContinueButtonPressed();
  static void ForfeitButtonPressed();
  static void RetryLevelButtonPressed();
  static void TalkToAiriButtonPressed();
  static void MaraRestartButtonPressed(bool free);
  static void MaraQuitButtonPressed();
  static void SecretButtonPressed();

  // Loads "Run" as a new start, not as a return with lives.
  static void LoadRunAfresh();

  // The "Infinity" cut-scene waits to be seen.
  static bool IsInfinityDue();
};

// The quit button.
struct QuitGame {
  static void DoQuit();
};

// Hides a hub panel whose flag is set and clears the flag. A panel that is not on screen keeps it.
bool CloseHubPanel(bool& flag, std::string_view panelName);

}  // namespace nivalune
