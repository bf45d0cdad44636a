/*
 * Holds the state of a reel in which two pictures swap places, together with the prize it will
 * pay. The current and next level decide what the pictures show, and closing sends the current
 * one.
 */
#pragma once

#include "screens/common/offer_motion.h"
#include "ui/panels/ui_window.h"

namespace Pelagon {

class Image;
class MyButton;
class MyText;

// A reel of skin levels that a tap stops. Its argument is a LuckBoxOffer.
class UILuckBoxWindow : public UIWindow {
 public:
  void Fields(FieldVisitor& field) override;
  void Open() override;

 protected:
  void OnCreate() override;
  void OnDestroy() override;
  void InitWindow(const std::any& arg) override;

 private:
  void Move();
  void PlacePictures();
  void Advance();
  void StopReel();
  void ShowResult(bool isStopped);
  void BgOnClick();
  void ReceiveBtnOnClick();
  void VideoBtnOnClick();

  Ref<SceneObject> _bgRect, _skinTrans1, _skinTrans2;
  Ref<MyButton> _bgBtn, _videoBtn, _receiveBtn, _closeBtn;
  Ref<MyText> _descTxt, _skinlvTxt, _videoTxt;
  Ref<Image> _skinImg1, _skinImg2;
  std::vector<Ref<SceneObject>> _rectList;
  std::vector<float> _waitTimes;
  Vec3 _minScale{1.3f};
  Vec3 _maxScale{1.7f};
  // The way from the middle to where pictures enter and leave: a resting y of 50 gives -250 and
  // 350.
  Vec3 _diffPos{0, 300, 0};
  Vec3 _bornPos{0}, _beginPos{0}, _endPos{0};
  Tween _sequence;
  int _minLv = 1, _maxLv = 1, _videoCount = 1;
  int _currentLv = 1, _nextLv = 1;
  // The count sent with the level on closing; it stays 1 unless a video is granted.
  int _payout = 1;
  OfferWiggle _wiggle;
};

}  // namespace Pelagon
