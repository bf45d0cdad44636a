/*
 * Checks the movers, containers, camera settings and player control of the kit against numbers
 * worked out by hand. Objects are set up from JSON by Configure, which finds scene objects by
 * name, and most need Init before use. Movers are then stepped one frame at a time by Fly, and
 * containers lend and take back points. The fixture's body is shared within a test, so a second
 * run starts where the first one ended.
 */
#include "engine/dormant/orientation.h"
#include "framework/dormant/kit/camera_settings.h"
#include "framework/dormant/kit/containers.h"
#include "framework/dormant/kit/curve_move.h"
#include "framework/dormant/kit/player_move.h"
#include "gameplay/input/input_manager.h"
#include "support/space_test.h"

namespace Pelagon::ArcadeFramework {
namespace {

class KitTest : public SpaceTest {
 protected:
  // The body's position after each frame of a run toward a target that drifts.
  std::vector<Vec3> Fly(ICurveMove& mover, Vec3 target, Vec3 drift = Vec3(0)) {
    std::vector<Vec3> trail;
    // The drift is added after each step, so step n, counted from 0, aims at target + n * drift.
    // The cap ends the run of a mover that never arrives, which then shows as a wrong trail size.
    for (bool arrived = false; !arrived && trail.size() < 1000; target += drift) {
      Frames();
      arrived = mover.MoveToTarget(target);
      trail.push_back(body->Position());
    }
    return trail;
  }

  // Borrows count points and keeps them lent, returning their indices in the order they were
  // handed out.
  static std::vector<int> Take(ContainerBase& container, int count) {
    std::vector<int> indices;
    while (count-- > 0) indices.push_back(container.UsePoint().index);
    return indices;
  }

  Ref<SceneObject> body = At(Vec3(0), "body");
};

TEST_F(KitTest, ALineMoveFollowsItsTargetAndTakesTheFirstDistancesTime) {
  LineMove mover;
  mover.Init(body);
  const auto trail = Fly(mover, {0, 0, 4.9f}, {1, 0, 0});
  // The time comes from the first distance: 4.9 at a third of a unit per frame takes 15 frames.
  // The body carries the target's whole drift meanwhile, so after six frames it has x = 5 and z =
  // 2, and it ends at x = 14 after 14 drifts.
  ASSERT_EQ(trail.size(), 15u);
  EXPECT_TRUE(Near(trail[5], {5, 0, 2}));
  EXPECT_EQ(trail.back(), Vec3(14, 0, 4.9f));
  EXPECT_EQ(Fly(mover, {14, 0.9f, 4.9f}).size(), 3u);

  // Leaves a move unfinished, which Init has to forget. With speed 0 the next move then ends on
  // its target in a single frame.
  mover.MoveToTarget({100, 0, 0});
  mover.Init(body);
  Configure(mover, R"({"speed": 0})");
  EXPECT_EQ(Fly(mover, {1, 2, 3}), std::vector{Vec3(1, 2, 3)});
}

TEST_F(KitTest, AParabolaPeaksAboveItsHigherEnd) {
  // The peak lies 1 above the higher end. A target 3 up means rising 4 and falling 1, a target 3
  // down the reverse, so both take 41 frames; level ground needs only 1 each way and 27 frames.
  for (const auto& [height, frames] : {std::pair{0.0f, 27u}, {3.0f, 41u}, {-3.0f, 41u}}) {
    SCOPED_TRACE(height);
    ParabolaMove mover;
    body->SetPosition(Vec3(0));
    mover.Init(body);
    const auto trail = Fly(mover, {4, height, 0});
    ASSERT_EQ(trail.size(), frames);
    // Positions are sampled once a frame and can miss the true peak, hence the tolerance. The last
    // frame sets the exact target, so the frame before it must already be close or the body would
    // visibly jump.
    EXPECT_NEAR(std::ranges::max(trail, {}, [](Vec3 p) { return p.y; }).y, std::max(height, 0.0f) + 1, 0.16f);
    EXPECT_NEAR(trail[frames - 2].x, 4, 0.15f);
    EXPECT_EQ(trail.back(), Vec3(4, height, 0));
  }
  ParabolaMove flat;
  // Without any height to rise there is no arc to time, so the body is put on the target in the
  // first frame.
  Configure(flat, R"({"dHeight": 0})");
  flat.Init(body);
  EXPECT_EQ(Fly(flat, {9, -3, 0}), std::vector{Vec3(9, -3, 0)});
}

TEST_F(KitTest, MoveSettingsKeepTheirKinds) {
  host.content["moves.json"] = R"({"coin": {"speed": 4}, "crate": {"dHeight": 2, "gravity": -9}})";
  const auto settings = Assets::Load<CurveMoveSettings>("moves");
  // The JSON names no kind: the entries differ in their fields, speed against dHeight and gravity.
  // A cast to the wrong kind throws and fails the test.
  EXPECT_EQ(dynamic_cast<LineMoveSetting&>(*settings->_curveMoveSettingDic.at("coin")).speed, 4);
  EXPECT_EQ(dynamic_cast<ParabolaMoveSetting&>(*settings->_curveMoveSettingDic.at("crate")).gravity, -9);
}

TEST_F(KitTest, AQueueIsSpacedAlongItsLine) {
  At({1, 0, 0}, "head");
  At({1, 30, 40}, "tail");
  LineQueue queue;
  Configure(queue, R"({"posTrans1": "head", "posTrans2": "tail", "spacing": 2.5})");
  queue.Init();
  // The line is 50 long with direction (0, 0.6, 0.8). Index 2 lies 2 * 2.5 = 5 along it, which
  // adds (0, 3, 4) to the head.
  EXPECT_TRUE(Near(queue.GetPos(2), {1, 3, 4}));
}

TEST_F(KitTest, AFixedListLendsItsLowestFreePointAndNoneTwice) {
  Make(R"({"name": "shelf", "position": [10, 0], "scale": 2, "children": [
    {"name": "a"}, {"name": "b"}, {"name": "c", "position": [1, 2, 3]}]})");
  ConstantContainer shelf;
  Configure(shelf, R"({"root": "shelf", "posTransList": ["a", "b", "c"]})");
  shelf.Init();
  EXPECT_EQ(shelf.MaxPointCount(), 3);
  const ContainerPoint points[] = {shelf.UsePoint(), shelf.UsePoint(), shelf.UsePoint(), shelf.UsePoint()};
  // The child's (1, 2, 3) is doubled by the shelf's scale and moved by its x of 10. The fourth
  // request finds nothing free and gets a point without a root.
  EXPECT_TRUE(Near(points[2].Position(), {12, 4, 6}));
  EXPECT_FALSE(points[3].root);

