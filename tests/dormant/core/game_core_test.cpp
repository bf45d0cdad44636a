/*
 * Runs timers, scene switches, instance and asset pools, effects and injection by name against a
 * host whose clock, content and input the tests control. The GameCoreTest fixture fills the host's
 * content and then starts the game core under an object that survives scene changes. A test moves
 * time on with Pump, Frames or Wait, then reads the outcome from `notes`, where callbacks leave
 * numbers in order of arrival, from counts of log messages, and from handles that turn empty once
 * their object is gone. The last test uses UiTest instead and follows how long an opened screen
 * keeps its asset loaded.
 */
#include <gmock/gmock.h>

#include "engine/core/frame.h"
#include "engine/io/content.h"
#include "engine/widgets/text.h"
#include "framework/dormant/assets/asset_track_mgr.h"
#include "framework/dormant/assets/bundles.h"
#include "framework/dormant/core/game_manager.h"
#include "framework/dormant/core/id_timer.h"
#include "framework/dormant/core/scene_mgr.h"
#include "framework/dormant/effects/auto_inject.h"
#include "framework/dormant/effects/fx_ctrl.h"
#include "framework/dormant/helpers/common_util.h"
#include "support/ui_test.h"

namespace Pelagon::MirtFramework {
namespace {

using testing::ElementsAre;

class GameCoreTest : public EngineTest {
 protected:
  // The scene list gives Reef index 0 and Deep index 1, which the scene test relies on. Spark has
  // two emitters of different length, so that an effect's end shows which of them decides it.
  GameCoreTest() {
    host.content["GameData/Scenes.json"] = R"(["Reef", "Deep"])";
    host.content["Scenes/Reef.json"] = R"({"children": [{"name": "coral"}, {"name": "pet"}]})";
    host.content["Scenes/Deep.json"] = R"({"children": [{"name": "vent"}]})";
    host.content["Things/Shell.json"] = R"({"position": [1, 2, 3]})";
    host.content["Things/note.txt"] = "hello";
    host.content["Things/Spark.json"] = R"({
        "components": {"ParticleEmitter": {"delay": 0.2, "duration": 1, "lifetime": 0.5, "rate": 5}},
        "children": [{"name": "burst", "components": {"ParticleEmitter": {"duration": 2, "lifetime": 0.5}}}]})";
    const Ref<SceneObject> launcher = Scene::Create("launcher");
    launcher->KeepAcrossScenes();
    GameManager::Instance().InitGameCore(launcher);
  }

  // Quarters of a second add up without rounding.
  void Pump(float seconds) {
    // Each pass is one whole quarter: Pump(0.25f) runs one frame, Pump(7) runs 28, and a figure
    // between two quarters is rounded up. The host's clock moves first, so the frame and the
    // manager's update both see the new time.
    for (float done = 0; done < seconds; done += 0.25f) {
      host.Advance(0.25);
      engine->Frame();
      GameManager::Instance().Update(0.25f);
    }
  }
  // The lambda holds the fixture by pointer, so it must not run after the test has ended. The mark
  // is copied, which lets the temporary argument go at once.
  Action Note(float mark) {
    return {&owner, [this, mark] { notes.push_back(mark); }};
  }
  Timer::Tick NoteValue() {
    return {&owner, [this](float value) { notes.push_back(value); }};
  }

  std::vector<float> notes;
};

TEST_F(GameCoreTest, CountDownCompletesInPlaceOfItsLastReport) {
  // Five seconds give the reports 4, 3, 2 and 1. At zero the completion runs instead of a fifth
  // report, so -1 stands where 0 would have been.
  const Timer::Id id = Timer::CountDown(5, Note(-1), NoteValue());
  EXPECT_EQ(id, 2);
  Pump(7);
  EXPECT_THAT(notes, ElementsAre(4, 3, 2, 1, -1));

  // The record is used again, but not its number.
  Timer::Wait(1, Note(-2));
  // The countdown has already finished, so its old number must match no timer. If it reached the
  // reused record, the new wait would be cancelled and -2 would never arrive.
  Timer::Cancel(id);
  Pump(1);
  EXPECT_EQ(notes.back(), -2);
}

