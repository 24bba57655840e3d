/*
 * Declares the builders that set up the battle scenes.
 */
#pragma once

namespace nivalune {

class Object;

void BuildBattleScene(Object& scene);
void BuildCardBattleScene(Object& scene);

}  // namespace nivalune
