/*
 * Plays sine tones through the audio engine and checks how long they last, how loud they are in
 * either ear and which are heard in a crowd. Playing returns a source that has already started,
 * and Hear reads back what the mixer made of it. A test that measures loudness calls UseLoopback
 * first, which picks the loopback output and creates the listener. The last test leaves sound
 * aside and loads clips, sound and broken.
 */
#include <gmock/gmock.h>

#include <numbers>

#include "engine/audio/audio_mixer.h"
#include "engine/core/frame.h"
#include "engine/core/service.h"
#include "engine/scene/scene.h"
#include "support/engine_test.h"

namespace Pelagon {
namespace {

constexpr int kRate = 44100;
constexpr float kSilent = 1e-4f;

Asset<AudioClip> Tone(float seconds) {
  std::vector<std::int16_t> samples(static_cast<size_t>(seconds * kRate));
  for (size_t i = 0; i < samples.size(); ++i) {
    // At 441 Hz a period is exactly 100 samples. The peak of 8000 is about a quarter of the 16-bit
    // range, well above the 0.05 that counts as heard below.
    samples[i] = static_cast<std::int16_t>(8000 * std::sin(2 * std::numbers::pi * 441 * i / kRate));
  }
  return std::make_shared<AudioClip>(std::move(samples), 1, kRate);
}

class AudioTest : public EngineTest {
 protected:
  static Ref<AudioSource> Playing(float seconds, bool loop = false) {
    const auto source = Scene::Create("source")->AddComponent<AudioSource>();
    source->SetClip(Tone(seconds));
    source->SetLoop(loop);
    source->Play();
    return source;
  }

  void UseLoopback() {
    host.audio = AudioOutput::Loopback;
    Scene::Create("ears")->AddComponent<AudioListener>();
  }

  // The peak in each ear, once changes of volume have settled.
  static Vec2 Hear() {
    Service<AudioMixer>().Listen(0.05f);
    Vec2 peak(0);
    for (const Vec2& frame : Service<AudioMixer>().Listen(0.05f)) peak = glm::max(peak, glm::abs(frame));
    return peak;
  }
};

TEST_F(AudioTest, WithoutADeviceSoundsLastAsLongAsTheyWouldBeHeard) {
  // Game time stands still, yet sounds must still end. At pitch 2 the fast tone ends after 0.5 s
  // and the one-shot after 1 s, while plain, restarted at 0.6 s, runs until 1.6 s, between the
  // checks at 1.2 and 1.8 s.
  Time::SetScale(0);
  const auto plain = Playing(1), fast = Playing(1), looped = Playing(1, true), shot = Playing(0.1f, true);
  fast->SetPitch(2);
  shot->Stop();
  shot->PlayOneShot(Tone(1));

  Wait(0.6f);
  EXPECT_TRUE(plain->IsPlaying());
  EXPECT_TRUE(shot->IsPlaying());
  EXPECT_FALSE(fast->IsPlaying());
  plain->Play();
  Wait(0.6f);
  EXPECT_TRUE(plain->IsPlaying()) << "playing again starts over";
  EXPECT_FALSE(shot->IsPlaying()) << "a one-shot never loops";
  Wait(0.6f);
  EXPECT_FALSE(plain->IsPlaying());
  EXPECT_TRUE(looped->IsPlaying());

  looped->SetClip(nullptr);
  looped->Play();
  EXPECT_FALSE(looped->IsPlaying());
}

TEST_F(AudioTest, VolumesChangeWhatIsHeardAndNotWhatPlays) {
  UseLoopback();
  const auto source = Playing(0.5f, true);
  const float full = Hear().x;
  ASSERT_GT(full, 0.05f);

  source->SetVolume(0.5f);
  EXPECT_NEAR(Hear().x, full / 2, full / 50);
  source->SetMute(true);
  EXPECT_LT(Hear().x, kSilent);
  source->SetMute(false);
  AudioListener::SetMasterVolume(0);
  EXPECT_LT(Hear().x, kSilent);
  EXPECT_TRUE(source->IsPlaying());
  AudioListener::SetMasterVolume(1);
  EXPECT_GT(Hear().x, 0.05f);

  host.Send({HostEvent::Kind::Background});
  Wait(5);
  EXPECT_LT(Hear().x, kSilent);
  host.Send({HostEvent::Kind::Foreground});
  Frames();
  EXPECT_GT(Hear().x, 0.05f);

  source->PlayOneShot(Tone(1));
  Frames();
  // The one-shot has most of its second left, so silence shows that it ends with its source, as
  // the loop does.
  Destroy(source->Object());
  Frames();
  EXPECT_LT(Hear().x, kSilent);
}

TEST_F(AudioTest, SpatialSoundsComeFromTheirSideAndFadeWithDistance) {
  UseLoopback();
  const auto source = Playing(0.5f, true);
  source->SetSpatial(true);
  source->SetMaxDistance(10);
  source->Object()->SetPosition({1, 0, 0});
  const Vec2 near = Hear();
  EXPECT_GT(near.y, 2 * near.x);

  source->Object()->SetPosition({4, 0, 0});
  // Distance 4 gives a quarter of the level at distance 1. Linear rolloff instead gives (10 - 4) /
  // (10 - 1) = 6/9 of it.
  EXPECT_NEAR(Hear().y, near.y / 4, near.y / 50);
  source->SetRolloff(AudioRolloff::Linear);
  EXPECT_NEAR(Hear().y, near.y * 6 / 9, near.y / 50);
  source->Object()->SetPosition({11, 0, 0});
  EXPECT_LT(Hear().y, kSilent);
}

TEST_F(AudioTest, InACrowdTheLowestPriorityNumbersAreHeard) {
  UseLoopback();
  // Sources at volume 0 still hold their channels, so the late one, equal in priority, goes
  // unheard until its number drops to 0.
  for (int i = 0; i < AudioMixer::kMaxChannels; ++i) Playing(0.1f, true)->SetVolume(0);
  const auto late = Playing(0.1f, true);
  EXPECT_LT(Hear().x, kSilent);
  late->SetPriority(0);
  EXPECT_GT(Hear().x, 0.05f);
}

TEST_F(AudioTest, LoadsBakedClipsAndNamesABrokenOne) {
  const auto music = Assets::Load<AudioClip>("Audio/Background_Main");
  ASSERT_TRUE(music);
  EXPECT_EQ(music->Name(), "Background_Main");
  EXPECT_FALSE(Assets::Find<AudioClip>("Audio/none"));

  for (const char* bytes : {"", "RIFF....WAVE"}) {
    host.content["Audio/broken.wav"] = bytes;
    EXPECT_THAT([] { Assets::Load<AudioClip>("Audio/broken"); },
                testing::ThrowsMessage<ContentError>(testing::HasSubstr("Audio/broken")));
  }
}

}  // namespace
}  // namespace Pelagon
