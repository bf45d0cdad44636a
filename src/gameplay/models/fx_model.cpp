/*
 * Plays skeletal effects taken from a pool and gives them back. Single animations chain their end
 * action and their return to the playback's completion, while looping effects stay until they are
 * told to go. Each Init sets the effect up anew, since the same object is used again. DestroyModel
 * can break in at any point: it stops the playback, and with it the actions still pending.
 */
#include "gameplay/models/fx_model.h"

#include "framework/pools/resource_manager.h"

namespace Pelagon {
namespace {

// Where the top-level effect loops: around the lent body, and behind it.
constexpr int kMaxLevelLoopOrder = 11;
constexpr float kMaxLevelLoopScale = 2;
constexpr Vec3 kMaxLevelLoopShift{0, -1, 0};

}  // namespace

void FxModel::OnCreate() { _skeleton = Object()->GetComponentInChildren<SkeletonPlayer>(); }

Ref<Playback> FxModel::PlayOnce(std::string_view animation, Action then) {
  const Ref<Playback> playback = _skeleton->Play(animation);
  playback->onComplete.Add(std::move(then));
  return playback;
}

void FxModel::DestroyModel() {
  // The pending actions hang on the playback, and end with it.
  _skeleton->Stop();
  ResourceManager::Instance()->ReturnObjectToPool(Object());
}

void FxModel::DestroyAllUnder(Ref<SceneObject> root) {
  // The call is virtual, so effects with more than one skeleton stop them all.
  for (const Ref<FxModel>& effect : root->GetComponentsInChildren<FxModel>()) effect->DestroyModel();
}

Ref<Playback> SingleAnimFxModel::PlayAndGiveBack(Action endAction) {
  const auto finish = [this, endAction] {
    // Runs while the effect is still out of the pool. It must not give the effect back itself, or
    // the next line would return it twice.
    endAction();
    DestroyModel();
  };
  return PlayOnce(_animName, {this, finish});
}

void UIAttackSpineFxModel::Fields(FieldVisitor& field) {
  SingleAnimFxModel::Fields(field);
  field("eventName", _eventName);
}

void UIAttackSpineFxModel::Init(Action hitAction) {
  // The hit hangs on a named event inside the animation, not on its end, which only returns the
  // effect.
  PlayAndGiveBack()->onEvent.Add(this, [this, hitAction](std::string_view event) {
    if (event == _eventName) hitAction();
  });
}

void DeathFxModel::Init(int layer) {
  UpdateLayer(layer);
  PlayAndGiveBack();
}

void ExpPropFxModel::Init(int layer) {
  _skeleton->Play(_animName, true);
  UpdateLayer(layer);
}

void LevelupFxModel::Fields(FieldVisitor& field) {
  SingleAnimFxModel::Fields(field);
  field("front", _front);
  field("behind", _behind);
}

void LevelupFxModel::Init(int characterLayer, Action frontEndAction, Action endAction) {
  _isPlaying = true;
  // One above and one below the fish: for a fish at 12, the front is drawn at 13 and the back at
  // 11.
  _front->SetSortingOrder(characterLayer + 1);
  _behind->SetSortingOrder(characterLayer - 1);
  _front->SetAlpha(1);
  _behind->SetAlpha(0);
  _front->Play(_animName)->onComplete.Add(this, [this, frontEndAction, endAction] {
    // Comes before the action, which may destroy the effect: the other way round, a playback would
    // start on an effect already in the pool.
    PlayBehind(endAction);
    frontEndAction();
  });
}

void LevelupFxModel::PlayBehind(Action endAction) {
  _front->SetAlpha(0);
  _behind->SetAlpha(1);
  _behind->Play(_animName)->onComplete.Add(this, [this, endAction] {
    // Cleared first, so the end action already finds IsPlaying false.
    _isPlaying = false;
    endAction();
    DestroyModel();
  });
}

void LevelupFxModel::DestroyModel() {
  _isPlaying = false;
  _front->Stop();
  _behind->Stop();
  FxModel::DestroyModel();
}

void LoopingFxModel::Fields(FieldVisitor& field) {
  field("startAnim", _startAnim);
  field("loopAnim", _loopAnim);
}

void MaxLevelFxModel::Init(int layer, Action changeAction) {
  // Undoes the larger scale that StartLoop left on a used effect.
  Object()->SetLocalScale(1);
  UpdateLayer(layer);
  const auto change = [this, changeAction] {
    changeAction();
    StartLoop();
  };
  PlayOnce(_startAnim, {this, change});
}

void MaxLevelFxModel::StartLoop() {
  _skeleton->Play(_loopAnim, true);
  UpdateLayer(kMaxLevelLoopOrder);
  Object()->SetLocalScale(kMaxLevelLoopScale);
  // Adds to the present place, so a second run would lower the effect again: (3, 2, 0) becomes (3,
  // 1, 0).
  Object()->SetLocalPosition(Object()->LocalPosition() + kMaxLevelLoopShift);
}

void MagneticFxModel::Fields(FieldVisitor& field) {
  LoopingFxModel::Fields(field);
  field("endAnim", _endAnim);
}

void MagneticFxModel::Init(int layer, Action endAction) {
  _endAction = std::move(endAction);
  UpdateLayer(layer);
  PlayOnce(_startAnim, {this, [this] { _skeleton->Play(_loopAnim, true); }});
}

void MagneticFxModel::Stop() {
  PlayOnce(_endAnim, {this, &MagneticFxModel::DestroyModel});
  // The action runs at once, while the closing animation still plays; that animation's end returns
  // the effect. Emptying the member first keeps the action from running twice.
  std::exchange(_endAction, nullptr)();
}

void MagneticFxModel::ForceEnd() {
  // Dropped without being run, and no closing animation plays.
  _endAction = nullptr;
  DestroyModel();
}

}  // namespace Pelagon
