/*
 * Takes an egg from its fall through its idle wobble to the skin inside, and turns a luck box into
 * a skin. DropEgg leads to ShakeEgg, which arms a timer; from then on timer and wobble restart
 * each other until StopBoxRotate breaks the loop. Hatch ends the wait, and FinishHatching rewrites
 * and saves the cell before the new picture loads. OpenLuckBox skips the animation and writes the
 * cell at once.
 */
#include "metagame/board/skin_model.h"

#include "framework/asset_paths.h"
#include "metagame/guide/guide_ctrl.h"
#include "platform/audio_ctrl.h"

namespace Pelagon {
namespace {

constexpr Vec3 kDropHeight{0, 200, 0};
constexpr float kDropTime = 0.1f;
constexpr Vec3 kSquashed{1.1f, 0.9f, 1};
constexpr Vec3 kStretched{0.9f, 1.1f, 1};
constexpr float kShakeTime = 0.1f;
constexpr float kWobbleAngle = 5;
constexpr float kSwingTime = 0.2f;
constexpr int kSwingCount = 4;
constexpr float kHatchScale = 1.3f;
constexpr float kLuckBoxEffectDelay = 0.3f;

}  // namespace

void SkinModel::DropEgg() {
  SkinBgRectTrans->SetLocalPosition(_bornPos + kDropHeight);
  Tweens::MoveLocal(SkinBgRectTrans, _bornPos, kDropTime).OnComplete({this, &SkinModel::ShakeEgg});
}

void SkinModel::ShakeEgg() {
  StartBoxRotateTimer();
  Tweens::Sequence(this)
      .Then(Tweens::Scale(_boxIconRect, kSquashed, kShakeTime))
      .Then(Tweens::Scale(_boxIconRect, kStretched, kShakeTime))
      .Then(Tweens::Scale(_boxIconRect, 1.0f, kShakeTime / 2));
}

void SkinModel::StartBoxRotateTimer() {
  // Cancelling first keeps one wobble timer at a time, as both the landing and the end of a wobble
  // come here.
  _boxRotateTimer.Cancel();
  _boxRotateTimer = Foundation::Timer::Instance()->Register(_boxRotateCD, {this, &SkinModel::PlayBoxRotate});
}

void SkinModel::PlayBoxRotate() {
  // An egg whose icon is gone or hidden ends the cycle here, since the timer is armed again only
  // when a wobble completes.
  if (!_boxIconRect || !_boxIconRect->ActiveSelf()) return;
  _boxRotateSeq =
      Tweens::Sequence(this)
          .Then(Tweens::Rotate(_boxIconRect, kWobbleAngle, kSwingTime / 2).Eased(Ease::Linear))
          .Then(
              Tweens::Rotate(_boxIconRect, -kWobbleAngle, kSwingTime).Loops(kSwingCount, LoopMode::PingPong))
          .Then(Tweens::Rotate(_boxIconRect, 0, kSwingTime / 2).Eased(Ease::Linear))
          .OnComplete({this, &SkinModel::StartBoxRotateTimer});
}

void SkinModel::StopBoxRotate() {
  _boxRotateTimer.Cancel();
  _boxRotateSeq.Kill();
  _boxIconRect->SetLocalEulerAngles(Vec3(0));
}

void SkinModel::OpenSkin() {
  if (_bornTimer) Foundation::Timer::Instance()->DestroyTimer(_bornTimer, true);
}

void SkinModel::Hatch() {
  // With the handle cleared, OpenSkin does nothing while the pulse plays, so the egg can't hatch
  // twice.
  _bornTimer = nullptr;
  StopBoxRotate();
  Pulse(_boxIconRect, kHatchScale).EndsWith(this).OnComplete({this, &SkinModel::FinishHatching});
}

void SkinModel::FinishHatching() {
  StopBoxRotate();  // an egg that was tapped as it fell has landed since
  PlayMergeEffect();
  AudioCtrl::Instance().PlayMultipleSound(GameAudio::openEgg);
  const Ref<GuideCtrl> guide = GuideCtrl::Instance();
  // Must come before the cell becomes a Skin, or the type test could no longer match.
  if (guide->IsGuiding() && Cell().type == TraySkinType::EggSupply) guide->CheckCompleteStep();
  Cell().type = TraySkinType::Skin;
  SaveCell();
  LoadSprite();
}

void SkinModel::OpenLuckBox(int lv) {
  if (!IsBound()) return;
  AudioCtrl::Instance().PlayMultipleSound(GameAudio::openEgg);
  StopBoxRotate();
  Cell() = {TraySkinType::Skin, lv};
  SaveCell();
  LoadSprite();
  Foundation::Timer::Instance()->Register(kLuckBoxEffectDelay, {this, &SkinModel::PlayLuckBoxBornEffect});
}

void SkinModel::PlayLuckBoxBornEffect() {
  // The background may have left the tray during the 0.3 seconds since the box opened.
  if (SkinBgRectTrans) PlayMergeEffect();
}

}  // namespace Pelagon
