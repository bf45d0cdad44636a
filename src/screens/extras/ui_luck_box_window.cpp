/*
 * Runs a reel of skin levels until a tap draws one, and pays it out when the window closes.
 * InitWindow takes the range and starts Move, which repeats itself; BgOnClick stops the reel and
 * draws the level. The buttons don't pay: they close the window, and the close handler sends
 * _currentLv and _payout in one event, so these two must be final before closing.
 */
#include "screens/extras/ui_luck_box_window.h"

#include "engine/core/random.h"
#include "engine/widgets/image.h"
#include "framework/asset_paths.h"
#include "framework/event_dispatcher.h"
#include "framework/logging/log_utility.h"
#include "metagame/rewards/dormant_features.h"
#include "metagame/tables/hex_skin_mgr.h"
#include "platform/audio_ctrl.h"
#include "platform/bridge/platform_factory.h"
#include "platform/iaa_mgr.h"
#include "ui/language/my_text.h"
#include "ui/panels/ui_controller.h"
#include "ui/widgets/my_button.h"

namespace Pelagon {
namespace {

constexpr float kStepTime = 0.3f;
constexpr float kLastMoveTime = 0.31f;

void ShowSkin(Ref<Image> picture, int lv) { picture->SetSprite(HexSkinMgr::Instance().LoadSprite(lv)); }

}  // namespace

void UILuckBoxWindow::Fields(FieldVisitor& field) {
  field("bgRect", _bgRect);
  field("bgBtn", _bgBtn);
  field("descTxt", _descTxt);
  field("skinlvTxt", _skinlvTxt);
  field("videoBtn", _videoBtn);
  field("videoTxt", _videoTxt);
  field("receiveBtn", _receiveBtn);
  field("closeBtn", _closeBtn);
  field("skinTrans1", _skinTrans1);
  field("skinImg1", _skinImg1);
  field("skinTrans2", _skinTrans2);
  field("skinImg2", _skinImg2);
  field("rectList", _rectList);
  field("waitTimes", _waitTimes);
  field("minScale", _minScale);
  field("maxScale", _maxScale);
  field("diffPos", _diffPos);
}

void UILuckBoxWindow::OnCreate() {
  _bornPos = _skinTrans1->LocalPosition();
  _beginPos = _bornPos - _diffPos;
  _endPos = _bornPos + _diffPos;
  AddOfferSlide(*this, _bgRect, _rectList, _waitTimes);
  _bgBtn->onClick.Add(this, &UILuckBoxWindow::BgOnClick);
  _videoBtn->onClick.Add(this, &UILuckBoxWindow::VideoBtnOnClick);
  _receiveBtn->onClick.Add(this, &UILuckBoxWindow::ReceiveBtnOnClick);
  _closeBtn->onClick.Add(this, &UILuckBoxWindow::ReceiveBtnOnClick);
  AfterOpen.Add(this, [this] { _wiggle.Start(_videoBtn->Object()); });
  // A box can't be opened twice, so it also pays when another window takes this one's place.
  OnClose.Add(this, [this] {
    // If the window closes before a tap, the level _currentLv holds at that moment is paid with a
    // count of 1.
    StopReel();
    EventDispatcher::Instance().TriggerEvent(
        EventArgsOne(EnumEventType::Event_SkinMade_LuckBoxEnd, std::map<int, int>{{_currentLv, _payout}}));
  });
}

void UILuckBoxWindow::OnDestroy() {
  // At shutdown the audio service may be gone already, and StopReel needs it.
  if (_sequence && FindService<AudioCtrl>()) StopReel();
  UIWindow::OnDestroy();
}

void UILuckBoxWindow::Open() {
  UIWindow::Open();
  AudioCtrl::Instance().PlayMultipleSound(GameAudio::luckybox, true);
}

void UILuckBoxWindow::InitWindow(const std::any& arg) {
  if (_sequence) StopReel();
  // The cast throws on an empty or different argument, so the window can't open without a
  // LuckBoxOffer.
  const auto offer = std::any_cast<LuckBoxOffer>(arg);
  _minLv = offer.minLv;
  _maxLv = offer.maxLv;
  LogUtility::LogFormat("_minLv={0},_maxLv={1}", _minLv, _maxLv);
  _videoCount = offer.videoCount;
  _payout = 1;
  _currentLv = _minLv;
  // With a single level in the range, min keeps the next one from leaving it.
  _nextLv = std::min(_minLv + 1, _maxLv);
  ShowResult(false);
  Move();
}

// The two pictures take turns in the middle.
void UILuckBoxWindow::Move() {
  PlacePictures();
  // For levels 1 to 3, the first picture starts in the middle with 1 while the second brings in 2.
  // Halfway, Advance makes the pair 2 and 3, and the first picture, now out at _endPos, jumps back
  // to bring in 3. goOn makes the pair 3 and 1, and the next Move finds the first picture already
  // in the middle with 3, so the restart doesn't show.
  const auto comeRound = [this] {
    Advance();
    _skinTrans1->SetLocalPosition(_beginPos);
    ShowSkin(_skinImg1, _nextLv);
  };
  const auto goOn = [this] {
    Advance();
    Move();
  };
  // Kept so that StopReel can kill it; otherwise goOn would start one round after another.
  _sequence = Tweens::Sequence(this)
                  .Then(Tweens::MoveLocal(_skinTrans1, _endPos, kStepTime))
                  .With(Tweens::Scale(_skinTrans1, _minScale, kStepTime))
                  .With(Tweens::MoveLocal(_skinTrans2, _bornPos, kStepTime))
                  .With(Tweens::Scale(_skinTrans2, _maxScale, kStepTime))
                  .ThenCall({this, comeRound})
                  .Then(Tweens::MoveLocal(_skinTrans1, _bornPos, kLastMoveTime))
                  .With(Tweens::Scale(_skinTrans1, _maxScale, kStepTime))
                  .With(Tweens::MoveLocal(_skinTrans2, _endPos, kStepTime))
                  .With(Tweens::Scale(_skinTrans2, _minScale, kStepTime))
                  .OnComplete({this, goOn});
}

void UILuckBoxWindow::PlacePictures() {
  ShowSkin(_skinImg1, _currentLv);
  _skinTrans1->SetLocalPosition(_bornPos);
  _skinTrans1->SetLocalScale(_maxScale);
  ShowSkin(_skinImg2, _nextLv);
  _skinTrans2->SetLocalPosition(_beginPos);
  _skinTrans2->SetLocalScale(_minScale);
}

void UILuckBoxWindow::Advance() {
  _currentLv = _nextLv;
  _nextLv = _currentLv < _maxLv ? _currentLv + 1 : _minLv;
}

void UILuckBoxWindow::StopReel() {
  AudioCtrl::Instance().StopMultipleSound(GameAudio::luckybox);
  _sequence.Kill();
}

void UILuckBoxWindow::ShowResult(bool isStopped) {
  // Once the reel has stopped, the background no longer takes taps, so the level can't be drawn
  // again.
  _bgBtn->SetInteractable(!isStopped);
  _descTxt->Object()->SetActive(!isStopped);
  _skinlvTxt->SetEnabled(isStopped);
  _videoBtn->Object()->SetActive(isStopped);
  _receiveBtn->Object()->SetActive(isStopped);
}

void UILuckBoxWindow::BgOnClick() {
  // Comes first, since a running sequence would move the pictures and _currentLv on after the
  // draw.
  StopReel();
  // The result is a fresh draw, not the level that was in the middle at the tap; PlacePictures
  // then puts it there.
  _currentLv = Random::Range(_minLv, _maxLv + 1);
  PlacePictures();
  ShowResult(true);
  _skinlvTxt->SetText("Lv." + std::to_string(_currentLv));
  _videoTxt->SetFormatText(std::to_string(_videoCount));
}

void UILuckBoxWindow::ReceiveBtnOnClick() { UIController::Instance()->CloseWindowByType<UILuckBoxWindow>(); }

void UILuckBoxWindow::VideoBtnOnClick() {
  const auto answer = [this](bool granted) {
    if (granted) {
      PlatformFactory::Instance().TAEventPropertie("wz_ad_show",
                                                   PlatformFactory::Properties{{"ad_pos", "luckybox"}});
      // Set before closing, because the close handler reads it: level 5 with a _videoCount of 3 is
      // sent as {5, 3} instead of {5, 1}.
      _payout = _videoCount;
    }
    ReceiveBtnOnClick();
  };
  IAAMgr::Instance().ShowRewardedVideo("LuckBox", {this, answer});
}

}  // namespace Pelagon
