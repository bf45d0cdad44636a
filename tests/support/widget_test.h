#pragma once

#include "engine/widgets/canvas.h"
#include "support/engine_test.h"

namespace Pelagon {

// A touchable canvas on which a layout unit is a pixel, with its centre at (540, 960).
class WidgetTest : public EngineTest {
 protected:
  static Vec2 CenterOf(Ref<SceneObject> object) { return ScreenRect(object).Center(); }

  Ref<SceneObject> Add(std::string_view json) { return Make(json, canvas); }

  Ref<SceneObject> canvas = Make(R"({
    "components": {"Canvas": {"camera": "camera"}, "CanvasScaler": {}, "Raycaster": {}, "EventSystem": {}},
    "children": [{"name": "camera", "components": {"Camera": {"orthographic": true, "background": "#000000"}}}]})");
};

}  // namespace Pelagon
