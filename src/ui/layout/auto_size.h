#pragma once

#include "engine/widgets/layout/layout_group.h"

namespace Pelagon {

// Makes its object as large as its children laid end to end, and its parent's AutoSize follow.
class AutoSize : public LayoutController {
 public:
  void Fields(FieldVisitor& field) override;
  void Arrange(Axis axis) override;

 protected:
  void Start() override { UpdateSize(); }

 private:
  void Init();
  void UpdateSize();
  Vec2 Measure(Ref<SceneObject> object) const;

  bool autoVertical = true;
  bool autoHorizontal = true;
  Ref<SceneObject> rectTransform;
  Ref<LayoutGroup> layoutGrop;
  Ref<AutoSize> parentAutoSize;
  bool init = false;
};

}  // namespace Pelagon
