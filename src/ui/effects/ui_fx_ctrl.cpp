/*
 * Starts the pooled effects of the UI: particles, floating texts, guide fingers and flights of
 * orbs, titles and coins. The play methods take an object from the pool and hand it to a model
 * component or a tween, which runs it from then on. The orb and the title go back to the pool when
 * their tween ends, while a coin effect is destroyed by its finish function.
 */
#include "ui/effects/ui_fx_ctrl.h"

#include "engine/core/log.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/image.h"
#include "framework/asset_paths.h"
#include "framework/assets/asset_loader.h"
#include "framework/pools/resource_manager.h"
#include "ui/collect/collection_effect_system.h"
#include "ui/panels/ui_controller.h"

namespace Pelagon {
namespace {

constexpr Vec3 kSteeringHintPosition{0, -300, 0};
constexpr float kOrbScale = 2;
constexpr float kOrbTime = 0.5f;
constexpr char kTitleFlightId[] = "TitleFxAnimSeq";
constexpr float kTitlePopTime = 0.1f;
constexpr float kTitleMoveTime = 1.3f;
constexpr float kTitleScaleTime = 0.8f;
constexpr float kCoinQueuingTime = 0.1f;

void GiveBack(Ref<SceneObject> effect) { ResourceManager::Instance()->ReturnObjectToPool(effect); }

// The callback may be empty: PlayAddScorePrizeTween passes nullptr to get only the return to the
// pool.
Action CallThenGiveBack(Action callback, Ref<SceneObject> effect) {
  return {effect, [callback, effect] {
            callback();
            GiveBack(effect);
          }};
}

Ref<SceneObject> PlaceUnder(Ref<SceneObject> root, Ref<SceneObject> effect) {
  effect->SetParent(root);
  effect->ResetLocalPlacement();
  return effect;
}

std::optional<Vec3> PositionOf(Ref<SceneObject> object) {
  return object ? std::optional(object->Position()) : std::nullopt;
}

// Null when the current page is no CoinTargets; PlayAddCoinEffect then finishes without a flight.
Ref<SceneObject> CurrentPageIcon(EnumCoinType coinType) {
  const auto* page = dynamic_cast<CoinTargets*>(UIController::Instance()->CurrentPage().Get());
  if (!page) return nullptr;
  return coinType == EnumCoinType::Diamond ? page->DiamondTrans() : page->MoneyTrans();
}

}  // namespace

Ref<SceneObject> UIFxCtrl::FxRoot() {
  if (!_fxRoot) _fxRoot = UIController::Instance()->FxRoot();
  return _fxRoot;
}

Ref<SceneObject> UIFxCtrl::CreateUIFx(std::string_view path) {
  return ResourceManager::Instance()->GetObjectFromPool(path, true, 1);
}

Ref<UIFxEffectModel> UIFxCtrl::PlayEffectFx(std::string_view key, Vec3 pos, Action back, bool loop,
                                            float mul) {
  const Ref<SceneObject> effect = CreateUIFx(key);
  const Ref<UIFxEffectModel> model = effect->GetOrAddComponent<UIFxEffectModel>();
  model->Init(FxRoot(), std::move(back), loop, mul);
  // Init may move the effect under the root and reset its placement, so the world position has to
  // be set after it.
  effect->SetPosition(pos);
  effect->SetLocalScale(1);
  return model;
}

Ref<UIMoneyFxModel> UIFxCtrl::PlayUIMoneyFx(std::string_view key, Ref<SceneObject> fxRoot, Vec3 pos,
                                            std::string_view str, float /*mul*/) {
  const Ref<UIMoneyFxModel> model = CreateUIFx(key)->GetOrAddComponent<UIMoneyFxModel>();
  model->Init(fxRoot, pos, str);
  return model;
}

Ref<UIFxFeiSubtitleModel> UIFxCtrl::PlayUIFeiSubtitleFx(std::string_view key, Ref<SceneObject> fxRoot,
                                                        Vec3 pos, std::string_view str, float /*mul*/) {
  const Ref<UIFxFeiSubtitleModel> model = CreateUIFx(key)->GetOrAddComponent<UIFxFeiSubtitleModel>();
  model->Init(fxRoot, pos, str);
  return model;
}

Ref<UIFxGuideMoveModel> UIFxCtrl::PlayGuideMoveModel(std::string_view key, Action onShown) {
  const Ref<SceneObject> effect = PlaceUnder(FxRoot(), CreateUIFx(key));
  effect->SetLocalPosition(kSteeringHintPosition);
  const Ref<UIFxGuideMoveModel> model = effect->GetOrAddComponent<UIFxGuideMoveModel>();
  model->Init(std::move(onShown));
  return model;
}

Ref<UIFxGuideMeargeModel> UIFxCtrl::PlayGuideMeargeModel(std::string_view key, Ref<SceneObject> start,
                                                         Ref<SceneObject> end) {
  const auto model = PlaceUnder(FxRoot(), CreateUIFx(key))->GetOrAddComponent<UIFxGuideMeargeModel>();
  // A missing object becomes an empty position, for which Init starts no animation; the model is
  // returned all the same.
  model->Init(PositionOf(start), PositionOf(end));
  return model;
}

void UIFxCtrl::PlayExpFx(Vec3 startPos, Vec3 endPos, Action callback) {
  const Ref<SceneObject> orb = PlaceUnder(FxRoot(), CreateUIFx(FxPrefabPath::fx_uiExp));
  orb->SetLocalScale(kOrbScale);
  // The start goes from the main camera's world to the screen and then into FxRoot's rectangle,
  // while the tween takes endPos as it is.
  orb->SetAnchoredPosition(ScreenToLocal(FxRoot(), Vec2(Camera::Main()->WorldToScreen(startPos))));
  Tweens::Move(orb, endPos, kOrbTime)
      .Eased(Ease::Linear)
      .Unscaled()
      .OnComplete(CallThenGiveBack(std::move(callback), orb));
}

void UIFxCtrl::PlayAddScorePrizeTween(std::string_view key, Vec3 startPos, Vec3 endPos, Asset<Sprite> sprite,
                                      Action callback, float startScale, float endScale) {
  // Ends the previous flight first, and its kill handler gives the old title back to the pool.
  // Once the new sequence has taken the name, the same call would end that one as well.
  Tweens::Kill(kTitleFlightId);
  const Ref<SceneObject> title = PlaceUnder(FxRoot(), CreateUIFx(key));
  title->SetPosition(startPos);
  const Ref<SceneObject> picture = title->Find("Image");
  if (const Ref<Image> image = picture ? picture->GetComponent<Image>() : nullptr) {
    image->SetSprite(std::move(sprite));
    image->SetNativeSize();
  }
  // The title is scaled to startScale in 0.1 s and then moves for 1.3 s. The scaling to endScale
  // starts with the move and takes 0.8 s, so the last 0.5 s are flown at the final size, and the
  // whole lasts 1.4 s.
  Tweens::Sequence(title)
      .Named(kTitleFlightId)
      .Unscaled()
      .Then(Tweens::Scale(title, startScale, kTitlePopTime))
      .Then(Tweens::Move(title, endPos, kTitleMoveTime))
      .With(Tweens::Scale(title, endScale, kTitleScaleTime))
      .OnComplete(CallThenGiveBack(std::move(callback), title))
      .OnKill(CallThenGiveBack(nullptr, title));
}

void UIFxCtrl::PlayAddCoinEffect(std::string_view key, Vec3 startPos, EnumCoinType coinType, Action callback,
                                 Ref<SceneObject> endVec, bool isOtherCamera, Asset<Sprite> coinSprite) {
  const bool isDiamond = coinType == EnumCoinType::Diamond;
  const bool isCurrency = isDiamond || coinType == EnumCoinType::Coin;
  // Only Coin and Diamond have a default destination and picture. For another type without endVec
  // no effect is created and finish runs at once.
  if (isCurrency && !endVec) endVec = CurrentPageIcon(coinType);
  if (isCurrency && !coinSprite) {
    coinSprite = AssetLoader::Load<Sprite>(isDiamond ? "Textures/coins/diamond" : "Textures/coins/money");
  }

  const Ref<SceneObject> effect = endVec ? CreateUIFx(key) : nullptr;
  // Used by both the flight and the early return, so either way the callback runs, the blocker is
  // hidden and the effect is destroyed. The effect is null when there is no destination.
  const auto finish = [callback, effect] {
    Guarded(callback);
    UIController::Instance()->HideBlocker();
    Destroy(effect);
  };
  // An effect without this component has nothing that would call finish later, so finish must run
  // here or the blocker would stay.
  const auto flight = effect ? effect->GetComponent<MirtFramework::CollectionEffectSystem>() : nullptr;
  // The player has taken the reward, with or without a show.
  if (!flight) return finish();

  flight->SetBaseSprite(std::move(coinSprite));
  flight->SetPlayOnAwake(false);
  flight->SetDestination(endVec);
  flight->SetMoveQueuingTime(kCoinQueuingTime);
  flight->SetIsTargetResponse(true);
  flight->SetIsPlayGatherAudio(true);
  flight->SetGatherAudioName(isCurrency ? GameAudio::gatherCoin : "");
  flight->Play(FxRoot(), startPos, {this, finish}, isOtherCamera);
}

}  // namespace Pelagon
