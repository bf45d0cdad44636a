#pragma once

#include "engine/widgets/controls/slider.h"

namespace Pelagon {

// A slider that can't rise above a cap.
class CustomSlider : public Slider {
 public:
  void Fields(FieldVisitor& field) override {
    Slider::Fields(field);
    field("enableMaxValue", enableMaxValue);
  }
  void SetValue(float value, Notify notify = Notify::Yes) override {
    Slider::SetValue(std::min(value, enableMaxValue), notify);
  }

  float EnableMaxValue() const { return enableMaxValue; }
  void SetEnableMaxValue(float cap) {
    enableMaxValue = cap;
    onEnableMaxValueChange.Raise(cap);
  }

  Signal<float> onEnableMaxValueChange;

 private:
  float enableMaxValue = 0;
};

}  // namespace Pelagon
