/*
 * Checks casts against solids, a walking capsule, path finding on a mesh built from tagged blocks,
 * and the XML reader. The shapes are simple enough that each contact point and stopping place can
 * be worked out by hand. The walker tests move the body by direct calls, while the navigation
 * tests set a target and let frames run. Navigation follows changes to the scene, so blocks are
 * switched off or registered in the middle of a test.
 */
#include "support/space_test.h"

#include <pugixml.hpp>

#include "engine/dormant/orientation.h"
#include "engine/dormant/physics3d/walker.h"
#include "engine/dormant/xml.h"
#include "framework/dormant/kit/nav_mesh.h"

namespace Pelagon {
namespace {

using namespace ArcadeFramework;

constexpr Vec3 kDown{0, -1, 0};

TEST_F(SpaceTest, CastsMeetFacesEdgesAndBalls) {
  Block({0, 0, 0}, {2, 2, 2});
  Block({10, 0, 0}, {2, 2, 2})->SetLocalEulerAngles({0, 0, 45});
  // A scale of 2 makes the ball's radius 1, so 0.6 beside its centre the surface is 0.8 high.
  Make(R"({"position": [20, 0, 0], "scale": 2, "components": {"BallSolid": {}}})");
  // The ramp climbs 2 over a length of 4, so its height is 1 halfway, where the last case meets
  // it.
  host.content["ramp.json"] = R"({"vertices": [[0, 0, -4], [0, 0, 4], [4, 2, 0]], "indices": [0, 1, 2]})";
  Make(R"({"position": [30, 0, 0], "components": {"MeshHolder": {"mesh": "ramp"}, "MeshSolid": {}}})");

  const float diagonal = std::sqrt(0.5f);
  const struct {
    // Where the sphere comes down and how thick it is; 0 makes it a ray. At 1.3 with radius 0.5
    // the centre passes 0.3 beside the box's edge, so the normal is (0.3, 0.4) / 0.5 = (0.6, 0.8).
    float x, radius;
    Vec3 point, normal;
  } cases[] = {{0, 0, {0, 1, 0}, {0, 1, 0}},  // on the seam between two triangles
               {0.5f, 0.5f, {0.5f, 1, 0}, {0, 1, 0}},
               {1.3f, 0.5f, {1, 1, 0}, {0.6f, 0.8f, 0}},
               {10.5f, 0, {10.5f, 2 * diagonal - 0.5f, 0}, {diagonal, diagonal, 0}},
               {20.6f, 0, {20.6f, 0.8f, 0}, {0.6f, 0.8f, 0}},
               {21.2f, 1, {20.6f, 0.8f, 0}, {0.6f, 0.8f, 0}},
               {32, 0, {32, 1, 0}, glm::normalize(Vec3(-1, 2, 0))}};
  for (const auto& [x, radius, point, normal] : cases) {
    SCOPED_TRACE(x);
    // The direction is three units long on purpose. The distance must come out in world units all
    // the same.
    const auto hit = Solids::CastSphere({{x, 300, 0}, kDown * 3.0f}, radius);
    ASSERT_TRUE(hit);
    EXPECT_TRUE(Near(hit->point, point));
    EXPECT_TRUE(Near(hit->normal, normal));
    // The distance is the way of the sphere's centre, which stops one radius from the contact
    // along the normal. For 1.3 that is 300 - 1 - 0.4 = 298.6.
    EXPECT_NEAR(hit->distance, 300 - point.y - normal.y * radius, 0.001f);
  }
  EXPECT_FALSE(Solids::CastRay({{1.01f, 300, 0}, kDown}));
  // The sphere's side passes at 1.01, just as far outside the box as the ray above.
  EXPECT_FALSE(Solids::CastSphere({{1.51f, 300, 0}, kDown}, 0.5f));
  EXPECT_FALSE(Solids::CastRay({{0, 300, 0}, -kDown}));
}

TEST_F(SpaceTest, ACastTakesTheNearestSolidThatCounts) {
  const auto middle = Block({0, 5, 0}, Vec3(1));
  const auto top = Block({0, 8, 0}, Vec3(1));
  const auto ground = Block({0, 0, 0}, Vec3(1));
  ground->SetLayer(LayerIndex("Terrain"));
  const Ray ray{{0, 10, 0}, kDown};

  EXPECT_EQ(Solids::CastRay(ray).value().solid->Object(), top);
  EXPECT_EQ(Solids::CastRay(ray, 10, 1u << LayerIndex("Terrain")).value().solid->Object(), ground);
  // The ray begins inside the top block, which therefore doesn't count.
  EXPECT_EQ(Solids::CastRay({top->Position(), kDown}).value().solid->Object(), middle);
  // The top block's upper face is at 8.5, 1.5 below the start and so just out of reach.
  EXPECT_FALSE(Solids::CastRay(ray, 1.4f));
  top->SetActive(false);
  EXPECT_EQ(Solids::CastRay(ray).value().solid->Object(), middle);
}

TEST_F(SpaceTest, AMeshThatNamesAMissingVertexIsRefused) {
  host.content["bad.json"] = R"({"vertices": [[0, 0, 0], [1, 0, 0]], "indices": [0, 1, 2]})";
  EXPECT_THROW(Assets::Load<TriangleMesh>("bad"), ContentError);
}

TEST_F(SpaceTest, AWalkerLandsSlidesAlongWallsAndStopsInCorners) {
  Block({0, -0.5f, 0}, {40, 1, 40});
  Block({3, 1, 0}, {0.1f, 0.1f, 40});  // a rail at its waist, which neither end of the capsule meets
  Block({0, 1, 10.5f}, {40, 2, 1});
  // A trigger stands in the way at 1.5, and the walker has to pass through it.
  Block({1.5f, 1, 0}, {0.1f, 2, 40})->GetComponent<Solid>()->trigger = true;
  const auto body = At({0, 5, 0});
  const auto walker = body->AddComponent<Walker>();
  // The body's own ball sticks out in front of the capsule and must not block it.
  body->AddComponent<BallSolid>()->center = {0.6f, 0, 0};

  // One step far deeper than the floor is thick must still end on top of it.
  walker->Move({0, -100, 0});
  EXPECT_TRUE(Near(body->Position(), {0, 1, 0}, 0.01f));
  walker->Move({6, 0, 4});
  // The rail's face is at 2.95 and the capsule's radius is 0.5, which gives 2.45. The movement
  // along the rail is kept in full.
  EXPECT_TRUE(Near(body->Position(), {2.45f, 1, 4}, 0.01f));
  // Pressing into the corner again and again must neither push the walker through nor shake it
  // loose.
  for (int i = 0; i < 100; ++i) walker->Move({0.2f, -0.1f, 0.2f});
  EXPECT_TRUE(Near(body->Position(), {2.45f, 1, 9.5f}, 0.01f));
  walker->Move({-1, 0, 0});
  EXPECT_TRUE(Near(body->Position(), {1.45f, 1, 9.5f}, 0.01f));
}

TEST_F(SpaceTest, AWalkerClimbsGentleSlopesOnly) {
  const auto slope = Block({0, 0, 0}, {40, 0.1f, 40});
  const auto walker = At(Vec3(0))->AddComponent<Walker>();
  for (const auto& [degrees, climbs] : {std::pair{30.0f, true}, {60.0f, false}}) {
    slope->SetLocalEulerAngles({0, 0, degrees});
    walker->Object()->SetPosition({-3, 1, 0});
    // The steps are level, so any height gained comes from the slope.
    for (int i = 0; i < 50; ++i) walker->Move({0.2f, 0, 0});
    EXPECT_EQ(walker->Object()->Position().y > 1.01f, climbs) << degrees;
  }
}

// A floor with a wall across the straight way from (-6, 0, 0) to (6, 0, 0).
class NavigationTest : public SpaceTest {
 protected:
  NavigationTest() { mover.Init(agent); }

