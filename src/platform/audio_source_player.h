/*
 * Wraps a reference to one audio source in a small value type that the pools of AudioCtrl hold and
 * copy. Its calls go straight to the source, so copies of a player act on the same sound.
 */
#pragma once

#include "engine/audio/audio_source.h"

namespace Pelagon {

// One source of a sound pool. It is free whenever it is silent.
class AudioSourcePlayer {
 public:
  explicit AudioSourcePlayer(Ref<AudioSource> source) : audioSource(source) {}

  bool isPlaying() const { return audioSource->IsPlaying(); }
  int priority() const { return audioSource->Priority(); }
  void SetPriority(int priority) const { audioSource->SetPriority(priority); }
  float volume() const { return audioSource->Volume(); }
  void SetVolume(float volume) const { audioSource->SetVolume(volume); }
  bool mute() const { return audioSource->Mute(); }
  void SetMute(bool mute) const { audioSource->SetMute(mute); }

  // An empty clip matches nothing, and two clips count as the same when their names are equal.
  bool isSameClip(const Asset<AudioClip>& clip) const { return clip && isSameClip(clip->Name()); }
  bool isSameClip(std::string_view name) const;

  void SetParams(Asset<AudioClip> clip, bool isLoop, float speed) const;
  void Play() const { audioSource->Play(); }
  // Plays the clip that SetParams put on the source before.
  void PlayOneShot() const { audioSource->PlayOneShot(audioSource->Clip()); }
  void Stop() const { audioSource->Stop(); }
  void Release() const { audioSource->SetClip(nullptr); }
  void Dispose() const;

  Ref<AudioSource> audioSource;
};

}  // namespace Pelagon
