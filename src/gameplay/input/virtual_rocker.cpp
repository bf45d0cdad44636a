/*
 * Draws the steering control where the finger lands. The controller listens to the InputManager,
 * converts the start of a touch from screen pixels to the game root's coordinates and hands it to
 * the rocker, whose centre then follows the finger's offset up to the rim. Init creates the rocker
 * hidden; a touch shows it.
 */
#include "gameplay/input/virtual_rocker.h"

#include "engine/widgets/canvas.h"
#include "framework/pools/resource_manager.h"
#include "gameplay/input/input_manager.h"
#include "gameplay/models/model_creater.h"
#include "ui/panels/ui_controller.h"

namespace Pelagon {

void VirtualRocker::Fields(FieldVisitor& field) {
  field("bottom", _bottom);
  field("center", _center);
}

void VirtualRocker::OnCreate() {
  _radius = _bottom->Size().x / 2;
  _sqrRadius = _radius * _radius;
}

void VirtualRocker::OnTouchBegin(Vec2 pos) {
  Object()->SetActive(true);
  _bottom->SetAnchoredPosition(pos);
  _center->SetAnchoredPosition(Vec2(0));
}

void VirtualRocker::OnTouchMove(Vec2 dir) {
  // Beyond the rim the direction is kept and the length cut: with a radius of 50, (60, 80) becomes
  // (30, 40). A zero offset never gets to normalize.
  _center->SetAnchoredPosition(glm::dot(dir, dir) > _sqrRadius ? glm::normalize(dir) * _radius : dir);
}

void VirtualRockerCtrl::Init() {
  // Keeps a repeated Init from subscribing twice.
  StopListening();
  InputManager& input = *InputManager::Instance();
  input.OnPlayerTouchBegin().AddListener({this, &VirtualRockerCtrl::OnTouchBegin});
  input.OnPlayerTouchMove().AddListener({this, &VirtualRockerCtrl::OnTouchMove});
  input.OnPlayerTouchEnd().AddListener({this, &VirtualRockerCtrl::OnTouchEnd});

  _rockerParent = UIController::Instance()->GameRoot();
  if (!_rocker) {
    _rocker = ModelCreater::Instance().CreateModel<VirtualRocker>("Prefabs/UI/VirtualRocker", _rockerParent);
  }
  _rocker->Object()->SetActive(false);
}

void VirtualRockerCtrl::Dispose() {
  // Listening stops first, as the touch handlers use the rocker without checking that there is
  // one.
  StopListening();
  // The reference is emptied, so a second Dispose returns nothing and the next Init creates a
  // rocker again.
  if (_rocker) ResourceManager::Instance()->ReturnObjectToPool(std::exchange(_rocker, nullptr)->Object());
}

void VirtualRockerCtrl::StopListening() {
  InputManager& input = *InputManager::Instance();
  input.OnPlayerTouchBegin().RemoveLisener({this, &VirtualRockerCtrl::OnTouchBegin});
  input.OnPlayerTouchMove().RemoveLisener({this, &VirtualRockerCtrl::OnTouchMove});
  input.OnPlayerTouchEnd().RemoveLisener({this, &VirtualRockerCtrl::OnTouchEnd});
}

void VirtualRockerCtrl::OnTouchBegin(Vec2 position) {
  _rocker->OnTouchBegin(ScreenToLocal(_rockerParent, position));
}

}  // namespace Pelagon