TEST_F(GameCoreTest, TimersEndWithTheirOwnerOrFromWithinAndOnlyRealOnesIgnoreAFreeze) {
  const Ref<SceneObject> object = Scene::Create("object");
  // The object passed as owner ends this timer: it reports 1 and 2, and after Destroy no 3 follows
  // although time goes on.
  Timer::RunPerSecond(NoteValue(), object);
  Pump(2);
  Destroy(object);
  // Declared ahead of the lambda, which captures it by reference, because the number is known only
  // once Register returns. By the time the callback runs it holds the real number.
  Timer::Id loop = 0;
  const auto cancelAndFollow = [&] {
    Timer::Cancel(loop);
    Timer::Wait(0, Note(7));
  };
  // A looping timer of zero length completes on its first update. It cancels itself inside that
  // completion, so its own per-update report adds nothing, and the Wait it starts there does not
  // fire in the same update: after one step the notes are still 1 and 2.
  loop = Timer::Register(0, {&owner, cancelAndFollow}, NoteValue(), {}, {}, true);
  Pump(0.25f);
  EXPECT_THAT(notes, ElementsAre(1, 2));

  // With the scale at 0 the one-second Wait makes no progress, so 8 is missing. The pending
  // Wait(0) needs no time to pass and still gives 7, and the timer registered with the last flag
  // set runs on unscaled time and gives 9.
  Time::SetScale(0);
  Timer::Wait(1, Note(8));
  Timer::Register(1, Note(9), {}, {}, {}, false, true);
  Pump(3);
  EXPECT_THAT(notes, ElementsAre(1, 2, 7, 9));
}

TEST_F(GameCoreTest, TypesWholeCharacters) {
  const Ref<Text> text = Scene::Create("label")->AddComponent<Text>();
  // At half a second per character, one second shows two characters. The second one takes three
  // bytes in UTF-8, so stepping by bytes would show a broken piece of it here.
  CommonHelper::TextTyperEffect(text, "a鱼c", 0.5f, Note(1));
  Pump(1);
  EXPECT_EQ(text->GetText(), "a鱼");
  Pump(3);
  EXPECT_EQ(text->GetText(), "a鱼c");
  EXPECT_THAT(notes, ElementsAre(1));
}

TEST_F(GameCoreTest, EscapeQuits) {
  Frames();
  EXPECT_FALSE(engine->QuitRequested());
  // Only the kind is set. The other members keep their value-initialised state, and a key press in
  // that state is enough to request the quit.
  HostEvent press{};
  press.kind = HostEvent::Kind::KeyDown;
  host.Send(press);
  Frames();
  EXPECT_TRUE(engine->QuitRequested());
}

