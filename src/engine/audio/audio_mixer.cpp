/*
 * Keeps a list of voices, one for each sound a source has started, and moves them on by the frame
 * clock. EndFrame advances them, drops those that are over, takes the device once it has opened,
 * and lets SyncDevice share out the channels. A voice without a channel still runs, so it can be
 * heard later from the right place.
 */
#include "engine/audio/audio_mixer.h"

#include <algorithm>
#include <chrono>

#include "engine/core/frame.h"
#include "engine/scene/scene_object.h"

namespace Pelagon {
namespace {

constexpr float kFullVolumeDistance = 1;

// With a maximum of 5, a distance of 3 gives 1/3 when logarithmic and (5 - 3) / (5 - 1) = 0.5 when
// linear. A maximum below 1 counts as 1; linear is then 0 before it could divide by zero.
float Attenuation(const AudioSource& source, float distance) {
  if (distance <= kFullVolumeDistance) return 1;
  const float farthest = std::max(source.MaxDistance(), kFullVolumeDistance);
  if (source.Rolloff() == AudioRolloff::Logarithmic)
    return kFullVolumeDistance / std::min(distance, farthest);
  return distance >= farthest ? 0 : (farthest - distance) / (farthest - kFullVolumeDistance);
}

}  // namespace

AudioMixer::AudioMixer() {
  const AudioOutput output = CurrentHost().Audio();
  if (output == AudioOutput::Device) {
    // A sound server can take its time, and the first frame shouldn't wait for it.
    _opening = std::async(std::launch::async, AudioDevice::Open, output);
  } else {
    _device = AudioDevice::Open(output);
  }
  OnPhase(Phase::FrameEnd).Add(this, &AudioMixer::EndFrame);
}

void AudioMixer::Start(AudioSource& source, Role role, Asset<AudioClip> clip) {
  _voices.push_back({&source, role, std::move(clip), Time::FrameCount()});
}

// Erasing a voice destroys its channel, which cuts the sound off. Ended ones are left to play out.
void AudioMixer::Stop(const AudioSource& source, Role role) {
  std::erase_if(_voices, [&](const Voice& voice) {
    return voice.source == &source && voice.role == role && !voice.ended;
  });
}

bool AudioMixer::IsPlaying(const AudioSource& source) const {
  return std::ranges::any_of(_voices,
                             [&](const Voice& voice) { return voice.source == &source && !voice.ended; });
}

void AudioMixer::SetPaused(bool paused) {
  if (_device) _device->SetPaused(paused);
}

std::vector<Vec2> AudioMixer::Listen(float seconds) {
  if (!_device) return {};
  // Brings in what was started or changed since the last frame's end.
  SyncDevice();
  return _device->Render(static_cast<int>(seconds * AudioDevice::kLoopbackRate));
}

void AudioMixer::EndFrame() {
  for (Voice& voice : _voices) Advance(voice);
  std::erase_if(_voices, [](const Voice& voice) {
    return voice.ended && !(voice.channel && voice.channel->IsSounding());
  });
  // After get() the future is no longer valid, so the device is taken once. The wait of zero keeps
  // the frame from blocking.
  if (_opening.valid() && _opening.wait_for(std::chrono::seconds(0)) == std::future_status::ready) {
    _device = _opening.get();
  }
  if (_device) SyncDevice();
}

void AudioMixer::Advance(Voice& voice) const {
  // This frame's time had passed before a sound that began in it.
  if (voice.ended || voice.startFrame == Time::FrameCount()) return;
  const AudioChannel::Settings settings = SettingsOf(voice);
  voice.position += Time::UnscaledDelta() * settings.pitch;
  // With a length of 2, position 2.3 becomes 0.3, so a looping voice doesn't reach its end.
  if (settings.loop) voice.position = std::fmod(voice.position, voice.clip->Length());
  voice.ended = voice.position >= voice.clip->Length();
  // SyncDevice passes over ended voices, so this is their last update. Without it, a source whose
  // loop was just turned off would go on looping on the device.
  if (voice.ended && voice.channel) voice.channel->Apply(settings);
}

void AudioMixer::SyncDevice() {
  std::vector<Voice*> playing;
  for (Voice& voice : _voices) {
    if (!voice.ended) playing.push_back(&voice);
  }
  // Stable, so among equal priorities the sounds that started first keep their channels.
  std::ranges::stable_sort(playing, {}, [](const Voice* voice) { return voice->source->Priority(); });
  for (int rank = 0; Voice * voice : playing) {
    if (++rank > kMaxChannels) {
      voice->channel.reset();
    } else if (voice->channel) {
      voice->channel->Apply(SettingsOf(*voice));
    } else {
      voice->channel = _device->Play(voice->clip, SettingsOf(*voice), voice->position);
    }
  }
}

AudioChannel::Settings AudioMixer::SettingsOf(const Voice& voice) const {
  const AudioSource& source = *voice.source;
  AudioChannel::Settings settings{.gain = source.Mute() ? 0 : masterVolume * source.Volume(),
                                  .pitch = std::max(source.Pitch(), 0.0f),
                                  .loop = voice.role == Role::Main && source.Loop()};
  if (!source.Spatial()) return settings;

  settings.direction = source.Object()->Position();
  if (listener) {
    // Undoing the listener's rotation gives the direction in its own axes; the length, used for
    // the fading, stays the same.
    const Ref<SceneObject> ears = listener->Object();
    settings.direction = glm::inverse(ears->Rotation()) * (settings.direction - ears->Position());
  }
  settings.gain *= Attenuation(source, glm::length(settings.direction));
  return settings;
}

}  // namespace Pelagon
