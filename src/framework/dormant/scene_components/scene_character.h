#pragma once

#include "engine/dormant/physics3d/walker.h"
#include "framework/dormant/scene_components/anim_ctrl.h"

namespace Pelagon {

// Walks its object by the keyboard, as the main camera sees it. It waits for Init.
class SimpleMoveController : public Component {
 public:
  void Fields(FieldVisitor& field) override { field("speed", speed); }
  void Init(std::shared_ptr<IAnimCtrl> wrapper) { animCtrl = std::move(wrapper); }

  float speed = 5;

 protected:
  void Start() override;

 private:
  void Update() override;

  Ref<SceneObject> mainCamTransform;
  float h = 0;
  float v = 0;
  Vec3 moveVec{0};
  Ref<Walker> charCtrl;
  std::shared_ptr<IAnimCtrl> animCtrl;
};

// A figure in a 3D scene.
class ISceneCharacter : public IAnimBehavior {
 public:
  virtual Ref<SceneObject> gameObject() const = 0;
  Ref<SceneObject> transform() const { return gameObject(); }
  bool IsValid() const { return static_cast<bool>(gameObject()); }

  Vec3 Position() const { return transform()->Position(); }
  void SetPosition(Vec3 position) { transform()->SetPosition(position); }
  Vec3 Rotation() const { return transform()->LocalEulerAngles(); }
  void SetRotation(Vec3 degrees) { transform()->SetLocalEulerAngles(degrees); }
  Vec3 Direction() const;
  void SetDirection(Vec3 forward);
  bool Visible() const { return gameObject()->ActiveSelf(); }
  void SetVisible(bool visible) { gameObject()->SetActive(visible); }

  void SetPosition2D(float x, float z) { SetPosition({x, Position().y, z}); }
  void SetRotation2D(float x, float z) { SetDirection({x, 0, z}); }

  virtual void Release() = 0;
};

// An object with its animation. The main player also gets the keyboard and the camera.
class SceneCharacter : public ISceneCharacter {
 public:
  SceneCharacter(std::string path, Ref<SceneObject> entity, AnimCtrlEnum kind, bool mainPlayer);

  const std::string& PrefabPath() const { return _prefabPath; }
  Ref<SceneObject> gameObject() const override { return _entity; }
  // Puts the object back at the origin and lets go of it.
  void Release() override;

  void PlayAnimation(const std::string& animName, Finished callback = nullptr) override;
  void PlayAnimation(int animState, Finished callback = nullptr) override;
  void StopPlay() override { animCtrl->StopPlay(); }

 private:
  std::string _prefabPath;
  Ref<SceneObject> _entity;
  std::shared_ptr<IAnimCtrl> animCtrl;
  Ref<SimpleMoveController> moveController;
  AnimCtrlEnum animCtrlEnum;
  bool isMainPlayer;
};

// Base of a character that can die.
class CharacterBase : public Component {
 public:
  void Fields(FieldVisitor& field) override { field("alive", _alive); }
  bool Alive() const { return _alive; }

 protected:
  bool _alive = false;
};

}  // namespace Pelagon
