/*
 * Drives sound, vibration, analytics and ads against a simulated host. The sound tests play
 * through AudioCtrl and then either listen to the mixed output or look at the AudioSource
 * components in the scene. The bridge tests call the platform object and read the outcome from
 * what the host recorded, from the analytics file or from the log. Ad results posted through
 * JavaLink reach their callbacks when frames run, so those tests step frames before checking.
 */
#include <gmock/gmock.h>

#include "engine/audio/audio_mixer.h"
#include "engine/core/service.h"
#include "engine/widgets/controls/button.h"
#include "platform/audio_ctrl.h"
#include "platform/bridge/android_platform_wrapper.h"
#include "platform/components.h"
#include "platform/iaa_mgr.h"
#include "platform/ta_event_properties_ctrl.h"
#include "platform/vibration_ctrl.h"
#include "support/engine_test.h"

namespace Pelagon {
namespace {

using testing::ElementsAre;

class SoundTest : public EngineTest {
 protected:
  // With "Audio/a" and "Audio/b", each a second of a square wave.
  AudioCtrl& StartAudio() {
    constexpr int kRate = 8000;
    std::vector<std::int16_t> samples(kRate);
    // Ten samples up and ten down give 400 Hz at this rate. The amplitude is 8000 / 32768, about
    // 0.24, well above the 0.05 the tests take as audible.
    for (int i = 0; i < kRate; ++i) samples[i] = i % 20 < 10 ? 8000 : -8000;
    for (const char* path : {"Audio/a", "Audio/b"})
      Assets::Add(path, std::make_shared<AudioClip>(samples, 1, kRate));
    AudioCtrl::Instance().Init();
    return AudioCtrl::Instance();
  }

  // The pitch serves as a label that tells the playing sources apart; sources that have finished
  // still exist but are left out.
  static std::vector<float> PlayingPitches() {
    std::vector<float> pitches;
    for (const auto& source : Scene::FindAll<AudioSource>()) {
      if (source->IsPlaying()) pitches.push_back(source->Pitch());
    }
    return pitches;
  }

  // The peak, once changes of volume have settled.
  float Hear() {
    Frames();
    // The first stretch is thrown away because a volume change may still be ramping in it. The
    // second holds 20 periods of the wave, enough to meet its peak.
    Service<AudioMixer>().Listen(0.05f);
    float peak = 0;
    for (const Vec2& frame : Service<AudioMixer>().Listen(0.05f)) peak = std::max(peak, std::abs(frame.x));
    return peak;
  }
};

TEST_F(SoundTest, TheMixIsSilentWhileSoundIsOffAndPlaysOn) {
  host.audio = AudioOutput::Loopback;
  AudioCtrl& audio = StartAudio();
  audio.PlayBackgroundMusic("Audio/a");
  EXPECT_GT(Hear(), 0.05f);
  audio.SwitchAudioListener(false);
  audio.PlayMultipleSound("Audio/b");
  audio.PlaySingleSound2D("Audio/b");
  EXPECT_LT(Hear(), 0.001f);
  // Music and both effects count as playing, even the two started while sound was off: silence is
  // made in the mix, not by stopping sources.
  EXPECT_EQ(PlayingPitches().size(), 3u);
  audio.SwitchAudioListener(true);
  EXPECT_GT(Hear(), 0.05f);
  audio.SetMute(true);
  audio.PlayMultipleSound("Audio/b");
  EXPECT_LT(Hear(), 0.001f);
}

TEST_F(SoundTest, EffectsOverlapAndReuseFinishedSources) {
  AudioCtrl& audio = StartAudio();
  for (int i = 0; i < 3; ++i) audio.PlayConsecutiveMutipleSound("Audio/a", 1, 0.5f, 1);
  // Calls in quick succession each raise the pitch by 0.5.
  EXPECT_THAT(PlayingPitches(), ElementsAre(1, 1.5f, 2));
  // Outlasts the one-second clips, so their sources fall idle and the next call starts again at
  // pitch 1.
  Wait(2);
  audio.PlayConsecutiveMutipleSound("Audio/a", 1, 0.5f, 1);
  // At pitch 3 the clip lasts a third of a second, so still hearing it after the later wait proves
  // that it loops.
  audio.PlayMultipleSound("Audio/b", true, 3);
  audio.PlayMultipleSound("Audio/none");
  audio.StopMultipleSound("Audio/none");
  EXPECT_THAT(PlayingPitches(), ElementsAre(1, 3));
  EXPECT_EQ(Scene::FindAll<AudioSource>().size(), 5u);
  audio.StopMultipleSound("Audio/a");
  audio.ClearIdleMultipleAudioSource();
  Wait(2);
  EXPECT_THAT(PlayingPitches(), ElementsAre(3));
  // The two idle sources are gone, while the looping one and the two outside the pool remain.
  EXPECT_EQ(Scene::FindAll<AudioSource>().size(), 3u);
}

TEST_F(SoundTest, ChannelsFadeReportTheirEndAndOutliveWorldObjects) {
  AudioCtrl& audio = StartAudio();
  int ends = 0;
  audio.SingleSoundEndOfPlayEvent.Add(&owner, [&] { ++ends; });
  const auto music = Scene::Find("BackgroundAudio")->GetComponent<AudioSource>();
  const auto fish = Scene::Create("Fish");
  audio.PlayBackgroundMusic("Audio/a");
  audio.PlaySingleSound("Audio/b");
  audio.PlayWorldSound(fish, "Audio/a");
  audio.PlayWorldSound(fish, "Audio/b");
  // Two sounds on one object share a component instead of adding one each.
  EXPECT_EQ(fish->ComponentCount(), 1);
  Destroy(fish);
  audio.PauseBackgroundMusic(true);
  Wait(1.2f);
  EXPECT_TRUE(music->Volume() > 0 && music->Volume() < 0.5f);
  audio.UnPauseBackgroundMusic(false);
  Wait(1);
  EXPECT_EQ(music->Volume(), 1);
  audio.BackgroundVolume = 0;
  // Stepped by hand with no time elapsed, so the new volume has to arrive without a fade.
  audio.Update(0);
  audio.Update(0);
  EXPECT_EQ(music->Volume(), 0);
  // Only the single-sound channel reports its end; the music and the world sounds don't add to the
  // count.
  EXPECT_EQ(ends, 1);
  audio.Dispose();
  EXPECT_TRUE(PlayingPitches().empty());
}

using BridgeTest = EngineTest;

TEST_F(BridgeTest, VibrationsReachTheDevice) {
  VibrationCtrl::Instance()->TriggerVibrate(250, 255);
  VibrationCtrl::Instance()->VibrationStrength(Shockproofness::LightImpact);
  ASSERT_EQ(host.vibrations.size(), 2u);
  EXPECT_EQ(host.vibrations[0].milliseconds, 250);
  // The strength is scaled from 0-255 to 0-1, so 255 becomes 1.
  EXPECT_EQ(host.vibrations[0].strength, 1);
  EXPECT_LT(host.vibrations[1].strength, 0.5f);
}

TEST_F(BridgeTest, TheDesktopKeepsAnalyticsAndAnswersEveryCall) {
  auto& platform = PlatformFactory::Instance();
  platform.initSDK();
  // Arguments after the event name are key and value in turn. The quote and line break in the last
  // value must come out escaped, or the record would no longer fit on one line.
  TAEventPropertiesCtrl::TAEventProperties("GameTime", "time", "0.4", "timeinterval", "\"\n");
  platform.AdjustEvent("t", true);
  EXPECT_EQ(
      host.Files().Read(host.DataFolder() + "/analytics.jsonl"),
      R"({"time":"2026-03-02T10:00:00.000Z","event":"GameTime","properties":{"time":"0.4","timeinterval":"\"\n"}}
{"time":"2026-03-02T10:00:00.000Z","event":"ZqAdjustEvent","properties":{"token":"t","isSetOrderId":true}}
)");

