#pragma once

namespace nivalune {

class GirlManager;

// A tap with the Kizuna Bow on an unlinked girl: chooses her, lets her go, or tries to link her to
// the girl chosen before. Only a wrong pair costs an arrow.
void AimKizunaBow(GirlManager& girl);

// Lets go of the girl who was chosen first, if any.
void ClearKizunaChoice();

}  // namespace nivalune
