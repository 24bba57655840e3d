/*
 * Mixes the busy channels into one float buffer and limits the sum. A channel is claimed by Start,
 * moves on frame by frame in Mix, is set fading by Release, and is free again when Collect finds
 * it silent; reaching its end does not free it. The mutex guards the channels and is not
 * recursive, so Free, Steer and Next take no lock and rely on their caller to hold it.
 */
#include "engine/audio/channels.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/audio/audio.h"

namespace nivalune {
namespace {

// Changes of volume take 5 ms, and so does a stream's rise from silence: a track may begin on a
// loud sample, such as its own echo laid over its start to loop.
constexpr int kRampFrames = Audio::kSampleRate / 200;
// A stopped voice falls silent over 20 ms: long enough not to click, short enough to be a stop.
constexpr int kFadeFrames = Audio::kSampleRate / 50;
// A sample of 32767 at gain 1 comes out as 0.6.
constexpr float kScale = Audio::kHeadroom / std::numeric_limits<int16_t>::max();

// As a source's gain, above which nothing is made louder. Not a number counts as silence.
float Gain(float volume) { return volume > 0 ? std::min(volume, 1.f) : 0; }

}  // namespace

int Channels::Start(std::span<const int16_t> clip, const Playback& playback) {
  const std::lock_guard lock(mutex_);
  Channel* channel = Free();
  if (!channel) return -1;
  const auto frames = static_cast<int64_t>(clip.size() / 2);
  channel->clip = clip;
  channel->loop = playback.loop;
  channel->frame = std::llround(playback.position * Audio::kSampleRate);
  // 2.5 s into a 2 s clip is frame 110250 of 88200: a loop wraps to 22050, while a clip that does
  // not loop starts out ended. An empty clip skips the remainder by zero and is ended even when it
  // loops.
  if (playback.loop && frames > 0) channel->frame %= frames;
  channel->ended = channel->frame >= frames;
  channel->gain = channel->target = Gain(playback.volume);
  return static_cast<int>(channel - channels_.data());
}

int Channels::Start(std::unique_ptr<SampleRing> stream, float volume) {
  const std::lock_guard lock(mutex_);
  Channel* channel = Free();
  if (!channel) return -1;
  channel->stream = std::move(stream);
  Steer(*channel, Gain(volume), kRampFrames);
  return static_cast<int>(channel - channels_.data());
}

bool Channels::Playing(int channel) const {
  const std::lock_guard lock(mutex_);
  const Channel& playing = channels_[channel];
  return !playing.ended && !playing.Drained();
}

int64_t Channels::Played(int channel) const {
  const std::lock_guard lock(mutex_);
  return channels_[channel].frame;
}

void Channels::SetVolume(int channel, float volume) {
  const std::lock_guard lock(mutex_);
  Steer(channels_[channel], Gain(volume), kRampFrames);
}

size_t Channels::Queued(int channel) const {
  const std::lock_guard lock(mutex_);
  return channels_[channel].stream->Frames();
}

void Channels::Feed(int channel, std::span<const int16_t> samples, bool last) {
  const std::lock_guard lock(mutex_);
  channels_[channel].stream->Push(samples);
  channels_[channel].last = last;
}

void Channels::Release(int channel) {
  const std::lock_guard lock(mutex_);
  Channel& released = channels_[channel];
  released.released = true;
  // A released stream is fed no more, so running dry in mid-fade must count as its end; otherwise
  // its gain would stay above 0 and the channel would never be collected.
  released.last = true;
  // A fade moves on only as frames are mixed, so during a pause it is skipped.
  if (paused_) released.gain = 0;
  Steer(released, 0, kFadeFrames);
}

void Channels::SetPaused(bool paused) {
  const std::lock_guard lock(mutex_);
  paused_ = paused;
}

void Channels::Collect() {
  const std::lock_guard lock(mutex_);
  for (Channel& channel : channels_) {
    if (channel.released && channel.Silent()) channel = {};
  }
}

void Channels::Mix(std::span<float> samples) {
  std::ranges::fill(samples, 0.f);
  {
    const std::lock_guard lock(mutex_);
    for (Channel& channel : channels_) {
      if (!channel.busy || (channel.released && channel.Silent())) continue;
      float left, right;
      // The bound is tested first, so that Next does not use up a frame that has no place in the
      // buffer.
      for (size_t i = 0; i + 1 < samples.size() && channel.Next(left, right); i += 2) {
        samples[i] += left;
        samples[i + 1] += right;
      }
    }
  }
  limiter_.Process(samples);
}

bool Channels::Channel::Next(float& left, float& right) {
  if (ended) return false;
  int16_t leftSample, rightSample;
  if (stream) {
    if (stream->Frames() == 0) return false;  // Starved by a stall, or at its end.
    stream->Pop(leftSample, rightSample);
    ++frame;
  } else {
    leftSample = clip[frame * 2];
    rightSample = clip[frame * 2 + 1];
    if (++frame * 2 == static_cast<int64_t>(clip.size())) {
      if (loop) {
        frame = 0;
      } else {
        ended = true;
      }
    }
  }
  // The min and max land the gain exactly on its target, which lets Silent compare it with 0.
  gain = gain < target ? std::min(gain + step, target) : std::max(gain - step, target);
  const float scale = gain * kScale;
  left = leftSample * scale;
  right = rightSample * scale;
  return true;
}

Channels::Channel* Channels::Free() {
  const auto free = std::ranges::find(channels_, false, &Channel::busy);
  if (free == channels_.end()) return nullptr;
  free->busy = true;
  return &*free;
}

void Channels::Steer(Channel& channel, float target, int frames) {
  channel.target = target;
  // Measured from the present gain, so a change in mid-ramp makes no jump: 1 to 0.5 over 220
  // frames is about 0.0023 a frame.
  channel.step = std::abs(target - channel.gain) / static_cast<float>(frames);
}

}  // namespace nivalune
