/*
 * Host touch events are followed into Input, and capsule colliders are checked for exact distances
 * and for the contacts they report. The input tests queue raw events and then run frames, reading
 * the state Input shows after each one. The contact tests build their shapes through
 * ContactTest::Capsule, measure some directly and let the physics steps report the others.
 */
#include "engine/host/input.h"
#include "engine/physics/collider.h"
#include "support/engine_test.h"

namespace Pelagon {
namespace {

using Kind = HostEvent::Kind;
using InputTest = EngineTest;

// A quick flick must not lose its press, nor the place where it was let go.
TEST_F(InputTest, AWholeGestureInOneFrameIsDeliveredPhaseByPhase) {
  // All three events are queued before a frame runs. Input has to spread them out, one phase to a
  // frame.
  for (const Kind kind : {Kind::TouchDown, Kind::TouchMove, Kind::TouchUp}) {
    host.Send({kind, kind == Kind::TouchDown ? Vec2(1, 1) : Vec2(9, 9)});
  }
  for (const TouchPhase phase : {TouchPhase::Began, TouchPhase::Moved, TouchPhase::Ended}) {
    Frames();
    ASSERT_EQ(Input::Touches().size(), 1);
    EXPECT_EQ(Input::Touches()[0].phase, phase);
    EXPECT_EQ(Input::PointerPosition(), phase == TouchPhase::Began ? Vec2(1, 1) : Vec2(9, 9));
  }
  // An ended touch is reported for one frame and is gone in the next.
  Frames();
  EXPECT_TRUE(Input::Touches().empty());
}

TEST_F(InputTest, TheBackgroundCancelsAHeldFinger) {
  Press({5, 5});
  host.Send({Kind::Background});
  // The finger lifts while the game is in the background. After the return the touch must show as
  // cancelled, not ended, so that it can't pass for a tap.
  host.Send({Kind::TouchUp});
  Wait(1);
  host.Send({Kind::Foreground});
  Frames();
  ASSERT_EQ(Input::Touches().size(), 1);
  EXPECT_EQ(Input::Touches()[0].phase, TouchPhase::Cancelled);
}

class ContactTest : public EngineTest {
 protected:
  static Ref<CapsuleCollider> Capsule(Vec2 position, Vec2 size, float degrees = 0) {
    const auto collider = Scene::Create("capsule")->AddComponent<CapsuleCollider>();
    collider->size = size;
    collider->Object()->SetLocalPosition({position, 0});
    collider->Object()->SetLocalEulerAngles({0, 0, degrees});
    return collider;
  }
};

TEST_F(ContactTest, ANearMissIsAMiss) {
  const auto fish = Capsule({0, 0}, {4, 1});
  const auto gap = [&](Ref<CapsuleCollider> other) {
    return fish->WorldShape().DistanceTo(other->WorldShape());
  };
  // Parallel cores 1.1 apart, less two radii of 0.5, leave 0.1.
  EXPECT_NEAR(gap(Capsule({0, 1.1f}, {4, 1})), 0.1f, 1e-4f);
  // The fish's core ends at (1.5, 0), about 1.13 from the other's centre, and the two radii take
  // up only 1 of that.
  EXPECT_GT(gap(Capsule({2.3f, 0.8f}, {1, 1})), 0) << "their boxes overlap, their round ends don't";
  EXPECT_LT(gap(Capsule({0, 0}, {9, 0.1f}, 90)), 0) << "crossed, with all four ends far apart";

  fish->offset = {1, 0};
  // The scale doubles the shape to 8 by 2 and mirrors its offset to -2, so it spans -6 to 2. The
  // other begins at 3.5, hence 1.5. An offset that was not mirrored would make them overlap.
  fish->Object()->SetLocalScale({-2, 2, 1});
  EXPECT_NEAR(gap(Capsule({4, 0}, {1, 1})), 1.5f, 1e-4f) << "mirrored and doubled";
}

TEST_F(ContactTest, OverlapsAreReportedEveryStepUntilSwitchedOff) {
  const auto player = Capsule({0, 0}, {1, 1});
  const auto first = Capsule({0.5f, 0}, {1, 1});
  const auto second = Capsule({-0.5f, 0}, {1, 1});
  int contacts = 0;
  player->onContact.Add(&owner, [&](Ref<CapsuleCollider> other) {
    EXPECT_EQ(other, first);
    // Both capsules overlap the player at the start. Switching off the second from within the
    // first's report must keep it from being reported, even in that same step.
    second->Object()->SetActive(false);
    ++contacts;
  });
  Wait(1);
  // The overlap is reported again at each physics step, about 50 times in a second, not only when
  // it begins.
  EXPECT_NEAR(contacts, 50, 1);
}

}  // namespace
}  // namespace Pelagon
