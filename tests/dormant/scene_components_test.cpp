/*
 * Checks components that fit a camera to the screen, size a collider, orbit a target and move or
 * animate figures. Scenes are built from small JSON texts or bare objects, then driven by host
 * events, direct calls and a counted number of frames. The expected positions and angles follow
 * from the numbers in those scenes, at 30 frames to the second. Because animation and movement
 * share that clock, one run of frames can check both.
 */
#include "engine/dormant/orientation.h"
#include "engine/dormant/rect_collider.h"
#include "framework/dormant/scene_components/camera_adapter.h"
#include "framework/dormant/scene_components/main_camera_ctrl.h"
#include "framework/dormant/scene_components/scene_character.h"
#include "framework/dormant/scene_components/source_player.h"
#include "support/space_test.h"
#include "ui/dormant/keyed/gui_helper.h"

namespace Pelagon {
namespace {

using Kind = HostEvent::Kind;

class CameraAdapterTest : public SpaceTest {
 protected:
  void ExpectAdapted(Vec2 size) {
    EXPECT_TRUE(Near({camera->Viewport().Size(), 0}, {size, 0}));
    EXPECT_TRUE(Near({camera->Viewport().Center(), 0}, {0.5f, 0.5f, 0}));
    EXPECT_EQ(camera->Background(), Color::White());
    // Colour and layers are those of the JSON below, so this also checks that a blanked camera got
    // its look back.
    EXPECT_EQ(camera->LayerMask(), 5u);
  }

