/*
 * Runs the title screen: OnStart sets up the buttons and background, then shows the news that
 * GameControl already holds or starts a request for it. A reply passes through ParseNewsReply and
 * StoreNews into GameControl, and ShowNews draws from there, as it does when the player pages on.
 * NewsStoryClick reads the same index, so it follows the link of the story that is on screen. The
 * panel flags are shared with the sky, which ignores presses while one of them is set.
 */
#include "frontend/title/main_menu_manager.h"

#include <fmt/core.h>

#include "core/audio/sound_manager.h"
#include "core/effects/scrolling_object.h"
#include "core/game_control.h"
#include "core/navigation/change_scene.h"
#include "core/net/hashed_form_request.h"
#include "engine/engine.h"
#include "engine/platform/services.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "frontend/options/options_panel.h"
#include "frontend/title/news_reply.h"

namespace nivalune {

namespace {

// Needs at least one story, since it reads the front one, and no more than newsItems has room for;
// ParseNewsReply stops at that limit. The three arrays run in parallel, so one index finds a
// story, its link type and its target.
void StoreNews(const std::vector<NewsData>& stories) {
  GameControl& gc = Gc();
  for (size_t i = 0; i < stories.size(); ++i) {
    const NewsLink link = FindNewsLink(stories[i].story);
    gc.newsItems[i] = stories[i];
    gc.newsLinkTypes[i] = link.type;
    gc.newsLinks[i] = link.target;
  }
  gc.latestNewsID = stories.front().newsid;
  gc.nNewsStories = static_cast<int>(stories.size());
  gc.currentNewsIndex = 0;
}

void Mirror(ScrollingObject& sweep) {
  sweep.fromPos = -sweep.fromPos;
  sweep.toPos = -sweep.toPos;
  sweep.object().position.x *= -1;
}

}  // namespace

void MainMenuManager::OnStart() {
  GameControl& gc = Gc();
  gc.SetupScene("MainMenu");
  // The exchange clears the flag as it reads it, so one press of that button mirrors one visit
  // only. Mirroring comes before the sweep is enabled, so that it starts from the flipped ends.
  if (std::exchange(gc.toTheStarsButtonPressed, false)) Mirror(*mainMenuBGSO);
  mainMenuBGSO->SetEnabled(true);
  versionText->text = VersionLine();
  shopButtonEnabled->SetActive(gc.gd.eventsDone[kStoryRunDone]);
  shopButtonDisabled->SetActive(!gc.gd.eventsDone[kStoryRunDone]);
  extrasButton->interactable = gc.gd.introShown;
  // An id above zero means that a reply was stored earlier, so returning to the title asks the
  // server nothing.
  if (gc.latestNewsID > 0) {
    ShowNews();
  } else if (GetServices().web.Reachable()) {
    StartRoutine(GetLatestNews(gc.gd.readNewsID));
  }
}

void MainMenuManager::PlayButtonPressed() {
  PlaySound(Sound::buttonPress);
  ChangeScene::IntroOrGirls();
}

void MainMenuManager::OptionsPanelClosed() {
  Close(*optionsPanel, optionsPanelActive);
  Gc().Save();
}

void MainMenuManager::Open(Object& panel, bool& flag) {
  PlaySound(Sound::openPanel);
  panel.Show();
  flag = true;
}

void MainMenuManager::Close(Object& panel, bool& flag) {
  PlaySound(Sound::closePanel);
  panel.Hide();
  // Clearing the flag at once would let the press that closed the panel also reach a star or the
  // moon behind it in the same frame.
  StartRoutine(ClearAtEndOfFrame(flag));
}

void MainMenuManager::NewsButtonPressed() {
  PlaySound(Sound::buttonPress);
  newsPanel->Show();
  newsPanelActive = true;
  // If the newest story has been read already, there is nothing to record, and the save is
  // skipped.
  if (Gd().readNewsID >= Gc().latestNewsID) return;
  Gd().readNewsID = Gc().latestNewsID;
  Gc().Save();
  newNewsIcon->Hide();
}

void MainMenuManager::NextNewsButtonPressed() {
  // Wraps round: with 3 stories the index goes 0, 1, 2, 0. The count must not be zero, which holds
  // because ShowNews offers this button only for two stories or more.
  Gc().currentNewsIndex = (Gc().currentNewsIndex + 1) % Gc().nNewsStories;
  ShowNews();
}

Routine MainMenuManager::GetLatestNews(int readNewsID) {
  const auto reply = HashedFormRequest("getnews")
                         .Add("readNewsID", readNewsID)
                         .Add("deviceTypeID", GetDeviceTypeID())
                         .AddHash(readNewsID)
                         .Post("/news.php");
  co_await Until([&] { return reply->done; });
  // A failed or empty reply leaves the stored news as it was, and latestNewsID at zero lets the
  // next start try again.
  if (!reply->Ok()) co_return;
  const std::vector<NewsData> stories = ParseNewsReply(reply->text);
  if (stories.empty()) co_return;
  StoreNews(stories);
  ShowNews();
}

void MainMenuManager::ShowNews() {
  const GameControl& gc = Gc();
  const NewsData& story = gc.newsItems[gc.currentNewsIndex];
  newsDateText->text = story.newsdate;
  newsTitleText->text = story.title;
  newsStoryText->text = story.story;
  const bool several = gc.nNewsStories > 1;
  newsNumText->text = several ? fmt::format("{}/{}", gc.currentNewsIndex + 1, gc.nNewsStories) : "";
  nextNewsButton->SetActive(several);
  newNewsIcon->SetActive(gc.gd.readNewsID < gc.latestNewsID);
  newsButton->Show();
}

void NewsStoryClick::OnClick() {
  const std::string& type = Gc().newsLinkTypes[Gc().currentNewsIndex];
  const std::string& target = Gc().newsLinks[Gc().currentNewsIndex];
  if (type == kNewsLinkUrl) {
    PlaySound(Sound::buttonPress);
    GetServices().device.OpenLink(target);
  } else if (type == kNewsLinkScene && engine().stage.HasScene(target)) {
    PlaySound(Sound::buttonPress);
    ChangeScene::LoadScene(target);
  }
}

}  // namespace nivalune
