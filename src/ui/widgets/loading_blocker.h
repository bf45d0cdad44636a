#pragma once

#include "engine/scene/scene_object.h"

namespace Pelagon::Ovt {

// A blocker that, unlike the screen controller's, stays up until every Show has had its Hide.
class LoadingBlocker : public Component {
 public:
  static Ref<LoadingBlocker> Instance();  // the one created last

  void Fields(FieldVisitor& field) override { field("blocker", _blocker); }
  void Show();
  void Hide(bool force = false);

 protected:
  void OnCreate() override;

 private:
  Ref<SceneObject> _blocker;
};

}  // namespace Pelagon::Ovt
