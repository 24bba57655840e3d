/*
 * Looks up a girl's place for an accessory in GirlData and writes it onto the object, overwriting
 * the old values, so one object can be moved from girl to girl.
 */
#include "core/accessories.h"

#include "core/tables/girl_data.h"
#include "engine/scene/object.h"

namespace nivalune {
namespace {

void Place(Object& accessory, const AccessoryPlace& place) {
  accessory.position = place.position;
  accessory.rotation = place.tilt;
  accessory.turn = place.turn;
}

}  // namespace

void AdjustCatEars(int girlID, Object& catEars) {
  Place(catEars, GirlData::GetCatEarsPlace(girlID));
}

// Place leaves the scale alone; only the choker takes one from the table, the same for both axes.
void AdjustChoker(int girlID, Object& choker) {
  const AccessoryPlace place = GirlData::GetChokerPlace(girlID);
  Place(choker, place);
  choker.scale = {place.scale, place.scale};
}

void AdjustRibbon(int girlID, Object& ribbon) { Place(ribbon, GirlData::GetRibbonPlace(girlID)); }

}  // namespace nivalune
