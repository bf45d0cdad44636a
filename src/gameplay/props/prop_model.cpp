#include "gameplay/props/prop_model.h"

#include <fmt/core.h>

#include "engine/render/text_label.h"
#include "framework/pools/resource_manager.h"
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
    _contentText->SetText(fmt::format("+{}s", std::ceil(time->TimeAdd())));
  }
}

void PropModel::Collect(Ref<PlayerModel> player) {
  const auto take = [this, player](bool granted) {
    granted ? player->CollectProp(_data) : _data->ForceExpiry();
    PropCtrl::Instance().OnPropModelCollected(this);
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
  const Ref<PropDataBase> data = std::exchange(_data, nullptr);
  if (force && data) data->Dispose();
  ResourceManager::Instance()->ReturnObjectToPool(Object());
}

}  // namespace Pelagon
