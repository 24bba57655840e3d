#include "engine/platform/sound_output.h"

#include <SDL.h>
#include <fcntl.h>
#include <unistd.h>

namespace nivalune {
namespace {

// About 23 ms: short enough for an effect to be heard on its frame, long enough not to starve.
constexpr Uint16 kBufferFrames = 1024;

// Having no sound card is no fault, but the drivers print a screenful about it.
SDL_AudioDeviceID OpenDeviceQuietly(const SDL_AudioSpec& wanted) {
  const int standardError = dup(STDERR_FILENO);
  const int nowhere = open("/dev/null", O_WRONLY);
  if (standardError >= 0) dup2(nowhere, STDERR_FILENO);
  SDL_AudioDeviceID device = 0;
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) {
    // No changes allowed: SDL converts from what was asked for to what the card takes.
    device = SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
    if (device == 0) SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }
  dup2(standardError, STDERR_FILENO);
  close(standardError);
  close(nowhere);
  return device;
}

}  // namespace

std::unique_ptr<SoundOutput> SoundOutput::Open(int sampleRate, Fill fill) {
  std::unique_ptr<SoundOutput> output(new SoundOutput(std::move(fill)));
  SDL_AudioSpec wanted{};
  wanted.freq = sampleRate;
  wanted.format = AUDIO_F32SYS;
  wanted.channels = 2;
  wanted.samples = kBufferFrames;
  wanted.callback = [](void* self, Uint8* stream, int bytes) {
    static_cast<SoundOutput*>(self)->fill_(
        {reinterpret_cast<float*>(stream), static_cast<size_t>(bytes) / sizeof(float)});
  };
  wanted.userdata = output.get();
  output->device_ = OpenDeviceQuietly(wanted);
  if (output->device_ == 0) return nullptr;
  SDL_PauseAudioDevice(output->device_, 0);
  return output;
}

SoundOutput::~SoundOutput() {
  if (device_ == 0) return;
  SDL_CloseAudioDevice(device_);
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SoundOutput::SetPaused(bool paused) { SDL_PauseAudioDevice(device_, paused); }

}  // namespace nivalune
