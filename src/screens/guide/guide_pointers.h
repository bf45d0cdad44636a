#pragma once

#include <vector>

#include "engine/animation/tween.h"
#include "metagame/tables/hex_guide_mgr.h"

namespace Pelagon {

class MyText;

// The finger that points at a guide step's elements. Unturned, its icon points up.
class GuideFinger : public Component {
 public:
  void Fields(FieldVisitor& field) override;

  void ResetFinger();
  void HideFinger();

 private:
  void ChooseRoute();
  void PlayAnim();

  Ref<SceneObject> _fingerIcon;
  Ref<SceneObject> _fingerNodeRect;
  GuideDir _dir = GuideDir::Top;
  GuideFingerAnim _animType = GuideFingerAnim::None;
  float _rotationZ = 0;
  std::vector<Vec3> _posList;
  Vec3 _startPos{0};
  Vec3 _endPos{0};
  Tween _animSeq;
};

// The speech bubble that explains a guide step.
class GuideTipsNode : public Component {
 public:
  void Fields(FieldVisitor& field) override;

  void ResetTips();
  void ShowTips() { Object()->SetActive(true); }
  void HideTips();

 protected:
  void OnCreate() override { _triangleHeight = _triangle->Size().y; }

 private:
  void KeepOnScreen();

  Ref<SceneObject> _tipsBgRect;
  Ref<SceneObject> _triangle;
  Ref<MyText> _tipsText;
  std::vector<Ref<SceneObject>> _sizeFitterRectList;
  GuideDir _dir = GuideDir::Top;
  float _triangleHeight = 0;
};

}  // namespace Pelagon
