/*
 * Spawns props at the sides of the view by timer and lends each a pooled data record. After a
 * first wait, Init starts one spawner for each normal prop id, while the time prop's spawner is
 * started by a separate call. Each firing may create a prop, whose record stays owned by
 * _recordsInUse until ReturnRecord gives it back. Dispose ends the timers before it destroys the
 * props, so no spawner adds one afterwards.
 */
#include "gameplay/props/prop_ctrl.h"

#include "engine/core/random.h"
#include "framework/asset_paths.h"
#include "framework/pools/object_pool_manager.h"
#include "framework/update_manager.h"
#include "gameplay/camera_ctrl.h"
#include "gameplay/models/model_creater.h"
#include "gameplay/props/prop_model.h"
#include "gameplay/tables/constant_mgr.h"

namespace Pelagon {
namespace {

std::unique_ptr<PropDataBase> PooledRecordOf(PropType type) {
  ObjectPoolManager& pool = ObjectPoolManager::Instance();
  switch (type) {
    case PropType::ExpAdd: return pool.GetObject<ExpAddPropData>();
    case PropType::LevelUp: return pool.GetObject<LevelUpPropData>();
    case PropType::ClearScreen: return pool.GetObject<ClearScreenPropData>();
    case PropType::TimeAdd: return pool.GetObject<TimePropData>();
  }
  return nullptr;
}

}  // namespace

void PropCtrl::Init() {
  _waitCreateTimer =
      Extension::StartTimer(this, ConstantMgr::Config().waitCreatePropTime, 1, nullptr, [this] {
        for (const int id : ConstantMgr::Config().normalPropIdArr) StartSpawner(id);
      });
}

void PropCtrl::Dispose() {
  _waitCreateTimer.ForceEnd();
  // The lists are emptied before they are walked, so code that runs meanwhile cannot change the
  // range.
  for (const TimerHandle& spawner : std::exchange(_allCreateTimerList, {})) spawner.ForceEnd();
  for (const Ref<PropModel>& prop : std::exchange(_allPropModelList, {})) prop->DestroyModel(true);
}

void PropCtrl::StartCreateTimeProp() { StartSpawner(ConstantMgr::Config().timePropIdId); }

void PropCtrl::StartSpawner(int propId) {
  const PropConfig* config = PropMgr::Instance().GetProp(propId);
  // An id without a config gets no spawner.
  if (!config) return;
  _allCreateTimerList.push_back(Extension::StartTimer(this, config->freshTime, 0, [this, config] {
    // With a freshRatio of 0.25, about one firing in four creates a prop.
    if (Random::Range(0.0f, 1.0f) <= config->freshRatio) CreateProp(*config);
  }));
}

Ref<PropModel> PropCtrl::CreateProp(const PropConfig& config) {
  // The record comes first, so a type without one takes no instance from the pool.
  const Ref<PropDataBase> record = TakeRecord(config);
  if (!record) return nullptr;
  const Ref<PropModel> prop =
      ModelCreater::Instance().CreateProp(PrefabPath::propPrefabPath + config.prefabName);
  const auto side = static_cast<Direction>(Random::Range(0, 2));
  const CameraCtrl& camera = CameraCtrl::Instance();
  prop->Init(record, side);
  // The position is set before the movement starts, and the half width lets it allow for the
  // prop's size.
  prop->Object()->SetPosition({camera.GetPosX(side, prop->HalfWidth()), camera.GetRandomPosY(Vec2(0)), 0});
  prop->StartMove();
  _allPropModelList.push_back(prop);
  return prop;
}

Ref<PropDataBase> PropCtrl::TakeRecord(const PropConfig& config) {
  std::unique_ptr<PropDataBase> record = PooledRecordOf(config.type);
  if (!record) return nullptr;
  record->Create(config);
  // The list owns the record and callers get a plain reference, which is valid only until the
  // record is returned.
  return _recordsInUse.emplace_back(std::move(record)).get();
}

void PropCtrl::ReturnRecord(const PropDataBase& record) {
  // Records are matched by address, not content, and one that is not in use is ignored.
  const auto found = std::ranges::find(_recordsInUse, &record, &std::unique_ptr<PropDataBase>::get);
  if (found == _recordsInUse.end()) return;
  // Ownership moves to the pool first; erasing the entry before that would destroy the record.
  ObjectPoolManager::Instance().ReturnObject(std::move(*found));
  _recordsInUse.erase(found);
}

}  // namespace Pelagon
