#pragma once

#include "engine/physics/layer_mask.h"

namespace nivalune {

// The runners judge everything they touch by its tag, and the world knows them by theirs.
inline constexpr char kTagPlayer[] = "RunPlayer";

inline constexpr char kTagPlatform[] = "RunPlatform";
inline constexpr char kTagBox[] = "RunBox";
inline constexpr char kTagSpikedPlatform[] = "RunSpikedMP";
inline constexpr char kTagWall[] = "RunWall";
inline constexpr char kTagKey[] = "RunKey";
inline constexpr char kTagFakeKey[] = "RunFakeKey";

inline constexpr char kTagSpikey[] = "RunEnemySpikey";
inline constexpr char kTagPunky[] = "RunEnemyPunky";
inline constexpr char kTagRockEye[] = "RunEnemyRockEye";
inline constexpr char kTagFireball[] = "RunFireball";
inline constexpr char kTagBird[] = "RunEnemyBird";
inline constexpr char kTagWalker[] = "RunEnemyWalker";
inline constexpr char kTagPlant[] = "RunEnemyPlant";
inline constexpr char kTagInfinity[] = "RunEnemyInfinity";
inline constexpr char kTagDragon[] = "RunEnemyDragon";

// Weak spots: triggers on a child of their enemy.
inline constexpr char kTagHeart[] = "RunEnemyHeart";
inline constexpr char kTagBirdHeart[] = "RunEnemyBirdHeart";
inline constexpr char kTagInfinityHeart[] = "RunEnemyInfinityHeart";

inline constexpr char kTagCoin[] = "RunGoldCoin";
inline constexpr char kTagGem[] = "RunGem";
inline constexpr char kTagLife[] = "RunLife";
inline constexpr char kTagCoinGhost[] = "RunGoldCoinGhost";
inline constexpr char kTagGemGhost[] = "RunGemGhost";
inline constexpr char kTagLifeGhost[] = "RunLifeGhost";

inline constexpr char kTagWater[] = "RunWater";
inline constexpr char kTagJumpZone[] = "RunJumpZone";
inline constexpr char kTagBossZone[] = "RunBossZone";
inline constexpr char kTagDeathZone[] = "RunDeathZone";

// These two concern only the world: one turns enemies round, the other removes flyers and clouds.
inline constexpr char kTagEnemyTurner[] = "RunWalker";
inline constexpr char kTagBirdCatcher[] = "RunBirdCatcher";

// Keys, the dragon, pickups, zones and weak spots. A child starts on its parent's layer, so a weak
// spot has to be put back here or a shine would pass it by.
inline constexpr int kPlainLayer = 0;
inline constexpr int kWaterLayer = 4;
// Platforms, still or moving, and boxes.
inline constexpr int kGroundLayer = 8;
inline constexpr int kWallLayer = 9;
inline constexpr int kIchikaLayer = 16;
// Birds and punkies: a shine and a double jump both pass through them.
inline constexpr int kEnemyLayer = 17;
inline constexpr int kZorineLayer = 18;
// All other enemies, and fireballs: only a shine passes through them.
inline constexpr int kEnemyLayer2 = 19;
inline constexpr int kInfinityLayer = 20;
// Clouds meet nothing but the triggers that remove them.
inline constexpr int kCloudLayer = 21;
inline constexpr int kBirdCatcherLayer = 22;

inline constexpr LayerMask kRunnerLayers = LayerBit(kIchikaLayer) | LayerBit(kZorineLayer);
inline constexpr LayerMask kTerrainLayers = LayerBit(kGroundLayer) | LayerBit(kWallLayer);

}  // namespace nivalune