  Ref<SceneObject> object =
      Make(R"({"components": {"Camera": {"background": "#ffffff", "layerMask": 5}, "CameraAdapter": {}}})");
  Ref<Camera> camera = object->GetComponent<Camera>();
  Ref<CameraAdapter> adapter = object->GetComponent<CameraAdapter>();
};

TEST_F(CameraAdapterTest, ItCentresAViewOfItsShapeOnEveryScreen) {
  // The first screen fits, so nothing is blanked before the camera's colour must be known.
  const struct {
    Vec2 screen;
    bool widthAdapter;
    // The share of the screen that the view takes. For a 16:9 shape, 108x192 gives (108/192) /
    // (16/9) = 0.3164 of the height, and 240x108 gives (16/9) / (240/108) = 0.8 of the width.
    Vec2 view;
  } cases[] = {{{192, 108}, true, {1, 1}},
               {{108, 192}, true, {1, 0.3164f}},
               {{240, 108}, true, {1, 1}},
               {{240, 108}, false, {0.8f, 1}},
               {{192, 108}, false, {1, 1}}};
  for (const auto& [screen, widthAdapter, view] : cases) {
    host.screenSize = screen;
    adapter->WidthAdapter = widthAdapter;
    // The trip to the background and back has the adapter take up the new screen and flag.
    host.Send({Kind::Background});
    Frames();
    host.Send({Kind::Foreground});
    Frames();
    ExpectAdapted(view);
  }
}

TEST_F(CameraAdapterTest, AnUnfinishedAdaptationDoesNotLoseTheCamerasLook) {
  host.screenSize = {100, 200};
  adapter->IsMainCamera = true;
  Frames();
  EXPECT_EQ(camera->Background(), Color::Black());
  // The mask 5 is binary 101, and the adapter has taken its lowest bit away while the camera is
  // blanked.
  EXPECT_EQ(camera->LayerMask() & 1, 0u);

  adapter->IsMainCamera = false;
  object->SetActive(false);
  // A further adaptation starts while the camera is still black. If it took that for the camera's
  // own look, the white and the mask would be lost.
  adapter->SetAspect(1);
  EXPECT_EQ(camera->Background(), Color::Black());
  object->SetActive(true);
  // A negative aspect leaves the 1 from before in force: on 100x200 a square view takes the full
  // width and half the height.
  adapter->SetAspect(-1);
  ExpectAdapted({1, 0.5f});
}

TEST_F(SpaceTest, TheBoxColliderCoversItsRectangleWhateverThePivot) {
  const auto panel = Make(R"({"rect": {"size": [200, 100], "pivot": [0, 1]},
                              "components": {"RectCollider": {}, "Rect2DColliderResizer": {}}})");
  const auto box = panel->GetComponent<RectCollider>();
  Frames();
  // With the pivot at the top left, the rectangle runs from 0 to 200 and from -100 to 0, so its
  // centre is at (100, -50).
  EXPECT_EQ(box->offset, Vec2(100, -50));
  EXPECT_FALSE(box->Contains({390, -90, 0}));
  // No frame runs before the next check, so the collider has to follow at once.
  panel->SetSize({400, 100});
  EXPECT_TRUE(box->Contains({390, -90, 0}));
}

TEST_F(SpaceTest, TheOrbitCameraZoomsWithinItsRangeAndTurnsUntilTheDragEnds) {
  const auto eye = At({7, 7, 7});
  const auto orbit = eye->AddComponent<MainCameraCtrl>();
  Frames();
  EXPECT_NEAR(orbit->initialDistance, 13.66f, 0.001f);
  // Without a target the camera stays where it was put.
  EXPECT_EQ(eye->Position(), Vec3(7));

  orbit->target = At({1, 0, 0});
  Frames();
  // 13.66 away from the target at a height of 40 degrees: 13.66 times the sine is 8.781, and times
  // the cosine 10.464. The camera looks at a point 2 above the target.
  EXPECT_TRUE(Near(eye->Position(), {1, 8.781f, -10.464f}, 0.01f));
  EXPECT_TRUE(Near(ForwardOf(*eye), DirectionOf(Vec3(1, 2, 0) - eye->Position())));

  for (const auto& [drag, distance] : {std::pair{-100.0f, 20.0f}, {100.0f, 5.0f}}) {
    // Many drags in a row, because the check is that the distance stops at the ends of its range,
    // 20 and 5.
    for (int i = 0; i < 60; ++i) orbit->HandleCameraEvent({0, drag});
    EXPECT_NEAR(orbit->initialDistance, distance, 0.02f);
  }
  host.Send({Kind::Wheel, {0, -1}});
  Frames();
  orbit->HandleCameraEvent({0, 100});  // the wheel wins
  EXPECT_NEAR(orbit->tempAngle, 38, 0.001f);

  orbit->SwipeScreen({3, 0});
  Wait(1);
  EXPECT_LT(orbit->horizontalAngle, 250);
  orbit->HandleCameraEvent({0, 0});
  Wait(1);
  // Read a second after the drag ended, so the turn may run out before the angle has to stay put.
  const float rest = orbit->horizontalAngle;
  Wait(1);
  EXPECT_NEAR(orbit->horizontalAngle, rest, 0.001f);
}

TEST_F(SpaceTest, TheMainPlayerRunsByTheKeysAsTheCameraSeesIt) {
  // The transition to Run names no source state, so it can start from either of the others. The
  // track scales from 1 to 3 in two seconds and thereby shows how long Run has played.
  host.content["Arts/Animator/hero.controller.json"] = R"({"start": "Idle",
    "states": {"Idle": {}, "Rest": {},
               "Run": {"tracks": [{"scale": [{"time": 0, "value": 1}, {"time": 2, "value": 3}]}]}},
    "transitions": [{"from": "Idle", "to": "Rest", "when": {"Idle": 1}},
                    {"to": "Run", "when": {"AnimEnum": 1}},
                    {"from": "Run", "to": "Idle", "when": {"AnimEnum": 0}}]})";
  const auto body = At({0, 0, 0}, "hero");
  body->AddComponent<Walker>();
  SceneCharacter hero("Heroes/hero", body, AnimCtrlEnum::CharAnimator, true);
  const auto states = body->GetComponent<StatePlayer>();
  MirtFramework::GUIHelper::GetMainCamCtrl()->horizontalAngle = 180;  // it looks along x
  Frames(2);
  EXPECT_EQ(states->State(), "Idle");

