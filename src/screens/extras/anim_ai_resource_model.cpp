/*
 * Swims a fish across the layout and settles which one is eaten when two touch. Init places it at
 * the screen's edge and starts a per-frame updater; contact with a higher level, or the end of the
 * last fish's crossing, leads to Death, which returns the object to the pool and reports its place
 * in the chain. DestroyModel returns it without that report.
 */
#include "screens/extras/anim_ai_resource_model.h"

#include "engine/core/frame.h"
#include "engine/physics/collider.h"
#include "framework/event_dispatcher.h"
#include "framework/pools/resource_manager.h"
#include "framework/update_manager.h"
#include "gameplay/tables/constant_mgr.h"
#include "ui/panels/ui_controller.h"

namespace Pelagon {
namespace {

constexpr float kLayoutUnitsPerSeaUnit = 200;

}  // namespace

void AnimAIResourceModel::OnCreate() {
  const Rect picture = _skeletonGraphic->Object()->LocalRect();
  _offset = {picture.Min().x, picture.Max().x};
  Object()->GetComponent<CapsuleCollider>()->onContact.Add(this, &AnimAIResourceModel::OnContact);
}

void AnimAIResourceModel::Init(int index, Direction createDir) {
  _createDir = createDir;
  _skeletonGraphic->SetAlpha(1);
  Object()->SetLocalScale(Vec3(createDir == Direction::Left ? 1 : -1, 1, 1));
  _index = index;
  const int lv = ConstantMgr::Config().mainPageCharacterLvArr.at(index);
  _levelConfig = CharacterLevelMgr::Instance().GetLevelConfig(lv);
  if (!_levelConfig) throw std::out_of_range("there is no fish level " + std::to_string(lv));
  StartMove();
  _alive = true;
}

void AnimAIResourceModel::StartMove() {
  const bool isLast = _index == std::ssize(ConstantMgr::Config().mainPageCharacterLvArr) - 1;
  const float halfWidth = std::floor(UIVariable::ScreenCenterPos().x);
  _moveDir = {_createDir == Direction::Left ? 1 : -1, 0};
  // With a half width of 540 and a picture from -100 to 100, a fish created on the left starts at
  // x = -640 and aims for 0, or for 640 if it is the last.
  const Vec2 aim = isLast ? _moveDir * (halfWidth + _offset.y) : Vec2(0);
  Object()->SetAnchoredPosition(_moveDir * (_offset.x - halfWidth));

  // Negative once the fish is beyond the aim in its own direction, so a frame that steps over the
  // point still ends the swim.
  const auto hasPassed = [this, aim] { return glm::dot(aim - Object()->AnchoredPosition(), _moveDir) < 0; };
  const auto swim = [this] {
    const float speed = _levelConfig->moveSpeed * kLayoutUnitsPerSeaUnit;
    Object()->SetAnchoredPosition(Object()->AnchoredPosition() + _moveDir * Time::Delta() * speed);
  };
  _moveUpdater.Destroy();
  _moveUpdater = Extension::AddUpdateListener(this, UpdaterType::Update, hasPassed, swim, [this, isLast] {
    if (isLast) Death();
  });
}

void AnimAIResourceModel::OnContact(Ref<CapsuleCollider> other) {
  const auto fish = other->Object()->GetComponent<AnimAIResourceModel>();
  // Of two touching fish the lower level dies; equal levels leave both alive.
  if (!_alive || !fish || !fish->_alive || Level() >= fish->Level()) return;
  EventDispatcher::Instance().TriggerEvent(
      EventArgsOne(EnumEventType::Event_MainPage_CreateAnimCharacterDeathFx, Object()->Position()));
  Death();
}

void AnimAIResourceModel::Death() {
  // Comes before the event, since a listener may take the next fish from the pool while handling
  // it.
  DestroyModel();
  EventDispatcher::Instance().TriggerEvent(
      EventArgsOne(EnumEventType::Event_MainPage_AnimCharacterDeath, _index));
}

void AnimAIResourceModel::DestroyModel() {
  _moveUpdater.Destroy();
  if (std::exchange(_alive, false)) ResourceManager::Instance()->ReturnObjectToPool(Object());
}

}  // namespace Pelagon
