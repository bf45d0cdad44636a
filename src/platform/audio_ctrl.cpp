/*
 * Plays sounds over one background source, one single source, two growing pools of reusable
 * sources and one source for each scene object. A play call turns the path into a cached clip,
 * picks or makes a source, sets it up and starts it. Update watches for the end of the single
 * sound and passes changed public priorities and volumes on to the existing sources. Init makes
 * the two fixed sources, while the others are made when a sound first needs them.
 */
#include "platform/audio_ctrl.h"

#include <cmath>

#include "engine/animation/tween.h"
#include "engine/core/frame.h"
#include "engine/scene/scene.h"
#include "framework/assets/asset_loader.h"

namespace Pelagon {
namespace {

constexpr float kFadeSeconds = 2;
constexpr float kWorldMaxDistance = 500;
constexpr float kVolumeTolerance = 1e-6f;

// Stops first, so that the old clip is not playing while the new one is set up.
void Restart(Ref<AudioSource> source, Asset<AudioClip> clip, bool isLoop, float speed) {
  if (!source) return;
  source->Stop();
  AudioSourcePlayer(source).SetParams(std::move(clip), isLoop, speed);
  source->Play();
}

void Stop(Ref<AudioSource> source) {
  if (source) source->Stop();
}

// A paused source still counts as playing, since only its volume was lowered, so the same check
// serves pausing and resuming. A source that has stopped is left as it is.
void TurnTo(Ref<AudioSource> source, float volume, bool isGradual) {
  if (!source || !source->IsPlaying()) return;
  // Ends a fade still under way, or it would go on changing the volume against the new target.
  Tweens::KillOf(source);
  if (isGradual) {
    Tweens::Property(source, &AudioSource::Volume, &AudioSource::SetVolume, volume, kFadeSeconds);
  } else {
    source->SetVolume(volume);
  }
}

// Each pooled source has a scene object of its own, so Dispose can destroy that whole object.
// Playing sources stay in the pool.
void ClearIdle(std::vector<AudioSourcePlayer>& pool) {
  std::erase_if(pool, [](const AudioSourcePlayer& player) {
    if (player.isPlaying()) return false;
    player.Dispose();
    return true;
  });
}

}  // namespace

AudioCtrl::AudioCtrl() : gameObject(Scene::Create("AudioCtrl")) {
  gameObject->AddComponent<AudioListener>();
  gameObject->KeepAcrossScenes();
}

void AudioCtrl::Init() {
  // A second call returns here, so no second pair of sources is made.
  if (_backgroundAudio) return;
  _backgroundAudio =
      AddSource(Scene::Create("BackgroundAudio", gameObject), BackgroundPriority, BackgroundVolume);
  _singleAudio = AddSource(Scene::Create("SingleAudio", gameObject), SinglePriority, SingleVolume);
}

void AudioCtrl::Update(float) {
  if (_singleSoundPlayDetector && _singleAudio && !_singleAudio->IsPlaying()) {
    // Flag and clip are cleared before the event, so a listener that starts the next single sound
    // from it keeps its own clip and gets its own end. Stopping the sound by hand also leads here
    // at the next Update.
    _singleSoundPlayDetector = false;
    _singleAudio->SetClip(nullptr);
    SingleSoundEndOfPlayEvent.Raise();
  }
  // Init makes both fixed sources together, so this check also covers the single one below.
  if (!_backgroundAudio) return;
  _backgroundCache.Push({_backgroundAudio}, BackgroundPriority, BackgroundVolume);
  _singleCache.Push({_singleAudio}, SinglePriority, SingleVolume);
  _multipleCache.Push(PooledSources(), MultiplePriority, MultipleVolume);
  _worldCache.Push(WorldSources(), WorldPriority, WorldVolume);
}

// Compares with the value last handed over, not with the source's present volume. A channel faded
// to 0 while its set volume stays at 1 is therefore not turned up again by the next Update. The
// first push sets the volume whatever it is, as the cache starts empty.
void AudioCtrl::ChannelCache::Push(const Sources& sources, int newPriority, float newVolume) {
  if (newPriority != priority) {
    priority = newPriority;
    for (const Ref<AudioSource>& source : sources) source->SetPriority(priority);
  }
  if (!volume || std::abs(newVolume - *volume) > kVolumeTolerance) {
    volume = newVolume;
    for (const Ref<AudioSource>& source : sources) source->SetVolume(newVolume);
  }
}

void AudioCtrl::Dispose() {
  StopBackgroundMusic();
  StopSingleSound();
  StopAllMultipleSound();
  StopAllWorldSound();
}

void AudioCtrl::SwitchAudioListener(bool isOn) { AudioListener::SetMasterVolume(isOn ? 1 : 0); }

void AudioCtrl::SwitchBackguoundAudio(bool isOn) {
  _isBackgroundAuido = isOn;
  if (_backgroundAudio) _backgroundAudio->SetMute(!isOn);
}

void AudioCtrl::SwitchOtherAudio(bool isOn) {
  _isOtherAuido = isOn;
  MuteOthers(!isOn);
}

void AudioCtrl::SetMute(bool mute) {
  _isMute = mute;
  if (_backgroundAudio) _backgroundAudio->SetMute(mute);
  MuteOthers(mute);
}

void AudioCtrl::MuteOthers(bool mute) {
  if (_singleAudio) _singleAudio->SetMute(mute);
  for (const Ref<AudioSource>& source : PooledSources()) source->SetMute(mute);
  for (const Ref<AudioSource>& source : WorldSources()) source->SetMute(mute);
}

void AudioCtrl::PlayBackgroundMusic(std::string_view audioName, bool isLoop, float speed) {
  Restart(_backgroundAudio, Clip(audioName), isLoop, speed);
}

void AudioCtrl::StopBackgroundMusic() { Stop(_backgroundAudio); }
void AudioCtrl::PauseBackgroundMusic(bool isGradual) { TurnTo(_backgroundAudio, 0, isGradual); }
void AudioCtrl::UnPauseBackgroundMusic(bool isGradual) {
  TurnTo(_backgroundAudio, BackgroundVolume, isGradual);
}

void AudioCtrl::PlaySingleSound(std::string_view audioName, bool isLoop, float speed) {
  Restart(_singleAudio, Clip(audioName), isLoop, speed);
  _singleSoundPlayDetector = true;
}

void AudioCtrl::StopSingleSound() { Stop(_singleAudio); }
void AudioCtrl::PauseSingleSound(bool isGradual) { TurnTo(_singleAudio, 0, isGradual); }
void AudioCtrl::UnPauseSingleSound(bool isGradual) { TurnTo(_singleAudio, SingleVolume, isGradual); }

void AudioCtrl::PlayMultipleSound(std::string_view audioName, bool isLoop, float speed) {
  const AudioSourcePlayer player = FreePlayer(_multipleAudio, "MultipleAudio");
  player.SetParams(Clip(audioName), isLoop, speed);
  player.Play();
}

void AudioCtrl::PlayConsecutiveMutipleSound(std::string_view audioName, float startSpeed, float dSpeed,
                                            float resetCD) {
  AudioPlayInfo& info = _audioLastPlayTimeDic[std::string(audioName)];
  // With startSpeed 1, dSpeed 0.1 and resetCD 0.5, quick plays run at 1, 1.1 and 1.2, and one that
  // comes 0.5 seconds or more after the last starts at 1 again. A negative time marks a sound not
  // yet played.
  if (info.lastPlayTime < 0 || Time::Now() - info.lastPlayTime >= resetCD) info.playCount = 0;
  PlayMultipleSound(audioName, false, startSpeed + static_cast<float>(info.playCount) * dSpeed);
  ++info.playCount;
  info.lastPlayTime = Time::Now();
}

void AudioCtrl::StopMultipleSound(std::string_view name) {
  // Finds the clip by path but compares clip names, so pooled clips that share a name are stopped
  // together. A clip that failed to load matches no player.
  const Asset<AudioClip>& clip = Clip(name);
  for (const AudioSourcePlayer& player : _multipleAudio) {
    if (player.isSameClip(clip)) player.Stop();
  }
}

void AudioCtrl::StopAllMultipleSound() { std::ranges::for_each(_multipleAudio, &AudioSourcePlayer::Stop); }
void AudioCtrl::ClearIdleMultipleAudioSource() { ClearIdle(_multipleAudio); }

void AudioCtrl::PlaySingleSound2D(std::string_view audioName, bool isLoop, float speed) {
  const AudioSourcePlayer player = FreePlayer(_singleAudio2D, "SingleAudio2DAudio");
  // PlayOneShot takes the clip from the source, so SetParams has to come first.
  player.SetParams(Clip(audioName), isLoop, speed);
  player.PlayOneShot();
}

void AudioCtrl::StopSingleSound2D(std::string_view name) {
  for (const AudioSourcePlayer& player : _singleAudio2D) {
    if (player.isSameClip(name)) player.Stop();
  }
}

void AudioCtrl::StopAllSingleSound2D() { std::ranges::for_each(_singleAudio2D, &AudioSourcePlayer::Stop); }
void AudioCtrl::ClearIdleSingleAudioSource2D() { ClearIdle(_singleAudio2D); }

void AudioCtrl::PlayWorldSound(Ref<SceneObject> target, std::string_view audioName, bool isLoop,
                               float speed) {
  PlayRolloffWorldSound(target, audioName, isLoop, speed, AudioRolloff::Logarithmic, kWorldMaxDistance);
}

void AudioCtrl::PlayRolloffWorldSound(Ref<SceneObject> target, std::string_view audioName, bool isLoop,
                                      float speed, AudioRolloff rolloff, float maxDistance) {
  std::erase_if(_worldAudio, [](const auto& entry) { return !entry.second; });
  // A missing entry is created empty here and filled by the next line. An object that already has
  // a source reuses it, which cuts off its earlier sound.
  Ref<AudioSource>& source = _worldAudio[target.Id()];
  if (!source) source = AddSource(target, WorldPriority, WorldVolume);
  Restart(source, Clip(audioName), isLoop, speed);
  // Has to follow Restart, which turns spatial sound off through SetParams.
  source->SetSpatial(true);
  source->SetRolloff(rolloff);
  source->SetMaxDistance(maxDistance);
}

void AudioCtrl::PauseWorldSound(Ref<SceneObject> target, bool isGradual) {
  TurnTo(WorldSource(target), 0, isGradual);
}

void AudioCtrl::UnPauseWorldSound(Ref<SceneObject> target, bool isGradual) {
  TurnTo(WorldSource(target), WorldVolume, isGradual);
}

void AudioCtrl::StopAllWorldSound() {
  std::ranges::for_each(WorldSources(), Stop);
  // Nothing could reach a forgotten source again, so they all go.
  ClearIdleWorldAudioSource();
}

void AudioCtrl::ClearIdleWorldAudioSource() {
  std::erase_if(_worldAudio, [](const auto& entry) {
    if (entry.second && entry.second->IsPlaying()) return false;
    // Removes only the source, as the object it was added to belongs to the caller.
    Destroy(entry.second);
    return true;
  });
}

// A miss is kept too, so that it is looked for only once.
const Asset<AudioClip>& AudioCtrl::Clip(std::string_view path) {
  const auto found = _audioClipDic.find(path);
  if (found != _audioClipDic.end()) return found->second;
  return _audioClipDic.emplace(path, AssetLoader::Load<AudioClip>(path)).first->second;
}

// Gives a new source the channel's current values, because Push hands on only changes and would
// pass it over.
Ref<AudioSource> AudioCtrl::AddSource(Ref<SceneObject> object, int priority, float volume) const {
  const Ref<AudioSource> source = object->AddComponent<AudioSource>();
  source->SetPriority(priority);
  source->SetVolume(volume);
  source->SetMute(_isMute);
  return source;
}

// Takes the first silent player, or adds one when all are busy. The player is returned as a copy,
// which refers to the same source and stays usable when the pool's vector grows.
AudioSourcePlayer AudioCtrl::FreePlayer(SourcePool& pool, std::string_view name) {
  const auto idle = std::ranges::find_if_not(pool, &AudioSourcePlayer::isPlaying);
  if (idle != pool.end()) return *idle;
  return pool.emplace_back(AddSource(Scene::Create(name, gameObject), MultiplePriority, MultipleVolume));
}

// An object without a source gives null, which TurnTo accepts.
Ref<AudioSource> AudioCtrl::WorldSource(Ref<SceneObject> target) const {
  const auto found = _worldAudio.find(target.Id());
  return found == _worldAudio.end() ? nullptr : found->second;
}

// Both pools share the Multiple priority and volume, and so go into one list.
AudioCtrl::Sources AudioCtrl::PooledSources() const {
  Sources sources;
  for (const AudioSourcePlayer& player : _multipleAudio) sources.push_back(player.audioSource);
  for (const AudioSourcePlayer& player : _singleAudio2D) sources.push_back(player.audioSource);
  return sources;
}

AudioCtrl::Sources AudioCtrl::WorldSources() const {
  Sources sources;
  for (const auto& [id, source] : _worldAudio) {
    if (source) sources.push_back(source);
  }
  return sources;
}

}  // namespace Pelagon
