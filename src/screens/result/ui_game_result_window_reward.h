#pragma once

#include "engine/animation/tween.h"
#include "framework/long2.h"
#include "gameplay/record/player_mgr.h"
#include "ui/panels/ui_window.h"

namespace Pelagon {

class MyButton;
class MyText;

// The first window after a game: its diamonds, to take as they are or times the zone under a sweeping needle.
class UIGameResultWindow_Reward : public UIWindow {
 public:
  void Fields(FieldVisitor& field) override;

  // The zone, from 0 at the left, for the needle's local x.
  static int ZoneAt(float x);
  // The share of the reward for a fish that died with that much experience.
  static float DeathShare(int startLv, int totalExp);

 protected:
  void OnCreate() override;
  void InitWindow(const std::any& arg) override;

 private:
  // After the needle has moved, so that the button names what a tap would get.
  void LateUpdate() override;
  void ReadMultipliers();
  float Multiplier(int zone) const;
  int NeedleZone() const { return ZoneAt(_trunRectTrans->LocalPosition().x); }
  void ShowBalance();
  void OnVedioBtnClick();
  void Gain(CoinType coinType, float times);
  void OnCoinsArrived();

  Ref<SceneObject> _bgRect, _winGo, _loseGo, _diamondIcon, _trunRectTrans;
  Ref<MyText> _moneyText, _diamondText, _diamondText_btn, _diamondAllText;
  Ref<MyButton> _vedioBtn, _gainBtn;
  std::vector<Ref<MyText>> _trunItemTexts;

  Tween _idleSpinAnim;
  int _weightId = 0;
  std::vector<float> _trunTableTimes;
  Long2 _rewardMoney, _rewardDiamond;
  int nowWeightId = 0;
  Long2 nowMoney;
  // The blocker is no guard: any animation that ends takes it down.
  bool _isTaken = false;
};

}  // namespace Pelagon
