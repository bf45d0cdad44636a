/*
 * Synthesises one note as samples. Frequencies works out the frequency at every sample,
 * AddPartials sums fading sine waves that follow it, and AddNoise adds noise filtered around it.
 * Both add to what the samples already hold, so Play shapes the sum with attack and release only
 * after them.
 */
#include "bake/instrument.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>

#include <nlohmann/json.hpp>

namespace Pelagon::Bake {
namespace {

using std::numbers::pi;

constexpr double kHighestFrequency = 12000;
constexpr double kInaudible = 1e-4;
constexpr double kVibratoOnset = 0.25;

// After `decay` seconds the level is down to 1/e, about 37%; a decay of 0 or less means no fading.
double FadePerSample(double decay) { return decay > 0 ? std::exp(-1 / (decay * kSampleRate)) : 1; }

// An S-shaped ramp from 0 to 1.
double Smooth(double progress) {
  const double t = std::clamp(progress, 0.0, 1.0);
  return t * t * (3 - 2 * t);
}

}  // namespace

Instrument::Instrument(const Json& settings)
    : _partials(settings.value("partials", decltype(_partials){})),
      _noise(settings.value("noise", decltype(_noise){})),
      _bend(settings.value("bend", decltype(_bend){})),
      _vibrato(settings.value("vibrato", decltype(_vibrato){})),
      _attack(settings.at("attack")),
      _release(settings.at("release")) {
  // Play also divides by both, so 0 must not get through.
  if (_attack <= 0 || _release <= 0)
    throw std::runtime_error("a note without an attack or a release would click");
}

Samples Instrument::Play(const Score::Note& note) const {
  const double length = note.length + _release;
  Samples samples(static_cast<size_t>(length * kSampleRate));
  const std::vector<double> frequencies = Frequencies(note, samples.size());
  AddPartials(samples, frequencies);
  if (_noise[0] > 0) AddNoise(samples, frequencies);
  for (size_t i = 0; i < samples.size(); ++i) {
    const double time = static_cast<double>(i) / kSampleRate;
    samples[i] *= static_cast<float>(Smooth(time / _attack) * Smooth((length - time) / _release));
  }
  return samples;
}

std::vector<double> Instrument::Frequencies(const Score::Note& note, size_t count) const {
  std::vector<double> frequencies(count);
  const double bendFade = FadePerSample(_bend[1]);
  double bend = _bend[0];
  for (size_t i = 0; i < count; ++i, bend *= bendFade) {
    const double time = static_cast<double>(i) / kSampleRate;
    // Reaches the end pitch when the note's length is over, and stays there during the release.
    const double glide = std::lerp(note.pitch, note.endPitch, std::min(time / note.length, 1.0));
    const double vibrato = _vibrato[0] * Smooth(time / kVibratoOnset) * std::sin(2 * pi * _vibrato[1] * time);
    // Pitches are in semitones, with 69 at 440 Hz: 81 gives 440 * 2 = 880 Hz.
    frequencies[i] = 440 * std::exp2((glide + bend + vibrato - 69) / 12);
  }
  return frequencies;
}

void Instrument::AddPartials(Samples& samples, const std::vector<double>& frequencies) const {
  // Copies, as `level` fades below while the instrument must stay the same for the next note.
  for (auto [ratio, level, decay] : _partials) {
    // Judged by the highest frequency of the whole note, so that a partial doesn't drop out
    // halfway: a ratio of 8 at 1760 Hz makes 14080 and is left out.
    if (ratio * std::ranges::max(frequencies) > kHighestFrequency) continue;
    const double fade = FadePerSample(decay);
    double cycles = 0;
    for (size_t i = 0; i < samples.size() && level > kInaudible; ++i, level *= fade) {
      samples[i] += static_cast<float>(level) * std::sin(static_cast<float>(2 * pi * cycles));
      // Summing the steps keeps the wave unbroken while the frequency changes.
      cycles += ratio * frequencies[i] / kSampleRate;
      if (cycles >= 1) cycles -= 1;
    }
  }
}

// White noise through a state-variable band-pass filter that follows the note.
void Instrument::AddNoise(Samples& samples, const std::vector<double>& frequencies) const {
  auto [level, decay, narrowness] = _noise;
  const double fade = FadePerSample(decay), damping = 1 / narrowness;
  // Starts from the default seed, so the same note gets the same noise each time.
  std::mt19937 random;
  double bandState = 0, lowState = 0;
  for (size_t i = 0; i < samples.size(); ++i, level *= fade) {
    const double white = 2.0 * random() / std::mt19937::max() - 1;
    const double cutoff = std::tan(pi * std::min(frequencies[i], kHighestFrequency) / kSampleRate);
    const double band = (bandState + cutoff * (white - lowState)) / (1 + cutoff * (cutoff + damping));
    // The band has to be worked out from the old states before either of them moves on.
    bandState = 2 * band - bandState;
    lowState += 2 * cutoff * band;
    // A low or narrow band passes less of the noise; make up for that.
    samples[i] += static_cast<float>(level * band * std::sqrt(damping / cutoff));
  }
}

}  // namespace Pelagon::Bake
