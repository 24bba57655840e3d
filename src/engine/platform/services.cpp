/*
 * Builds the running game's links to files, sound, network and device from the engine's options
 * and the stored settings, and moves sound and web requests on in BeginFrame.
 */
#include "engine/platform/services.h"

#include "engine/engine.h"
#include "engine/storage/data_folder.h"

namespace nivalune {
namespace {

constexpr std::chrono::milliseconds kHeadlessPatience{16};

// Where there is no phone to ask, the game simply ends.
class QuitStandIn : public QuitPlugIn {
 public:
  void Exit() override { engine().Quit(); }
};

AudioMode AudioModeOf(const Options& options) {
  if (!options.headless) return AudioMode::kDevice;
  return options.mixSound ? AudioMode::kLoopback : AudioMode::kSilent;
}

WebClient::Options WebOptionsOf(const Settings& settings, const Options& options) {
  WebClient::Options web{.server = settings.server, .caFile = settings.caFile};
  if (options.headless) web.patience = kHeadlessPatience;
  return web;
}

}  // namespace

// Fields are built in the order the class declares them, whatever the order here. The settings
// need dataFolder, audio needs resources and web needs settings, so moving a field in the header
// can break this.
Services::Services()
    : dataFolder(OpenDataFolder(engine().options.dataDir)),
      settings(LoadSettings(dataFolder)),
      resources(engine().options.assetsDir),
      audio(resources, AudioModeOf(engine().options)),
      web(WebOptionsOf(settings, engine().options)),
      device(engine().options.headless),
      analytics(std::make_unique<Analytics>()),
      adverts(std::make_unique<Adverts>()),
      quitPlugIn(std::make_unique<QuitStandIn>()) {}

const std::string& Services::DeviceId() {
  // Loaded on first use and then kept.
  if (deviceId_.empty()) deviceId_ = LoadDeviceId(dataFolder);
  return deviceId_;
}

void Services::BeginFrame() {
  audio.Update(engine().clock.realDelta());
  web.Update();
}

Services& GetServices() { return engine().Get<Services>(); }

}  // namespace nivalune
