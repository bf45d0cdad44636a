/*
 * Keeps the listeners and gameplay timers in lists and runs them phase by phase. Records come from
 * ObjectPoolManager when they are added; a pass updates each one in its list, then sweeps the
 * disabled ones back to the pool.
 */
#include "framework/update_manager.h"

#include "engine/core/log.h"
#include "framework/pools/object_pool_manager.h"

namespace Pelagon {
namespace {

template <class Record>
void Sweep(std::vector<std::unique_ptr<Record>>& records) {
  // Moving a record out leaves a null in its slot, so indexes hold during the loop and the nulls
  // go together at the end.
  for (std::size_t i = records.size(); i-- > 0;) {
    if (!records[i]->Enable()) ObjectPoolManager::Instance().ReturnObject(std::move(records[i]));
  }
  std::erase(records, nullptr);
}

// By index, since actions append to the list; nothing leaves it before the sweep.
template <class Record>
void RunPass(std::vector<std::unique_ptr<Record>>& records) {
  // With three records i runs 2, 1, 0; one added meanwhile lands at index 3 and is not visited. A
  // record disabled before its turn returns from Update without a call.
  for (std::size_t i = records.size(); i-- > 0;) Guarded([&] { records[i]->Update(); });
  Sweep(records);
}

}  // namespace

UpdateHandle UpdateManager::AddListener(std::string_view name, UpdaterType type,
                                        BreakConditionHandler condition, Action updateAction,
                                        Action endAction) {
  Listeners* list = ListOf(type);
  if (!list) return nullptr;
  UpdateEvent& listener = *list->emplace_back(ObjectPoolManager::Instance().GetObject<UpdateEvent>());
  listener.Init(name, type, std::move(condition), std::move(updateAction), std::move(endAction));
  return UpdateHandle(listener);
}

TimerHandle UpdateManager::StartTimerEvent(std::string_view name, float interval, int repeatCount,
                                           Action repeatCallback, Action completeCallback,
                                           bool ignoreTimeScale) {
  auto& timer =
      *_timerList.emplace_back(ObjectPoolManager::Instance().GetObject<ArcadeFramework::TimerEvent>());
  timer.Start(name, interval, repeatCount, std::move(repeatCallback), std::move(completeCallback),
              ignoreTimeScale);
  return TimerHandle(timer);
}

void UpdateManager::RemoveTimerEvent(TimerHandle timer) {
  timer.ForceEnd();
  // During the timer pass a sweep here would shift the slots that RunPass is counting through; the
  // pass sweeps by itself at its end.
  if (!_inTimerPass) Sweep(_timerList);
}

void UpdateManager::FixedUpdate() { RunPass(_fixedUpdateEventList); }

void UpdateManager::Update() {
  // Listeners go first, so a timer that one of them starts already gets its first step in this
  // frame.
  RunPass(_updateEventList);
  _inTimerPass = true;
  RunPass(_timerList);
  _inTimerPass = false;
}

void UpdateManager::LateUpdate() { RunPass(_lateUpdateEventList); }

UpdateManager::Listeners* UpdateManager::ListOf(UpdaterType type) {
  switch (type) {
    case UpdaterType::Update: return &_updateEventList;
    case UpdaterType::FixedUpdate: return &_fixedUpdateEventList;
    case UpdaterType::LateUpdate: return &_lateUpdateEventList;
  }
  return nullptr;
}

}  // namespace Pelagon
