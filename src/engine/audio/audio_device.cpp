/*
 * Plays clips through OpenAL, on a real device or on a loopback one that mixes into memory. Open
 * makes the device and the current context that the other calls work on. Play uploads a clip as a
 * buffer when it is first needed and starts a source on it, and Render draws the mix from a
 * loopback device.
 */
#include "engine/audio/audio_device.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

namespace Pelagon {

struct AudioDevice::Handles {
  // Copes with a half-made pair, as Open can give up after either step. The context goes first,
  // and not while current, because a device can't close with a context left on it.
  ~Handles() {
    if (context) {
      alcMakeContextCurrent(nullptr);
      alcDestroyContext(context);
    }
    if (device) alcCloseDevice(device);
  }

  ALCdevice* device = nullptr;
  ALCcontext* context = nullptr;
};

AudioChannel::AudioChannel(unsigned buffer, const Settings& settings, float startSeconds) {
  alGenSources(1, &_source);
  alSourcei(_source, AL_BUFFER, static_cast<ALint>(buffer));
  // Positions count from the listener, as Settings::direction already does.
  alSourcei(_source, AL_SOURCE_RELATIVE, AL_TRUE);
  // Lets a sound that has been running without a channel join in at its proper place.
  alSourcef(_source, AL_SEC_OFFSET, startSeconds);
  Apply(settings);
  alSourcePlay(_source);
}

AudioChannel::~AudioChannel() { alDeleteSources(1, &_source); }

void AudioChannel::Apply(const Settings& settings) {
  alSourcef(_source, AL_GAIN, settings.gain);
  alSourcef(_source, AL_PITCH, settings.pitch);
  alSourcei(_source, AL_LOOPING, settings.loop);
  // OpenAL's z points out of the screen.
  alSource3f(_source, AL_POSITION, settings.direction.x, settings.direction.y, -settings.direction.z);
}

bool AudioChannel::IsSounding() const {
  ALint state = AL_STOPPED;
  alGetSourcei(_source, AL_SOURCE_STATE, &state);
  return state == AL_PLAYING;
}

std::unique_ptr<AudioDevice> AudioDevice::Open(AudioOutput output) {
  if (output == AudioOutput::None) return nullptr;
  const bool loopback = output == AudioOutput::Loopback;
  auto handles = std::make_shared<Handles>();
  handles->device = loopback ? alcLoopbackOpenDeviceSOFT(nullptr) : alcOpenDevice(nullptr);
  if (!handles->device) return nullptr;

  // Headphone simulation would colour sounds that are meant to be flat.
  std::vector<ALCint> attributes{ALC_HRTF_SOFT, ALC_FALSE};
  if (loopback) {
    attributes.insert(attributes.end(), {ALC_FREQUENCY, kLoopbackRate, ALC_FORMAT_CHANNELS_SOFT,
                                         ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT});
  }
  attributes.push_back(0);
  handles->context = alcCreateContext(handles->device, attributes.data());
  // The current context is shared by the whole process, so Open can run on one thread and the
  // later calls on another.
  if (!handles->context || !alcMakeContextCurrent(handles->context)) return nullptr;
  // The mixer works out the fading and puts it in the gain, so here the position just pans. With a
  // distance model sounds would fade twice.
  alDistanceModel(AL_NONE);

  auto device = std::make_unique<AudioDevice>();
  device->_handles = std::move(handles);
  device->_loopback = loopback;
  return device;
}

AudioDevice::~AudioDevice() {
  // This runs before the members are destroyed, so the context that the buffers belong to is still
  // there.
  for (const auto& [clip, buffer] : _buffers) alDeleteBuffers(1, &buffer);
}

std::unique_ptr<AudioChannel> AudioDevice::Play(const Asset<AudioClip>& clip,
                                                const AudioChannel::Settings& settings, float startSeconds) {
  return std::make_unique<AudioChannel>(BufferFor(clip), settings, startSeconds);
}

// The weak keys don't keep a clip loaded. Buffers of clips that are gone are freed when the next
// new clip comes.
unsigned AudioDevice::BufferFor(const Asset<AudioClip>& clip) {
  if (const auto found = _buffers.find(clip); found != _buffers.end()) return found->second;

  std::erase_if(_buffers, [](const auto& entry) {
    if (entry.first.expired()) alDeleteBuffers(1, &entry.second);
    return entry.first.expired();
  });
  unsigned& buffer = _buffers[clip];
  alGenBuffers(1, &buffer);
  const auto& samples = clip->Samples();
  alBufferData(buffer, clip->Channels() == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, samples.data(),
               static_cast<ALsizei>(samples.size() * sizeof samples[0]), clip->SampleRate());
  return buffer;
}

void AudioDevice::SetPaused(bool paused) {
  _paused = paused;
  // A loopback device isn't paused itself: Render gives silence and draws no frames, so its sounds
  // stand still.
  if (!_loopback) (paused ? alcDevicePauseSOFT : alcDeviceResumeSOFT)(_handles->device);
}

std::vector<Vec2> AudioDevice::Render(int frames) {
  std::vector<Vec2> mix(frames, Vec2(0));
  if (_loopback && !_paused) alcRenderSamplesSOFT(_handles->device, mix.data(), frames);
  return mix;
}

}  // namespace Pelagon
