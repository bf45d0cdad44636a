#pragma once

#include <map>

#include "engine/scene/scene_object.h"
#include "framework/manager.h"
#include "framework/singleton.h"
#include "platform/audio_source_player.h"

namespace Pelagon {

// Plays the music and the sound effects, by asset path. A speed is also the pitch.
class AudioCtrl : public Singleton<AudioCtrl>, public IManager {
 public:
  AudioCtrl();

  void Init() override;
  // Reports the end of the single sound, and hands changed priorities and volumes to the sources.
  void Update(float deltaTime) override;
  void Dispose() override;

  // The player's sound setting: when off, everything plays on unheard.
  void SwitchAudioListener(bool isOn);
  void SwitchBackguoundAudio(bool isOn);
  void SwitchOtherAudio(bool isOn);
  bool Mute() const { return _isMute; }
  void SetMute(bool mute);

  void PlayBackgroundMusic(std::string_view audioName, bool isLoop = true, float speed = 1);
  void StopBackgroundMusic();
  // Pausing only turns the volume down.
  void PauseBackgroundMusic(bool isGradual = true);
  void UnPauseBackgroundMusic(bool isGradual = true);

  // One at a time.
  void PlaySingleSound(std::string_view audioName, bool isLoop = false, float speed = 1);
  void StopSingleSound();
  void PauseSingleSound(bool isGradual = true);
  void UnPauseSingleSound(bool isGradual = true);

  // The game's effects; they overlap.
  void PlayMultipleSound(std::string_view audioName, bool isLoop = false, float speed = 1);
  // Each play is `dSpeed` faster than the one before, until a gap of `resetCD` seconds.
  void PlayConsecutiveMutipleSound(std::string_view audioName, float startSpeed, float dSpeed, float resetCD);
  void StopMultipleSound(std::string_view name);  // by path
  void StopAllMultipleSound();
  void ClearIdleMultipleAudioSource();

  // One-shots, for buttons.
  void PlaySingleSound2D(std::string_view audioName, bool isLoop = false, float speed = 1);
  void StopSingleSound2D(std::string_view name);  // by the clip's name
  void StopAllSingleSound2D();
  void ClearIdleSingleAudioSource2D();

  // One at a time for each object, heard from where that is.
  void PlayWorldSound(Ref<SceneObject> target, std::string_view audioName, bool isLoop = false,
                      float speed = 1);
  void PlayRolloffWorldSound(Ref<SceneObject> target, std::string_view audioName, bool isLoop, float speed,
                             AudioRolloff rolloff, float maxDistance);
  void PauseWorldSound(Ref<SceneObject> target, bool isGradual = true);
  void UnPauseWorldSound(Ref<SceneObject> target, bool isGradual = true);
  void StopAllWorldSound();
  void ClearIdleWorldAudioSource();

  int BackgroundPriority = 0;
  int SinglePriority = 10;
  int MultiplePriority = 20;
  int WorldPriority = 30;
  float BackgroundVolume = 1;
  float SingleVolume = 1;
  float MultipleVolume = 1;
  float WorldVolume = 1;
  Signal<> SingleSoundEndOfPlayEvent;

 private:
  using SourcePool = std::vector<AudioSourcePlayer>;
  using Sources = std::vector<Ref<AudioSource>>;

  struct AudioPlayInfo {
    double lastPlayTime = -1;
    int playCount = 0;
  };

  // What a channel's sources were last given.
  struct ChannelCache {
    void Push(const Sources& sources, int newPriority, float newVolume);

    int priority = 0;
    std::optional<float> volume;
  };

  const Asset<AudioClip>& Clip(std::string_view path);
  Ref<AudioSource> AddSource(Ref<SceneObject> object, int priority, float volume) const;
  AudioSourcePlayer FreePlayer(SourcePool& pool, std::string_view name);
  Ref<AudioSource> WorldSource(Ref<SceneObject> target) const;
  Sources PooledSources() const;
  Sources WorldSources() const;
  void MuteOthers(bool mute);

  ChannelCache _backgroundCache, _singleCache, _multipleCache, _worldCache;
  Ref<AudioSource> _backgroundAudio;
  Ref<AudioSource> _singleAudio;
  SourcePool _singleAudio2D;
  SourcePool _multipleAudio;
  std::map<std::uint64_t, Ref<AudioSource>> _worldAudio;  // by the object's id
  std::map<std::string, Asset<AudioClip>, std::less<>> _audioClipDic;
  bool _isMute = false;
  bool _singleSoundPlayDetector = false;
  Ref<SceneObject> gameObject;
  std::map<std::string, AudioPlayInfo> _audioLastPlayTimeDic;
  bool _isBackgroundAuido = false;
  bool _isOtherAuido = false;
};

}  // namespace Pelagon
