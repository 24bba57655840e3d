#pragma once

namespace nivalune {

struct GameData;

// Stores the player's answer to a decision and carries out what follows from it. Does not save.
void Decide(int decisionID, int optionID);

// The value of a "check" decision: 1 met, 2 not met, -1 hidden. Two of them change the record.
int CheckDecisionConditions(int decisionID);

void DoAutoDecisionChecks(GameData& gd, int decisionID);

}  // namespace nivalune