  // Giving back that empty point must not create a place to lend.
  shelf.ReturnPoint(points[3]);
  EXPECT_FALSE(shelf.UsePoint().root);
  // Index 2 is returned twice and out of order. The lowest index still goes out first, and the
  // fourth request fails because the double return counts once.
  for (const int i : {2, 0, 2, 1}) shelf.ReturnPoint(points[i]);
  EXPECT_EQ(Take(shelf, 3), (std::vector{0, 1, 2}));
  EXPECT_FALSE(shelf.UsePoint().root);
}

TEST_F(KitTest, AGridFillsFromItsCornerRowsFirstThenAddsALayer) {
  const std::pair<std::string, Vec2> corners[] = {
      {"UpperLeft", {-1, 2}}, {"UpperRight", {1, 2}}, {"LowerLeft", {-1, -2}}, {"LowerRight", {1, -2}}};
  for (const auto& [corner, first] : corners) {
    SCOPED_TRACE(corner);
    NormalContainer grid;
    Configure(grid, R"({"root": "body", "cellCount": [2, 2], "cellSize": [1, 2, 3], "padding": 1,
                        "startCorner": ")" +
                        corner + "\"}");
    grid.Init();
    // A cell plus padding measures 2, 3 and 4 along x, y and z, which puts the centres at x = ±1
    // and z = ±2. From the start corner z changes first, then x. The lowest centre is at half the
    // cell height, 1, and the fifth point opens a layer 3 higher, at 4.
    for (const Vec3& signs : {Vec3(1, 1, 1), Vec3(1, 1, -1), Vec3(-1, 1, 1), Vec3(-1, 1, -1)}) {
      EXPECT_TRUE(Near(grid.UsePoint().offset, Vec3(first.x, 1, first.y) * signs));
    }
    const ContainerPoint fifth = grid.UsePoint();
    EXPECT_EQ(fifth.layer, 1);
    EXPECT_TRUE(Near(fifth.offset, {first.x, 4, first.y}));
  }
}

TEST_F(KitTest, AGridLendsTheLastReturnedPointOnceAndNothingWithoutCells) {
  NormalContainer grid;
  Configure(grid, R"({"root": "body", "cellCount": [2, 2]})");
  grid.Init();
  const ContainerPoint points[] = {grid.UsePoint(), grid.UsePoint()};
  // Unlike the fixed list, the grid lends the latest return first: 1, then 0, then new points.
  // Index 4 exceeds the 2 by 2 cells and so starts another layer, and the repeated return of 1
  // adds no second loan.
  for (const int i : {0, 1, 1}) grid.ReturnPoint(points[i]);
  EXPECT_EQ(Take(grid, 5), (std::vector{1, 0, 2, 3, 4}));

  // A count of zero in one direction leaves no cells at all, so the container hands out an empty
  // point.
  Configure(grid, R"({"cellCount": [3, 0]})");
  grid.Init();
  EXPECT_FALSE(grid.UsePoint().root);
}

