/*
 * Declares the manager that steps listeners and timers, and short forms for starting them from a
 * gameplay class. The short forms bind callbacks to their owner and pass them to the manager,
 * which takes a pooled record, lists it and returns a handle. The holder can use that handle to
 * end the record early.
 */
#pragma once

#include "framework/mono_singleton.h"
#include "framework/update_event.h"

namespace Pelagon {

// Runs the gameplay's listeners and timers, newest first. What is added during a pass waits for the next.
class UpdateManager : public MonoSingleton<UpdateManager> {
 public:
  // The end action runs only when the condition ends the listener, not after Destroy or the loss
  // of an owner.
  UpdateHandle AddListener(std::string_view name, UpdaterType type, BreakConditionHandler condition,
                           Action updateAction, Action endAction = nullptr);
  // A count of 0 or less loops, so completeCallback is never reached.
  TimerHandle StartTimerEvent(std::string_view name, float interval, int repeatCount, Action repeatCallback,
                              Action completeCallback = nullptr, bool ignoreTimeScale = false);
  void RemoveTimerEvent(TimerHandle timer);

 private:
  using Listeners = std::vector<std::unique_ptr<UpdateEvent>>;

  void FixedUpdate() override;
  void Update() override;
  void LateUpdate() override;
  Listeners* ListOf(UpdaterType type);

  Listeners _updateEventList;
  Listeners _lateUpdateEventList;
  Listeners _fixedUpdateEventList;
  std::vector<std::unique_ptr<ArcadeFramework::TimerEvent>> _timerList;
  bool _inTimerPass = false;
};

// The short forms. Each callback is a method of `owner`, a lambda that ends with `owner`, or nullptr:
//   _timer = Extension::StartTimer(this, 0.5f, 1, nullptr, &Fish::Vanish);
namespace Extension {

// What converts to the callback type by itself, such as nullptr, is passed on as it is; a method
// pointer needs the owner to be called on.
template <class Result, class Owner, class Function>
Callback<Result()> Bind(Owner* owner, Function function) {
  if constexpr (std::is_convertible_v<Function, Callback<Result()>>) {
    return function;
  } else {
    return {owner, std::move(function)};
  }
}

// End has a default type because it cannot be deduced from a default argument; this lets calls
// leave endAction out.
template <class Owner, class Condition = BreakConditionHandler, class Step = Action, class End = Action>
UpdateHandle AddUpdateListener(Owner* owner, UpdaterType type, Condition condition, Step updateAction,
                               End endAction = nullptr, std::string_view name = SimpleTypeName<Owner>()) {
  return UpdateManager::Instance()->AddListener(name, type, Bind<bool>(owner, std::move(condition)),
                                                Bind<void>(owner, std::move(updateAction)),
                                                Bind<void>(owner, std::move(endAction)));
}

template <class Owner, class Repeat = Action, class Complete = Action>
TimerHandle StartTimer(Owner* owner, float interval, int repeatCount, Repeat repeatCallback,
                       Complete completeCallback = nullptr, bool ignoreTimeScale = false) {
  return UpdateManager::Instance()->StartTimerEvent(
      SimpleTypeName<Owner>(), interval, repeatCount, Bind<void>(owner, std::move(repeatCallback)),
      Bind<void>(owner, std::move(completeCallback)), ignoreTimeScale);
}

}  // namespace Extension
}  // namespace Pelagon
