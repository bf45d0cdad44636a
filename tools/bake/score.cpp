/*
 * Turns the text of a score into notes timed in seconds. Parse cuts the text into lines and words,
 * skips blank lines and comments, and feeds the rest to a Parser. Lines before the first voice are
 * settings; after it, they are steps of the latest voice. So tempo, swing and loop are fixed
 * before any note is timed. A new voice line closes the voice before it, and Finish closes the
 * last one.
 */
#include "bake/score.h"

#include <charconv>
#include <cmath>
#include <iterator>
#include <sstream>
#include <stdexcept>

#include <fmt/core.h>

namespace Pelagon::Bake {
namespace {

using Words = std::vector<std::string>;

constexpr double kBeatsPerBar = 4;
constexpr double kSoftGain = 0.5;
constexpr double kHighestPeak = -1;

// The whole word must be a number, so "4x" fails. from_chars also accepts "inf" and "nan", which
// the finite check turns away.
double Number(std::string_view word) {
  double value = 0;
  const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
  if (error != std::errc() || end != word.data() + word.size() || !std::isfinite(value)) {
    throw std::runtime_error(fmt::format("\"{}\" is not a number", word));
  }
  return value;
}

double Positive(std::string_view word) {
  const double value = Number(word);
  if (value <= 0) throw std::runtime_error(fmt::format("{} is not above 0", word));
  return value;
}

// "C4", "F#5" or "Bb2".
double Pitch(std::string_view word) {
  // A letter's place in this string is its semitone above C: D is at 2, A at 9. So "A4" gives 12 *
  // (4 + 1) + 9 = 69, and "Bb2" gives 12 * 3 + 11 - 1 = 46.
  constexpr std::string_view kSemitones = "C D EF G A B";
  const size_t semitone = word.size() < 2 ? word.npos : kSemitones.find(word[0]);
  if (semitone == word.npos) throw std::runtime_error(fmt::format("\"{}\" is not a note", word));
  const int accidental = word[1] == '#' ? 1 : word[1] == 'b' ? -1 : 0;
  return 12 * (Number(word.substr(accidental == 0 ? 1 : 2)) + 1) + static_cast<double>(semitone) + accidental;
}

// Returns what comes before the first `separator`, and leaves what follows it in `text`.
std::string_view Take(std::string_view& text, char separator) {
  // Without a separator the head is the whole text, and the min keeps the removal below from
  // running past the end.
  const std::string_view head = text.substr(0, text.find(separator));
  text.remove_prefix(std::min(head.size() + 1, text.size()));
  return head;
}

// The tolerance takes up the rounding errors of summed steps, such as thirds of a beat.
bool IsWhole(double value) { return std::abs(value - std::round(value)) < 1e-6; }

class Parser {
 public:
  void ReadLine(const Words& words) {
    if (words[0] == "voice") {
      BeginVoice(words);
    } else if (_score.voices.empty()) {
      ReadSetting(words);
    } else {
      // A last word like "x4" plays the line four times. It is not a step itself, so the inner
      // loop leaves it out.
      const bool repeats = words.back().starts_with('x');
      const double times = repeats ? Positive(words.back().substr(1)) : 1;
      for (int i = 0; i < times; ++i) {
        for (size_t word = 0; word < words.size() - repeats; ++word) ReadStep(words[word]);
      }
    }
  }

  Score Finish() {
    if (_score.voices.empty()) throw std::runtime_error("there is no voice");
    EndVoice();
    _score.loop = Seconds(_loopBeats);
    return std::move(_score);
  }

 private:
  struct Playing {
    double step = 0.5, gain = 1, beat = 0;
  };

  void ReadSetting(const Words& words) {
    if (words.size() != 2) throw std::runtime_error("expected a setting and its value");
    const std::string &name = words[0], &value = words[1];
    if (name == "tempo") {
      _tempo = Positive(value);
    } else if (name == "swing") {
      _swing = Number(value);
    } else if (name == "loop") {
      // A loop is given in bars: 8 makes 32 beats, which last 16 seconds at tempo 120.
      _loopBeats = Positive(value) * kBeatsPerBar;
    } else if (name == "reverb") {
      _score.reverb = Number(value);
    } else if (name == "peak") {
      _score.peak = Number(value);
      if (_score.peak >= kHighestPeak) throw std::runtime_error("the peak must stay under -1");
    } else {
      throw std::runtime_error("unknown setting " + name);
    }
  }

