#pragma once

#include "ui/panels/ui_panel.h"

namespace Pelagon {

// Holds a list's header on this object while the list is scrolled past it.
class AutoStickToTop : public Component {
 public:
  void Fields(FieldVisitor& field) override;

 protected:
  void OnCreate() override;

 private:
  void BeginInit() { StartRoutine(Init()); }
  Routine Init();
  void Update() override;

  Ref<UIPanel> releatePanel;  // when set, measuring waits until it has opened
  Ref<SceneObject> target;
  Ref<SceneObject> _autoStickToTopPanel;
  Ref<SceneObject> _originParent;
  float _topY = 0;
  bool _bStickToTop = false;
  bool _bInit = false;
};

}  // namespace Pelagon
