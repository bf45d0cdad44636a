#pragma once

#include "screens/game/hud_skeletons.h"
#include "screens/game/ui_game_page_prop_item.h"
#include "ui/panels/ui_page.h"

namespace Pelagon {

class Image;
class MyButton;
class MyText;
class Slider;

// The HUD of a game. It keeps no state of the game, but redraws whatever an event says has changed.
class UIGamePage : public UIPage {
 public:
  void Fields(FieldVisitor& field) override;

  // Shows the running game from scratch: a retry keeps the page.
  void InitData();

 protected:
  void OnCreate() override;
  void InitPage(const std::any& args) override;

 private:
  void AddListeners();

  void ShowScore();
  void ShowKillCount();
  void ShowRank();
  void ShowExp();
  void ShowLevel();
  void ShowCombo();

  Ref<UIGamePagePropItem> FindPropItem(PropType type) const;
  void OnBoomBtnClick();

  void OnFishTideStart();
  void ShowFishTideRestTime();
  void ShowEndGameRestTime();
  void PlayWarningFrameAnim(int loopTimes, Action callback, bool force);
  void PlaySpeedUpFrameAnim();
  void PlayFishComeTitleAnim();
  void ClearAlerts();

  Ref<SceneObject> _bg, _topRect, _nextFishGo, _maxGo;
  Ref<Image> _curFishIcon, _nextFishIcon;
  Ref<Slider> _expSlider;
  Ref<UIGamePageExpSlider> _expSliderAnim;
  Ref<MyText> _expText, _scoreText, _killText, _rankText, _comText;
  Ref<UIGamePageCombo> _comGo;
  std::vector<Ref<UIGamePagePropItem>> _propItemArr;
  Ref<MyButton> _boomBtn;
  Ref<UIGamePageClearScreenAnim> _clearScreenAnim;
  Ref<Image> _speedUpFrameBg, _warningFrameBg;
  Ref<SceneObject> _fishComeTitle, _restTimeBgGo, _fishTideRestTimeBgGo;
  Ref<MyText> _restTimeText, _fishTideRestTimeText;

  Vec2 _startTitlePos{0};
  bool _inWarningFrameAnim = false;
  Tween _warningFrameSeq, _speedUpFrameSeq, _titleSeq;
};

}  // namespace Pelagon
