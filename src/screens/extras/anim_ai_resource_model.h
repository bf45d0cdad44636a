#pragma once

#include "engine/animation/skeleton.h"
#include "framework/update_event.h"
#include "gameplay/direction.h"
#include "gameplay/tables/character_level_mgr.h"

namespace Pelagon {

class CapsuleCollider;

// One fish of the main page's food chain. It swims to the middle; the last of the chain swims right across.
class AnimAIResourceModel : public Component {
 public:
  void Fields(FieldVisitor& field) override { field("skeletonGraphic", _skeletonGraphic); }

  // `index` is its place in the chain.
  void Init(int index, Direction createDir);
  void Death();
  void DestroyModel();
  int Level() const { return _levelConfig->lv; }

 protected:
  void OnCreate() override;

 private:
  void StartMove();
  void OnContact(Ref<CapsuleCollider> other);

  Ref<SkeletonImage> _skeletonGraphic;
  Vec2 _offset{0};  // the picture's left and right edges
  Direction _createDir = Direction::Left;
  Vec2 _moveDir{0};
  UpdateHandle _moveUpdater;
  const CharacterLevelConfig* _levelConfig = nullptr;
  bool _alive = false;
  int _index = 0;
};

}  // namespace Pelagon
