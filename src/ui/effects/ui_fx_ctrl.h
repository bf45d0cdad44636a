#pragma once

#include <string_view>

#include "engine/core/asset.h"
#include "framework/singleton.h"
#include "ui/effects/ui_fx_guide_models.h"
#include "ui/effects/ui_fx_models.h"

namespace Pelagon {

class Sprite;

enum class EnumCoinType { Coin = 1, Diamond = 2 };

// A page that shows the player's purses. While it is the current page, coins that were given no
// destination fly to its icons.
class CoinTargets {
 public:
  virtual ~CoinTargets() = default;
  virtual Ref<SceneObject> MoneyTrans() const = 0;
  virtual Ref<SceneObject> DiamondTrans() const = 0;
};

// Plays the pooled effects of the UI. `key` is a template of FxPrefabPath; positions are in the world.
class UIFxCtrl : public Singleton<UIFxCtrl> {
 public:
  // `mul` is the lifetime in seconds. A looping effect runs until its Stop is called.
  Ref<UIFxEffectModel> PlayEffectFx(std::string_view key, Vec3 pos, Action back = nullptr, bool loop = false,
                                    float mul = UIFxEffectModel::kNaturalLifetime);

  Ref<UIMoneyFxModel> PlayUIMoneyFx(std::string_view key, Ref<SceneObject> fxRoot, Vec3 pos,
                                    std::string_view str, float mul = 1);
  Ref<UIFxFeiSubtitleModel> PlayUIFeiSubtitleFx(std::string_view key, Ref<SceneObject> fxRoot, Vec3 pos,
                                                std::string_view str, float mul = 1);

  // `onShown` runs when the finger has drawn its last figure: the moment to complete the hint.
  Ref<UIFxGuideMoveModel> PlayGuideMoveModel(std::string_view key, Action onShown);
  // The caller gives the finger back to the pool.
  Ref<UIFxGuideMeargeModel> PlayGuideMeargeModel(std::string_view key, Ref<SceneObject> start,
                                                 Ref<SceneObject> end);

  // `startPos` is in the sea, `endPos` in the UI.
  void PlayExpFx(Vec3 startPos, Vec3 endPos, Action callback = nullptr);

  // A title that is still flying is dropped, without its callback.
  void PlayAddScorePrizeTween(std::string_view key, Vec3 startPos, Vec3 endPos, Asset<Sprite> sprite,
                              Action callback, float startScale, float endScale);

  // Runs `callback` exactly once and then hides the blocker, even when there is nowhere to fly to (then
  // before it returns) or the destination goes away. Give it an owner that outlives the flight.
  void PlayAddCoinEffect(std::string_view key, Vec3 startPos, EnumCoinType coinType, Action callback,
                         Ref<SceneObject> endVec = nullptr, bool isOtherCamera = false,
                         Asset<Sprite> coinSprite = nullptr);

 private:
  Ref<SceneObject> FxRoot();
  static Ref<SceneObject> CreateUIFx(std::string_view path);

  Ref<SceneObject> _fxRoot;
};

}  // namespace Pelagon
