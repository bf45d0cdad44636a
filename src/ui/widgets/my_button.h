#pragma once

#include <string>

#include "engine/widgets/controls/button.h"

namespace Pelagon {

// Beside a MyButton: its click sound.
class ButtonInfo : public Component {
 public:
  void Fields(FieldVisitor& field) override { field("clipName", clipName); }

  std::string clipName;
};

// A button that sounds when it is clicked.
class MyButton : public Button {
 protected:
  void Start() override;

 private:
  void PlayClickSound();

  Ref<ButtonInfo> _buttonInfo;
};

// A button that lets touches through where its picture is transparent.
class IrregulaButton : public Button {
 protected:
  void OnCreate() override;
};

}  // namespace Pelagon
