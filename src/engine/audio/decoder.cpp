/*
 * Wraps libsndfile and turns what it decodes into 16-bit stereo. A file that fails to open, has
 * more than two channels or has no known length counts as 0 frames, and Read then returns at once
 * and leaves the caller's samples as they were.
 */
#include "engine/audio/decoder.h"

#include <algorithm>
#include <limits>
#include <sndfile.hh>

namespace nivalune {

struct Decoder::File : SndfileHandle {
  using SndfileHandle::SndfileHandle;
};

Decoder::Decoder(const std::filesystem::path& path) : file_(std::make_unique<File>(path.c_str())) {}

Decoder::~Decoder() = default;

// At least 1, since Length divides by it even when the file did not open.
int Decoder::SampleRate() const { return std::max(file_->samplerate(), 1); }

int64_t Decoder::Frames() const {
  const bool usable = file_->rawHandle() && file_->channels() <= kChannels &&
                      file_->frames() != SF_COUNT_MAX;  // The length of a file that was cut off.
  return usable ? file_->frames() : 0;
}

void Decoder::Seek(int64_t frame) { file_->seek(frame, SEEK_SET); }

int64_t Decoder::Read(int64_t frames, std::vector<int16_t>& samples) {
  if (Frames() == 0) return 0;
  const int channels = file_->channels();
  // Read as floats: Vorbis overshoots full scale, which would wrap round as integers.
  std::vector<float> decoded(frames * channels);
  const int64_t read = file_->readf(decoded.data(), frames);
  samples.reserve(samples.size() + read * kChannels);
  for (int64_t frame = 0; frame < read; ++frame) {
    // Mono takes channel 0 twice; stereo takes 0 and 1.
    for (const int channel : {0, channels - 1}) {
      const float sample = std::clamp(decoded[frame * channels + channel], -1.f, 1.f);
      samples.push_back(static_cast<int16_t>(sample * std::numeric_limits<int16_t>::max()));
    }
  }
  return read;
}

}  // namespace nivalune
