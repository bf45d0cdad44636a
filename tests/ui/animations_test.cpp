/*
 * Plays the in-place and move animations on a small element and measures, frame by frame, where
 * they start, where they end and how long they take. Most tests put animations into a list, play
 * it and count its completion callback. While a list plays, the UI blocker is up, and several
 * tests check that it is down again afterwards. Time scale 0 stands for a frozen game and shows
 * which animations run regardless.
 */
#include "engine/core/frame.h"
#include "support/ui_test.h"
#include "ui/animations/in_place_animations.h"
#include "ui/animations/move_animations.h"

namespace Pelagon {
namespace {

class Animations : public UiTest {
 protected:
  Ref<SceneObject> Element() {
    return MakeUi(
        R"({"rect": {"position": [10, 20], "size": [200, 100]}, "components": {"CanvasGroup": {}}})");
  }

  void Play(UIAnimationList& list) {
    // Reset before playing, because SecondsToComplete stops as soon as the count is not 0.
    completions = 0;
    list.Play({&owner, [this] { ++completions; }});
  }

  float SecondsToComplete() {
    int frames = 0;
    // Gives up after 100 frames, so a list that does not complete yields a time too long for the
    // expectations instead of hanging the test.
    for (; completions == 0 && frames < 100; ++frames) Frames();
    return static_cast<float>(frames) * kFrame;
  }

