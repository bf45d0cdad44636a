#pragma once

#include "engine/widgets/image.h"
#include "framework/update_event.h"

namespace Pelagon {

class CanvasGroup;
class Slider;

// A UI element that stays over a point of the world.
class WorldUIModel : public Component {
 public:
  virtual void Init(Ref<SceneObject> parentTrans, Ref<SceneObject> followTrans, UpdaterType type,
                    Vec3 offset);
  virtual void DestroyModel();

 private:
  void Place();

  Ref<SceneObject> _parentTrans;
  Ref<SceneObject> _followTrans;
  UpdateHandle _updater;
  Vec3 _offset{0};
};

// The health bar over the player's fish.
class UIBloodInfoModel : public WorldUIModel {
 public:
  void Fields(FieldVisitor& field) override;

  void InitSlider(int maxBlood);
  void UpdateSlider(int value);
  void SetAlpha(float alpha);

 protected:
  void OnCreate() override;

 private:
  Ref<Slider> _bloodSlider;
  Ref<Graphic> _fillImage;
  Color _green, _yellow, _red;
  Ref<CanvasGroup> _canvasGroup;
};

// The fill of that bar, two levels below its slider: one segment for each point of health.
class GridBloodImage : public RawImage {
 protected:
  void OnEnable() override;
  void OnRectChanged() override;

 private:
  Ref<Slider> _bloodSlider;
};

}  // namespace Pelagon
