/*
 * Declares the builders that fill a given object with a frontend scene or a lasting panel; a
 * forward declaration suffices because they take references.
 */
#pragma once

namespace nivalune {

class Object;

void BuildMainMenuScene(Object& scene);
void BuildIntroScene(Object& scene);
void BuildInfinityScene(Object& scene);
void BuildZorineScene(Object& scene);
void BuildEndingScene(Object& scene);
void BuildGameOverScene(Object& scene);
void BuildCreditsScene(Object& scene);
void BuildAchievementsScene(Object& scene);

// The templates of two lasting objects.
void BuildHubOptions(Object& options);
void BuildAdverts(Object& adverts);

}  // namespace nivalune
