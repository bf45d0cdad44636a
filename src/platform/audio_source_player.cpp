/*
 * Holds the player's longer operations: comparing clips by name, setting up a source for a new
 * sound, and taking it apart.
 */
#include "platform/audio_source_player.h"

#include "engine/scene/scene.h"

namespace Pelagon {

bool AudioSourcePlayer::isSameClip(std::string_view name) const {
  return audioSource->Clip() && audioSource->Clip()->Name() == name;
}

void AudioSourcePlayer::SetParams(Asset<AudioClip> clip, bool isLoop, float speed) const {
  audioSource->SetClip(std::move(clip));
  audioSource->SetLoop(isLoop);
  audioSource->SetPitch(speed);
  audioSource->SetSpatial(false);
}

void AudioSourcePlayer::Dispose() const {
  Release();
  // The whole scene object goes, not just the source.
  Destroy(audioSource->Object());
}

}  // namespace Pelagon
