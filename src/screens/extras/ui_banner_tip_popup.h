#pragma once

#include "ui/panels/ui_window.h"

namespace Pelagon {

class CanvasGroup;
class Image;
class MyText;
class Sprite;

// A line of news that slides across the page and fades away.
class UIBannerTipPopup : public UIPopup {
 public:
  void Fields(FieldVisitor& field) override;
  void SetImage(const std::string& tip, const Asset<Sprite>& sprite);

 protected:
  void OnCreate() override;
  void InitWindow(const std::any& arg) override;
  void InitPopup() override {}

 private:
  Ref<CanvasGroup> _bgCanvasGroup;
  Ref<SceneObject> _contentRect;
  Ref<MyText> _title;
  Ref<Image> _icon;
  float _fadeInTime = 0.3f;
  float _fadeOutTime = 0.3f;
  float _moveInTime = 0.5f;
  float _moveOutTime = 0.3f;
  float _stayTime = 1;
  Vec2 _startPos{0};
};

}  // namespace Pelagon