  host.Send({.kind = Kind::KeyDown, .key = Key::W});
  // 30 frames are one second, in which the scale reaches 2 and the body covers 5 units. The 6
  // frames further down make 0.2 seconds and 1 unit.
  Frames(30);
  EXPECT_EQ(states->State(), "Run");
  EXPECT_NEAR(body->LocalScale().x, 2, 0.001f);
  EXPECT_TRUE(Near(hero.Position(), {5, 0, 0}));
  host.Send({.kind = Kind::KeyUp, .key = Key::W});
  host.Send({.kind = Kind::KeyDown, .key = Key::Left});
  Frames(6);
  EXPECT_TRUE(Near(hero.Position(), {5, 0, 1}));
  EXPECT_TRUE(Near(hero.Direction(), {0, 0, 1}));
  host.Send({.kind = Kind::KeyUp, .key = Key::Left});
  Frames();
  EXPECT_EQ(states->State(), "Idle");

  hero.Release();
  Frames();
  EXPECT_FALSE(hero.IsValid());
  // Rest is reachable only from Idle and only by its own condition, so the release must have set
  // that. The body outlives its character and goes back to the origin.
  EXPECT_EQ(states->State(), "Rest");
  EXPECT_EQ(body->Position(), Vec3(0));
}

TEST_F(SpaceTest, AStateGraphThatLeadsNowhereIsRefused) {
  // Run isn't among the states, and the graph has to be refused on loading, not when the
  // transition is due.
  host.content["lost.json"] = R"({"start": "Idle", "states": {"Idle": {}}, "transitions": [{"to": "Run"}]})";
  EXPECT_THROW(Assets::Load<StateGraph>("lost"), ContentError);
}

TEST_F(SpaceTest, ACharacterWithClipsPlaysThemByName) {
  const auto body = Make(R"({"position": [0, 3], "children": [{"name": "arm"}],
    "components": {"ClipPlayer": {"clips": {
      "wave": {"loop": true, "tracks": [{"path": "arm", "position": [{"time": 0}, {"time": 1, "value": 4}]}]},
      "bow": {"tracks": [{"path": "arm", "rotation": [{"time": 0}, {"time": 0.5, "value": [40, 0]}]}]}}}}})");
  const auto arm = body->Find("arm");
  SceneCharacter guest("", body, AnimCtrlEnum::CharAnimation, false);
  EXPECT_FALSE(body->GetComponent<SimpleMoveController>());

  guest.PlayAnimation("wave");
  Frames(40);
  guest.PlayAnimation("wave");
  guest.PlayAnimation("unknown");
  Frames(5);
  guest.StopPlay();
  Frames(5);
  // 45 frames are 1.5 seconds, so the loop stands at its half, 2 of 4. A restart by the second
  // call would give less, and the 5 frames after the stop must not count.
  EXPECT_TRUE(Near(arm->LocalPosition(), Vec3(2)));
  guest.PlayAnimation("bow");
  // The clip lasts half a second and doesn't loop, so it ends and holds its last angle.
  Wait(1);
  EXPECT_TRUE(Near(arm->LocalEulerAngles(), {40, 0, 0}));
  EXPECT_FALSE(body->GetComponent<ClipPlayer>()->IsPlaying());

  guest.SetPosition2D(1, 2);
  guest.SetRotation2D(-3, 0);
  // The two numbers go to x and z, and the height of 3 is kept. Facing along negative x is a turn
  // of -90 degrees.
  EXPECT_TRUE(Near(guest.Position(), {1, 3, 2}));
  EXPECT_TRUE(Near(guest.Rotation(), {0, -90, 0}));
}

TEST_F(SpaceTest, TheDemoFigureGoesToThePressedGroundOnePlaceAtATime) {
  Block({0, -0.5f, 0}, {40, 1, 40});
  Make(
      R"({"tag": "MainCamera", "position": [4, 10, 4], "rotation": [90, 0, 0], "components": {"Camera": {}}})");
  const auto body = Make(R"({"components": {"SourcePlayer": {}, "SourcePlayerTouch": {"player": "."}}})");
  Frames();
  body->GetComponent<SourcePlayer>()->Move(body->Position());  // must not leave it busy for good

  Tap(host.screenSize / 2.0f);
  // Comes while the figure is still walking and must be ignored. The same tap counts once it has
  // arrived.
  Tap({10, 10});
  EXPECT_LT(body->Position().x, 2);
  Wait(1);
  EXPECT_TRUE(Near(body->Position(), {4, 0, 4}));
  Tap({10, 10});
  Wait(1);
  EXPECT_LT(body->Position().z, 0);
}

}  // namespace
}  // namespace Pelagon
