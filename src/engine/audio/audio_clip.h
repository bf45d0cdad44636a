#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/asset.h"

namespace Pelagon {

// A sound, held whole in memory. Its file is the path plus ".wav".
class AudioClip : public AssetBase {
 public:
  // One or two channels, interleaved.
  AudioClip(std::vector<std::int16_t> samples, int channels, int sampleRate);
  static Asset<AudioClip> Load(const std::string& path);

  std::string Name() const;  // the last part of the path
  float Length() const;      // seconds
  const std::vector<std::int16_t>& Samples() const { return _samples; }
  int Channels() const { return _channels; }
  int SampleRate() const { return _sampleRate; }

 private:
  std::vector<std::int16_t> _samples;
  int _channels;
  int _sampleRate;
};

}  // namespace Pelagon
