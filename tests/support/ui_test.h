#pragma once

#include "engine/widgets/canvas.h"
#include "framework/logging/debug_util.h"
#include "support/engine_test.h"
#include "ui/components.h"
#include "ui/panels/ui_controller.h"

namespace Pelagon {

// An engine with the game's canvas and no screen on it.
class UiTest : public EngineTest {
 protected:
  UiTest() {
    RegisterUiComponents();
    ui = UIController::Instance();
  }

  Ref<SceneObject> MakeUi(std::string_view json) { return Make(json, ui->UIContent()); }
  static Vec2 CenterOf(Ref<SceneObject> object) { return ScreenRect(object).Center(); }
  void TapOn(Ref<SceneObject> object) { Tap(CenterOf(object)); }

  // The screen controller's lines are written by a worker.
  int Logged(std::string_view text) const {
    DebugUtil::Flush();
    return log.Count(text);
  }

  Ref<UIController> ui;
};

}  // namespace Pelagon
