#pragma once

#include "engine/scene/scene_object.h"
#include "framework/singleton.h"

namespace Pelagon {

// Shows where the steering finger came down, and how far it has moved from there.
class VirtualRocker : public Component {
 public:
  void Fields(FieldVisitor& field) override;

  void OnTouchBegin(Vec2 pos);
  void OnTouchMove(Vec2 dir);
  void OnTouchEnd(Vec2 /*pos*/) { Object()->SetActive(false); }

 protected:
  void OnCreate() override;

 private:
  Ref<SceneObject> _bottom, _center;
  float _radius = 0;
  float _sqrRadius = 0;
};

// Feeds the rocker with the game's touches. InputManager::Init(true) switches it on.
class VirtualRockerCtrl : public Singleton<VirtualRockerCtrl> {
 public:
  void Init() override;
  void Dispose();

 private:
  void OnTouchBegin(Vec2 position);
  void OnTouchMove(Vec2 offset) { _rocker->OnTouchMove(offset); }
  void OnTouchEnd(Vec2 position) { _rocker->OnTouchEnd(position); }
  void StopListening();

  Ref<VirtualRocker> _rocker;
  Ref<SceneObject> _rockerParent;
};

}  // namespace Pelagon
