/*
 * Renders the backdrop prefab in front of a camera with a magenta background and looks for magenta
 * pixels, which mark places that nothing covered. The fixture builds the scene, Shot renders it
 * and Gaps counts the holes.
 */
#include "engine/core/frame.h"
#include "engine/render/renderer.h"
#include "gameplay/components.h"
#include "support/data_test.h"
#include "ui/components.h"
#include "ui/panels/ui_controller.h"

namespace Pelagon {
namespace {

class BackdropTest : public DataTest {
 protected:
  // Components are registered before the prefab is made, because templates refer to them by name.
  BackdropTest() {
    host.screenSize = {90, 160};
    LoadPlayer();
    RegisterUiComponents();
    RegisterGameplayComponents();
    camera = Make(R"({"tag": "MainCamera", "position": [0, 0, -14],
                      "components": {"Camera": {"background": "#ff00ff", "layers": ["Default"]}}})");
    Instantiate("Prefabs/Backdrop/Backdrop");
  }

  Bitmap Shot() {
    Frames(2);
    return Renderer::Capture();
  }

  // Where the camera's background shows through.
  static int Gaps(const Bitmap& shot) {
    // Magenta has high red and almost no green; each matching pixel adds one.
    int gaps = 0;
    for (int y = 0; y < shot.height; ++y) {
      for (int x = 0; x < shot.width; ++x) gaps += shot.At(x, y).r > 0.6f && shot.At(x, y).g < 0.2f;
    }
    return gaps;
  }

  Ref<SceneObject> camera;
};

TEST_F(BackdropTest, FillsTheViewAtEveryDepthAndAspect) {
  for (const Vec2& screen : {Vec2(90, 210), Vec2(90, 160), Vec2(120, 160)}) {
    for (const float z : {-14.0f, -42.0f}) {
      host.screenSize = screen;
      camera->SetPosition({0, 0, z});
      EXPECT_EQ(Gaps(Shot()), 0) << screen.x << " x " << screen.y << " at " << z;
    }
  }
}

TEST_F(BackdropTest, MovesInAFrozenGameAndFollowsTheTheme) {
  Time::SetScale(0);
  const Bitmap sea = Shot();
  Wait(1);
  // Scaled time stands still, so only motion on unscaled time can change the picture.
  EXPECT_NE(Shot().rgba, sea.rgba);

  PlayerMgr::Instance().SetCurrentStage(2);
  EXPECT_GT(sea.At(45, 150).b - Shot().At(45, 150).b, 0.1f);
}

TEST_F(BackdropTest, IsNotDrawnUnderAPagesOwnSea) {
  Frames(2);
  const float alone = Renderer::DrawFrame().overdraw;
  const Ref<SceneObject> page =
      Instantiate("Prefabs/Backdrop/PageBackdrop", UIController::Instance()->UIContent());
  EXPECT_EQ(Gaps(Shot()), 0);
  // Drawing both seas would add far more than a fifth to the overdraw, so the first must be
  // skipped.
  EXPECT_LT(Renderer::DrawFrame().overdraw, alone * 1.2f);

  page->SetActive(false);
  // With the page hidden the first backdrop has to return, or gaps would show.
  EXPECT_EQ(Gaps(Shot()), 0);
}

}  // namespace
}  // namespace Pelagon
