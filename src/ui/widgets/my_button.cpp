#include "ui/widgets/my_button.h"

#include "engine/widgets/image.h"
#include "platform/audio_ctrl.h"

namespace Pelagon {

void MyButton::Start() {
  Button::Start();
  onClick.Add(this, &MyButton::PlayClickSound);
}

void MyButton::PlayClickSound() {
  if (!_buttonInfo) _buttonInfo = Object()->GetComponent<ButtonInfo>();
  if (!_buttonInfo || _buttonInfo->clipName.empty()) return;
  AudioCtrl::Instance().PlaySingleSound2D(_buttonInfo->clipName, false, 1);
}

void IrregulaButton::OnCreate() {
  constexpr float kLeastOpacity = 0.1f;
  Button::OnCreate();
  if (const Ref<Image> picture = Object()->GetComponent<Image>())
    picture->SetAlphaHitThreshold(kLeastOpacity);
}

}  // namespace Pelagon
