#pragma once

#include <array>
#include <map>
#include <vector>

#include "adventures/chest/chest_events.h"
#include "adventures/chest/valuable_paper.h"
#include "engine/scene/object.h"

namespace nivalune {

class GirlPortrait;
class Image;

// The scene "AdventureEvent". The event is applied and saved at its start; a tap on the chest only
// shows what happened. The longer shows are in chest_sequences.cpp.
class AdventureEventManager : public Behaviour {
 public:
  static inline Ref<AdventureEventManager> instance;
  // Where prizes come to rest, above the chest's mouth.
  static constexpr float kRestHeight = 290;

  // The stage. `invitation` shows until the tap, `shine` from the opening, `platform` from the
  // landing. The lid and the petals move in world units.
  Ref<Object> invitation, chestLid, shine, platform, petals;
  Ref<GirlPortrait> finder;
  Ref<Object> rainyBackground, rainbow;
  std::map<ChestEvent, Ref<Object>> zones;
  Template sakuraPrefab, goldCoinIconPrefab;

  // What can be tossed. Each has a Tossed and a FadeCanvasGroup that fades it out.
  std::array<Ref<Image>, 4> items;
  std::array<Ref<GirlPortrait>, 2> girls;
  Ref<Object> letter, goldGetCanvas;
  Ref<Text> goldText;
  Ref<Object> goldCoinIconContainer;

  // The three lines stand on `textPanel`.
  Ref<Object> textPanel;
  Ref<Text> eventText, eventText2, eventText3, coText;
  Ref<Object> coButton;

  Ref<Object> loveLetter;
  std::array<Ref<Image>, 2> letterItems;
  ValuablePaper valuablePaper;

  Ref<Object> foe;
  // Each has the portrait as its child.
  std::array<Ref<Object>, 8> orbiters;
  Ref<Object> smileyFaceCanvas;
  Ref<Text> smileText;

  Ref<Object> jikai, titleBG, yokokuTitle, jikaiTitle, timeBG, jikaiCG, jikaiScreens;
  Ref<Object> tvPanel, reelConPanel, screenOff;
  std::array<Ref<Object>, 5> systemErrors;

  void OnCreate() override { instance = *this; }
  void OnStart() override;

  void OpenChest();
  // The continue control.
  void ShutdownScene();

 private:
  void SetStage();
  // The pictures of what the opening shows are read with the scene, so that it reads none.
  void ForeseeOpening();
  void Reveal();
  void LaunchLid();
  // The lid flies and the light pours out.
  void BurstOpen();
  // The prizes of a plain chest, dressed, from left to right.
  std::vector<Object*> DressPrizes();
  void TossPrizes();
  void TossGold();
  void WriteLines();
  void ShowLine(Text& line);
  void ShowClosingLine();
  void LetItRain();
  Routine ParkLid();
  Routine Land();
  Routine ShowAdventureEventUI();
  Routine UnfurlPaper(Object& paper);

  Routine Lomvarin();
  Routine BeginOrbit();
  Routine Yolo();
  Routine JikaiYokoku();
  Routine ZenKaiTen();
  void ScatterPetals();
  void FinishShow();

  ChestEvent luckyNum3_ = chestEventAccessory;
  int girlID_ = 0;
  ChestFind find_;
  bool chestOpened_ = false;
  bool smiling_ = false;
  int torque_ = 50;
};

}  // namespace nivalune
