/*
 * Passes the sounds of a source to the AudioMixer, which does the playing. The source holds the
 * settings, and the mixer reads them anew as it runs, so setters need not tell it. The listener
 * gives the mixer its ears, the master volume and the pause.
 */
#include "engine/audio/audio_source.h"

#include "engine/audio/audio_mixer.h"
#include "engine/core/service.h"

namespace Pelagon {

void AudioSource::Fields(FieldVisitor& field) {
  field("clip", _clip);
  field("loop", _loop);
  field("pitch", _pitch);
  field("volume", _volume);
  field("mute", _mute);
  field("priority", _priority);
  field("spatial", _spatial);
  field("rolloff", _rolloff);
  field("maxDistance", _maxDistance);
}

void AudioSource::Play() {
  AudioMixer& mixer = Service<AudioMixer>();
  // Comes before the check for a clip, so Play without one still ends the main sound. One-shots go
  // on.
  mixer.Stop(*this, AudioMixer::Role::Main);
  if (_clip && IsLive()) mixer.Start(*this, AudioMixer::Role::Main, _clip);
}

void AudioSource::PlayOneShot(Asset<AudioClip> clip) {
  if (clip && IsLive()) Service<AudioMixer>().Start(*this, AudioMixer::Role::OneShot, std::move(clip));
}

void AudioSource::Stop() {
  // Also reached from OnDisable, so having no mixer is allowed for.
  AudioMixer* mixer = FindService<AudioMixer>();
  if (!mixer) return;
  mixer->Stop(*this, AudioMixer::Role::Main);
  mixer->Stop(*this, AudioMixer::Role::OneShot);
}

bool AudioSource::IsPlaying() const { return Service<AudioMixer>().IsPlaying(*this); }

float AudioListener::MasterVolume() { return Service<AudioMixer>().masterVolume; }

void AudioListener::SetMasterVolume(float volume) { Service<AudioMixer>().masterVolume = Clamp01(volume); }

// The listener enabled last is the one that counts.
void AudioListener::OnEnable() { Service<AudioMixer>().listener = this; }

void AudioListener::OnBackground(bool inBackground) { Service<AudioMixer>().SetPaused(inBackground); }

}  // namespace Pelagon