  int completions = 0;
};

using Builder = std::function<void(UIAnimationList&, Ref<SceneObject>)>;

// Every one is given 0.2 seconds.
template <class T, class... Args>
Builder Of(Args... args) {
  // The arguments are captured by value, since the builder runs long after Of has returned.
  return
      [=](UIAnimationList& list, Ref<SceneObject> rect) { list.Add<T>(rect, args..., Ease::Linear, 0.2f); };
}

TEST_F(Animations, MovesGoFromAndToTheirPlacesInTheirTime) {
  const Vec2 rest{10, 20};
  const Vec2 center{540, 960};
  // The element is 200 by 100 and rests at (10, 20), so a move by its whole height starts or ends
  // at 20 - 100 = -80, and one by half its width to the left ends at 10 - 100 = -90. Factors are
  // held between 0 and 1: 1.5 moves as far as 1 would, and -1 does not move at all. Rows with
  // 0.375 expect the 0.2 seconds passed in not to set the duration.
  const struct {
    Builder build;
    Vec2 from, to;
    float seconds;
    bool whileFrozen;
  } cases[] = {
      {Of<MoveUpFromDownAnimation>(), {10, -80}, rest, 0.375f, true},
      {Of<MoveDownFromUpAnimaiton>(), {10, 120}, rest, 0.375f, false},
      {Of<MoveRightFromLeftAnimation>(), {-190, 20}, rest, 0.375f, false},
      {Of<MoveLeftFromRightAnimation>(), {210, 20}, rest, 0.2f, false},
      {Of<MoveDownAnimaiton>(1.5f), rest, {10, -80}, 0.375f, true},
      {Of<MoveDownAnimaiton>(-1.0f), rest, rest, 0.375f, true},
      {Of<MoveUpAnimation>(0.5f), rest, {10, 70}, 0.375f, false},
      {Of<MoveLeftAnimaion>(0.5f), rest, {-90, 20}, 0.375f, false},
      {Of<MoveRightAnimaion>(0.5f), rest, {110, 20}, 0.375f, false},
      {Of<MoveDownFromCenterAnimaiton>(0.5f), center, {540, 910}, 0.375f, true},
      {Of<MoveLeftFromCenterAnimaion>(0.5f), center, {440, 960}, 0.375f, false},
      {Of<MoveRightFromCenterAnimaion>(0.5f), center, {640, 960}, 0.375f, false},
      {Of<MoveUpFromCenterAnimation>(0.5f), center, {540, 120}, 0.375f, false},
      {Of<MoveToAnchorPosAnimation>(Vec2(5, 6)), rest, {5, 6}, 0.2f, false},
      {Of<MoveToLocalPosAnimation>(Vec2(7, 8)), rest, {7, 8}, 0.2f, false},
      {Of<MoveToCenterAnimation>(), rest, {440, 910}, 0.2f, false},
      {[](UIAnimationList& list, Ref<SceneObject> rect) {
         Of<MoveToInitPosAnimation>()(list, rect);
         // Moved after the animation was added, so the place to return to must have been noted
         // when it was made.
         rect->SetAnchoredPosition({1, 2});
       },
       {1, 2},
       rest,
       0.2f,
       false},
      {Of<StayAnimaiton>(), rest, rest, 0.2f, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(&c - cases);
    const Ref<SceneObject> rect = Element();
    UIAnimationList list;
    c.build(list, rect);
    Time::SetScale(0);
    Play(list);
    EXPECT_LT(glm::distance(rect->AnchoredPosition(), c.from), 0.01f);
    if (!c.whileFrozen) {
      // An animation that obeys the time scale must not advance in this second: the full duration
      // is still expected once time runs again.
      Wait(1);
      Time::SetScale(1);
    }
    EXPECT_TRUE(ui->IsBlocking());
    EXPECT_NEAR(SecondsToComplete(), c.seconds, 1.1f * kFrame);
    EXPECT_LT(glm::distance(rect->AnchoredPosition(), c.to), 0.01f);
    EXPECT_FALSE(ui->IsBlocking());
  }
}

// The fade is added last and takes 0.49 seconds, which ends on the 15th frame, at 0.5. The longer
// scaling from 1 to 3 is then halfway, at 2, and must not complete the list a second time when its
// own second is over.
TEST_F(Animations, AListEndsWithItsLastAnimationNotItsLongest) {
  const Ref<SceneObject> rect = Element();
  const Ref<CanvasGroup> group = rect->GetComponent<CanvasGroup>();
  UIAnimationList list;
  list.Add<ScaleInOutAnimation>(rect, 1.0f, 3.0f, Ease::Linear, 1.0f);
  list.Add<FadeInOutAnimation>(group, 0.0f, 0.5f, 0.49f);
  Time::SetScale(0);
  Play(list);
  EXPECT_EQ(group->Alpha(), 0);
  EXPECT_NEAR(SecondsToComplete(), 0.5f, 0.01f);
  EXPECT_EQ(group->Alpha(), 0.5f);
  EXPECT_NEAR(rect->LocalScale().x, 2, 0.01f);
  EXPECT_FALSE(ui->IsBlocking());
  Wait(1);
  EXPECT_EQ(completions, 1);
}

TEST_F(Animations, PopInsFollowEachOtherOrTheirOwnWaits) {
  const std::vector rects{Element(), Element()};
  const Curve straight({{0, 0}, {1, 1}});
  const auto ownEvent = std::make_shared<Signal<>>();
  int ownCalls = 0;
  ownEvent->Add(&owner, [&] { ++ownCalls; });
  SeriesScaleInAnimation series(rects, straight, 0.4f, ownEvent);
  series.Play();
  // The pop-ins take 0.4 seconds each, one after the other: at 0.2 the first is at half size and
  // the second has not begun. The event is due at 0.8, so it is silent at 0.7 and heard at 0.9.
  Wait(0.2f);
  EXPECT_NEAR(rects[0]->LocalScale().x, 0.5f, 0.01f);
  EXPECT_EQ(rects[1]->LocalScale().x, 0);
  Wait(0.5f);
  EXPECT_EQ(ownCalls, 0);
  Wait(0.2f);
  EXPECT_EQ(ownCalls, 1);

  UIAnimationList list;
  // With waits of their own the second element ends at 0.1 + 0.2 = 0.3 and completes the list,
  // though the first does not begin until 0.5.
  list.Add<InterfaceUpAnimation>(rects, std::vector{0.5f, 0.1f}, straight, 0.2f);
  Play(list);
  EXPECT_NEAR(SecondsToComplete(), 0.3f, 1.1f * kFrame);
  EXPECT_EQ(rects[0]->LocalScale().x, 0);
  Wait(0.5f);
  EXPECT_EQ(rects[0]->LocalScale().x, 1);
}

// A null target, an empty list, an element destroyed before playing and a floating that has no end
// must all report completion within two frames. Otherwise the blocker would stay up and the UI
// would take no input.
TEST_F(Animations, NoneLeavesTheBlockerUp) {
  const Builder builders[] = {
      [](auto& list, auto) { Of<ScaleInOutAnimation>(0.0f, 1.0f)(list, nullptr); },
      [](UIAnimationList& list, auto) { list.Add<FadeInOutAnimation>(nullptr, 0.0f, 1.0f, 1.0f); },
      [](UIAnimationList& list, auto) {
        list.Add<SeriesScaleInAnimation>(std::vector<Ref<SceneObject>>(), Curve(), 1.0f);
      },
      [](auto& list, auto rect) {
        Of<MoveUpFromDownAnimation>()(list, rect);
        Destroy(rect);
      },
      Of<FloatUpAndDownAnimation>(30.0f),
  };
  for (const Builder& build : builders) {
    UIAnimationList list;
    build(list, Element());
    Play(list);
    Frames(2);
    EXPECT_EQ(completions, 1) << &build - builders;
    EXPECT_FALSE(ui->IsBlocking());
  }
}

TEST_F(Animations, FloatingGoesOnAroundItsRestPosition) {
  const Ref<SceneObject> rect = Element();
  FloatUpAndDownAnimation floating(rect, 30, Ease::Linear, 0.4f);
  floating.Play();
  // A round takes 0.4 seconds, so 4.1 is a quarter past the tenth: the top, at 20 + 30 = 50.
  // Playing again there must not take 50 as the new rest position, or the low point would be 20
  // instead of -10.
  Wait(4.1f);
  EXPECT_NEAR(rect->LocalPosition().y, 50, 0.1f);
  floating.Play();
  Wait(0.2f);
  EXPECT_NEAR(rect->LocalPosition().y, -10, 0.1f);
}

}  // namespace
}  // namespace Pelagon
