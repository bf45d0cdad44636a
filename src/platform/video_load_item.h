#pragma once

#include "engine/scene/scene_object.h"

namespace Pelagon {

class Button;

// The spinner that covers a reward button until an ad is ready.
class VideoLoadItem : public Component {
 public:
  void Fields(FieldVisitor& field) override;
  void Check(bool isLoad);

 private:
  void OnCreate() override;
  void OnDestroy() override;

  Ref<Button> _btn;
  Ref<SceneObject> _loadTrans;
  bool _isCommonBtn = true;
};

}  // namespace Pelagon
