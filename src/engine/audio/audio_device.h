#pragma once

#include <map>
#include <memory>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/core/math.h"
#include "engine/host/host.h"

namespace Pelagon {

// One clip sounding on the device, until this is destroyed.
class AudioChannel {
 public:
  struct Settings {
    float gain = 1;
    float pitch = 1;
    bool loop = false;
    Vec3 direction{0};  // from the listener; zero is inside the head
  };

  AudioChannel(unsigned buffer, const Settings& settings, float startSeconds);
  AudioChannel(const AudioChannel&) = delete;
  AudioChannel& operator=(const AudioChannel&) = delete;
  ~AudioChannel();

  void Apply(const Settings& settings);
  bool IsSounding() const;

 private:
  unsigned _source = 0;
};

// An open OpenAL device. Its channels must end before it does.
class AudioDevice {
 public:
  static constexpr int kLoopbackRate = 44100;

  // Null when there is no such device. Slow, and safe on any thread.
  static std::unique_ptr<AudioDevice> Open(AudioOutput output);
  AudioDevice() = default;
  AudioDevice(const AudioDevice&) = delete;
  AudioDevice& operator=(const AudioDevice&) = delete;
  ~AudioDevice();

  std::unique_ptr<AudioChannel> Play(const Asset<AudioClip>& clip, const AudioChannel::Settings& settings,
                                     float startSeconds);
  void SetPaused(bool paused);
  // Mixes the loopback device's next frames: x is the left ear, y the right.
  std::vector<Vec2> Render(int frames);

 private:
  struct Handles;

  unsigned BufferFor(const Asset<AudioClip>& clip);

  std::shared_ptr<Handles> _handles;
  bool _loopback = false;
  bool _paused = false;
  std::map<std::weak_ptr<AudioClip>, unsigned, std::owner_less<>> _buffers;
};

}  // namespace Pelagon
