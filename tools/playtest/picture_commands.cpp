/*
 * Saves the screen as a PNG; the path is the rest of the line, so it may hold blanks.
 */
#include "engine/graphics/graphics.h"
#include "playtest/commands.h"

namespace nivalune {
namespace {

void Shot(Playtest&, Arguments& arguments) {
  const std::string path = arguments.Rest();
  graphics().Screenshot().SavePng(path);
}

}  // namespace

void AddPictureCommands(Playtest& playtest) { playtest.AddCommand("shot", Shot); }

}  // namespace nivalune
