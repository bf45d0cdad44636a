/*
 * Keeps an image in step with the player's theme by loading the same sprite name from the current
 * theme's folder. It does so once on creation and again on each theme change event.
 */
#include "screens/common/ui_theme_image.h"

#include "engine/widgets/image.h"
#include "framework/assets/asset_loader.h"
#include "framework/event_dispatcher.h"
#include "gameplay/record/player_mgr.h"

namespace Pelagon {

void UIThemeImage::Fields(FieldVisitor& field) {
  field("spriteName", _spriteName);
  field("setNativeSize", _setNativeSize);
}

void UIThemeImage::OnCreate() {
  _selfImg = Object()->GetComponent<Image>();
  OnChangeTheme();
  EventDispatcher::Instance().AddListener(EnumEventType::Event_Player_ChangeTheme, this,
                                          &UIThemeImage::OnChangeTheme);
}

void UIThemeImage::OnChangeTheme() {
  const PlayerMgr& player = PlayerMgr::Instance();
  // An event that leaves the stage as it was loads nothing.
  if (_stageId == player.CurrentStage()) return;
  _stageId = player.CurrentStage();
  _spritePath = player.UISpritePath() + _spriteName;
  _selfImg->SetSprite(AssetLoader::Load<Sprite>(_spritePath));
  // Comes after the new sprite is set, since the native size is taken from it.
  if (_setNativeSize) _selfImg->SetNativeSize();
}

}  // namespace Pelagon
