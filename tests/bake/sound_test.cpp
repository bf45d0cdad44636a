/*
 * Measures the baked sounds and checks how scores are read. The sound test loads each clip in the
 * Audio folder and sorts it by name into music or effects. It looks for clipping and clicks, and
 * compares the loudness of the two groups once all are measured. The score tests parse short texts
 * and check the notes or the error message.
 */
#include <gmock/gmock.h>

#include <cmath>
#include <span>

#include "bake/files.h"
#include "bake/score.h"
#include "engine/audio/audio_clip.h"
#include "support/engine_test.h"

namespace Pelagon::Bake {
namespace {

using Pcm = std::span<const std::int16_t>;

// Full scale is 0 and half of it about -6. Silence gives minus infinity, which still compares
// correctly.
double Decibels(double level) { return 20 * std::log10(level / INT16_MAX); }

double Peak(Pcm samples) {
  // Negating works on int, so the lowest sample, -32768, doesn't overflow. The samples must not be
  // empty.
  const auto [low, high] = std::ranges::minmax(samples);
  return Decibels(std::max<int>(-low, high));
}

double Loudness(Pcm samples) {
  double sum = 0;
  // The root of the mean square, which follows the loudness of a stretch better than its peak
  // does.
  for (const double sample : samples) sum += sample * sample;
  return Decibels(std::sqrt(sum / static_cast<double>(samples.size())));
}

// How sharply the wave bends at a sample, as the clip loops. A click is a sharp bend.
int Bend(const AudioClip& clip, size_t index) {
  const auto at = [&](size_t i) { return clip.Samples()[i % clip.Samples().size()]; };
  // Compares a sample with its neighbours in the same channel: 0, 100, 200 gives 0, and 0, 100, 0
  // gives 200. The size is added first so that the unsigned index can't drop below zero.
  return std::abs(at(index + clip.Samples().size() - clip.Channels()) - 2 * at(index) +
                  at(index + clip.Channels()));
}

using BakedSoundTest = EngineTest;

TEST_F(BakedSoundTest, NothingClipsOrClicksAndMusicSitsUnderTheEffects) {
  constexpr size_t kTenthOfASecond = 4410;
  std::vector<double> music, effects;
  for (const auto& file : std::filesystem::directory_iterator(Path(ContentFolder()) / "Audio")) {
    const auto clip = Assets::Load<AudioClip>("Audio/" + file.path().stem().string());
    SCOPED_TRACE(clip->Path());
    const Pcm samples = clip->Samples();
    EXPECT_LT(Peak(samples), -1);

    if (!clip->Name().starts_with("Background_")) {
      // An effect starts from silence and ends in it, so a jump at either end would be heard as a
      // click.
      EXPECT_LE(std::abs(samples.front()), 1);
      EXPECT_LE(std::abs(samples.back()), 1);
      double loudest = Loudness(samples);
      // Takes the loudest of windows that overlap by half, so that a long quiet tail doesn't make
      // an effect count as soft. A clip shorter than a window keeps its overall loudness.
      for (size_t i = 0; i + kTenthOfASecond < samples.size(); i += kTenthOfASecond / 2) {
        loudest = std::max(loudest, Loudness(samples.subspan(i, kTenthOfASecond)));
      }
      effects.push_back(loudest);
      continue;
    }
    music.push_back(Loudness(samples));
    EXPECT_GE(clip->Length(), 30);
    int sharpestBefore = 0;
    // Starts at 3 because, in a stereo clip, the last two samples already have their next
    // neighbour across the seam.
    for (size_t i = 3; i < 2 * kTenthOfASecond; ++i) {
      sharpestBefore = std::max(sharpestBefore, Bend(*clip, samples.size() - i));
    }
    // The last two samples and the first two may bend no more sharply than the music just before
    // them.
    for (const size_t seam : {samples.size() - 2, samples.size() - 1, size_t{0}, size_t{1}}) {
      EXPECT_LE(Bend(*clip, seam), sharpestBefore);
    }
    EXPECT_GT(Loudness(samples.last(kTenthOfASecond)), music.back() - 20) << "a gap before the loop";
  }
  ASSERT_FALSE(music.empty() || effects.empty());
  // The loudest music stays 6 dB, about half the amplitude, below the softest effect.
  EXPECT_LT(std::ranges::max(music), std::ranges::min(effects) - 6);
}

TEST(ScoreTest, ReadsNotesAndRepeatsAShortVoiceThroughTheLoop) {
  const Score score =
      Score::Parse("tempo 60\nloop 2\n# A comment.\nvoice harp step=1\n  A4 . ~Bb4+C#5>C5:2 |\n");
  EXPECT_EQ(score.loop, 8);
  using testing::FieldsAre;
  // The fields start with the beat, the length and the first and last pitch, where A4 is 69. The
  // voice fills 4 beats and so plays twice in a loop of 8. The slide from C#5 to C5 shows as 73
  // and 72, and the mark ~ gives both notes of the chord 0.5.
  EXPECT_THAT(score.voices.at(0).notes,
              testing::ElementsAre(FieldsAre(0, 1, 69, 69, 1), FieldsAre(2, 2, 70, 70, 0.5),
                                   FieldsAre(2, 2, 73, 72, 0.5), FieldsAre(4, 1, 69, 69, 1),
                                   FieldsAre(6, 2, 70, 70, 0.5), FieldsAre(6, 2, 73, 72, 0.5)));
}

TEST(ScoreTest, NamesTheLineOfAMistake) {
  // With no step given, eight steps fill a bar. That is why C4:7 falls short of one and C4:3 can't
  // fill a loop of one bar evenly.
  const std::pair<const char*, const char*> cases[] = {
      {"peak 0", "line 1: the peak"},
      {"voice harp\nC4 H4", "line 2: \"H4\" is not a note"},
      {"voice harp\nC4:0", "line 2: 0 is not above 0"},
      {"voice harp\nC4:8 |\nC4:7 |", "line 3: a bar"},
      {"loop 1\nvoice harp\nC4:3", "don't divide the loop"},
      {"voice harp\n.", "no notes"},
  };
  for (const auto& [text, error] : cases) {
    EXPECT_THAT([text = text] { Score::Parse(text); },
                testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr(error)));
  }
}

}  // namespace
}  // namespace Pelagon::Bake