TEST_F(GameCoreTest, SwitchesScenesAndSparesWhatIsKept) {
  const Ref<SceneMgr> scenes = CommonUtil::GetSceneMgr();
  scenes->LoadScene("Reef");
  const Ref<SceneObject> coral = Scene::Find("coral"), pet = Scene::Find("pet"),
                         loose = Scene::Create("loose");
  pet->KeepAcrossScenes();
  // A scene that cannot be found must fail before anything of the current one is torn down, so
  // coral is not even marked for destruction.
  EXPECT_THROW(scenes->LoadScene("Moon"), ContentError);
  EXPECT_FALSE(coral->IsDoomed());

  // Asking for the scene that is already loaded logs a message but still loads it again: the old
  // coral and the loose object go, a new coral appears, and pet stays because it was kept. The
  // callback receives the index, 0.
  scenes->LoadSceneAsync(0, {&owner, [&](int index) { notes.push_back(static_cast<float>(index)); }});
  Frames(3);
  EXPECT_EQ(log.Count("索引为0的场景已经加载过了！"), 1);
  EXPECT_THAT(notes, ElementsAre(0));
  EXPECT_TRUE(!coral && !loose && pet && Scene::Find("coral"));

  // This form makes the added scene the current one, hence index 1, while Reef's objects remain.
  // Unloading Deep hands the role back to Reef.
  scenes->LoadSceneAdditiveAsync("Deep");
  Frames(3);
  EXPECT_EQ(scenes->currentScene.index, 1);
  EXPECT_TRUE(Scene::Find("coral") && Scene::Find("vent"));
  scenes->UnloadSceneAsync("Deep");
  Frames(3);
  EXPECT_EQ(scenes->currentScene.name, "Reef");
  EXPECT_FALSE(Scene::Find("vent"));

  notes.clear();
  // The form with callbacks reports progress 0 and 0.5, then calls the completion in place of a
  // report of 1. Unlike the form above, it leaves Reef as the current scene.
  scenes->LoadSceneAdditiveAsync("Deep", NoteValue(),
                                 {&owner, [&](const std::string&) { notes.push_back(9); }});
  Frames(5);
  EXPECT_THAT(notes, ElementsAre(0, 0.5f, 9));
  EXPECT_TRUE(Scene::Find("coral") && Scene::Find("vent"));
  EXPECT_EQ(scenes->currentScene.name, "Reef");
}

TEST_F(GameCoreTest, IdleInstancesAreLimitedReusedAndTrimmedOldestFirst) {
  const std::string path = "Things/Shell";
  CommonUtil::SetCapcitySize("Things", 2);
  CommonUtil::SetCapcitySize("Things/Sh", 9);  // the earlier group wins
  const std::vector shells{CommonUtil::GetGameObject(path), CommonUtil::GetGameObject(path),
                           CommonUtil::GetGameObject(path)};
  // A weak pointer, so that the test itself does not keep the template loaded and can see when the
  // last use is gone.
  const std::weak_ptr<Template> source = Assets::Load<Template>(path);
  EXPECT_EQ(shells[0]->LocalPosition(), Vec3(1, 2, 3));
  // The repeated 0 must not take a second place. With a limit of two, shells 0 and 1 stay idle and
  // shell 2 is destroyed; counting 0 twice would have pushed out shell 1 as well.
  for (const int i : {0, 0, 1, 2}) CommonUtil::ReleaseGameObject(path, shells[i]);
  Frames();
  EXPECT_FALSE(shells[2]);
  EXPECT_FALSE(shells[0]->ActiveSelf());
  EXPECT_EQ(CommonUtil::GetGameObject(path), shells[0]);
  EXPECT_TRUE(shells[0]->ActiveSelf());
  // Shell 0 was handed out first because it had been idle longest. Giving it back now puts it
  // behind shell 1, which reverses the order in which the two are trimmed below.
  CommonUtil::ReleaseGameObject(path, shells[0]);

  // Idle instances go one at a time: both are there after 19 seconds, shell 1 is gone by 25 and
  // shell 0 by 31. Only then can clearing memory let go of the template.
  Wait(19);
  EXPECT_TRUE(shells[0] && shells[1]);
  Wait(6);
  EXPECT_TRUE(shells[0] && !shells[1]);
  Wait(6);
  EXPECT_FALSE(shells[0]);
  Wait(8);
  CommonHelper::ClearMemory();
  EXPECT_TRUE(source.expired());

  const Ref<SceneObject> stranger = Scene::Create("stranger");
  // An object that the pool did not hand out is destroyed instead of being stored under the path.
  CommonUtil::ReleaseGameObject(path, stranger);
  EXPECT_TRUE(stranger->IsDoomed());
  EXPECT_FALSE(CommonUtil::GetGameObject("Things/None"));
  EXPECT_EQ(log.Count("load prefab failed!The path is:Things/None"), 1);
}

