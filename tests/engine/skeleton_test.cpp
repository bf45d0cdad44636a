/*
 * Skeleton animations are parsed from JSON, played for measured times and checked by pose, by
 * bounds and by the notices they send. SkeletonTest puts kArm into the host's content under the
 * name Arm and builds a SkeletonSprite from it. Animation events and the callbacks made by Note go
 * into the one list heard, so a test can check their order relative to each other. Poses are
 * judged mainly by the hand, whose place depends on the arm's position, rotation and scale
 * together.
 */
#include "engine/animation/skeleton.h"

#include <gmock/gmock.h>

#include "engine/core/frame.h"
#include "engine/scene/scene.h"
#include "support/engine_test.h"

namespace Pelagon {
namespace {

using testing::ElementsAre;

// The hand comes before its parent, as a fin drawn behind a body does.
constexpr const char* kArm = R"({
  "box": [400, 300],
  "bones": [
    {"name": "hand", "parent": "arm", "position": [10, 0], "alpha": 0.5},
    {"name": "arm", "position": [100, 0], "scale": 2, "sprite": "Textures/coins/money"}],
  "animations": {
    "wave": {"duration": 1, "events": [[1, "end"], [0, "begin"], [0.5, "hit"]], "tracks": [
      {"bone": "arm", "rotation": [[0, 0], [1, 90, "InQuad"]], "color": [[0, "#ffffff"], [1, "#ff0000"]],
       "alpha": [[0, 1], [1, 0.5]]}]},
    "bob": {"duration": 4, "tracks": [
      {"bone": ["arm", "hand"], "period": 1, "stagger": 0.25, "amount": -2, "y": [[0, 0], [1, 10]]}]}}})";

class SkeletonTest : public EngineTest {
 protected:
  SkeletonTest() {
    // The content must be there before Make, because the component refers to it by name.
    host.content["Arm.json"] = kArm;
    skeleton =
        Make(R"({"components": {"SkeletonSprite": {"skeleton": "Arm"}}})")->GetComponent<SkeletonSprite>();
    skeleton->onEvent.Add(&owner, [this](std::string_view name) { heard.emplace_back(name); });
  }

  // Only the pointer is captured and it is read when the action runs, so the text has to outlive
  // the action. The string literals passed here do.
  Action Note(const char* text) {
    return {&owner, [this, text] { heard.emplace_back(text); }};
  }
  // Bone 0 is the hand, since bones keep the order of the file even where a child is listed before
  // its parent.
  float HandOffBy(Vec2 expected) { return glm::distance(skeleton->Pose().Bone(0).origin, expected); }

  Ref<SkeletonSprite> skeleton;
  std::vector<std::string> heard;
};

TEST_F(SkeletonTest, ChildrenInheritAnEasedPoseWhichHoldsAtTheEnd) {
  skeleton->Play("wave");
  Wait(0.5f);
  // Halfway through, InQuad gives 0.5 * 0.5 = 0.25 of the 90 degrees. The hand's offset of 10 is
  // doubled by the arm's scale, hence the radius of 20 around (100, 0).
  const float angle = glm::radians(22.5f);
  EXPECT_LT(HandOffBy({100 + 20 * std::cos(angle), 20 * std::sin(angle)}), 0.01f);
  // Well past the one-second duration the last pose still holds, with the arm upright and the hand
  // straight above it.
  Wait(2);
  EXPECT_LT(HandOffBy({100, 20}), 0.01f);
  // Colour and alpha multiply down the chain: the arm's red is inherited, and its final alpha of
  // 0.5 times the hand's own 0.5 gives 0.25.
  EXPECT_EQ(skeleton->Pose().Bone(0).color, (Color{1, 0, 0, 0.25f}));
  // Stopping brings back the rest pose, with the hand at 100 + 2 * 10.
  skeleton->Stop();
  EXPECT_LT(HandOffBy({120, 0}), 0.01f);
}

TEST_F(SkeletonTest, TracksAddUpAndRepeatWithTheirOwnDelayAndAmount) {
  skeleton->Play("wave");
  skeleton->Play("bob", true, 1);
  // The arm's y is 1 * -2 = -2 and the hand's is 8.5 * -2 = -17. The upright arm turns the hand's
  // (10, -17) into (17, 10) and doubles it to (34, 20), while wave's final rotation still counts
  // after its end.
  Wait(1.1f);
  // The arm is 0.1 into its period and upright; the hand, a quarter behind, is 0.85 into its own.
  EXPECT_LT(HandOffBy({100 + 2 * 17, -2 + 20}), 0.01f);
}

TEST_F(SkeletonTest, NoticesComeOnceEachInOrderAndLoopsRepeatThem) {
  // The events are listed out of order in the data but must be heard by time, including those at
  // the very start and end, with completion after the last of them.
  skeleton->Play("wave")->onComplete.Add(Note("once"));
  Wait(3);
  EXPECT_THAT(heard, ElementsAre("begin", "hit", "end", "once"));

  heard.clear();
  skeleton->Play("wave", true)->onComplete.Add(Note("round"));
  // A single frame now covers 2.2 seconds of a one-second animation: two whole rounds and the
  // beginning of a third. No event may be skipped or merged on the way.
  skeleton->SetSpeed(2.2f / kFrame);
  Frames();
  EXPECT_THAT(heard, ElementsAre("begin", "hit", "end", "round", "begin", "hit", "end", "round", "begin"));
}

