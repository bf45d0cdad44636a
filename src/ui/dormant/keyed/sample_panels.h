#pragma once

#include "engine/widgets/controls/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "ui/dormant/keyed/ui_base.h"

namespace Pelagon::MirtFramework {

// A sample that finds its widgets by name.
class UILoading : public UIBase {
 public:
  using UIBase::UIBase;

  Ref<Text> progressText;
  Ref<RawImage> bg;

 protected:
  void OnCreate() override;
  void OnDestroy() override;
};

// A sample that has its widgets injected, and logs what the player does with them.
class UILogin : public UIBase {
 public:
  using UIBase::UIBase;

  void Fields(FieldVisitor& field);

  Ref<Button> cancelBtn;
  Ref<Button> okBtn;
  Ref<Image> logo;
  Ref<Text> userNameText;
  Ref<SceneObject> centerObj;

 protected:
  void OnCreate() override;
  void onClick(const std::string& name) override;
  void onEditEnd(const std::string& name, const std::string& text) override;
};

}  // namespace Pelagon::MirtFramework