TEST_F(GameCoreTest, AnAssetOutlastsCleanUpsOnlyDuringItsGracePeriod) {
  // A grace period of 40 seconds keeps the unused asset at 35 and lets it go by 65. Asking for it
  // afterwards loads it afresh.
  CommonUtil::SetDisposeInterval("", 40);
  const std::weak_ptr<TextAsset> note = CommonUtil::AssetTrackMgr()->GetAsset<TextAsset>("Things/note");
  Pump(35);
  EXPECT_FALSE(note.expired());
  Pump(30);
  EXPECT_TRUE(note.expired());
  EXPECT_EQ(CommonUtil::AssetTrackMgr()->GetAsset<TextAsset>("Things/note")->Text(), "hello");
  // This template was loaded directly and not through the tracker, which refuses to release what
  // it did not give out.
  EXPECT_THROW(CommonUtil::ReleaseAsset("Things/Shell", Assets::Load<Template>("Things/Shell")),
               std::invalid_argument);
}

TEST_F(GameCoreTest, TheBundleBranchUnloadsWhatNobodyHolds) {
  AssetLoader::SetHasAB(true);
  Asset<TextAsset> held = AssetLoader::Load<TextAsset>("Things/Shell"), late;
  const std::weak_ptr<TextAsset> loaded = Assets::Load<TextAsset>("Things/Shell");
  // The same path is loaded here as a second type. Nobody keeps this template, so the sweep at ten
  // seconds unloads it alone, while the text of that path survives through `held`.
  EXPECT_EQ(AssetLoader::Load<Template>("Things/Shell")->Root().state.name, "Shell");
  AssetLoader::Update(10);
  EXPECT_EQ(log.Count("卸载无用资源:Things/Shell"), 1);
  EXPECT_FALSE(loaded.expired());
  held = nullptr;
  // Sweeps come after ten seconds of added-up updates: 9 after the last sweep changes nothing, and
  // 1 more triggers the next.
  AssetLoader::Update(9);
  EXPECT_FALSE(loaded.expired());
  AssetLoader::Update(1);
  EXPECT_TRUE(loaded.expired());

  AssetLoader::LoadAsync<TextAsset>("Things/note", {&owner, [&](Asset<TextAsset> asset) { late = asset; }});
  EXPECT_FALSE(late);
  Frames();
  // The asset is loaded by now, so the callback runs inside the call and `held` can be checked
  // without another frame. The first request, by contrast, left `late` empty until a frame had
  // passed.
  AssetLoader::LoadAsync<TextAsset>("Things/note", {&owner, [&](Asset<TextAsset> asset) { held = asset; }});
  ASSERT_TRUE(held);
  EXPECT_EQ(held, late);
}

TEST_F(GameCoreTest, PoolsKeepToTheirLimitAndRefuseASecondRelease) {
  int made = 0;
  // The pool makes 1 and 2 in advance and is then full, so the released 99 is dropped. Get takes
  // the newest first, giving 2 and 1, and makes 3 once nothing is left. The braces fix the order
  // of the three calls from left to right.
  Foundation::ObjectPool<int> pool([&] { return std::make_unique<int>(++made); }, nullptr, nullptr, 4, 2);
  pool.Release(std::make_unique<int>(99));
  EXPECT_THAT((std::vector{*pool.Get(), *pool.Get(), *pool.Get()}), ElementsAre(2, 1, 3));

  Foundation::QuickObjectPool<int> quick;
  const auto first = quick.Get(), second = quick.Get();
  for (const auto& record : {first, second, first}) quick.Release(record);
  EXPECT_EQ(quick.countInactive(), 2);
  EXPECT_EQ(log.Count("already released to pool"), 1);
}

