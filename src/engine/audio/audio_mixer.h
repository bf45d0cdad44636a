#pragma once

#include <future>

#include "engine/audio/audio_device.h"
#include "engine/audio/audio_source.h"

namespace Pelagon {

// Keeps track of every sound by the frame clock, so the game runs the same with a device, without one and
// while one is still opening. At the end of each frame it makes the device follow. A service.
class AudioMixer : public Tracked {
 public:
  enum class Role { Main, OneShot };
  static constexpr int kMaxChannels = 32;

  AudioMixer();

  void Start(AudioSource& source, Role role, Asset<AudioClip> clip);
  void Stop(const AudioSource& source, Role role);
  bool IsPlaying(const AudioSource& source) const;
  void SetPaused(bool paused);

  // What the next seconds sound like on a host with loopback audio: x is the left ear, y the right.
  std::vector<Vec2> Listen(float seconds);

  float masterVolume = 1;
  Ref<AudioListener> listener;

 private:
  struct Voice {
    Ref<AudioSource> source;
    Role role;
    Asset<AudioClip> clip;
    std::int64_t startFrame;
    float position = 0;
    // Over by the clock. The device runs a little behind, and is left to finish.
    bool ended = false;
    std::unique_ptr<AudioChannel> channel;
  };

  void EndFrame();
  void Advance(Voice& voice) const;
  void SyncDevice();
  AudioChannel::Settings SettingsOf(const Voice& voice) const;

  std::future<std::unique_ptr<AudioDevice>> _opening;
  std::unique_ptr<AudioDevice> _device;
  std::vector<Voice> _voices;
};

}  // namespace Pelagon
