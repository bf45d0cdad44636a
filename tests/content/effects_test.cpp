/*
 * Plays the effects of the game one after another and checks that each shows something, calls back
 * as often as it should and is gone in the end. A table pairs each template with its number of
 * callbacks and a function that starts it. The loop at the end runs the same checks on each entry.
 * The effects share one root, one counter and one pool, so a case must leave the root empty for
 * the next.
 */
#include "engine/animation/tween.h"
#include "engine/widgets/graphic.h"
#include "framework/asset_paths.h"
#include "framework/assets/asset_helper.h"
#include "framework/pools/resource_manager.h"
#include "gameplay/components.h"
#include "gameplay/models/fx_model.h"
#include "support/engine_test.h"
#include "ui/components.h"
#include "ui/effects/tips_ctrl.h"
#include "ui/effects/ui_fx_ctrl.h"
#include "ui/language/language_ctrl.h"
#include "ui/panels/ui_controller.h"

namespace Pelagon {
namespace {

using EffectContentTest = EngineTest;

template <class Model>
Ref<Model> Take(const char* path) {
  // Moved under the effect root, where the loop below looks for drawings and leftovers.
  const Ref<SceneObject> effect = ResourceManager::Instance()->GetObjectFromPool(path, true, 1);
  effect->SetParent(UIController::Instance()->FxRoot());
  return effect->GetComponent<Model>();
}

// Guards against a template that names a wrong component, animation, event or picture, and so never ends.
TEST_F(EffectContentTest, EveryEffectPlaysToItsEndAndCatchesNoTouch) {
  using namespace FxPrefabPath;
  RegisterUiComponents();
  RegisterGameplayComponents();
  LanguageCtrl::Instance()->Init();
  // Turns an asset that can't be found into a failure that names its path, under the trace of the
  // effect that asked for it.
  Assets::OnMissing().Add(&owner, [](std::string_view path) { ADD_FAILURE() << "missing: " << path; });
  Make(R"({"tag": "MainCamera", "position": [0, 0, -14], "components": {"Camera": {}}})");
  const Ref<SceneObject> root = UIController::Instance()->FxRoot();
  // A target for effects that fly to something. It hangs outside the effect root, so it isn't
  // taken for a leftover.
  const Ref<SceneObject> icon = Make(R"({"rect": {}})", UIController::Instance()->UIContent());
  const Ref<ResourceManager> pool = ResourceManager::Instance();
  UIFxCtrl& fx = UIFxCtrl::Instance();

  // Shared by the cases and set back to 0 before each.
  int calls = 0;
  const Action call{&owner, [&] { ++calls; }};
  // For the effects that stay until their owner ends them.
  const auto later = [&](std::function<void()> end) {
    // Three seconds is well after the check of the first frames and leaves time to fade out before
    // the final one.
    Tweens::Sequence(&owner).ThenWait(3).ThenCall({&owner, end});
  };
  const auto giveBackLater = [&](Ref<Component> model) {
    // Captured by value, since the call comes long after the parameter is gone.
    later([pool, model] { pool->ReturnObjectToPool(model->Object()); });
  };

  struct Case {
    const char* path;
    // The total over all callbacks: a level-up effect gets the same action twice, so it must
    // arrive at 2.
    int calls;
    std::function<void(const char*)> play;
  };
  // Most effects end by themselves. Those that last until their owner acts are given back, stopped
  // or destroyed here, each in the way its model expects.
  const std::vector<Case> cases{
      {fx_uiAttack, 1, [&](auto path) { Take<UIAttackSpineFxModel>(path)->Init(call); }},
      {fx_uiDeath, 1, [&](auto path) { Take<UISpineFxBase>(path)->Init(call); }},
      {fx_killOther, 1, [&](auto path) { Take<SpineFxBase>(path)->Init(call); }},
      {fx_death, 0, [&](auto path) { Take<DeathFxModel>(path)->Init(1); }},
      {fx_levelUp, 2, [&](auto path) { Take<LevelupFxModel>(path)->Init(3, call, call); }},
      {fx_UI_Levelup, 2, [&](auto path) { Take<LevelupFxModel>(path)->Init(3, call, call); }},
      {fx_propEffect, 0,
       [&](auto path) {
         const auto aura = Take<ExpPropFxModel>(path);
         aura->Init(1);
         giveBackLater(aura);
       }},
      {fx_maxLevel, 1,
       [&](auto path) {
         const auto aura = Take<MaxLevelFxModel>(path);
         aura->Init(1, call);
         giveBackLater(aura);
       }},
      {fx_magnetic, 1,
       [&](auto path) {
         const auto field = Take<MagneticFxModel>(path);
         field->Init(1, call);
         // Ended through its own Stop, not by handing it back to the pool.
         later([field] { field->Stop(); });
       }},
      {fx_spine_fishSpeedUp, 0,
       [&](auto path) {
         const Ref<SceneObject> banner = Instantiate(path, root);
         // Made directly and not taken from the pool, so the end of the animation destroys it.
         AssetHelper::PlaySpineEffect(banner, {banner, [banner] { Destroy(banner); }});
       }},
      {fx_Marge, 1, [&](auto path) { fx.PlayEffectFx(path, Vec3(0), call); }},
      {fx_Integration, 1, [&](auto path) { fx.PlayEffectFx(path, Vec3(0), call); }},
      {fx_BackgroundSpinLight, 1,
       [&](auto path) { later([light = fx.PlayEffectFx(path, Vec3(0), call, true)] { light->Stop(); }); }},
      {uiAddMoney, 0, [&](auto path) { fx.PlayUIMoneyFx(path, root, Vec3(0), "1"); }},
      {fx_UI_FeiSubtitle, 0, [&](auto path) { fx.PlayUIFeiSubtitleFx(path, root, Vec3(0), "1"); }},
      {fx_UI_GuideMove, 1, [&](auto path) { fx.PlayGuideMoveModel(path, call); }},
      {fx_UI_GuideMearge, 0, [&](auto path) { giveBackLater(fx.PlayGuideMeargeModel(path, icon, icon)); }},
      {fx_uiExp, 1, [&](auto) { fx.PlayExpFx(Vec3(0), Vec3(1), call); }},
      {fx_feiTitleUnlockPrize, 1,
       [&](auto path) { fx.PlayAddScorePrizeTween(path, Vec3(0), Vec3(1), nullptr, call, 1, 1); }},
      // Each coin carries an fx_rewardEffect.
      {fx_Coins, 1, [&](auto path) { fx.PlayAddCoinEffect(path, Vec3(0), EnumCoinType::Coin, call, icon); }},
      {PrefabName::UITips, 0, [](auto) { TipsCtrl::Instance()->ShowTips(2001); }},
      {PrefabName::UILongTips, 0, [](auto) { TipsCtrl::Instance()->ShowLongTips(2001); }}};

  for (const Case& test : cases) {
    SCOPED_TRACE(test.path);
    calls = 0;
    test.play(test.path);
    // Gives the effect a few frames to build itself before looking at it.
    Frames(5);
    // Without this, an effect that shows nothing at all would pass as one that ended properly.
    EXPECT_FALSE(root->GetComponentsInChildren<Drawable>(Inactive::Skip).empty());
    // An effect lies over the page, and a graphic that catches touches would block the buttons
    // beneath.
    EXPECT_TRUE(Graphic::Catchers().empty());
    // Covers the 3 seconds of the effects that are ended from outside, and what they need to
    // finish after that.
    Wait(7);
    // An exact count finds a callback that comes twice as well as one that never comes.
    EXPECT_EQ(calls, test.calls);
    // Stops the whole test, because a leftover would also be counted in the cases that follow.
    ASSERT_EQ(root->ChildCount(), 0);
  }
}

}  // namespace
}  // namespace Pelagon
