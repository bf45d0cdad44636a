#pragma once

#include "ui/panels/ui_window.h"

namespace Pelagon {

class MyButton;
class UIThemeWindowItem;

// The choice between the sea and the machines.
class UIThemeWindow : public UIWindow {
 public:
  void Fields(FieldVisitor& field) override;

 protected:
  void OnCreate() override;
  void InitWindow(const std::any& arg) override;

 private:
  Ref<SceneObject> _bg;
  Ref<MyButton> _backBtn;
  Ref<UIThemeWindowItem> _seaBtn, _mechBtn;
};

}  // namespace Pelagon
