/*
 * Carries a prop record across the sea until it is collected or has crossed. Collect shows a
 * rewarded video first, and its outcome either gives the record to the player or expires it; a
 * prop that crosses gives its record back unused. Both ways strike the model from PropCtrl's list
 * and end in DestroyModel, which returns the object to its pool.
 */
#include "gameplay/props/prop_model.h"

#include <fmt/core.h>

#include "engine/render/sprite_renderer.h"
#include "engine/render/text_label.h"
#include "framework/pools/resource_manager.h"
#include "gameplay/models/constant_screen_size.h"
#include "gameplay/player/player_model.h"
#include "gameplay/props/prop_ctrl.h"
#include "platform/iaa_mgr.h"

namespace Pelagon {

void PropModel::Fields(FieldVisitor& field) { field("contentText", _contentText); }

void PropModel::Init(Ref<PropDataBase> data, Direction createDir) {
  _data = data;
  _createDir = createDir;
  _config = data->Config();
  if (const auto time = data.As<TimePropData>(); time && _contentText) {
    // Rounded up to whole seconds, so 4.2 reads "+5s".
    _contentText->SetText(fmt::format("+{}s", std::ceil(time->TimeAdd())));
  }
}

float PropModel::HalfWidth() const {
  // Its pictures hang right under it.
  float half = 0;
  for (const Ref<SpriteRenderer>& sprite : Object()->GetComponentsInChildren<SpriteRenderer>()) {
    const SceneObject& picture = *sprite->Object();
    const Rect bounds = sprite->Bounds();
    // Both edges are tried, as a picture may sit off centre: at x 1 with scale 2, bounds from -0.5
    // to 1 give edges at 0 and 3, and 3 counts.
    for (const float x : {bounds.x, bounds.Max().x})
      half = std::max(half, std::abs(picture.LocalPosition().x + picture.LocalScale().x * x));
  }
  const Ref<ConstantScreenSize> screenSize = Object()->GetComponent<ConstantScreenSize>();
  return half * (screenSize ? screenSize->Scale() : Object()->LocalScale().x);
}

void PropModel::Collect(Ref<PlayerModel> player) {
  const auto take = [this, player](bool granted) {
    granted ? player->CollectProp(_data) : _data->ForceExpiry();
    PropCtrl::Instance().OnPropModelCollected(this);
    // Not forced, because the record is now the player's or has been given back by ForceExpiry;
    // disposing of it here would take it from the player or return it twice.
    DestroyModel(false);
  };
  IAAMgr::Instance().ShowRewardedVideo("CollectProp", {this, take});
}

void PropModel::OnCrossed() {
  PropCtrl::Instance().OnPropModelCollected(this);
  DestroyModel(true);
}

void PropModel::DestroyModel(bool force) {
  StopCrossing();
  // Cleared before the object is pooled, so that a resting model holds no record that may be
  // reused meanwhile.
  const Ref<PropDataBase> data = std::exchange(_data, nullptr);
  if (force && data) data->Dispose();
  ResourceManager::Instance()->ReturnObjectToPool(Object());
}

}  // namespace Pelagon
