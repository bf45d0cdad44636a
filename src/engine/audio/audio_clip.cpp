/*
 * Turns a WAV file into 16-bit samples held in memory. Load has SDL decode the file and copies the
 * result into the clip, whose constructor checks the channels, the rate and that there are
 * samples. Content that isn't found gives null, while a file that can't be used throws
 * ContentError.
 */
#include "engine/audio/audio_clip.h"

#include <SDL_audio.h>

#include <cstring>

#include "engine/io/content.h"

namespace Pelagon {

AudioClip::AudioClip(std::vector<std::int16_t> samples, int channels, int sampleRate)
    : _samples(std::move(samples)), _channels(channels), _sampleRate(sampleRate) {
  if (channels < 1 || channels > 2) throw ContentError("a sound has one or two channels");
  if (_samples.empty() || sampleRate <= 0) throw ContentError("the sound is empty");
}

Asset<AudioClip> AudioClip::Load(const std::string& path) {
  const std::optional<std::string> file = ReadContent(path + ".wav");
  if (!file) return nullptr;

  SDL_AudioSpec format{};
  Uint8* bytes = nullptr;
  Uint32 size = 0;
  SDL_RWops* stream = SDL_RWFromConstMem(file->data(), static_cast<int>(file->size()));
  if (!SDL_LoadWAV_RW(stream, /*freesrc=*/1, &format, &bytes, &size)) throw ContentError(SDL_GetError());
  // Frees SDL's buffer on every way out, also when the format check below throws.
  const std::unique_ptr<Uint8, decltype(&SDL_FreeWAV)> owner(bytes, SDL_FreeWAV);
  if (format.format != AUDIO_S16SYS) throw ContentError("the samples are not of 16 bits");

  std::vector<std::int16_t> samples(size / sizeof(std::int16_t));
  if (!samples.empty()) std::memcpy(samples.data(), bytes, samples.size() * sizeof(std::int16_t));
  return std::make_shared<AudioClip>(std::move(samples), format.channels, format.freq);
}

// Without a slash, rfind gives npos, and adding 1 wraps to 0: the whole path.
std::string AudioClip::Name() const { return Path().substr(Path().rfind('/') + 1); }

float AudioClip::Length() const {
  // The count covers all channels: 88200 samples in stereo at 44100 are one second.
  return static_cast<float>(_samples.size()) / static_cast<float>(_channels) /
         static_cast<float>(_sampleRate);
}

}  // namespace Pelagon
