#pragma once

#include "frontend/marathon/mara_manager.h"
#include "scenes/kit/kit.h"

// The marathon screen's panels. Each fills a page, whose top the sub-tabs lie over.

namespace nivalune {

inline constexpr float kSubTabRoom = 90;

// A dark page, hidden at first.
inline Object& AddDarkPage(Object& pages, std::string name) {
  return Hidden(AddPanel(pages, std::move(name), kFillParent, "Ui/wellDark").object());
}

void AddCoursePage(Object& pages, MaraManager& manager);
// The help lies over the whole canvas; its button goes on the pages.
void AddHelp(Object& canvas, Object& pages, MaraManager& manager);
void AddAboutPage(Object& pages, MaraManager& manager);
void AddNoRecordsPage(Object& pages, MaraManager& manager);
void AddResultsPage(Object& pages, MaraManager& manager);
void AddHallOfFamePage(Object& pages, MaraManager& manager);

}  // namespace nivalune
