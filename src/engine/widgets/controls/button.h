#pragma once

#include "engine/widgets/controls/selectable.h"

namespace Pelagon {

// A control that is clicked.
class Button : public Selectable, public ClickHandler {
 public:
  Button() : Selectable(true) {}

  void OnPointerClick(UiEvent&) override {
    if (AcceptsInput()) onClick.Raise();
  }

  Signal<> onClick;
};

}  // namespace Pelagon
