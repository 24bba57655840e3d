/*
 * Plays level 2 with a carrier under the falling key, and checks that the key is brought to the
 * runner.
 */
#include <fstream>

#include "runner/flow/run_manager.h"
#include "world/actors_test.h"

namespace nivalune {
namespace {

using KeyCarriersTest = ActorsTest;

// In level 2 of the Run scene, whose key falls from (37.5, -2).
TEST_F(KeyCarriersTest, TheKeyRidesAllTheWayToHer) {
  for (const char* carrier : {"walker 38 -4 name=It", "bird 37.5 -2.6 name=It",
                              "platform 37 -3 1 0.5 rangeX=20 phase=0.5 name=It"}) {
    SCOPED_TRACE(carrier);
    const auto file = dataFolder.Path() / "carrier.tmx";
    std::ofstream(file) << MapFromSketch(fmt::format("ground -8 -5 68 1; {}", carrier));
    Game();
    ReplaceLevelFile(2, file);
    Play("set selectedGirlID 2\nload Run\nwait 1");
    const Object& key = *RunManager::instance->key;
    // Taken from the running scene, as Build() is not used here, so that At() finds the carrier.
    level = RunManager::instance->levelObject;

    ASSERT_TRUE(WaitFor([&] { return At().x - Her().Position().x < 3.2f; }));
    // The carrier must have come well towards her, with the key still above it and not on the
    // floor at y -4.
    EXPECT_LT(At().x, 33);
    EXPECT_NEAR(key.WorldPosition().x, At().x, 0.3);
    EXPECT_GT(key.WorldPosition().y, -3.3);
  }
}

}  // namespace
}  // namespace nivalune