TEST_F(GameCoreTest, AnEffectLastsAsLongAsItsLongestEmitterAndComesBackUnchanged) {
  const Ref<FxModel> effect = FxCtrl::Instance()->PlayFx("Things/Spark", Vec3(1, 2, 0), Note(1));
  EXPECT_EQ(effect->Object()->Position(), Vec3(1, 2, 0));
  // The effect ends between 1.85 and 2.15 seconds, which fits the child's duration of 2. The
  // root's 0.2 + 1 is shorter, and adding the child's lifetime would give 2.5, past the window.
  Wait(1.85f);
  EXPECT_TRUE(notes.empty());
  Wait(0.3f);
  EXPECT_FALSE(effect->Object()->ActiveSelf());

  // The same instance is reused under a parent of scale 3. With the flag set it is still playing
  // after 3 seconds and needs Stop. The next play must have world scale 1 again, and the callback
  // of the first play must not run a second time.
  ASSERT_EQ(FxCtrl::Instance()->PlayFx("Things/Spark", Make(R"({"scale": 3})"), true), effect);
  Wait(3);
  EXPECT_TRUE(effect->Object()->ActiveSelf());
  effect->Stop();
  EXPECT_EQ(FxCtrl::Instance()->PlayFx("Things/Spark", Vec3(0))->Object()->WorldScale(), Vec3(1));
  EXPECT_THAT(notes, ElementsAre(1));
  EXPECT_FALSE(FxCtrl::Instance()->PlayFx("Things/None", Vec3(0)));

  // The given half second replaces the natural length of 2, so the effect is over by 0.6.
  const Ref<FxModel> shortened = FxCtrl::Instance()->PlayUIFx("Things/Spark", Make("{}"), 0.5f);
  Wait(0.6f);
  EXPECT_FALSE(shortened->Object()->ActiveSelf());
}

TEST_F(GameCoreTest, InjectsByName) {
  struct Form {
    Ref<SceneObject> root, twice, stale;
    Ref<Text> label, lacking;
    int count = 3;

    // A field's name is the name of the object to look for, and the empty name means the root.
    // `twice` and `stale` are listed under several names on purpose, of which the last one counts.
    void Fields(FieldVisitor& field) {
      field("", root);
      field("label", label);
      field("plain", lacking);
      field("count", count);
      field("label", twice);
      field("last", twice);
      field("plain", stale);
      field("missing", stale);
      field("gone", stale);
    }
  } form;
  const Ref<SceneObject> tree = Make(R"({"children": [
      {"name": "label", "components": {"Text": {}}}, {"name": "count"}, {"name": "last"},
      {"name": "plain", "children": [{"name": "label", "active": false, "components": {"Text": {}}}]}]})");
  form.stale = tree;
  AutoInject::Inject(tree, form);
  EXPECT_EQ(form.root, tree);
  // Two objects are called label. The deeper one, visited later, wins even though it is inactive.
  EXPECT_EQ(form.label->Object(), tree->Find("plain/label"));
  EXPECT_FALSE(form.lacking);
  EXPECT_EQ(form.count, 3);
  EXPECT_EQ(form.twice, tree->Find("last"));
  EXPECT_EQ(form.stale, tree);  // its last name matches nothing
  // Two warnings fit one for each member with several names: `twice` has two and `stale` has
  // three, where counting the surplus names would give 3.
  EXPECT_EQ(log.Count("自动注入只能标记一次，重复的会取最后一次"), 2);
}

