/*
 * Checks the framework's shared services against a running engine: singletons, the event
 * dispatcher, gameplay and keyed timers, update listeners, object pools and asset lookups. Many
 * callbacks append a letter to a string while frames are stepped, so one expected string fixes
 * which callbacks ran, in what order and in which frame. Callbacks are registered with an owner,
 * the fixture's or a local Hearer, and stop when it ends. Restart begins a new engine run, which
 * separates state kept for one run from state that outlives it.
 */
#include "engine/animation/skeleton.h"
#include "engine/core/frame.h"
#include "framework/assets/asset_helper.h"
#include "framework/event_dispatcher.h"
#include "framework/method_extension.h"
#include "framework/pools/resource_manager.h"
#include "framework/timer.h"
#include "framework/update_manager.h"
#include "support/engine_test.h"

namespace Pelagon {

// Stands outside the unnamed namespace, and the exception text checked below spells its name as
// Pelagon.Purse.
struct Purse : Singleton<Purse> {
  void Init() override { ++inits; }
  int inits = 0;
};

namespace {

using Foundation::Timer;
using ServicesTest = EngineTest;
constexpr auto kMoney = EnumEventType::Event_Player_Money;

struct Keeper : MonoSingleton<Keeper> {};

// Counts Init calls to show that this kind of singleton is initialised on creation, where Purse
// leaves Init to its caller.
struct Lodger : DDOLSingleton<Lodger> {
  void Init() override { ++inits; }
  int inits = 0;
};

// Owner and recorder in one. Being Tracked, it takes its listeners and timers with it when it is
// destroyed. A takes no arguments and B takes the event's, so both handler shapes are covered.
struct Hearer : Tracked {
  void A() { heard += 'a'; }
  void B(const BaseEventArgs&) { heard += 'b'; }
  std::string heard;
};

TEST_F(ServicesTest, APlainSingletonIsMadeOncePerRun) {
  Purse::Instance().Init();
  // One, not two: making the instance does not call Init, only the explicit call above did.
  EXPECT_EQ(Purse::Instance().inits, 1);
  try {
    const Purse second;
    FAIL();
  } catch (const SingletonException& error) {
    EXPECT_STREQ(error.what(), "This Pelagon.Purse Singleton Instance is not null !!!");
  }
  Purse::Release();
  // Reads 0 from the new instance and leaves 1 behind, so the 0 after Restart can only come from
  // yet another instance.
  EXPECT_EQ(Purse::Instance().inits++, 0);
  Restart();
  EXPECT_EQ(Purse::Instance().inits, 0);
}

TEST_F(ServicesTest, AComponentSingletonAdoptsAPlacedOneAndIsNeverMadeTwice) {
  const auto object = Scene::Create("Other");
  object->SetActive(false);
  const auto placed = object->AddComponent<Keeper>();
  // The placed component is found although its object is inactive, and the object is renamed after
  // the type.
  EXPECT_TRUE(Keeper::Instance() == placed);
  EXPECT_EQ(object->Name(), "Keeper");
  object->SetActive(true);
  Keeper::ReleaseInstance();
  Frames();
  // Once released, the singleton stays null instead of being made again, and the count below shows
  // that asking for it left no object behind.
  EXPECT_FALSE(Keeper::Instance());
  EXPECT_EQ(Scene::Current().ObjectCount(), 0);
}

TEST_F(ServicesTest, TheEndOfSurplusSingletonsIsNotTakenForQuitting) {
  const auto first = Keeper::Instance();
  const auto second = Scene::Create("Other")->AddComponent<Keeper>();
  // With two in the scene neither is kept: both are gone after the next frame and this call's
  // result is a third. Their destruction must not be mistaken for the end of the program, or
  // Instance would refuse from then on.
  const auto fresh = Keeper::Instance();
  Frames();
  EXPECT_FALSE(first || second);
  EXPECT_TRUE(fresh && Keeper::Instance() == fresh);
}

TEST_F(ServicesTest, ASingletonServesDestructionHooksWhileTheEngineEnds) {
  struct Leaver : Component {
    // Runs while Restart tears the old engine down, after the quit notice, and must still be given
    // the Keeper made earlier.
    void OnDestroy() override { Log::Info(Keeper::Instance() ? "served" : "refused"); }
  };
  Keeper::Instance();
  Scene::Create("Leaver")->AddComponent<Leaver>();
  engine->NotifyQuit();
  Restart();
  EXPECT_EQ(log.Count("served"), 1);
}

TEST_F(ServicesTest, ASharedSingletonReusesItsObjectAndStartsOnce) {
  const auto object = Scene::Create("DDOLGameObject");
  // An object with the shared name already exists, so the singleton joins it instead of making its
  // own. The second Instance call must not run Init again.
  EXPECT_TRUE(Lodger::Instance()->Object() == object);
  EXPECT_EQ(Lodger::Instance()->inits, 1);
}

TEST_F(ServicesTest, ARaiseCallsTheHandlersThatWereListedWhenItBegan) {
  auto& bus = EventDispatcher::Instance();
  Hearer hearer;
  auto editor = std::make_unique<Tracked>();
  bus.AddListener(kMoney, editor.get(), [&] {
    // Changes the list in the middle of a raise. The raise under way still calls A and B, as
    // listed when it began, which gives "ab"; the next one sees A twice and no B.
    bus.RemoveListener(kMoney, &hearer, &Hearer::B);
    bus.AddListener(kMoney, &hearer, &Hearer::A);
  });
  bus.AddListener(kMoney, &hearer, &Hearer::A);
  bus.AddListener(kMoney, &hearer, &Hearer::B);
  bus.TriggerEvent(kMoney);
  // Ending the owner drops its handler, so the later raises no longer edit the list.
  editor.reset();
  for (int i = 0; i < 3; ++i) {
    hearer.heard += ' ';
    bus.TriggerEvent(kMoney);
    // Removes one registration per call, so the double A fades as "aa", "a" and nothing. The last
    // call finds none left and does no harm.
    bus.RemoveListener(kMoney, &hearer, &Hearer::A);
  }
  EXPECT_EQ(hearer.heard, "ab aa a ");
  // An event without handlers must leave no entry behind, and that includes the one whose owner
  // ended.
  EXPECT_TRUE(bus.Router().empty());
}

TEST_F(ServicesTest, AWrongPayloadEndsTheRaiseAndReachesTheRaiser) {
  auto& bus = EventDispatcher::Instance();
  Hearer hearer;
  int payload = 0;
  bus.AddListener(kMoney, &owner,
                  [&](const BaseEventArgs& args) { payload = args.As<EventArgsOne<int>>().param1; });
  bus.AddListener(kMoney, &hearer, &Hearer::A);
  bus.TriggerEvent(EventArgsTwo(kMoney, 7, 8));
  // Arguments with two parameters can also be read as the form with one, which yields the first,
  // 7.
  EXPECT_EQ(payload, 7);
  try {
    // Raised without a payload, so the first handler's cast fails. The raise stops before A, which
    // is why only one 'a' is heard, and the caller gets a general error with the bad_cast nested
    // in it.
    bus.TriggerEvent(kMoney);
    FAIL();
  } catch (const std::runtime_error& error) {
    EXPECT_STREQ(error.what(), "TriggerEvent error");
    EXPECT_THROW(std::rethrow_if_nested(error), std::bad_cast);
  }
  EXPECT_EQ(hearer.heard, "a");
  EXPECT_EQ(log.Count("TriggerEvent Event_Player_Money error: "), 1);
}

TEST_F(ServicesTest, AGameplayTimerDropsSpareTimeAndCompletesAFrameAfterItsLastRepeat) {
  Hearer hearer;
  const TimerHandle timer =
      Extension::StartTimer(&hearer, 1.5f * kFrame, 3, &Hearer::A, [&] { hearer.heard += '!'; });
  const auto run = [&](int frames) {
    for (int i = 0; i < frames; ++i) {
      Frames();
      hearer.heard += '.';
    }
  };
  // The timer takes its name from its owner's type.
  EXPECT_EQ(timer.Get()->Name(), "Hearer");
  run(6);
  timer.SetPause(true);
  run(2);
  timer.SetPause(false);
  run(2);
  // A period of 1.5 frames fires in frames 2, 4 and 6, since the half frame left over is dropped;
  // carrying it would fire in 2, 3 and 5. Completion is due in frame 7, but the pause holds it
  // back for two frames.
  EXPECT_EQ(hearer.heard, ".a..a..a...!..");
  EXPECT_FALSE(timer);
}

TEST_F(ServicesTest, OnlyUnscaledTimersRunInAFrozenWorld) {
  std::string fired;
  Time::SetScale(0);
  Extension::StartTimer(&owner, 0.1f, 1, [&] { fired += 'x'; });
  Extension::StartTimer(
      &owner, 0.1f, 1, [&] { fired += 'g'; }, nullptr, true);
  Timer::Instance()->Register(0.2f, {&owner, [&] { fired += 'x'; }});
  // A bool in second place asks for unscaled time, while an int there, as in later tests, is the
  // number of repeats.
  Timer::Instance()->Register(0.2f, true, {&owner, [&] { fired += 'k'; }});
  Wait(1);
  // The scaled timers would have added an 'x'. The delays of 0.1 and 0.2 put 'g' before 'k'.
  EXPECT_EQ(fired, "gk");
}

// The watchdog's own timer is keyed, and must go on to see the connection return.
TEST_F(ServicesTest, AHoldStopsEveryGameplayTimerAndItsCompletionButNoKeyedOne) {
  std::string fired;
  Extension::StartTimer(
      &owner, 1.5f * kFrame, 1, [&] { fired += 'r'; }, [&] { fired += 'd'; }, true);
  Frames(2);
  ASSERT_EQ(fired, "r");  // its completion is due in the next frame
  Time::SetHeld(true);
  Extension::StartTimer(&owner, 0.1f, 1, [&] { fired += 's'; });
  Extension::StartTimer(
      &owner, 0.1f, 1, [&] { fired += 'u'; }, nullptr, true);
  Timer::Instance()->Register(0.2f, true, {&owner, [&] { fired += 'k'; }});
  Wait(1);
  EXPECT_EQ(fired, "rk");
  Time::SetHeld(false);
  Wait(1);
  // The overdue completion comes in the first frame after the hold. The two timers started during
  // it still wait their full 0.1, and the one started later runs first.
  EXPECT_EQ(fired, "rkdus");
}

TEST_F(ServicesTest, ListenersRunNewestFirstAndNewOnesWaitAFrame) {
  std::string ran;
  const auto never = [] { return false; };
  Extension::AddUpdateListener(&owner, UpdaterType::LateUpdate, never, [&] { ran += ' '; });
  Extension::AddUpdateListener(&owner, UpdaterType::Update, never, [&] { ran += 'a'; });
  // Its end condition holds from the start, so it ends without running its action even once: 'e'
  // appears and 'x' never does.
  Extension::AddUpdateListener(
      &owner, UpdaterType::Update, [] { return true; }, [&] { ran += 'x'; },
      [&] {
        ran += 'e';
        Extension::AddUpdateListener(&owner, UpdaterType::Update, never, [&] { ran += 'n'; });
      });
  Frames(2);
  // Frame one runs the newest listener, then 'a', then the late update's space. The listener added
  // by the ending waits for frame two, where as the newest it comes before 'a'.
  EXPECT_EQ(ran, "ea na ");
}

TEST_F(ServicesTest, StaleHandlesLeaveARecycledRecordAlone) {
  int calls = 0;
  const Action count{&owner, [&] { ++calls; }};
  const auto start = [&] {
    return std::tuple(Extension::StartTimer(&owner, 0, 0, count),
                      Extension::AddUpdateListener(
                          &owner, UpdaterType::Update, [] { return false; }, count),
                      Timer::Instance()->Register(0.0f, Timer::kForever, count));
  };
  const auto [timer, listener, keyed] = start();
  // Raw record addresses. Comparing them with the second batch proves that the records were
  // reused, without which the stale calls below would show nothing.
  const auto records = std::tuple(timer.Get(), listener.Get(), keyed.Get());
  timer.ForceEnd();
  listener.Destroy();
  keyed.Cancel();
  Frames();
  const auto [timer2, listener2, keyed2] = start();
  EXPECT_EQ(std::tuple(timer2.Get(), listener2.Get(), keyed2.Get()), records);
  // From here the old handles point at records that now serve the second batch. None of these
  // calls may touch it, so each new callback runs once in the next frame, making 3. The first
  // batch ended before it could run.
  timer.SetPause(true);
  timer.ForceEnd();
  listener.Destroy();
  Timer::Instance()->DestroyTimer(keyed, true);
  Frames();
  EXPECT_EQ(calls, 3);
  EXPECT_EQ(log.Count("Dont exist timer:Foundation.TimerEvent"), 1);
}

TEST_F(ServicesTest, TimersAndListenersEndWithTheirOwners) {
  auto hearer = std::make_unique<Hearer>();
  const auto object = Scene::Create("Anchor");
  const auto timer = Extension::StartTimer(hearer.get(), 1, 0, &Hearer::A);
  const auto listener = Extension::AddUpdateListener(
      hearer.get(), UpdaterType::FixedUpdate, [] { return false; }, &Hearer::A);
  const auto keyed = Timer::Instance()->Register(1.0f, Timer::kForever, {hearer.get(), &Hearer::A});
  // Its owner is the fixture's and lives on, so only the tie to the object can end this one.
  const auto bound = Timer::Instance()->Register(1.0f, {&owner, [] {}}).AddTo(object);
  Frames();
  EXPECT_TRUE(timer && listener && keyed && bound);
  hearer.reset();
  Destroy(object);
  Frames(2);
  EXPECT_FALSE(timer || listener || keyed || bound);
}

TEST_F(ServicesTest, KeyedTimersFireAsOftenAsAskedEvenWhenTheyThrow) {
  // Zero repeats still means one call, and a negative count means no end. At 1.5 frames each call
  // takes two whole frames, so ten frames give 5 calls, not 6.
  for (const auto& [repeats, expected] : {std::pair{0, 1}, {1, 1}, {3, 3}, {-1, 5}}) {
    int calls = 0;
    const auto timer =
        Timer::Instance()->Register(1.5f * kFrame, repeats, {&owner, [&] {
                                                               ++calls;
                                                               throw std::runtime_error("slip");
                                                             }});
    Frames(10);
    EXPECT_EQ(calls, expected);
    EXPECT_EQ(std::ssize(log.TakeFaults()), expected);
    EXPECT_EQ(static_cast<bool>(timer), repeats < 0);
    // The endless timer refers to this pass's calls, so it must end before that variable does.
    timer.Cancel();
  }
}

TEST_F(ServicesTest, AKeyedTimerMayEndItselfAndOthersAndStartANewOne) {
  const auto timers = Timer::Instance();
  Hearer hearer;
  timers->Register("group", 0.0f, {&owner, [&] {
                                     // The first of the group ends the rest before their turn, and
                                     // false ends them without running their actions, so no 'a' is
                                     // heard.
                                     timers->UnRegister("group", false);
                                     timers->Register("next", 0.0f, {&hearer, [&] { hearer.heard += 'n'; }});
                                   }});
  for (int i = 0; i < 3; ++i) timers->Register("group", 0.0f, {&hearer, &Hearer::A});
  timers->Register(0.0f, Timer::kForever, {&hearer, [&] { hearer.heard += '.'; }});
  Frames(2);
  // Keyed timers run oldest first, and one started by a callback waits for the next frame, so 'n'
  // follows the second dot.
  EXPECT_EQ(hearer.heard, "..n");

  timers->Register("slow", 1.0f, {&hearer, &Hearer::A});
  Wait(0.7f);
  // Starts the delay of 1 over, so after 0.7 + 0.7 the timer is still waiting.
  timers->ResetTimer("slow");
  Wait(0.7f);
  EXPECT_TRUE(timers->GetIsExistTimer("slow"));
  hearer.heard.clear();
  // True runs each pending action once on the way out. The endless timer gives its last dot here
  // and adds none in the frame that follows.
  timers->UnRegister(true);
  Frames();
  EXPECT_EQ(hearer.heard, "a.");
}

TEST_F(ServicesTest, APoolHandsOutTheLastOneReturnedAndKeepsOneSpare) {
  host.content["Things/Shell.json"] = R"({"children": [{"name": "pearl"}]})";
  const auto pools = ResourceManager::Instance();
  const auto take = [&] { return pools->GetObjectFromPool("Things/Shell", true, 1); };
  const auto first = take(), second = take();
  const auto root = first->Parent();
  EXPECT_EQ(root->Name(), "Things/ShellPool");
  // Two handed out and one spare, which the pool makes ahead of the next request.
  EXPECT_EQ(root->ChildCount(), 3);
  EXPECT_TRUE(second->ActiveSelf() && second->Find("pearl"));

  first->SetParent(nullptr);
  pools->ReturnObjectToPool(first);
  // A second return must not list the object twice, or two callers would be given the same one. An
  // object the pool never made is not taken in either.
  pools->ReturnObjectToPool(first);
  pools->ReturnObjectToPool(Scene::Create("Stranger"));
  EXPECT_TRUE(!first->ActiveSelf() && first->Parent() == root);
  EXPECT_TRUE(take() == first);
  EXPECT_FALSE(take() == first);

  // Destroys everything under the root, spares included, so the next request has to make a new
  // object rather than hand out a dead one.
  for (const auto& child : root->Children()) Destroy(child);
  Frames();
  EXPECT_TRUE(take()->Find("pearl"));
}

TEST_F(ServicesTest, MissesAreLoggedAndGiveNothing) {
  const auto pools = ResourceManager::Instance();
  EXPECT_FALSE(pools->GetObjectFromPool("Things/Nothing"));
  EXPECT_FALSE(pools->GetObjectFromPool("Things/Nothing", true, 1));
  EXPECT_FALSE(pools->GetObjectFromPool("Things/Nothing", true, 1));
  EXPECT_EQ(log.Count("poolName===Things/nothing"), 2);

  const auto object = Make(R"({"children": [{"name": "a"}]})");
  // Path b has no object, while a exists but lacks the component, so the two misses are logged
  // differently.
  EXPECT_FALSE(MethodExtension::GetComponentByPath<PoolObject>(object, "b"));
  EXPECT_FALSE(MethodExtension::GetComponentByPath<PoolObject>(object, "a"));
  EXPECT_EQ(log.Count("not Find GameObject at Path: b") + log.Count("Pelagon.PoolObject"), 2);
  EXPECT_TRUE(MethodExtension::GetOrAddComponent<PoolObject>(object)->Object() == object);

  EXPECT_FALSE(AssetHelper::GetCountry(999));
  EXPECT_EQ(log.Count("====sprite==null== country999"), 1);
}

TEST_F(ServicesTest, AnEffectCallsBackForItsOwnPlayOnly) {
  const auto skeleton = Scene::Create("Banner")->AddComponent<SkeletonImage>();
  skeleton->SetData(Assets::Load<SkeletonData>("Skeletons/Effect/SpeedUp"));
  int calls = 0;
  AssetHelper::PlaySpineEffect(skeleton->Object(), {&owner, [&] { ++calls; }});
  Wait(5);
  // Playing the animation again by hand must not reach the callback given for the first play.
  skeleton->Play("start");
  Wait(5);
  EXPECT_EQ(calls, 1);
}

}  // namespace
}  // namespace Pelagon