TEST_F(SkeletonTest, AHandlerMayTakeTheTrackOrPutTheObjectAway) {
  const Ref<Playback> first = skeleton->Play("wave");
  first->onComplete.Add(Note("replaced"));
  // This runs while first is delivering its "begin" event, and replaces both the data and the
  // playback under it. The rest of wave must then stay silent, its completion included, and first
  // must become null.
  first->onEvent.Add(&owner, [this](std::string_view) {
    skeleton->SetData(SkeletonData::Parse(kArm));
    skeleton->Play("bob")->onComplete.Add(Note("bobbed"));
  });
  // One frame covers five seconds, so wave would pass all its events in the first frame, and bob,
  // four seconds long, finishes within one.
  skeleton->SetSpeed(5 / kFrame);
  Frames(3);
  EXPECT_THAT(heard, ElementsAre("begin", "bobbed"));
  EXPECT_FALSE(first);

  heard.clear();
  // The looping wave would go round several times in this frame, but the handler switches the
  // object off after the first round, and nothing more may be heard.
  skeleton->Play("wave", true)->onComplete.Add(&owner, [this] { skeleton->Object()->SetActive(false); });
  Frames(3);
  EXPECT_THAT(heard, ElementsAre("begin", "hit", "end"));
}

TEST_F(SkeletonTest, OnlyAnUnscaledSkeletonPlaysWhileTheWorldIsFrozen) {
  Time::SetScale(0);
  // By default playback follows scaled time, so two seconds at scale 0 leave it where it began.
  const Ref<Playback> playback = skeleton->Play("wave");
  Wait(2);
  EXPECT_FALSE(playback->Finished());
  skeleton->SetUnscaled(true);
  Wait(1.1f);
  EXPECT_TRUE(playback->Finished());
}

TEST_F(SkeletonTest, BoundsAreInWorldUnitsOrFittedToTheRectangle) {
  // The factor 2 is the arm's scale. The hand has no sprite and adds nothing to the bounds.
  const Vec2 size = 2.0f * Assets::Load<Sprite>("Textures/coins/money")->Size();
  // A hundred skeleton units make one world unit, so the arm at x = 100 is centred on 1.
  EXPECT_LT(glm::distance(skeleton->Bounds().Size(), size / 100.0f), 0.001f);
  EXPECT_NEAR(skeleton->Bounds().Center().x, 1, 0.001f);

  // The 400 by 300 box fits into 200 by 600 at min(0.5, 2) = 0.5. The skeleton's origin is at the
  // rectangle's centre, (100, 300), and the arm's 100 shrinks to 50, which gives (150, 300).
  const auto image = Make(R"({"rect": {"size": [200, 600], "pivot": [0, 0]},
                              "components": {"SkeletonImage": {"skeleton": "Arm"}}})");
  const Rect bounds = image->GetComponent<SkeletonImage>()->Bounds();
  EXPECT_EQ(bounds.Size(), size / 2.0f);
  EXPECT_EQ(bounds.Center(), Vec2(150, 300));
}

TEST_F(SkeletonTest, MistakesAreNamed) {
  const auto animated = [](const std::string& animation) {
    return R"({"bones": [{"name": "a"}], "animations": {"go": )" + animation + "}}";
  };
  // Each file has one mistake, paired with words its message must contain.
  const std::pair<std::string, const char*> cases[] = {
      {R"({"bones": [{"name": "a", "parent": "b"}, {"name": "b", "parent": "a"}]})", "circle"},
      {R"({"bones": [{"name": "a"}, {"name": "a"}]})", "two bones"},
      {R"({"bones": [{"name": "a", "sprite": "Textures/none"}]})", "Textures/none"},
      {animated("{}"), "go: needs a duration"},
      {animated(R"({"duration": 1, "events": [[2, "late"]]})"), "outside"},
      {animated(R"({"duration": 1, "tracks": [{"bone": "b"}]})"), "no such bone: b"},
      {animated(R"({"duration": 1, "tracks": [{"bone": "a", "z": []}]})"), "z"},
      {animated(R"({"duration": 1, "tracks": [{"bone": "a", "x": [[1, 0], [0, 0]]}]})"), "out of order"},
  };
  using testing::HasSubstr;
  for (const auto& [json, problem] : cases) {
    host.content["Bad.json"] = json;
    // The name is reused for every case, so a load that fails must leave nothing cached under it.
    // The message has to name the file as well as the problem.
    EXPECT_THAT([] { Assets::Load<SkeletonData>("Bad"); },
                testing::ThrowsMessage<ContentError>(testing::AllOf(HasSubstr("Bad"), HasSubstr(problem))));
  }
  // An unknown animation name is an error, not a silent rest.
  EXPECT_THROW(skeleton->Play("dance"), ContentError);
}

}  // namespace
}  // namespace Pelagon
