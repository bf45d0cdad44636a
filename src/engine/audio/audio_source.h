#pragma once

#include <array>

#include "engine/audio/audio_clip.h"
#include "engine/scene/component.h"

namespace Pelagon {

// How a spatial sound fades beyond one unit from the listener. Logarithmic halves with each doubling of the
// distance and stops fading at the maximum; linear is silent there.
enum class AudioRolloff { Logarithmic, Linear };
constexpr auto EnumNames(AudioRolloff) { return std::array{"Logarithmic", "Linear"}; }

// Plays clips, in real time whatever the time scale is. Its sounds end when it is disabled or destroyed.
class AudioSource : public Component {
 public:
  void Fields(FieldVisitor& field) override;

  // Plays the clip from its start, in place of the one that plays. Without a clip, plays nothing.
  void Play();
  // Plays a clip once, over whatever else the source plays.
  void PlayOneShot(Asset<AudioClip> clip);
  // These two count one-shots too.
  void Stop();
  bool IsPlaying() const;

  // A new clip counts from the next Play; all other settings also change what is playing.
  const Asset<AudioClip>& Clip() const { return _clip; }
  void SetClip(Asset<AudioClip> clip) { _clip = std::move(clip); }
  bool Loop() const { return _loop; }
  void SetLoop(bool loop) { _loop = loop; }
  float Pitch() const { return _pitch; }  // also the speed
  void SetPitch(float pitch) { _pitch = pitch; }
  float Volume() const { return _volume; }
  void SetVolume(float volume) { _volume = Clamp01(volume); }
  bool Mute() const { return _mute; }
  void SetMute(bool mute) { _mute = mute; }
  // When too many sounds play at once, the lowest numbers are heard.
  int Priority() const { return _priority; }
  void SetPriority(int priority) { _priority = priority; }
  // A spatial (3D) source is heard from where its object is.
  bool Spatial() const { return _spatial; }
  void SetSpatial(bool spatial) { _spatial = spatial; }
  AudioRolloff Rolloff() const { return _rolloff; }
  void SetRolloff(AudioRolloff rolloff) { _rolloff = rolloff; }
  float MaxDistance() const { return _maxDistance; }
  void SetMaxDistance(float distance) { _maxDistance = distance; }

 protected:
  void OnDisable() override { Stop(); }

 private:
  Asset<AudioClip> _clip;
  bool _loop = false;
  float _pitch = 1;
  float _volume = 1;
  bool _mute = false;
  int _priority = 100;
  bool _spatial = false;
  AudioRolloff _rolloff = AudioRolloff::Logarithmic;
  float _maxDistance = 500;
};

// The ears: spatial sounds are heard from its object, and all sound pauses while the app is in the
// background.
class AudioListener : public Component {
 public:
  // At 0 everything plays on, unheard.
  static float MasterVolume();
  static void SetMasterVolume(float volume);

 protected:
  void OnEnable() override;
  void OnBackground(bool inBackground) override;
};

}  // namespace Pelagon
