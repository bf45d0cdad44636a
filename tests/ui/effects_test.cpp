/*
 * Plays the UI's effects against the real controllers and checks when they call back, what they
 * show and whether they clean up. Effects that are running hang under the FxRoot of the UI
 * controller, so its number of children tells whether one is still in use. Callbacks go through
 * Count into one counter, which tests set back to 0 between cases. Times are measured in whole
 * frames, hence the slack in the comparisons.
 */
#include "engine/animation/particle_emitter.h"
#include "engine/core/frame.h"
#include "engine/render/camera.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "framework/asset_paths.h"
#include "framework/pools/resource_manager.h"
#include "support/engine_test.h"
#include "ui/collect/collection_effect_system.h"
#include "ui/components.h"
#include "ui/effects/tips_ctrl.h"
#include "ui/effects/ui_fx_ctrl.h"
#include "ui/language/language_ctrl.h"
#include "ui/panels/ui_controller.h"

namespace Pelagon {
namespace {

using MirtFramework::CollectionEffectSystem;

// Stands in for a page with a purse: an effect that is given no icon can ask the current page for
// these two.
class PursePage : public UIPage, public CoinTargets {
 public:
  Ref<SceneObject> MoneyTrans() const override { return Object()->Find("money"); }
  Ref<SceneObject> DiamondTrans() const override { return Object()->Find("diamond"); }

 protected:
  void InitPage(const std::any&) override {}
};

class UIEffectsTest : public EngineTest {
 protected:
  UIEffectsTest() {
    RegisterUiComponents();
    LanguageCtrl::Instance()->Init();
    ui = UIController::Instance();
    Frames();
  }

  static UIFxCtrl& Fx() { return UIFxCtrl::Instance(); }
  // An effect leaves this root when it ends, so 0 means that nothing is left over.
  int Showing() const { return ui->FxRoot()->ChildCount(); }
  Action Count() {
    return {&owner, [this] { ++calls; }};
  }
  Ref<SceneObject> Icon(Vec2 position = {300, 700}) {
    const Ref<SceneObject> icon = Make(R"({"rect": {"size": [80, 80]}})", ui->UIContent());
    icon->SetAnchoredPosition(position);
    return icon;
  }
  // The seconds until it holds, or 10.
  float TimeUntil(const std::function<bool()>& holds) {
    int frames = 0;
    // The condition is checked before a frame runs, so one that already holds gives 0. The limit
    // of 300 frames is what makes the 10 seconds.
    for (; frames < 300 && !holds(); ++frames) Frames();
    return static_cast<float>(frames) * kFrame;
  }
  // Ten particles: number i bursts at 0.05 (i + 1), sets off 0.3 + 0.1 i later and flies for 0.5.
  Ref<CollectionEffectSystem> Collector(Ref<SceneObject> destination) {
    // The object comes from a pool and may carry the settings of its last use, so they are set
    // anew here before a test changes one.
    const auto effect = ResourceManager::Instance()
                            ->GetObjectFromPool(FxPrefabPath::fx_Coins, true, 1)
                            ->GetComponent<CollectionEffectSystem>();
    effect->SetBaseSprite(Assets::Load<Sprite>("Textures/coins/money"));
    effect->SetDestination(destination);
    effect->SetParticlesCount(10);
    effect->SetParticlesSize(0.5f);
    effect->SetExplosionQueuingTime(0.05f);
    effect->SetExplosionTime(0.3f);
    effect->SetMoveQueuingTime(0.1f);
    effect->SetMoveTime(0.5f);
    effect->SetIsTargetResponse(true);
    return effect;
  }

