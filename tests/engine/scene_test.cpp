/*
 * Scene behaviour is driven here from JSON templates, frame by frame, and checked through a
 * component that records its own hooks. Probe appends to the shared string calls, and SceneTest
 * registers Probe before a template names it and empties calls for each test. Reading the log
 * through Calls also empties it, so an expectation covers only what happened since the previous
 * one. The later tests use Probe's fields and routines instead, to check references, overrides,
 * cloning and the lifetime of running work.
 */
#include "engine/core/frame.h"
#include "support/engine_test.h"

namespace Pelagon {
namespace {

std::string calls;

class Probe : public Component {
 public:
  // These names are the keys a template uses under "Probe", and what is listed here is also what a
  // clone takes over. A field left out keeps its default in a copy.
  void Fields(FieldVisitor& field) override {
    field("number", number);
    field("friend", other);
  }
  // The steps give 0, then 1 after a second, 2 after doubling on the next frame, and 3 at the end.
  // If Count did not wait for Twice, the doubling would come last and give 4 instead.
  Routine Count() {
    co_await Seconds(1);
    ++number;
    co_await Twice();
    ++number;
  }

  int number = 0;
  // Left out of Fields on purpose of the clone test, which expects a copy to have 0 here.
  int undeclared = 0;
  Ref<Probe> other;
  // Update calls this every frame even where a test has assigned nothing, so it relies on an empty
  // Action being callable.
  Action onUpdate;

 private:
  Routine Twice() {
    co_await NextFrame();
    number *= 2;
  }
  // Every entry ends in a space, so the expected strings do too.
  void Note(const char* hook) { calls += Object()->Name() + "." + hook + " "; }
  void OnCreate() override { Note("create"); }
  void OnEnable() override { Note("enable"); }
  void Start() override { Note("start"); }
  void Update() override { onUpdate(); }
  void OnDisable() override { Note("disable"); }
  void OnDestroy() override { Note("destroy"); }
};

class SceneTest : public EngineTest {
 protected:
  SceneTest() {
    ComponentTypes::Add<Probe>("Probe");
    calls.clear();
  }
  static std::string Calls() { return std::exchange(calls, ""); }

  // Returns the message of a failed load. The text for a load that succeeds lacks the "broken: "
  // prefix, so the caller's check fails on it as well.
  std::string ErrorOf(const std::string& json) {
    host.content["broken.json"] = json;
    // Each case stores different JSON under the same name, so a template cached from an earlier
    // case has to go first.
    Assets::UnloadUnused();
    try {
      Instantiate("broken");
    } catch (const ContentError& error) {
      return error.what();
    }
    return "no error";
  }
};

TEST_F(SceneTest, HooksRunInOrderAndWaitForActivation) {
  const auto root = Make(R"({"name": "a", "components": {"Probe": {}}, "children": [
      {"name": "b", "components": {"Probe": {}}},
      {"name": "c", "active": false, "components": {"Probe": {}}}]})");
  // Children are created and enabled before their parent, and each object gets both hooks before
  // the next one. The inactive c gets none, and Start waits for a frame.
  EXPECT_EQ(Calls(), "b.create b.enable a.create a.enable ");
  Frames(2);
  EXPECT_EQ(Calls(), "b.start a.start ");
  root->Find("c")->SetActive(true);
  EXPECT_EQ(Calls(), "c.create c.enable ");

  // Destroy only marks the tree. The objects can still be reached until the next frame ends, which
  // is why c still gets its pending Start before the teardown, and the teardown goes from the
  // parent down.
  Destroy(root);
  EXPECT_TRUE(root->Find("b")->IsDoomed());
  Frames();
  EXPECT_EQ(Calls(), "c.start a.disable a.destroy b.disable b.destroy c.disable c.destroy ");
  EXPECT_FALSE(root);
}

