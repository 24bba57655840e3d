/*
 * Checks which links a headless device accepts, by handing it five and reading back the list it
 * kept.
 */
#include "engine/platform/device.h"

#include <gmock/gmock.h>

namespace nivalune {
namespace {

TEST(DeviceTest, OpensOnlyWebAddresses) {
  Device device(/*headless=*/true);
  // Only the last starts with https and holds no space.
  for (const char* url : {"", "file:///bin/sh", "--help", "https://a b", "https://a/?b=1&c"}) {
    device.OpenLink(url);
  }
  EXPECT_THAT(device.OpenedLinks(), testing::ElementsAre("https://a/?b=1&c"));
}

}  // namespace
}  // namespace nivalune
