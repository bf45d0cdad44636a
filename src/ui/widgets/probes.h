#pragma once

#include "engine/widgets/ui_event.h"

// Components to put on a template while trying something out.
namespace Pelagon {

// Says on the console that it was clicked.
class ClickObject : public Component, public ClickHandler {
 public:
  void OnPointerClick(UiEvent& event) override;
};

// Writes a hundred weighted draws to the console.
class Test : public Component {
 protected:
  void Start() override;
};

}  // namespace Pelagon
