#pragma once

#include "gameplay/props/prop_data.h"
#include "screens/game/ui_game_page_item_animation.h"

namespace Pelagon {

class MyText;

// The HUD's slot for one kind of prop, with the seconds or the charges that are left of it.
class UIGamePagePropItem : public Component {
 public:
  void Fields(FieldVisitor& field) override;

  Pelagon::PropType PropType() const { return _propType; }
  void Show();
  void Hide();
  void ResetItem();
  void RefreshValue();

 protected:
  void OnCreate() override;

 private:
  bool HasCharges() const { return _propType == Pelagon::PropType::ClearScreen; }
  void StartCountDown();
  void ShowRestTime(float seconds);

  Ref<MyText> _valueText;
  Pelagon::PropType _propType = {};
  Ref<UIGamePageItemAnimation> _itemAnim;
  TimerHandle _countDownTimer;
  float _restTime = 0;
  Ref<PropDataBase> _data;
  bool _isShown = false;
};

}  // namespace Pelagon
