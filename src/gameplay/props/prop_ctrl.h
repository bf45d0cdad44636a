#pragma once

#include <memory>

#include "framework/singleton.h"
#include "gameplay/props/prop_data.h"

namespace Pelagon {

class PropModel;

// The prop spawners of one game, and the props that they have made.
class PropCtrl : public Singleton<PropCtrl> {
 public:
  void Init() override;
  void Dispose();

  // Every call adds a spawner.
  void StartCreateTimeProp();
  // Sends one prop on its way. Empty for a record of an unknown type.
  Ref<PropModel> CreateProp(const PropConfig& config);
  void OnPropModelCollected(Ref<PropModel> prop) { std::erase(_allPropModelList, prop); }
  const std::vector<Ref<PropModel>>& AllPropModelList() const { return _allPropModelList; }

  // A record is kept here from when it leaves the pool until it is given back.
  Ref<PropDataBase> TakeRecord(const PropConfig& config);
  void ReturnRecord(const PropDataBase& record);

 private:
  void StartSpawner(int propId);

  std::vector<Ref<PropModel>> _allPropModelList;
  TimerHandle _waitCreateTimer;
  std::vector<TimerHandle> _allCreateTimerList;
  std::vector<std::unique_ptr<PropDataBase>> _recordsInUse;
};

}  // namespace Pelagon
