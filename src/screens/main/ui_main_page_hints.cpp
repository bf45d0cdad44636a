/*
 * Leads a new player through the first steps, one hint at a time. InitGuide picks the first hint
 * not yet done: it starts a game, puts a swinging finger on the buy button, or starts a timer that
 * keeps asking for a merge. The timer ends when the page hides or the merge hint is done.
 */
#include "engine/core/frame.h"
#include "framework/update_manager.h"
#include "gameplay/record/player_mgr.h"
#include "metagame/game_guide_ctrl.h"
#include "screens/main/ui_main_page.h"
#include "ui/widgets/my_button.h"
#include "ui/widgets/ui_depth.h"

namespace Pelagon {
namespace {

constexpr int kFingerOrder = 16;
constexpr Vec3 kFingerSwing{10, -20, 0};
constexpr float kMergeHintSeconds = 1.2f;

bool IsDone(GuideType hint) { return GameGuideCtrl::Instance()->CheckComplete(hint); }

}  // namespace

void UIMainPage::InitGuide() {
  _fingerGo->SetActive(false);
  if (!IsDone(GuideType::GamePageMoveFx)) return OnPlayBtnClick();
  if (!IsDone(GuideType::MainPageBuy)) return GuideClick(_buyBtn->Object());
  if (!IsDone(GuideType::MainPageMearge)) StartGuideTimer();
}

void UIMainPage::GuideClick(Ref<SceneObject> target) {
  _fingerGo->SetActive(true);
  _fingerGo->GetOrAddComponent<UIFramework::UIDepth>()->SetSortingOrder(kFingerOrder);
  _fingerGo->SetPosition(target->Position());
  PlayFingerGoAnim();
}

void UIMainPage::PlayFingerGoAnim() {
  _sequenceFinger.Kill();
  // The swing is centred on where GuideClick put the finger: from rest (0, 0) it goes to (-10,
  // 20), then to (10, -20).
  const Vec3 rest = _fingerGo->LocalPosition();
  _sequenceFinger = Tweens::Sequence(this)
                        .Then(Tweens::MoveLocal(_fingerGo, rest - kFingerSwing, 0.25f).Eased(Ease::OutQuart))
                        .Then(Tweens::MoveLocal(_fingerGo, rest + kFingerSwing, 0.45f).Eased(Ease::OutQuart))
                        .Loops(Tween::kForever)
                        .Unscaled();
}

void UIMainPage::StartGuideTimer() {
  _guideTimer.Destroy();
  _guideTimer = Extension::AddUpdateListener(
      this, UpdaterType::Update, [this] { return !_isShowMainPage || IsDone(GuideType::MainPageMearge); },
      &UIMainPage::StepMergeHint);
}

void UIMainPage::StepMergeHint() {
  _guideMeargeTime += Time::Delta();
  // The clock runs on past 1.2 seconds while there is too little to merge, so the hint comes as
  // soon as there is enough.
  if (_guideMeargeTime < kMergeHintSeconds || !PlayerMgr::Instance().IsMoreThanTwoSkinModel()) return;
  _guideMeargeTime = 0;
  GameGuideCtrl::Instance()->PlayGuidMainPageMearge(_mainPageSkinTouch);
}

void UIMainPage::OnGuideMainPageMearge() {
  _sequenceFinger.Kill();
  _fingerGo->SetActive(false);
  StartGuideTimer();
}

}  // namespace Pelagon
