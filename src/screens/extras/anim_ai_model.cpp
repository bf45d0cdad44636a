/*
 * Gives a crossing fish its level row and a separate visible body, and lets go of that body when
 * the fish dies. Init looks the level up first, so an unknown one throws before a body is made or
 * _alive is set.
 */
#include "screens/extras/anim_ai_model.h"

#include "framework/asset_paths.h"
#include "framework/pools/resource_manager.h"
#include "gameplay/models/character_resource_model.h"
#include "gameplay/models/model_creater.h"

namespace Pelagon {

void AnimAIModel::OnCreate() { _aiLayer = LayerIndex(Layers::AI); }

void AnimAIModel::Init(int lv, Direction dir) {
  _levelConfig = CharacterLevelMgr::Instance().GetLevelConfig(lv);
  if (!_levelConfig) throw std::out_of_range("there is no fish level " + std::to_string(lv));
  _alive = true;
  _createDir = dir;
  _resourceModel = ModelCreater::Instance().CreateCharacterResourceModel(lv, Object());
  _resourceModel->Init(_aiLayer);
  _resourceModel->UpdateLevel(lv);
  _resourceModel->UpdateDir(dir == Direction::Left ? 1 : -1);
}

void AnimAIModel::Death() {
  // A second Death finds _alive already false and leaves, so body and object are given back once.
  if (!std::exchange(_alive, false)) return;
  StopCrossing();
  std::exchange(_resourceModel, nullptr)->DestroyModel();
  ResourceManager::Instance()->ReturnObjectToPool(Object());
}

}  // namespace Pelagon