  static Ref<SceneObject> Tagged(Vec3 center, Vec3 size) {
    const auto block = Block(center, size);
    block->AddComponent<NavMeshSourceTag>();
    return block;
  }

  // How far it strays from the straight way.
  float WalkTo(Vec3 target) {
    mover.SetTarget(target);
    float detour = 0;
    // The limit of 300 frames ends a walk that doesn't arrive. The caller's check of the position
    // then fails.
    for (int frame = 0; frame < 300 && !mover.Arrive(); ++frame) {
      Frames();
      detour = std::max(detour, std::abs(body->Position().z));
    }
    return detour;
  }

  // These four depend on each other from top to bottom: the agent needs the body, and the
  // constructor hands the agent to the mover.
  Ref<SceneObject> floor = Tagged({0, -0.5f, 0}, {-20, 1, 20});  // mirrored, and still ground
  Ref<SceneObject> wall = Tagged({0, 0.75f, 0}, {1, 1.5f, 8});
  Ref<SceneObject> body = At({-6, 0, 0});
  Ref<Navigator> agent = body->AddComponent<Navigator>();
  NavMeshAgentMove mover;
};

TEST_F(NavigationTest, ItWalksAroundAWallAndStraightOnceThatIsGone) {
  // The wall ends 4 from the middle, and the agent keeps some room beside it.
  EXPECT_GT(WalkTo({6, 0, 0}), 4.3f);
  EXPECT_TRUE(Near(body->Position(), {6, 0, 0}, 0.15f));
  EXPECT_TRUE(Near(ForwardOf(*body), {0, 0, 1}));

  mover.SetTarget({-6, 0, 0});
  // The straight way is 12 long. Around the wall it is twice the root of 6² + 4.3², about 14.8.
  EXPECT_GT(agent->RemainingDistance(), 14);
  wall->SetActive(false);
  agent->turns = true;
  agent->turnSpeed = 45;
  Wait(1);
  // The way was planned around the wall, so it must have been planned anew. One second takes the
  // body 4 units and turns it 45 of the 90 degrees.
  EXPECT_TRUE(Near(body->Position(), {2, 0, 0}, 0.15f));
  EXPECT_NEAR(body->LocalEulerAngles().y, -45, 2);

  agent->stoppingDistance = 3;
  WalkTo({-6, 0, 0});
  Wait(1);
  EXPECT_TRUE(Near(body->Position(), {-3, 0, 0}, 0.2f));
}

TEST_F(NavigationTest, ItStopsBeforeABarrierAndNeverArrivesWithoutGround) {
  // Longer than the floor is wide, so there is no way round. The walk ends as near as it can get,
  // and that counts as arrived.
  Tagged({3, 1.5f, 0}, {1, 3, 30});
  WalkTo({6, 0, 0});
  EXPECT_TRUE(mover.Arrive());
  EXPECT_NEAR(body->Position().x, 1.9f, 0.3f);

  floor->SetActive(false);
  mover.SetTarget({-6, 0, 0});
  EXPECT_FALSE(mover.Arrive());
}

TEST_F(NavigationTest, SourcesCountOnceAndOnlyWithinTheSnappedBounds) {
  NavMeshSourceData island(Block({106, -0.5f, 0}, {8, 1, 8}));
  const auto reachable = [] { return !Navigation::FindPath({106, 0, 0}, {107, 0, 1}).empty(); };
  const auto builder = DynamicNavMeshBuilder::Instance();
  builder->Object()->SetPosition({19, 0, 0});
  // Registers and rebuilds at once, but the island is still outside the bounds. Two units further
  // they take it in.
  island.AddToNavMeshBuilder(true);
  EXPECT_FALSE(reachable());

  builder->Object()->SetPosition({21, 0, 0});
  builder->UpdateNavMesh();
  EXPECT_TRUE(reachable());

  // Registered a second time, yet a single removal is enough. That removal doesn't rebuild, so the
  // old mesh holds until the update.
  island.AddToNavMeshBuilder(true);
  island.RemoveFromNavMeshBuilder(false);
  EXPECT_TRUE(reachable());
  builder->UpdateNavMesh();
  EXPECT_FALSE(reachable());
}

TEST(XmlDocumentTest, ItReadsUtf8WritesIndentedAndRefusesBrokenText) {
  // Begins with a byte order mark and quotes with apostrophes. The output has double quotes, and
  // the ampersand is escaped again.
  const XmlDocument document = XmlDocument::Parse("\xEF\xBB\xBF<sea><fish name='鱼'>a &amp; b</fish></sea>");
  EXPECT_STREQ(document.Tree().child("sea").child_value("fish"), "a & b");
  EXPECT_THAT(document.IndentedText(),
              testing::EndsWith("<sea>\n  <fish name=\"鱼\">a &amp; b</fish>\n</sea>\n"));
  EXPECT_THROW(XmlDocument::Parse("<sea><fish></sea>"), std::runtime_error);
  EXPECT_THROW(XmlDocument::Parse(""), std::runtime_error);
}

}  // namespace
}  // namespace Pelagon
