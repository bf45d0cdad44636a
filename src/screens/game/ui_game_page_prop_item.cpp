/*
 * Shows a prop's remaining charges or counts its seconds down in the HUD. Show fetches the prop's
 * data, brings the slot in and fills the text; Hide ends the countdown and takes the slot away.
 * The prop type decides which of the two texts applies, so RefreshValue and StartCountDown never
 * both act.
 */
#include "screens/game/ui_game_page_prop_item.h"

#include "framework/text/time_utils.h"
#include "framework/update_manager.h"
#include "gameplay/player/player_ctrl.h"
#include "ui/language/my_text.h"

namespace Pelagon {

void UIGamePagePropItem::Fields(FieldVisitor& field) {
  field("valueText", _valueText);
  field("propType", _propType);
}

void UIGamePagePropItem::OnCreate() {
  _itemAnim = Object()->GetComponent<UIGamePageItemAnimation>();
  _itemAnim->LeaveAtOnce();
}

void UIGamePagePropItem::Show() {
  _data = PlayerCtrl::Instance().Player()->GetProp(_propType);
  _isShown = true;
  _itemAnim->DoBack();
  ResetItem();
}

void UIGamePagePropItem::Hide() {
  _countDownTimer.ForceEnd();
  // Leaving starts from the slot's place, so an empty slot would flash up at the start of every game.
  if (std::exchange(_isShown, false)) _itemAnim->DoLeave();
}

void UIGamePagePropItem::ResetItem() {
  RefreshValue();
  StartCountDown();
}

void UIGamePagePropItem::RefreshValue() {
  if (_data && HasCharges()) _valueText->SetText(std::to_string(_data->UseTimes()));
}

void UIGamePagePropItem::StartCountDown() {
  constexpr int kEndless = -1;
  if (!_data || HasCharges()) return;
  _countDownTimer.ForceEnd();
  ShowRestTime(_data->RestTime());
  // With 2.5 seconds left the text is made from 2, 1, 0 and then stays at 0, while the timer runs
  // on until Hide or a restart ends it.
  _countDownTimer = Extension::StartTimer(this, 1, kEndless, [this] { ShowRestTime(_restTime - 1); });
}

void UIGamePagePropItem::ShowRestTime(float seconds) {
  _restTime = std::max(seconds, 0.0f);
  _valueText->SetText(TimeUtils::secondsToString(static_cast<int>(_restTime)));
}

}  // namespace Pelagon
