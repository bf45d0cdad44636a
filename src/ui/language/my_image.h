#pragma once

#include "engine/widgets/image.h"

namespace Pelagon {

// Beside a picture: shows the sprite "Textures/Language/NAME_LANGUAGE" for the player's language.
class MyImage : public Component {
 public:
  void Fields(FieldVisitor& field) override;
  static Asset<Sprite> GetLangIcon(std::string_view path = "");

 protected:
  void OnCreate() override;
  void OnEnable() override { SetFont(); }

 private:
  void SetFont();

  std::string _spriteName;
  Ref<Image> _selfImage;
};

}  // namespace Pelagon