  void BeginVoice(const Words& words) {
    if (words.size() < 2) throw std::runtime_error("a voice needs an instrument");
    // Has to come before _playing is reset, as EndVoice needs the beats counted for the old voice.
    if (!_score.voices.empty()) EndVoice();
    _score.voices.emplace_back().instrument = words[1];
    _playing = {};
    for (size_t i = 2; i < words.size(); ++i) {
      std::string_view value = words[i];
      const std::string_view name = Take(value, '=');
      if (name == "step") {
        _playing.step = Positive(value);
      } else if (name == "gain") {
        _playing.gain = Positive(value);
      } else if (name == "pan") {
        _score.voices.back().pan = Number(value);
      } else {
        throw std::runtime_error("unknown option " + words[i]);
      }
    }
  }

  // In a loop, a short voice repeats until the end.
  void EndVoice() {
    Score::Voice& voice = _score.voices.back();
    if (voice.notes.empty())
      throw std::runtime_error(fmt::format("the voice {} has no notes", voice.instrument));
    if (_loopBeats == 0) return;
    // A voice of 8 beats in a loop of 32 gives 4, so three copies are added. A voice longer than
    // the loop gives a fraction and is refused.
    const double times = _loopBeats / _playing.beat;
    if (!IsWhole(times)) {
      throw std::runtime_error(
          fmt::format("the {} beats of the voice {} don't divide the loop", _playing.beat, voice.instrument));
    }
    // A copy, because voice.notes grows while the loop below reads.
    const std::vector<Score::Note> once = voice.notes;
    for (int i = 1; i < std::lround(times); ++i) {
      for (Score::Note note : once) {
        note.start += Seconds(i * _playing.beat);
        voice.notes.push_back(note);
      }
    }
  }

  // "~C4>E4+G4:2" is a soft chord that lasts two steps, in which C4 glides to E4 while G4 holds.
  // Taking ':' first, then '+', then '>' peels it from the outside in.
  void ReadStep(std::string_view word) {
    if (word == "|") {
      // A bar line takes no time. It just checks that the beats so far fill whole bars.
      if (!IsWhole(_playing.beat / kBeatsPerBar)) throw std::runtime_error("a bar is not four beats long");
      return;
    }
    const bool soft = word.starts_with('~');
    word.remove_prefix(soft);
    std::string_view chord = Take(word, ':');
    const double start = Seconds(_playing.beat);
    _playing.beat += _playing.step * (word.empty() ? 1 : Positive(word));
    // A rest has already moved the beat on, and adds no note.
    if (chord == ".") return;
    while (!chord.empty()) {
      std::string_view glide = Take(chord, '+');
      const double pitch = Pitch(Take(glide, '>'));
      // Both ends are swung before the length is taken. With swing 0.1, tempo 120 and half-beat
      // steps, the first note lasts 0.3 seconds and the second 0.2.
      _score.voices.back().notes.push_back({start, Seconds(_playing.beat) - start, pitch,
                                            glide.empty() ? pitch : Pitch(glide),
                                            _playing.gain * (soft ? kSoftGain : 1)});
    }
  }

  // Swing delays the middle of each beat, and leaves its ends in place.
  double Seconds(double beat) const {
    // The added part is 0 on a whole beat and rises evenly to the full swing at the half.
    const double swung = beat + _swing * (1 - std::abs(2 * (beat - std::floor(beat)) - 1));
    return swung * 60 / _tempo;
  }

  Score _score;
  Playing _playing;
  double _tempo = 120, _swing = 0, _loopBeats = 0;
};

}  // namespace

Score Score::Parse(std::string_view text) {
  Parser parser;
  int number = 0;
  try {
    while (!text.empty()) {
      // Skipped lines count too, so that the number in an error fits the file. An error from
      // Finish carries the number of the last line.
      ++number;
      std::istringstream line{std::string(Take(text, '\n'))};
      const Words words(std::istream_iterator<std::string>{line}, {});
      if (!words.empty() && !words[0].starts_with('#')) parser.ReadLine(words);
    }
    return parser.Finish();
  } catch (const std::runtime_error& error) {
    throw std::runtime_error(fmt::format("line {}: {}", number, error.what()));
  }
}

}  // namespace Pelagon::Bake
