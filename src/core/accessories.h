#pragma once

namespace nivalune {

class Object;

// Each puts an accessory's object where it sits on that girl's portrait.
void AdjustCatEars(int girlID, Object& catEars);
void AdjustChoker(int girlID, Object& choker);
void AdjustRibbon(int girlID, Object& ribbon);

}  // namespace nivalune
