#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "engine/audio/audio.h"
#include "engine/net/web_client.h"
#include "engine/platform/device.h"
#include "engine/platform/plug_ins.h"
#include "engine/storage/resources.h"
#include "engine/storage/settings.h"
#include "engine/system.h"

namespace nivalune {

// The game's ways out of its process: files, sound, the network and the device.
class Services : public System {
 public:
  // Throws FatalError on an unusable data folder, malformed settings or missing resources.
  Services();

  const std::filesystem::path dataFolder;
  const Settings settings;
  const Resources resources;
  Audio audio;
  WebClient web;
  Device device;

  // Never null. A port to a phone, or a test, puts its own in their place.
  std::unique_ptr<Analytics> analytics;
  std::unique_ptr<Adverts> adverts;
  std::unique_ptr<QuitPlugIn> quitPlugIn;

  const std::string& DeviceId();

  void BeginFrame() override;

 private:
  std::string deviceId_;
};

// Those of the game that is running.
Services& GetServices();

}  // namespace nivalune