  // Three and a half frames, about 0.12 seconds, as the steps of a timetable each round up to a
  // frame and the delays add up.
  static constexpr float kSlack = 3.5f * kFrame;
  Ref<UIController> ui;
  int calls = 0;
};

TEST_F(UIEffectsTest, CollectedParticlesKeepTheirTimetableOverAFrozenGame) {
  Time::SetScale(0);
  const Ref<SceneObject> icon = Icon();
  const auto effect = Collector(icon);
  // Passes the callback that is to be heard once, although ten particles arrive.
  effect->Play(ui->FxRoot(), {0, -200, 0}, Count(), true);
  EXPECT_EQ(effect->Object()->LocalPosition(), Vec3(0, -200, 0));
  const Ref<SceneObject> last = effect->Object()->Child(9);

  // The last particle, number 9, bursts at 0.05 * 10 = 0.5.
  float time = TimeUntil([&] { return last->ActiveSelf(); });
  EXPECT_NEAR(time, 0.5f, kSlack);
  time += TimeUntil([&] { return calls > 0; });
  // The first particle bursts at 0.05, sets off at 0.35 and arrives at 0.85. The callback follows
  // 0.3 later, at 1.15, and does not wait for the other particles. The last one sets off at 1.7,
  // so it must still be near the effect's centre.
  EXPECT_NEAR(time, 0.35f + 0.5f + 0.3f, kSlack);
  EXPECT_GT(icon->LocalScale().x, 1);
  EXPECT_LE(glm::distance(last->Position(), effect->Object()->Position()), 1.21f);

  time += TimeUntil([&] { return Showing() == 0; });
  // The last particle bursts at 0.5, waits 0.3 + 0.9 = 1.2, flies for 0.5 and is followed by
  // another 0.3: the effect is gone at 2.5. By then the icon must be back at its own scale.
  EXPECT_NEAR(time, 0.5f + 1.2f + 0.5f + 0.3f, kSlack);
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(icon->LocalScale(), Vec3(1));
}

TEST_F(UIEffectsTest, AReusedCollectorStartsAfreshWhateverItsSettings) {
  const Ref<SceneObject> icon = Icon();
  // Each round changes one setting on the pooled effect, and the next round takes an effect from
  // the pool again, so a setting that stuck would show there. Without a response, without a
  // destination or with no particles the callback must still come once.
  const std::vector<std::function<void(CollectionEffectSystem&)>> settings{
      [](auto&) {}, [](auto& effect) { effect.SetIsTargetResponse(false); },
      [](auto& effect) { effect.SetDestination(nullptr); }, [](auto& effect) { effect.SetPlayOnAwake(true); },
      [](auto& effect) { effect.SetParticlesCount(0); }};
  for (std::size_t i = 0; i < settings.size(); ++i) {
    SCOPED_TRACE(i);
    calls = 0;
    const auto effect = Collector(icon);
    settings[i](*effect);
    effect->Play(ui->FxRoot(), Vec3(0), Count(), false);
    // Ten emitters are expected in each round, including the one that sets the count to 0. The
    // size of 48 is half of 96, as the particle size is 0.5.
    EXPECT_EQ(effect->Object()->GetComponentsInChildren<ParticleEmitter>().size(), 10u);
    EXPECT_EQ(effect->Object()->Child(0)->Size(), Vec2(48));
    // Longer than the 2.5 seconds of the full timetable.
    Wait(3);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(Showing(), 0);
  }
}

TEST_F(UIEffectsTest, ATakenRewardIsCreditedOnceAndUnblocksWhateverBefallsItsFlight) {
  struct Case {
    const char* name;
    float after;
    std::function<void(Ref<SceneObject>)> happens;
  };
  const auto destroy = [](Ref<SceneObject> icon) { Destroy(icon); };
  // The delays pick the phase that is interrupted. The callback must not have come before any of
  // them, not even at 1.2 seconds, so the reward is still open when the icon goes.
  const std::vector<Case> cases{{"nothing", 0, [](auto) {}},
                                {"blocker hidden early", 0.2f, [this](auto) { ui->HideBlocker(); }},
                                {"icon gone in the burst", 0.1f, destroy},
                                {"icon gone in the flight", 0.7f, destroy},
                                {"icon gone in the punch", 1.2f, destroy}};
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    calls = 0;
    const Ref<SceneObject> icon = Icon();
    // The caller puts the blocker up and the effect takes it down. That has to happen even if the
    // icon is destroyed on the way, or the UI would stay locked.
    ui->ShowBlocker();
    Fx().PlayAddCoinEffect(FxPrefabPath::fx_Coins, Vec3(0), EnumCoinType::Diamond, Count(), icon);
    Wait(test.after);
    EXPECT_EQ(calls, 0);
    EXPECT_TRUE(ui->IsBlocking());
    test.happens(icon);
    Wait(3);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(ui->IsBlocking());
    // A destroyed icon tests as false. One that survives must have its scale back, or it would
    // stay swollen after the punches.
    EXPECT_EQ(Showing(), 0);
    // The flight is cut off in the middle of the later coins' punches.
    EXPECT_TRUE(!icon || icon->LocalScale() == Vec3(1));
  }
}

TEST_F(UIEffectsTest, ARewardThatCannotFlyIsCreditedAtOnce) {
  ui->ShowBlocker();
  // No icon is given and no page is open to supply one, so the callback must run inside the call,
  // before a single frame has passed.
  Fx().PlayAddCoinEffect(FxPrefabPath::fx_Coins, Vec3(0), EnumCoinType::Coin, Count());
  EXPECT_EQ(calls, 1);
  EXPECT_FALSE(ui->IsBlocking());

  Fx().PlayAddCoinEffect(FxPrefabPath::fx_Marge, Vec3(0), EnumCoinType::Coin, Count(), Icon());
  Wait(3);
  // The counter was not reset: 2 means one more call for the second effect.
  EXPECT_EQ(calls, 2);
}

TEST_F(UIEffectsTest, CoinsFindTheirOwnIconOnTheCurrentPage) {
  // The type has to be known by name before the template that mentions it is parsed and opened.
  ComponentTypes::Add<PursePage>("PursePage");
  const auto page = ui->OpenPage<PursePage>(Template::Parse(R"({"rect": {}, "components": {"PursePage": {}},
      "children": [{"name": "money", "rect": {}}, {"name": "diamond", "rect": {}}]})"));
  for (const auto& [type, name] :
       {std::pair{EnumCoinType::Coin, "money"}, {EnumCoinType::Diamond, "diamond"}}) {
    Fx().PlayAddCoinEffect(FxPrefabPath::fx_Coins, Vec3(0), type, nullptr);
    const Ref<SceneObject> flight = ui->FxRoot()->Child(0);
    EXPECT_EQ(flight->GetComponent<CollectionEffectSystem>()->Destination(), page->Object()->Find(name));
    EXPECT_EQ(flight->GetComponentInChildren<Image>()->GetSprite()->Path(),
              std::string("Textures/coins/") + name);
    // Lets the flight end, so that in the next pass child 0 of the root is the new flight and not
    // this one.
    Wait(3);
  }
}

TEST_F(UIEffectsTest, AParticleEffectLastsAsLongAsItsParticlesOrAsItIsTold) {
  const auto add = [](std::string_view path, const std::string& rate) {
    Assets::Add(path, Template::Parse(R"({"components": {"ParticleEmitter":
        {"delay": 0.2, "duration": 1, "lifetime": [0.1, 0.5], "rate": )" +
                                      rate + "}}}"));
  };
  add("stream", "5");
  add("burst", "0");
  // With -1 the emitter decides: delay 0.2 + duration 1 + the longest lifetime 0.5 gives 1.7,
  // while at rate 0 there is no late particle to wait for and 1.2 is enough. A positive number is
  // the time itself. With 0 the effect does not end on its own, so TimeUntil runs to its limit of
  // 10.
  const std::vector<std::tuple<const char*, float, float>> cases{
      {"stream", -1, 1.7f}, {"burst", -1, 1.2f}, {"stream", 0.4f, 0.4f}, {"stream", 0, 10}};
  for (const auto& [path, mul, seconds] : cases) {
    calls = 0;
    const auto effect = Fx().PlayEffectFx(path, {1, 2, 0}, Count(), false, mul);
    EXPECT_LT(glm::distance(effect->Object()->Position(), Vec3(1, 2, 0)), 1e-3f);
    EXPECT_NEAR(TimeUntil([&] { return calls > 0; }), seconds, 1.5f * kFrame) << path << mul;
    // For an effect that has already ended, Stop must not call back again. For the one told 0,
    // this is what brings its single call.
    effect->Stop();
    EXPECT_EQ(calls, 1);
  }

  calls = 0;
  const auto looping = Fx().PlayEffectFx("burst", Vec3(0), Count(), true);
  // Far beyond the 1.2 seconds that the same effect lasts when it does not loop.
  Wait(3);
  EXPECT_EQ(Showing(), 1);
  looping->Stop();
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(Showing(), 0);
}

TEST_F(UIEffectsTest, PopUpsRiseFromTheirPlaceAndReuseTheirObjects) {
  const Ref<SceneObject> board = Icon({100, -50});
  const Vec3 place = Icon({-200, 300})->Position();
  int objects = 0;
  for (int round = 0; round < 3; ++round) {
    // The pop-ups become children of the board, but they must start at the world position of
    // another object.
    const auto money = Fx().PlayUIMoneyFx(FxPrefabPath::uiAddMoney, board, place, "12K")->Object();
    const auto caption =
        Fx().PlayUIFeiSubtitleFx(FxPrefabPath::fx_UI_FeiSubtitle, board, place, "Lucky")->Object();
    EXPECT_EQ(money->GetComponentInChildren<Text>()->GetText(), "+12K");
    EXPECT_EQ(caption->GetComponentInChildren<Text>()->GetText(), "Lucky");
    EXPECT_LT(glm::distance(money->Find("txt")->Position(), place), 1e-3f);
    Frames(9);
    EXPECT_NEAR(money->Find("txt")->LocalPosition().y, 60, 1);
    // Nine frames, 0.3 seconds, have passed already, so a pop-up lasts about 1.1 seconds.
    EXPECT_NEAR(TimeUntil([&] { return board->ChildCount() == 0; }), 0.8f, kSlack);
    // Counted after the first round, which creates the objects. The later rounds must find them in
    // the pool, so the number may not grow.
    if (round == 0) objects = Scene::Current().ObjectCount();
  }
  EXPECT_EQ(Scene::Current().ObjectCount(), objects);
}

TEST_F(UIEffectsTest, TheSteeringHintCountsAsShownOnlyAfterItsThreeFigures) {
  Time::SetScale(0);
  const auto abandoned = Fx().PlayGuideMoveModel(FxPrefabPath::fx_UI_GuideMove, Count());
  Wait(1.3f);
  // The hint is given back in the middle of its run. Its callback must die with it: if it went on,
  // it would be heard 1.3 seconds before that of the second hint, which may use the same object.
  ResourceManager::Instance()->ReturnObjectToPool(abandoned->Object());

  const auto finger =
      Fx().PlayGuideMoveModel(FxPrefabPath::fx_UI_GuideMove, Count())->Object()->Find("huaDaoFinger");
  // A figure takes 2 seconds, so the finger is at the far right after a quarter, 0.5, and at the
  // far left after three quarters, 1.5. Three figures last 6 seconds, which leaves 4.5.
  Frames(15);
  EXPECT_NEAR(finger->LocalPosition().x, 250, 2);
  Frames(30);
  EXPECT_NEAR(finger->LocalPosition().x, -250, 2);
  EXPECT_NEAR(TimeUntil([&] { return calls > 0; }), 4.5f, kSlack);
  EXPECT_EQ(Showing(), 0);
}

TEST_F(UIEffectsTest, TheMergeHintSlidesOnceAndWaitsForItsOwner) {
  const Ref<SceneObject> from = Icon({-200, 0}), to = Icon({200, 0});
  const auto hint = Fx().PlayGuideMeargeModel(FxPrefabPath::fx_UI_GuideMearge, from, to)->Object();
  const Ref<Image> finger = hint->GetComponentInChildren<Image>();
  Frames(9);
  // After 0.3 seconds the finger has faded in but not yet left its start.
  EXPECT_NEAR(finger->Alpha(), 1, 0.01f);
  EXPECT_NEAR(finger->Object()->Position().x, from->Position().x, 0.01f);
  Wait(2);
  EXPECT_NEAR(finger->Object()->Position().x, to->Position().x, 0.01f);
  // The slide is over but the hint stays: it has no callback, and taking it away is left to the
  // caller.
  EXPECT_EQ(Showing(), 1);

  const auto idle = Fx().PlayGuideMeargeModel(FxPrefabPath::fx_UI_GuideMearge, from, nullptr)->Object();
  Frames(9);
  // Without a target there is nowhere to slide, so the finger stays invisible.
  EXPECT_EQ(idle->GetComponentInChildren<Image>()->Alpha(), 0);
}

TEST_F(UIEffectsTest, AnOrbStartsOverItsFishAndReportsItsArrival) {
  const auto camera = Make(R"({"tag": "MainCamera", "position": [0, 0, -14], "components": {"Camera": {}}})");
  const Vec3 fish{2, -3, 0};
  Fx().PlayExpFx(fish, Icon()->Position(), Count());
  // Fish and orb are seen by different cameras, so they are compared as points on the screen. The
  // orb's position is read before a frame runs, while it is still at its start.
  const Vec2 onScreen = ui->UICamera()->WorldToScreen(ui->FxRoot()->Child(0)->Position());
  EXPECT_LT(glm::distance(onScreen, Vec2(camera->GetComponent<Camera>()->WorldToScreen(fish))), 0.5f);
  EXPECT_NEAR(TimeUntil([&] { return calls > 0; }), 0.5f, kSlack);
  EXPECT_EQ(Showing(), 0);
}

TEST_F(UIEffectsTest, ANewTitleDropsTheOneInFlightWithoutItsCallback) {
  const auto fly = [this](Action callback) {
    Fx().PlayAddScorePrizeTween(FxPrefabPath::fx_feiTitleUnlockPrize, Vec3(0), {1, 1, 0},
                                Assets::Load<Sprite>("Textures/coins/money"), callback, 1.3f, 0.9f);
  };
  // This callback fails the test if it is ever run. The second title starts after 0.5 seconds,
  // well before the first would end.
  fly({&owner, [] { ADD_FAILURE(); }});
  Wait(0.5f);
  fly(Count());
  ASSERT_EQ(Showing(), 1);
  EXPECT_EQ(ui->FxRoot()->Child(0)->Find("Image")->Size(), Vec2(96));
  // Measured from the start of the second title: the time that the first has used must not shorten
  // it.
  EXPECT_NEAR(TimeUntil([&] { return calls > 0; }), 1.4f, kSlack);
  EXPECT_EQ(Showing(), 0);
}

TEST_F(UIEffectsTest, ToastsShowOneAtATimeAndDropTheRest) {
  const auto shown = [this] { return ui->FxRoot()->GetComponentInChildren<Text>()->GetText(); };
  TipsCtrl::Instance()->ShowTips(2002);
  Wait(0.2f);
  // Comes while the first toast is still up, so it is dropped, not queued: the text stays that of
  // 2002, and 0.6 seconds after the start nothing shows.
  TipsCtrl::Instance()->ShowTips(2004);
  ASSERT_EQ(Showing(), 1);
  EXPECT_EQ(shown(), LanguageCtrl::Instance()->GetLanguageById(2002));
  Wait(0.4f);
  EXPECT_EQ(Showing(), 0);

  TipsCtrl::Instance()->ShowTips("Ready text");
  EXPECT_EQ(ui->FxRoot()->Child(0)->AnchoredPosition(), Vec2(0));
  Frames(2);
  EXPECT_EQ(shown(), "Ready text");

  // The toast is destroyed from outside instead of ending by itself. The controller must notice
  // this, or it would take the toast for still showing and drop the next one.
  Destroy(ui->FxRoot()->Child(0));
  Frames(2);
  TipsCtrl::Instance()->ShowLongTips(2003);
  ASSERT_EQ(Showing(), 1);
  EXPECT_EQ(shown(), LanguageCtrl::Instance()->GetLanguageById(2003));
}

}  // namespace
}  // namespace Pelagon
