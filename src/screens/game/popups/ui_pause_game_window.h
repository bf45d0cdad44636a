#pragma once

#include "framework/update_event.h"
#include "ui/panels/ui_window.h"

namespace Pelagon {

// Freezes the game a while after the finger has lifted, until a tap anywhere.
class UIPauseGameWindow : public UIWindow {
 public:
  void Fields(FieldVisitor& field) override { field("bgGo", _bgGo); }

 protected:
  void OnCreate() override;
  void InitWindow(const std::any& arg) override;

 private:
  void Resume();

  Ref<SceneObject> _bgGo;
  TimerHandle _showInterAdTimer;
};

}  // namespace Pelagon
