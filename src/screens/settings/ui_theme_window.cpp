/*
 * Opens the choice of themes and brings both entries in line with the current stage. The entries
 * do the rest themselves: they listen for the two events sent here and compare the theme they
 * carry with their own.
 */
#include "screens/settings/ui_theme_window.h"

#include "framework/event_dispatcher.h"
#include "gameplay/record/player_mgr.h"
#include "screens/settings/slide_open.h"
#include "screens/settings/ui_theme_window_item.h"
#include "ui/panels/ui_controller.h"
#include "ui/widgets/my_button.h"

namespace Pelagon {

void UIThemeWindow::Fields(FieldVisitor& field) {
  field("bg", _bg);
  field("backBtn", _backBtn);
  field("seaBtn", _seaBtn);
  field("mechBtn", _mechBtn);
}

void UIThemeWindow::OnCreate() {
  AddSlideOpenAndClose(*this, _bg);
  _backBtn->onClick.Add(this, [] { UIController::Instance()->CloseWindowByType<UIThemeWindow>(); });
}

void UIThemeWindow::InitWindow(const std::any&) {
  _seaBtn->InitData();
  _mechBtn->InitData();
  const auto theme = static_cast<ThemeType>(PlayerMgr::Instance().CurrentStage());
  // The first event moves the light and the second the tick. Neither writes the record here; only
  // an entry's Choose does.
  EventDispatcher::Instance().TriggerEvent(EventArgsOne(EnumEventType::Event_ThemeWindow_ItemClick, theme));
  EventDispatcher::Instance().TriggerEvent(EventArgsOne(EnumEventType::Event_ThemeWindow_ChooseItem, theme));
}

}  // namespace Pelagon
