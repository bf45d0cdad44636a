/*
 * Tweens are run over measured times and checked by where they put an object and which callbacks
 * they fire. TweenTest supplies the object, a linear move along x whose values are easy to work
 * out, and Note, which adds a mark to notes. Comparing notes as a whole shows the order of the
 * callbacks and also that none came twice or uninvited. The tests go from single tweens through
 * time scale and holds to sequences, loops and early endings.
 */
#include "engine/animation/tween.h"

#include "engine/core/frame.h"
#include "support/engine_test.h"

namespace Pelagon {
namespace {

class TweenTest : public EngineTest {
 protected:
  // Linear is asked for because a tween eases out when nothing is said.
  Tween MoveX(float to, float seconds) { return Tweens::MoveLocalX(object, to, seconds).Eased(Ease::Linear); }
  float X() const { return object->LocalPosition().x; }
  Action Note(char mark) {
    return {&owner, [this, mark] { notes += mark; }};
  }

  Ref<SceneObject> object = Scene::Create("object");
  std::string notes;
};

TEST(EaseTest, ShapesHaveTheirKnownValues) {
  // The values include a progress at which OutBack gives more than 1, so an eased value may pass
  // its target on the way.
  const std::tuple<Ease, float, float> cases[] = {
      {Ease::OutQuad, 0.5f, 0.75f},   {Ease::InCubic, 0.5f, 0.125f},  {Ease::InOutQuad, 0.75f, 0.875f},
      {Ease::OutSine, 0.5f, 0.7071f}, {Ease::OutBack, 0.5f, 1.0877f}, {Ease::OutBounce, 4 / 11.0f, 1}};
  for (const auto& [ease, progress, value] : cases) EXPECT_NEAR(Eased(ease, progress), value, 1e-3f);
}

TEST_F(TweenTest, StartsFromWhereTheTargetIsAfterItsDelayAndEasesOut) {
  Tweens::MoveLocalX(object, 20, 1).Delayed(0.5f).OnComplete(Note('c'));
  Wait(0.3f);
  // Moved during the delay, so the tween must start from 10 and not from 0. At one second it is
  // halfway, and easing out gives 10 + 0.75 * 10 = 17.5. The y of 5 must survive a tween of x.
  object->SetLocalPosition({10, 5, 0});
  Wait(0.7f);
  EXPECT_NEAR(X(), 17.5f, 0.01f);
  Wait(1);
  EXPECT_EQ(object->LocalPosition(), Vec3(20, 5, 0));
  EXPECT_EQ(notes, "c");
}

TEST_F(TweenTest, OnlyUnscaledTweensRunWhileTimeStandsStill) {
  Time::SetScale(0);
  MoveX(1, 0.5f);
  Tweens::Scale(object, 2, 0.5f).Unscaled();
  Wait(1);
  EXPECT_EQ(X(), 0);
  EXPECT_EQ(object->LocalScale(), Vec3(2));
}

TEST_F(TweenTest, AHeedingTweenWaitsOutAHoldThatOtherUnscaledOnesIgnore) {
  Time::SetHeld(true);
  // Unscaled alone runs through a hold, as the scale below shows. HeedsHold makes this one wait
  // and then run in full after the release.
  MoveX(1, 0.5f).Unscaled().HeedsHold().OnComplete(Note('c'));
  Tweens::Scale(object, 2, 0.5f).Unscaled();
  Wait(1);
  EXPECT_EQ(X(), 0);
  EXPECT_EQ(object->LocalScale(), Vec3(2));
  Time::SetHeld(false);
  Wait(1);
  EXPECT_EQ(X(), 1);
  EXPECT_EQ(notes, "c");
}

TEST_F(TweenTest, ALoopingSequenceRewindsAndRepeatsItsCallbacks) {
  // One round lasts 2 seconds: the move to 10 with the scaling beside it, half a second of
  // waiting, and the move to 30. The callback b comes at 0.5.
  Tweens::Sequence(&owner)
      .ThenCall(Note('a'))
      .Then(MoveX(10, 1))
      .With(Tweens::Scale(object, 3, 0.5f).OnComplete(Note('b')))
      .ThenWait(0.5f)
      .Then(MoveX(30, 0.5f))
      .ThenCall(Note('c'))
      .Loops(2)
      .OnComplete(Note('!'));
  // The second move has run 0.4 of its 0.5 seconds: 10 + 0.8 * 20 = 26.
  Wait(1.9f);
  EXPECT_NEAR(X(), 26, 0.01f);
  // At 2.3 seconds the second round is 0.3 in. X is 3 because the round starts again from the
  // original 0, not from 30.
  Wait(0.4f);
  EXPECT_NEAR(X(), 3, 0.01f);
  Wait(2);
  EXPECT_EQ(X(), 30);
  EXPECT_EQ(notes, "abcabc!");
}

TEST_F(TweenTest, PingPongAndPathsKeepTheirPace) {
  const Tween swing = MoveX(10, 1).Loops(Tween::kForever, LoopMode::PingPong);
  // Three full legs end at 10, and 0.2 of the way back leaves 8.
  Wait(3.2f);
  EXPECT_NEAR(X(), 8, 0.01f);
  swing.Kill();

  // The path starts from where the object is, so it is put back to the origin. The way is 1 + 3 =
  // 4 long in 2 seconds, and after one second 2 units are covered: one across and one up.
  object->ResetLocalPlacement();
  Tweens::LocalPath(object, {{1, 0, 0}, {1, 3, 0}}, 2).Eased(Ease::Linear);
  Wait(1);
  EXPECT_LT(glm::distance(object->LocalPosition(), Vec3(1, 1, 0)), 0.01f);
}

TEST_F(TweenTest, CompleteJumpsToTheEndAndKillStopsAtOnce) {
  const Tween move = MoveX(10, 5).OnComplete(Note('c')).OnKill(Note('k'));
  // Completing sets the final value and fires c. The tween is over by then, so the kill that
  // follows must not fire k.
  move.Complete();
  move.Kill();
  EXPECT_EQ(X(), 10);

  // Killed from inside, with later steps due in the same frame.
  Tweens::Sequence(&owner)
      .Named("self")
      .ThenCall({&owner, [] { Tweens::Kill("self"); }})
      .Then(MoveX(99, 0))
      .OnComplete(Note('C'))
      .OnKill(Note('K'));
  // The move to 99 takes no time and would be due in the very frame of the kill, yet X stays at
  // 10. The sequence reports K and not C.
  Frames(2);
  EXPECT_EQ(X(), 10);
  EXPECT_EQ(notes, "cK");
}

TEST_F(TweenTest, ASequenceEndsWithAnyOfItsTargets) {
  const auto later = Scene::Create("later");
  const Tween sequence =
      Tweens::Sequence(&owner).Then(MoveX(30, 1)).Then(Tweens::Scale(later, 2, 1)).OnComplete(Note('c'));
  // Only the second step uses this object, and that step has not begun. Even so the whole sequence
  // ends with it, after one frame of the first move: X is 1, a thirtieth of the way to 30, and no
  // completion is reported.
  Destroy(later);
  Wait(3);
  EXPECT_NEAR(X(), 1, 0.01f);
  EXPECT_FALSE(sequence.Active());
  EXPECT_EQ(Tweens::Count(), 0);
  EXPECT_EQ(notes, "");
}

}  // namespace
}  // namespace Pelagon