// A recycled slot must not revive an old handle.
TEST_F(SceneTest, ADeadReferenceThrowsAndTheFrameGoesOn) {
  const auto gone = Scene::Create("gone");
  Destroy(gone);
  Frames();
  const auto first = Scene::Create("first")->AddComponent<Probe>();
  const auto second = Scene::Create("second")->AddComponent<Probe>();
  // The captured handle is dead, so this throws inside the first probe's Update. That must cost
  // one logged fault and nothing more: the second probe still counts to 1 in the same frame.
  first->onUpdate = {first, [gone] { gone->SetActive(false); }};
  second->onUpdate = {second, [second] { ++second->number; }};
  Frames();
  EXPECT_EQ(log.TakeFaults().size(), 1);
  EXPECT_EQ(second->number, 1);
}

TEST_F(SceneTest, RoutinesFollowScaledTimeAndEndWithTheirOwner) {
  const auto probe = Scene::Create("a")->AddComponent<Probe>();
  const RoutineHandle handle = probe->StartRoutine(probe->Count());
  // At scale 0 the one-second wait makes no progress, however long the frames go on.
  Time::SetScale(0);
  Wait(2);
  EXPECT_EQ(probe->number, 0);
  Time::SetScale(1);
  // The extra 0.2 seconds leave room for the frame that Twice waits for.
  Wait(1.2f);
  EXPECT_EQ(probe->number, 3);
  EXPECT_FALSE(handle.Running());

  probe->StartRoutine(probe->Count());
  // Deactivating the object ends its routines at once, with no frame in between.
  probe->Object()->SetActive(false);
  EXPECT_EQ(Routines::Count(), 0);

  probe->Object()->SetActive(true);
  probe->StartRoutine(probe->Count());
  Signal<> signal;
  // The handler belongs to the probe, so once the probe is destroyed, raising the signal must not
  // call it and the signal must count as empty.
  signal.Add(probe, [] { FAIL(); });
  Destroy(probe->Object());
  Wait(2);
  signal.Raise();
  EXPECT_EQ(Routines::Count(), 0);
  EXPECT_TRUE(signal.Empty());
}

TEST_F(SceneTest, IncludedCopiesTakeOverridesAndFindTheirOwnParts) {
  host.content["pair.json"] = R"({"components": {"Probe": {"number": 1, "friend": "part"}},
      "children": [{"name": "part", "components": {"Probe": {"number": 2}}}]})";
  // The first copy has no name and is found under its template's name. The second replaces the
  // number on its root with 3 and, through "overrides", the one on its inner part with 4.
  const auto root = Make(R"({"children": [
      {"include": "pair"},
      {"name": "other", "include": "pair", "components": {"Probe": {"number": 3}},
       "overrides": {"part": {"components": {"Probe": {"number": 4}}}}}]})");
  // "part" exists once in each copy, so each friend must resolve within its own: 2 here, and 4 in
  // the overridden copy.
  EXPECT_EQ(root->Find("pair")->GetComponent<Probe>()->other->number, 2);
  EXPECT_EQ(root->Find("other")->GetComponent<Probe>()->number, 3);
  EXPECT_EQ(root->Find("other")->GetComponent<Probe>()->other->number, 4);
}

TEST_F(SceneTest, ABrokenTemplateNamesFileAndFieldAndLeavesNothing) {
  // Each template is paired with a fragment its message must contain. The fifth includes the name
  // under which ErrorOf stores it, and so includes itself.
  const std::pair<const char*, const char*> cases[] = {
      {R"({"components": {"Prob": {}}})", "Prob: no such component"},
      {R"({"components": {"Probe": {"numbr": 1}}})", "numbr: no such field"},
      {R"({"components": {"Probe": {"number": "x"}}})", "number: expected a whole number"},
      {R"({"components": {"Probe": {"friend": "nobody"}}})", "friend: no object nobody"},
      {R"({"include": "broken"})", "includes itself"},
      {R"({"overrides": {"x": {}}})", "no object x"},
      {R"({"name": )", "parse error"}};
  for (const auto& [json, expected] : cases) {
    const std::string error = ErrorOf(json);
    EXPECT_TRUE(error.starts_with("broken: ") && error.find(expected) != std::string::npos) << error;
  }
  // Failed loads must take back whatever they had already built.
  EXPECT_EQ(Scene::Current().ObjectCount(), 0);
}