TEST_F(KitTest, TheNormalCameraBacksAwayAlongItsOwnSight) {
  const auto camera = At(Vec3(0))->AddComponent<Camera>();
  NormalCameraSetting setting;
  EXPECT_FLOAT_EQ(setting.GetDistanceValue(), 35.0f / 85);
  setting.SetEulerAngle(camera, {0, 90, 0});
  setting.SetAngleX(camera, 30);
  // The slider's 0.2 gives a distance of 22, which fits a range from 5 to 90, as does the initial
  // 35 / 85. At a pitch of 30 degrees and facing x, the camera sits 22 * cos 30 = 11 * sqrt(3)
  // behind the target and 22 * sin 30 = 11 above it, with the offset adding 1 in z.
  setting.SetDistance(0.2f);
  setting.SetOffset({0, 0, 1});
  setting.SetAngleX(0.5f);  // the slider leaves the camera alone
  setting.SetCamera(camera, At({5, 0, 0}));
  EXPECT_TRUE(Near(camera->Object()->Position(), {5 - 11 * std::sqrt(3.0f), 11, 1}));
  EXPECT_EQ(setting.EulerAngles(), Vec3(45, 90, 0));
  EXPECT_FLOAT_EQ(setting.GetAngleXValue(), 0.5f);
}

TEST_F(KitTest, TheThirdPersonCameraLooksOverTheTargetsBack) {
  const auto camera = At(Vec3(0))->AddComponent<Camera>();
  body->SetLocalEulerAngles({0, 90, 0});
  FPSThirdCameraSetting setting;
  setting.SetFPSOffsetZ(0.2f);
  setting.SetFPSOffsetY(0.4f);
  setting.SetFPSCenterY(0.9f);
  setting.SetCamera(camera, body);
  // The body faces x, so behind it means negative x. The height slider at 0.4 and the centre
  // slider at 0.9 both come to 1.5, which is why the view is level.
  EXPECT_TRUE(Near(camera->Object()->Position(), {-2, 1.5f, 0}));
  EXPECT_TRUE(Near(ForwardOf(*camera->Object()), {1, 0, 0}));
  EXPECT_TRUE(Near({setting.GetFPSOffsetZValue(), setting.GetFPSOffsetYValue(), setting.GetFPSCenterYValue()},
                   {0.2f, 0.4f, 0.9f}));
}

TEST_F(KitTest, AWorldPointIsCarriedIntoARectangleUnlessThatIsEdgeOn) {
  const auto world = Make(R"({"components": {"Camera": {"fieldOfView": 90}}})")->GetComponent<Camera>();
  const auto ui = Make(R"({"components": {"Camera": {"orthographic": true}}})")->GetComponent<Camera>();
  const auto rect = Make(R"({"position": [0, 1, 5], "scale": 0.01})");
  const auto place = [&] { return VectorTranslateTool::WorldToAnchorPosition(world, ui, {2, 5, 10}, rect); };
  // At depth 10 with a 90 degree view, the point stands at 0.2 and 0.5 of the half height. The
  // flat camera shows that at (1, 2.5) in the world; less the rectangle's (0, 1) and divided by
  // its scale of 0.01 this gives (100, 150).
  EXPECT_TRUE(Near({place(), 0}, {100, 150, 0}, 0.01f));
  // Turned edge on, the rectangle's plane runs along the line of sight and has no point to return,
  // so the result is zero.
  rect->SetLocalEulerAngles({0, 90, 0});
  EXPECT_EQ(place(), Vec2(0));
}

TEST_F(KitTest, APlayerTurnsAndRunsWhileTouched) {
  body->AddComponent<Walker>();
  PlayerMove player;
  Configure(player, R"({"characterController": "body"})");
  std::string calls;
  const Action started{&owner, [&] { calls += '<'; }};
  const Action ended{&owner, [&] { calls += '>'; }};
  const auto input = InputManager::Instance();
  player.Init(started, ended);
  Frames();
  player.Move(false);
  EXPECT_EQ(body->Position(), Vec3(0));

  input->OnPlayerTouchBegin().Trigger({});
  // A second begin while already running must not call started again, as the final "<>" shows.
  input->OnPlayerTouchBegin().Trigger({});
  player.Move(false);
  EXPECT_TRUE(Near(body->Position(), {0, 0, 10 * kFrame}));
  input->OnPlayerTouchMove().Trigger({50, 0});
  player.Move(true);
  // A drag to the right asks for a yaw of 90 degrees, and one step covers 16% of it. The step of
  // 0.2 is 0.02 seconds at the speed of 10 seen above, taken along the new heading.
  EXPECT_NEAR(body->LocalEulerAngles().y, 90 * 0.16f, 0.01f);
  EXPECT_TRUE(Near(body->Position(), Vec3(0, 0, 10 * kFrame) + ForwardOf(*body) * 0.2f));
  input->OnPlayerTouchEnd().Trigger({});
  EXPECT_FALSE(player.IsMove());

  player.Dispose();
  input->OnPlayerTouchBegin().Trigger({});
  EXPECT_FALSE(player.IsMove());

  // With needStop off the player counts as moving without a touch, and the end of a touch neither
  // stops it nor calls ended, so calls keeps its earlier "<>".
  Configure(player, R"({"needStop": false})");
  player.Init(started, ended);
  input->OnPlayerTouchEnd().Trigger({});
  EXPECT_TRUE(player.IsMove());
  EXPECT_EQ(calls, "<>");
}

}  // namespace
}  // namespace Pelagon::ArcadeFramework
