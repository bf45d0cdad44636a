/*
 * Points a finger and a speech bubble at the elements of the current guide step. ResetFinger and
 * ResetTips read the step from GuideCtrl at each call, go to the first position its elements give
 * for a direction, and park far off when the step has nothing for them. The finger fixes its angle
 * and route before it starts a looping tween, which HideFinger kills.
 */
#include "screens/guide/guide_pointers.h"

#include <algorithm>

#include "engine/widgets/layout/layout.h"
#include "metagame/guide/guide_ctrl.h"
#include "metagame/guide/guide_element.h"
#include "ui/language/my_text.h"

namespace Pelagon {
namespace {

constexpr Vec3 kParked{10000, 10000, 0};
constexpr float kAngles[] = {180, 0, -90, 90, 135, -135, 45, -45, 0};  // by GuideDir
constexpr float kTapDistance = 0.5f;
constexpr float kTapTime = 0.35f;
constexpr float kSlideTime = 0.8f;
constexpr float kScreenMargin = 24;

// Of the step's elements that want to be pointed at.
std::vector<Vec3> FingerPositions(GuideDir dir) {
  std::vector<Vec3> positions;
  for (const Ref<GuideElement>& element : GuideCtrl::Instance()->CurrentStepElementList()) {
    const GuideStepSetting* setting = element ? element->CurrentSetting() : nullptr;
    if (setting && setting->_useFingerPos) positions.push_back(setting->GetFingerPos(dir));
  }
  return positions;
}

}  // namespace

void GuideFinger::Fields(FieldVisitor& field) {
  field("fingerIcon", _fingerIcon);
  field("fingerNodeRect", _fingerNodeRect);
}

void GuideFinger::HideFinger() {
  // The tween moves the icon inside its node, so it is killed first; otherwise it could push the
  // icon away again after the reset.
  _animSeq.Kill();
  _fingerIcon->SetLocalPosition(Vec3(0));
  _fingerNodeRect->SetLocalPosition(kParked);
}

void GuideFinger::ResetFinger() {
  HideFinger();
  const HexGuideStepConfig* step = GuideCtrl::Instance()->CurrentStepConfig();
  if (!step || step->fingerDir < 0) return;

  _dir = static_cast<GuideDir>(step->fingerDir);
  _animType = static_cast<GuideFingerAnim>(step->fingerAniType);
  // A direction past the nine angles keeps the last angle used.
  if (step->fingerDir < std::ssize(kAngles)) _rotationZ = kAngles[step->fingerDir];
  _fingerIcon->SetLocalEulerAngles({0, 0, _rotationZ});
  ChooseRoute();
  _fingerNodeRect->SetPosition(_startPos);
  PlayAnim();
}

void GuideFinger::ChooseRoute() {
  _posList = FingerPositions(_dir);
  _startPos = _posList.empty() ? Vec3(0) : _posList.front();
  _endPos = Vec3(0);
  if (_animType != GuideFingerAnim::LeftToRight || _posList.size() < 2) return;
  _endPos = _posList[1];
  // Points at x = 5 and x = 2 are exchanged, so the slide runs from 2 to 5.
  if (_startPos.x >= _endPos.x) std::swap(_startPos, _endPos);
}

void GuideFinger::PlayAnim() {
  if (_animType == GuideFingerAnim::Normal) {
    // The tap backs off along the finger's own axis. Turned by 180 degrees, up is (0, -1, 0), so
    // the icon swings to half a unit above the start.
    const Vec3 up = _fingerIcon->Rotation() * Vec3(0, 1, 0);
    _animSeq = Tweens::Move(_fingerIcon, _startPos - up * kTapDistance, kTapTime)
                   .Loops(Tween::kForever, LoopMode::PingPong);
  } else if (_animType == GuideFingerAnim::LeftToRight) {
    _animSeq = Tweens::Move(_fingerIcon, _endPos, kSlideTime).Loops(Tween::kForever);
  }
}

void GuideTipsNode::Fields(FieldVisitor& field) {
  field("tipsBgRect", _tipsBgRect);
  field("triangle", _triangle);
  field("tipsText", _tipsText);
  field("sizeFitterRectList", _sizeFitterRectList);
}

void GuideTipsNode::HideTips() { Object()->SetLocalPosition(kParked); }

void GuideTipsNode::ResetTips() {
  const HexGuideStepConfig* step = GuideCtrl::Instance()->CurrentStepConfig();
  if (!step || !step->showTips) return HideTips();

  _dir = static_cast<GuideDir>(step->tipsDir);
  _tipsText->SetText(step->tipsId);
  // The new text changes the bubble's size, which KeepOnScreen reads below, so the layout can't
  // wait for a later pass.
  for (const Ref<SceneObject>& fitted : _sizeFitterRectList) Layouts::RebuildNow(fitted);
  const std::vector<Vec3> positions = FingerPositions(_dir);
  Object()->SetPosition(positions.empty() ? Vec3(0) : positions.front());

  _triangle->ResetLocalPlacement();
  _tipsBgRect->ResetLocalPlacement();
  if (_dir == GuideDir::Top) {
    _triangle->SetLocalPosition({0, step->tipsTriangleOffset, 0});
    _tipsBgRect->SetLocalPosition(
        {step->tipsFrameXOffset, step->tipsFrameYOffset + step->tipsTriangleOffset + _triangleHeight, 0});
  }
  KeepOnScreen();
}

// The bubble's width depends on the language, so no offset in the table could do this.
void GuideTipsNode::KeepOnScreen() {
  const float centre = Object()->LocalPosition().x + _tipsBgRect->LocalPosition().x;
  // A parent 1080 wide and a bubble 600 wide leave 240 - 24 = 216 to either side, so a centre at
  // 300 is moved by -84. A bubble wider than its parent gets 0 and is centred; a negative room
  // would also break std::clamp, whose bounds must be in order.
  const float room =
      std::max((Object()->Parent()->Size().x - _tipsBgRect->Size().x) / 2 - kScreenMargin, 0.0f);
  const Vec3 shift(std::clamp(centre, -room, room) - centre, 0, 0);
  _tipsBgRect->SetLocalPosition(_tipsBgRect->LocalPosition() + shift);
}

}  // namespace Pelagon
