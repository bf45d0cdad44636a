/*
 * Joins two trays' skins into one of the next level and lights the rings of trays that match a
 * pressed one. UpgradeSkin moves the dragged background over to this tray and plays the parting
 * and joining; FinishMerge then raises the level, hands out rewards and saves. If the luck rules
 * apply, CheckSkinMadeLuckMade follows after a further delay and can raise the level again.
 * _isMerging spans both waits and is cleared at the start of each finishing method.
 */
#include "metagame/board/skin_model.h"

#include <algorithm>

#include "engine/widgets/image.h"
#include "framework/asset_paths.h"
#include "framework/event_dispatcher.h"
#include "gameplay/record/player_mgr.h"
#include "metagame/rewards/hex_skin_made_ctrl.h"
#include "metagame/screen_calls.h"
#include "platform/audio_ctrl.h"
#include "ui/effects/ui_fx_ctrl.h"
#include "ui/language/language_ctrl.h"

namespace Pelagon {
namespace {

constexpr float kPartingDistance = 80;
constexpr float kPartingTime = 0.3f;
constexpr float kJoiningTime = 0.2f;
constexpr float kMergedScale = 1.3f;
constexpr float kLuckDelay = 0.5f;
constexpr int kLuckCaptionId = 3046;
constexpr Vec3 kLuckCaptionOffset{0, 1, 0};
constexpr float kRingFadeTime = 0.5f;

}  // namespace

void SkinModel::UpgradeSkin(Ref<SkinModel> touchSkinModel) {
  // Completes a flight still under way, so that the position copied to the dragged background
  // below is the final one.
  StopSkinBgMove();
  StillSkinBg();
  touchSkinModel->StillSkinBg();
  _isMerging = touchSkinModel->_isMerging = true;

  const Ref<SceneObject> own = SkinBgRectTrans;
  const Ref<SceneObject> dragged = touchSkinModel->SkinBgRectTrans;
  dragged->SetParentKeepingWorld(Object());
  dragged->SetSiblingIndex(own->SiblingIndex() + 1);
  dragged->SetLocalPosition(own->LocalPosition());
  dragged->SetLocalScale(1);
  Tweens::Sequence(this)
      .Then(Tweens::MoveLocalX(own, -kPartingDistance, kPartingTime).Eased(Ease::OutSine))
      .With(Tweens::MoveLocalX(dragged, kPartingDistance, kPartingTime).Eased(Ease::OutSine))
      .Then(Tweens::MoveLocalX(own, 0, kJoiningTime).Eased(Ease::InSine))
      .With(Tweens::MoveLocalX(dragged, 0, kJoiningTime).Eased(Ease::InSine))
      .OnComplete({this, [this, touchSkinModel] { FinishMerge(touchSkinModel); }});
}

void SkinModel::FinishMerge(Ref<SkinModel> touchSkinModel) {
  _isMerging = touchSkinModel->_isMerging = false;
  touchSkinModel->DestroySkin();
  // Read before the level changes, because the luck rules go by the old level and the rewards by
  // the new one. A tray at level 4 gives madeSkinLv 4 and lv 5.
  const int madeSkinLv = Cell().lv;
  const int lv = madeSkinLv + 1;
  SetLvText(lv);

  // A new highest level grows the board, which can give this tray another row and column.
  const Ref<HexSkinMadeCtrl> rewards = HexSkinMadeCtrl::Instance();
  if (PlayerMgr::Instance().UpgradeMaxHexSkinLv(lv) == 0) {
    if (rewards->HexSkinMadeExtraGain(lv)) {
      OpenExtraSkinWindow(lv);
    } else {
      EventDispatcher::Instance().TriggerEvent(EnumEventType::Event_Skin_SmallUpgrade);
    }
    AudioCtrl::Instance().PlayMultipleSound(GameAudio::smallmearge);
    PlayMergeEffect();
  }
  SaveCell();
  LoadSprite();
  _time = 0;

  const Tween pulse = Pulse(SkinBgRectTrans, kMergedScale);
  if (!rewards->IsHaveHexSkinMadeLuckMade(madeSkinLv)) return;
  // The skin stays put until its luck has come.
  _isMerging = true;
  pulse.Delayed(kLuckDelay).EndsWith(this).OnComplete({this, [this, madeSkinLv] {
                                                         CheckSkinMadeLuckMade(madeSkinLv);
                                                       }});
}

void SkinModel::CheckSkinMadeLuckMade(int madeSkinLv) {
  // Cleared before the early return, or a merge without luck would leave the tray locked.
  _isMerging = false;
  const std::optional<int> luckLv = HexSkinMadeCtrl::Instance()->HexSkinMadeLuckMade(madeSkinLv);
  if (!luckLv) return;
  // Luck never lowers a skin: a lucky level 3 on a level 6 cell leaves 6, while 8 makes it 8.
  SetLvText(std::max(*luckLv, Cell().lv));
  SaveCell();
  LoadSprite();
  AudioCtrl::Instance().PlayMultipleSound(GameAudio::luckMade);
  UIFxCtrl::Instance().PlayUIFeiSubtitleFx(FxPrefabPath::fx_UI_FeiSubtitle, _mainPageRect,
                                           Object()->Position() + kLuckCaptionOffset,
                                           LanguageCtrl::Instance()->GetLanguageById(kLuckCaptionId));
}

void SkinModel::OnSkinTouchBegan(const BaseEventArgs& args) {
  const Ref<SkinModel> pressed = args.As<EventArgsOne<Ref<SkinModel>>>().param1;
  const TraySkin own = GetTraySkin();
  // The pressed tray stays unlit, and so does a tray that holds an egg or a box of that level.
  if (pressed != this && own.type == TraySkinType::Skin && own.lv == pressed->GetTraySkin().lv)
    PlayTouchAnim();
}

void SkinModel::PlayTouchAnim() {
  // Without this a second call would leave the first endless loop running on the same ring.
  StopTouchAnim();
  colorQuanTweener =
      Tweens::Sequence(this)
          .Then(Tweens::Tint(_lightQuanImg, Color::White(), kRingFadeTime).Eased(Ease::InOutQuad))
          .Then(
              Tweens::Tint(_lightQuanImg, Color::White().WithAlpha(0), kRingFadeTime).Eased(Ease::InOutQuad))
          .Loops(Tween::kForever);
}

void SkinModel::StopTouchAnim() {
  colorQuanTweener.Kill();
  // Set after the kill, so the loop can't overwrite it; alpha 0 hides the ring.
  _lightQuanImg->SetTint(lightColor);
}

}  // namespace Pelagon
