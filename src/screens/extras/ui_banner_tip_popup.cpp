/*
 * Plays a banner as one timed sequence that closes its own popup at the end. InitWindow resets the
 * fade and the position before starting it, so a reopened banner comes in from the left again.
 * Text and picture arrive separately through SetImage.
 */
#include "screens/extras/ui_banner_tip_popup.h"

#include "engine/animation/tween.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/image.h"
#include "framework/asset_paths.h"
#include "platform/audio_ctrl.h"
#include "ui/language/my_text.h"
#include "ui/panels/ui_controller.h"

namespace Pelagon {

void UIBannerTipPopup::Fields(FieldVisitor& field) {
  field("bgCanvasGroup", _bgCanvasGroup);
  field("contentRect", _contentRect);
  field("title", _title);
  field("icon", _icon);
  field("fadeInTime", _fadeInTime);
  field("fadeOutTime", _fadeOutTime);
  field("moveInTime", _moveInTime);
  field("moveOutTime", _moveOutTime);
  field("stayTime", _stayTime);
}

void UIBannerTipPopup::OnCreate() { _startPos = {-UIController::Instance()->GetSizeDelta().x, 0}; }

void UIBannerTipPopup::InitWindow(const std::any& arg) {
  UIPopup::InitWindow(arg);
  _bgCanvasGroup->SetAlpha(0);
  _contentRect->SetAnchoredPosition(_startPos);
  // The steps run one after another: with the default times, 0.3 + 0.5 + 1 + 0.3 gives 2.1 seconds
  // until the popup closes.
  Tweens::Sequence(this)
      .Then(Tweens::Fade(_bgCanvasGroup, 1, _fadeInTime))
      .Then(Tweens::MoveAnchored(_contentRect, Vec2(0), _moveInTime))
      .ThenWait(_stayTime)
      .Then(Tweens::Fade(_bgCanvasGroup, 0, _fadeOutTime))
      .OnComplete({this, [] { UIController::Instance()->CloseWindowByType<UIBannerTipPopup>(); }});
  AudioCtrl::Instance().PlayMultipleSound(GameAudio::bannerShow);
}

void UIBannerTipPopup::SetImage(const std::string& tip, const Asset<Sprite>& sprite) {
  _title->SetText(tip);
  // A null sprite hides the icon, and the banner shows its text alone.
  _icon->Object()->SetActive(sprite != nullptr);
  _icon->SetSprite(sprite);
  _icon->SetNativeSize();
}

}  // namespace Pelagon
