#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <vector>

namespace nivalune {

// Reads a mono or stereo recording as 16-bit stereo. One that cannot be read has no frames.
class Decoder {
 public:
  static constexpr int kChannels = 2;

  explicit Decoder(const std::filesystem::path& path);
  ~Decoder();

  int SampleRate() const;
  int64_t Frames() const;
  double Length() const { return static_cast<double>(Frames()) / SampleRate(); }

  void Seek(int64_t frame);
  // Appends up to that many frames and returns how many there were.
  int64_t Read(int64_t frames, std::vector<int16_t>& samples);

 private:
  struct File;
  std::unique_ptr<File> file_;
};

}  // namespace nivalune
