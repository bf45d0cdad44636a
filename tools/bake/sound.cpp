/*
 * Renders a score to samples and packs them as a 16-bit WAV file. Perform mixes the voices into
 * one or two channels, adds the reverb, folds or trims the tail, and at last scales everything to
 * the wanted peak. That order matters: the reverb's tail must exist before it is folded into a
 * loop's start, and the peak is known only when nothing more is added. SoundJob wraps this up as a
 * job that runs later.
 */
#include "bake/sound.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <tuple>

#include <nlohmann/json.hpp>

namespace Pelagon::Bake {
namespace {

constexpr float kReverbSeconds = 1.4f;  // To fall by 60 dB.
constexpr float kSilence = 0.002f;      // Of the peak.
constexpr size_t kFadeOutSamples = kSampleRate / 100;

size_t ToSamples(double seconds) { return static_cast<size_t>(std::lround(seconds * kSampleRate)); }

void AddVoice(std::vector<Samples>& channels, const Score::Voice& voice, const Instrument& instrument) {
  // Pan -1 to 1 becomes an angle from 0 to a quarter turn, so the squares of the two gains add up
  // to 1 and loudness holds across the width. In the middle both are about 0.71. A single channel
  // ignores the pan.
  const double angle = (voice.pan + 1) * std::numbers::pi / 4;
  const double sides[] = {channels.size() == 1 ? 1 : std::cos(angle), std::sin(angle)};
  std::map<std::tuple<double, double, size_t>, Samples> played;  // Music repeats its notes a lot.
  for (const Score::Note& note : voice.notes) {
    // Gain is not part of the key, since Play renders at gain 1 and the mix below applies it. A
    // new key starts with empty samples, which the next line fills.
    Samples& samples = played[{note.pitch, note.endPitch, ToSamples(note.length)}];
    if (samples.empty()) samples = instrument.Play(note);
    const size_t start = ToSamples(note.start);
    for (size_t side = 0; side < channels.size(); ++side) {
      Samples& channel = channels[side];
      // The max keeps a short note from cutting off a longer one mixed in before.
      channel.resize(std::max(channel.size(), start + samples.size()));
      const auto gain = static_cast<float>(note.gain * sides[side]);
      for (size_t i = 0; i < samples.size(); ++i) channel[start + i] += gain * samples[i];
    }
  }
}

// Damped echoes of unrelated lengths, blurred by all-pass filters. The sides differ a little, for width.
void AddReverb(Samples& channel, float amount, size_t side) {
  constexpr size_t kEchoes[] = {1009, 1163, 1301, 1453, 1607, 1777};
  constexpr size_t kBlurs[] = {521, 317, 149};
  constexpr size_t kSideOffset = 38;
  constexpr float kBrightness = 0.55f, kBlurGain = 0.6f;

  // Makes room for the echoes to ring out after the last note.
  channel.resize(channel.size() + ToSamples(kReverbSeconds));
  Samples wet(channel.size());
  for (const size_t echo : kEchoes) {
    Samples line(echo + side * kSideOffset);
    // Chosen so that the trips through the line within kReverbSeconds multiply to 0.001, which is
    // -60 dB. A line of 1009 samples makes about 61 trips, at about 0.89 each.
    const float feedback = std::pow(0.001f, static_cast<float>(line.size()) / (kReverbSeconds * kSampleRate));
    float damped = 0;
    for (size_t i = 0; i < channel.size(); ++i) {
      // The slot still holds what was stored one line length ago, so it must be read before it is
      // overwritten below.
      float& slot = line[i % line.size()];
      // A low-pass filter inside the feedback, so an echo gets duller with each trip.
      damped += kBrightness * (slot - damped);
      wet[i] += damped / std::size(kEchoes);
      slot = channel[i] + feedback * damped;
    }
  }
  for (const size_t blur : kBlurs) {
    Samples line(blur);
    for (size_t i = 0; i < wet.size(); ++i) {
      float& slot = line[i % blur];
      // An all-pass filter smears the echoes in time but leaves the balance of frequencies alone.
      // That needs the same gain here and in the next line.
      const float stored = wet[i] + kBlurGain * slot;
      wet[i] = slot - kBlurGain * stored;
      slot = stored;
    }
  }
  for (size_t i = 0; i < channel.size(); ++i) channel[i] += amount * wet[i];
}

float Peak(const Samples& samples) {
  float peak = 0;
  for (const float sample : samples) peak = std::max(peak, std::abs(sample));
  return peak;
}

// The modulo lets a tail longer than the loop go round several times. A channel shorter than the
// loop is filled up with silence.
void WrapAround(Samples& channel, size_t length) {
  for (size_t i = length; i < channel.size(); ++i) channel[i % length] += channel[i];
  channel.resize(length);
}

// A shorter clip frees its source sooner.
void TrimTail(Samples& channel) {
  const float silence = kSilence * Peak(channel);
  size_t end = channel.size();
  while (end > 0 && std::abs(channel[end - 1]) <= silence) --end;
  // The fade lies wholly behind the last sample above the threshold, so it takes nothing off the
  // audible part. Its final sample becomes 0.
  channel.resize(end + kFadeOutSamples);
  for (size_t i = 0; i < kFadeOutSamples; ++i)
    channel[channel.size() - 1 - i] *= static_cast<float>(i) / kFadeOutSamples;
}

std::string ToWav(const std::vector<Samples>& channels) {
  constexpr size_t kSampleBytes = 2, kFormatBytes = 16, kHeaderBytes = 36, kPcm = 1;
  const size_t frameBytes = channels.size() * kSampleBytes, dataBytes = channels[0].size() * frameBytes;
  std::string wav;
  const auto put = [&](size_t value, int bytes) {
    // Lowest byte first, as WAV wants it. For a negative sample, the low two bytes are its two's
    // complement.
    for (int i = 0; i < bytes; ++i) wav += static_cast<char>(value >> (8 * i));
  };
  wav += "RIFF";
  put(kHeaderBytes + dataBytes, 4);
  wav += "WAVEfmt ";
  put(kFormatBytes, 4);
  put(kPcm, 2);
  put(channels.size(), 2);
  put(kSampleRate, 4);
  put(kSampleRate * frameBytes, 4);
  put(frameBytes, 2);
  put(8 * kSampleBytes, 2);
  wav += "data";
  put(dataBytes, 4);
  // Samples of all channels alternate, so the channels must be equally long. WrapAround sees to
  // that for loops.
  for (size_t i = 0; i < channels[0].size(); ++i) {
    for (const Samples& channel : channels)
      put(static_cast<size_t>(std::lround(channel[i] * INT16_MAX)), kSampleBytes);
  }
  return wav;
}

}  // namespace

std::vector<Samples> Perform(const Score& score, const Json& instruments) {
  std::vector<Samples> channels(score.loop > 0 ? 2 : 1);
  for (const Score::Voice& voice : score.voices) {
    if (!instruments.contains(voice.instrument))
      throw std::runtime_error("unknown instrument " + voice.instrument);
    AddVoice(channels, voice, Instrument(instruments[voice.instrument]));
  }
  float peak = 0;
  for (size_t side = 0; side < channels.size(); ++side) {
    Samples& channel = channels[side];
    if (score.reverb > 0) AddReverb(channel, static_cast<float>(score.reverb), side);
    score.loop > 0 ? WrapAround(channel, ToSamples(score.loop)) : TrimTail(channel);
    peak = std::max(peak, Peak(channel));
  }
  // Also guards the division below.
  if (!(peak > 0)) throw std::runtime_error("is silent");
  // One gain for both sides keeps the balance between them. A peak of -6 dBFS scales the loudest
  // sample to about 0.5.
  const auto gain = static_cast<float>(std::pow(10, score.peak / 20) / peak);
  for (Samples& channel : channels) {
    for (float& sample : channel) sample *= gain;
  }
  return channels;
}

Job SoundJob(const Path& score, const Path& instruments, const std::string& name) {
  return {score.string(), {score, instruments}, [=](Output& output) {
            output.Write(name, ToWav(Perform(Score::Parse(ReadFile(score)), ReadJson(instruments))));
          }};
}

}  // namespace Pelagon::Bake
