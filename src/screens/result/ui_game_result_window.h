#pragma once

#include "engine/animation/tween.h"
#include "framework/update_event.h"
#include "gameplay/record/ranking.h"
#include "ui/panels/ui_window.h"

namespace Pelagon {

class Image;
class MyButton;
class MyText;
class ScrollRectEx;
class Slider;
class UIGameResultWindowItem;

// The last window of a game. It counts up the statistics, flies the player's row into the ranking and turns
// the fish eaten into fragments of the next theme; either button cuts that short.
class UIGameResultWindow : public UIWindow {
 public:
  void Fields(FieldVisitor& field) override;

  // The player's row has landed.
  bool IsAnimEnd() const { return _isAnimEnd; }

 protected:
  void OnCreate() override;
  void InitWindow(const std::any& arg) override;

 private:
  void TextAnim();
  void FlyOwnRow();
  void LandOwnRow();
  void OnOwnRowLanded();
  int RowsAboveOwn() const;

  void ShowFragments(float count);
  void PlayGatherThemeAnim();
  void CountUpFragments();
  void OnFragmentsCounted();
  // True when that filled the bar.
  bool CreditFragments();
  void ShowNewThemePopup();

  void OnClosing();
  void CloseAndUnfreeze();
  void OnBackBtnClick();
  void OnRetryBtnClick();

  Ref<SceneObject> _bg, _topRect, _sliderGo;
  Ref<MyButton> _backBtn, _retryBtn;
  Ref<ScrollRectEx> _scrollRectExResult;
  Ref<MyText> _scoreText, _maxScoreText, _killText, _dokillText, _processText;
  Ref<UIGameResultWindowItem> _selfItem;
  Ref<Slider> _processSlider;
  Ref<Image> _processScoreImg;

  RankingRoleData _selfResultData;
  int _selfIndex = 0;
  Vec2 _selfItemStartPos{0};
  int _viewCount = 0;
  Tween _textSeq, _rowSeq, _vediowTw;
  TimerHandle _settleTimer;
  bool _isAnimEnd = false;
  bool _isAddScore = false;
  bool _showNewThemePopup = false;
  bool _isCloseWin = false;
};

}  // namespace Pelagon
