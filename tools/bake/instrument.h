#pragma once

#include <array>
#include <vector>

#include "bake/files.h"
#include "bake/score.h"

namespace Pelagon::Bake {

constexpr int kSampleRate = 44100;
using Samples = std::vector<float>;

// A sum of fading sine waves and a band of noise, which leaves no sharp edge to alias or click.
// A decay is the time in which something falls to 1/e; 0 holds it.
class Instrument {
 public:
  explicit Instrument(const Json& settings);

  // The note at gain 1, from its start to the end of its release.
  Samples Play(const Score::Note& note) const;

 private:
  std::vector<double> Frequencies(const Score::Note& note, size_t count) const;
  void AddPartials(Samples& samples, const std::vector<double>& frequencies) const;
  void AddNoise(Samples& samples, const std::vector<double>& frequencies) const;

  std::vector<std::array<double, 3>> _partials;  // Frequency ratio, level, decay.
  std::array<double, 3> _noise;                  // Level, decay, narrowness of the band around the note.
  std::array<double, 2> _bend;                   // Semitones off at the start, decay.
  std::array<double, 2> _vibrato;                // Semitones, hertz.
  double _attack, _release;
};

}  // namespace Pelagon::Bake
