#pragma once

#include "playtest/playtest.h"

namespace nivalune {

// Each group of commands has a file of its own.
void AddExpectCommands(Playtest& playtest);
void AddInputCommands(Playtest& playtest);
void AddPictureCommands(Playtest& playtest);
void AddRunCommands(Playtest& playtest);
void AddSetCommands(Playtest& playtest);
void AddStateCommand(Playtest& playtest);
void AddTimeCommands(Playtest& playtest);
void AddWidgetCommands(Playtest& playtest);

// Throws unless the field holds the value that `set` would read from these words.
void ExpectField(const std::string& field, Arguments& words);

inline void AddCommands(Playtest& playtest) {
  AddExpectCommands(playtest);
  AddInputCommands(playtest);
  AddPictureCommands(playtest);
  AddRunCommands(playtest);
  AddSetCommands(playtest);
  AddStateCommand(playtest);
  AddTimeCommands(playtest);
  AddWidgetCommands(playtest);
}

}  // namespace nivalune
