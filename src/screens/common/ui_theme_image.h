#pragma once

#include "engine/scene/scene_object.h"

namespace Pelagon {

class Image;

// Beside an Image: shows the current theme's picture of that name.
class UIThemeImage : public Component {
 public:
  void Fields(FieldVisitor& field) override;

 protected:
  void OnCreate() override;

 private:
  void OnChangeTheme();

  std::string _spriteName;
  bool _setNativeSize = false;
  std::string _spritePath;
  Ref<Image> _selfImg;
  int _stageId = -1;
};

}  // namespace Pelagon