  std::string results;
  // Capital letters record success and small ones failure, in order of arrival.
  platform.showRewardedVideo("Tag", {&owner, [&](bool done) { results += done ? 'R' : 'r'; }});
  platform.showInterAd({&owner, [&](bool done) { results += done ? 'I' : 'i'; }});
  // Failures that arrive after the successes reach the same callbacks again, so a callback must
  // bear being called twice.
  for (const char* late : {"PlatformCallback_FailedRewardAd", "PlatformCallback_FailedInterAd"}) {
    Service<JavaLink>().Post("AndroidPlatformWrapper", late, "");
  }
  // Nothing is delivered inside the calls themselves; results wait for the next frame.
  EXPECT_EQ(results, "");
  Frames();
  EXPECT_EQ(results, "RIri");

  platform.showBanner();
  platform.hideBanner();
  platform.showComment();
  platform.GameQuit();
  EXPECT_TRUE(platform.isRewardLoaded() && platform.isInterLoaded() && platform.GameABTest());
  EXPECT_TRUE(engine->QuitRequested());
  EXPECT_EQ(log.Count("call java :"), 0);
}

TEST_F(BridgeTest, TheGameRunsWithoutTheBridgeClass) {
  // Has no activity and can create no object, so whatever needs the Java side fails here.
  struct BareRuntime : JavaRuntime {
    std::shared_ptr<JavaObject> Activity() override { return nullptr; }
    std::shared_ptr<JavaObject> New(std::string_view name) override { throw JavaError(std::string(name)); }
  };
  Service<JavaLink>().SetRuntime(std::make_unique<BareRuntime>());
  auto& platform = PlatformFactory::Instance();
  platform.initSDK();
  // Without an answer from Java the two ad queries fall back to false, but GameABTest falls back
  // to true.
  EXPECT_FALSE(platform.isRewardLoaded() || platform.isInterLoaded());
  EXPECT_TRUE(platform.GameABTest());
  TAEventPropertiesCtrl::TAEventProperties("NewStyle", "unlock", "1");
  platform.AdjustEvent("t", false);
  EXPECT_EQ(log.Count("call java :"), 1);
  platform.showComment();
  EXPECT_EQ(log.Count("call java :"), 2);
}

TEST_F(BridgeTest, RewardsAreGrantedAtOnceAndTheirButtonsStayUsable) {
  bool granted = false;
  // The callback runs before the call returns, unlike the platform's own showRewardedVideo, which
  // needs a frame.
  IAAMgr::Instance().ShowRewardedVideo("Tag", {&owner, [&](bool done) { granted = done; }});
  EXPECT_TRUE(granted);

  // Must come before Make, which looks components up by name.
  RegisterPlatformComponents();
  const auto button = Make(R"({"name": "offer", "components": {"Button": {"interactable": false}},
      "children": [{"name": "load", "components": {"VideoLoadItem": {"btn": "offer", "loadTrans": "."}}}]})");
  EXPECT_TRUE(button->GetComponent<Button>()->Interactable());
  // Shown by hand first, so that NotifyAll(false) is what hides it.
  button->Child(0)->SetActive(true);
  IAAMgr::Instance().NotifyAll(false);
  EXPECT_FALSE(button->Child(0)->ActiveSelf());
}

}  // namespace
}  // namespace Pelagon