TEST_F(SceneTest, ACloneTakesDeclaredFieldsWithInnerReferencesRedirected) {
  const auto outsider = Scene::Create("outsider")->AddComponent<Probe>();
  const auto source = Make(R"({"components": {"Probe": {"friend": "part"}},
      "children": [{"name": "part", "components": {"Probe": {}}}]})");
  const auto part = source->Find("part")->GetComponent<Probe>();
  // Now source refers to an object inside its own tree and part to one outside it. The clone must
  // redirect the first to the copied part and keep the second as it is.
  part->other = outsider;
  part->number = part->undeclared = 7;

  const auto copy = Clone(source);
  const auto copiedPart = copy->GetComponent<Probe>()->other;
  EXPECT_EQ(copiedPart->Object(), copy->Find("part"));
  EXPECT_EQ(copiedPart->other, outsider);
  EXPECT_EQ(copiedPart->number, 7);
  EXPECT_EQ(copiedPart->undeclared, 0);
}

TEST_F(SceneTest, ReparentingCanKeepTheWorldPlacement) {
  const auto from =
      Make(R"({"position": [3, 1], "rotation": 90, "scale": 2, "children": [{"position": [1, 0]}]})");
  const auto to = Make(R"({"position": [-5, 0], "rotation": -30, "scale": 0.5})");
  const auto child = from->Child(0);
  // The child stands at (3, 3): its offset (1, 0) is doubled, turned by 90 degrees to (0, 2) and
  // added to (3, 1). To keep its world rotation of 90 and scale of 2 under the new parent it needs
  // a local rotation of 90 + 30 = 120 and a scale of 2 / 0.5 = 4.
  child->SetParentKeepingWorld(to);
  EXPECT_LT(glm::distance(child->Position(), Vec3(3, 3, 0)), 1e-4f);
  EXPECT_NEAR(child->LocalEulerAngles().z, 120, 1e-3f);
  EXPECT_EQ(child->LocalScale(), Vec3(4));

  // A window that is popping in has scale 0; what enters it must stay a number.
  from->SetLocalScale(0);
  child->SetParentKeepingWorld(from);
  EXPECT_TRUE(std::isfinite(child->LocalPosition().x) && std::isfinite(child->LocalScale().x));
  // The child is under from by now, so this would close a loop in the hierarchy.
  EXPECT_THROW(from->SetParent(child), std::logic_error);
}

TEST_F(SceneTest, RectanglesFollowTheirParent) {
  const auto root = Make(R"({"rect": {"size": [200, 100]}, "children": [
      {"name": "inset", "rect": {"anchors": "fill", "margins": [10, 20, 30, 40]}},
      {"name": "corner", "rect": {"anchors": "top-right", "pivot": [1, 1], "position": [-5, -5], "size": 8}}]})");
  // Resizing after the children exist shows that they follow. The inset becomes 400 - 10 - 30 =
  // 360 wide and 300 - 20 - 40 = 240 high, with margins given as left, bottom, right, top.
  root->SetSize({400, 300});
  EXPECT_EQ(root->Find("inset")->Size(), Vec2(360, 240));
  EXPECT_EQ(root->Find("inset")->OffsetMax(), Vec2(-30, -40));
  // The parent's top right corner is at (200, 150) from its centre, and the offset of -5 on both
  // axes gives (195, 145). Moving the object to the centre therefore reads as (-200, -150) from
  // that anchor.
  EXPECT_EQ(root->Find("corner")->Position(), Vec3(195, 145, 0));
  root->Find("corner")->SetLocalPosition(Vec3(0));
  EXPECT_EQ(root->Find("corner")->AnchoredPosition(), Vec2(-200, -150));
}

}  // namespace
}  // namespace Pelagon
