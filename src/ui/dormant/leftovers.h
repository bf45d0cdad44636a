#pragma once

#include <string>
#include <string_view>

#include "engine/core/fields.h"

// Names and settings of the UI framework that nothing reads.
namespace Pelagon {

namespace SceneName {
inline constexpr std::string_view launcher = "Launcher";
inline constexpr std::string_view defaultScene = "Scene_01";
}  // namespace SceneName

namespace UIColor {
inline constexpr Color WHITE = Color::White();
inline constexpr Color BLACK = Color::Black();
inline constexpr Color RED{1, 0, 0, 1};
inline constexpr Color GREEN{0, 1, 0, 1};
}  // namespace UIColor

// How a panel frames a model.
struct UIModelSettingData {
  std::string modelResPath;
  float cameraPitch = 0;
  float cameraYaw = 90;
  float cameraDistance = 7;
  float cameraHeightOffset = 0;
  float modelCameraDepth = 6;
  float positionX = 0;
  float positionZ = 0;

  void Fields(FieldVisitor& field) {
    field("modelResPath", modelResPath);
    field("cameraPitch", cameraPitch);
    field("cameraYaw", cameraYaw);
    field("cameraDistance", cameraDistance);
    field("cameraHeightOffset", cameraHeightOffset);
    field("modelCameraDepth", modelCameraDepth);
    field("positionX", positionX);
    field("positionZ", positionZ);
  }
};

namespace Ovt {
class Expection {};
}  // namespace Ovt

}  // namespace Pelagon