TEST_F(GameCoreTest, InjectsOnlyReferenceMembersEachFromItsOwnLastName) {
  struct Nested {
    int x = 1;
    void Fields(FieldVisitor& field) { field("x", x); }
  };
  struct Members {
    Ref<SceneObject> ref;
    int number = 7;
    Nested nested;
    std::vector<int> list{1, 2};
    std::map<std::string, int> map{{"k", 1}};
    std::optional<Ref<SceneObject>> optional;
  };
  const Ref<SceneObject> tree = Make(R"({"children": [{"name": "btn"}, {"name": "a"}]})");
  const Ref<SceneObject> btn = tree->Find("btn");
  // Each case lists members in its own way. Numbers, records, lists, maps and empty optionals must
  // come through unchanged even when an object bears their name, and they must not add to the
  // warnings.
  const struct {
    const char* what;
    void (*fields)(FieldVisitor&, Members&);
    Ref<SceneObject> ref;  // what `ref`, at first the root, holds afterwards
    int warnings;
  } cases[] = {
      {"a reference and a number of one name",
       [](FieldVisitor& field, Members& m) {
         field("btn", m.ref);
         field("btn", m.number);
       },
       btn, 0},
      {"a number and a reference of one name",
       [](FieldVisitor& field, Members& m) {
         field("btn", m.number);
         field("btn", m.ref);
       },
       btn, 0},
      {"a reference and a nested record of one name",
       [](FieldVisitor& field, Members& m) {
         field("btn", m.ref);
         field("btn", m.nested);
       },
       btn, 0},
      {"a reference and a list of one name",
       [](FieldVisitor& field, Members& m) {
         field("btn", m.ref);
         field("btn", m.list);
       },
       btn, 0},
      {"a reference and a map of one name",
       [](FieldVisitor& field, Members& m) {
         field("btn", m.ref);
         field("btn", m.map);
       },
       btn, 0},
      {"an empty optional reference before a reference whose last name matches nothing",
       [](FieldVisitor& field, Members& m) {
         field("a", m.optional);
         field("a", m.ref);
         // The last name matches nothing, so `ref` has to keep the root. The object found under
         // the earlier name "a" must not be left in it.
         field("zz", m.ref);
       },
       tree, 1},
      {"a reference declared through a local, read into a copy and assigned back",
       [](FieldVisitor& field, Members& m) {
         Ref<SceneObject> copy = m.ref;
         // The copy is read on the next line and is gone when the lambda returns, so the value has
         // to be written while this call runs, not through an address kept for later.
         field("btn", copy);
         m.ref = copy;
       },
       btn, 0},
      {"a number under two names, which is no reference to warn of",
       [](FieldVisitor& field, Members& m) {
         field("btn", m.number);
         field("a", m.number);
       },
       tree, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Members members{.ref = tree};
    // The log keeps counting across the cases, so only the growth since this point belongs to the
    // current one.
    const int warned = log.Count("自动注入只能标记一次，重复的会取最后一次");
    EXPECT_NO_THROW(AutoInject::InjectFields(tree, [&](FieldVisitor& field) { c.fields(field, members); }));
    EXPECT_EQ(members.ref, c.ref);
    EXPECT_EQ(members.number, 7);
    EXPECT_EQ(members.nested.x, 1);
    EXPECT_THAT(members.list, ElementsAre(1, 2));
    EXPECT_EQ(members.map, (std::map<std::string, int>{{"k", 1}}));
    EXPECT_FALSE(members.optional);
    EXPECT_EQ(log.Count("自动注入只能标记一次，重复的会取最后一次") - warned, c.warnings);
  }
}

class BundledPage : public UIPage {
  void InitPage(const std::any&) override { ADD_FAILURE() << "a page from the bundles gets no InitPage"; }
};

class BundledWindow : public UIWindow {
  void InitWindow(const std::any&) override {}
};

using BundledScreenTest = UiTest;

TEST_F(BundledScreenTest, HoldsItsRequestUntilItIsDestroyed) {
  ComponentTypes::Add<BundledPage>("BundledPage");
  ComponentTypes::Add<BundledWindow>("BundledWindow");
  host.content["Page.json"] = R"({"rect": {}, "components": {"BundledPage": {}}})";
  host.content["Window.json"] = R"({"rect": {}, "components": {"BundledWindow": {}}})";
  EXPECT_FALSE(ui->OpenPageFromAssets<BundledPage>("None"));
  EXPECT_EQ(Logged("Prefab NO FOUND! Path:None"), 1);
  ASSERT_TRUE(ui->OpenPageFromAssets<BundledPage>("Page")->request);

  const Ref<BundledWindow> window = ui->OpenWindowFromAsset<BundledWindow>("Window");
  const std::weak_ptr<Template> source = Assets::Load<Template>("Window");
  Assets::UnloadUnused();
  // The open window holds its request, and the request holds the template, so a clean-up of unused
  // assets must pass it by. Closing the window releases it at once, with no frame or second
  // clean-up in between.
  EXPECT_FALSE(source.expired());
  window->CloseAtOnce();
  EXPECT_TRUE(source.expired());
}

}  // namespace
}  // namespace Pelagon::MirtFramework
