#pragma once

#include <map>

#include "engine/core/signal.h"
#include "framework/event_type.h"
#include "framework/singleton.h"

namespace Pelagon {

// What a raise hands to its handlers; as it stands, an event without a payload.
struct BaseEventArgs {
  explicit BaseEventArgs(EnumEventType type) : eventType(type) {}
  virtual ~BaseEventArgs() = default;

  // args.As<EventArgsOne<int>>().param1. Throws std::bad_cast for another payload.
  template <class Args>
  const Args& As() const {
    return dynamic_cast<const Args&>(*this);
  }

  EnumEventType eventType;
};

template <class T>
struct EventArgsOne : BaseEventArgs {
  EventArgsOne(EnumEventType type, T first) : BaseEventArgs(type), param1(std::move(first)) {}
  T param1;
};

template <class T1, class T2>
struct EventArgsTwo : EventArgsOne<T1> {
  EventArgsTwo(EnumEventType type, T1 first, T2 second)
      : EventArgsOne<T1>(type, std::move(first)), param2(std::move(second)) {}
  T2 param2;
};

template <class T1, class T2, class T3>
struct EventArgsThree : EventArgsTwo<T1, T2> {
  EventArgsThree(EnumEventType type, T1 first, T2 second, T3 third)
      : EventArgsTwo<T1, T2>(type, std::move(first), std::move(second)), param3(std::move(third)) {}
  T3 param3;
};

// The game's synchronous event bus. Handlers end with their owners.
class EventDispatcher : public Singleton<EventDispatcher> {
 public:
  using Handlers = Signal<const BaseEventArgs&>;

  void AddListener(EnumEventType eventType, Handlers::Handler handler);
  // Removes the last registration of that method.
  void RemoveListener(EnumEventType eventType, const Handlers::Handler& handler);

  // A method or lambda that takes `const BaseEventArgs&`, or nothing.
  template <class Owner, class Function>
  void AddListener(EnumEventType eventType, Owner* owner, Function function) {
    if constexpr (std::is_invocable_v<Function>) {
      AddListener(eventType, {owner, [function](const BaseEventArgs&) { function(); }});
    } else {
      AddListener(eventType, {owner, function});
    }
  }
  template <class Owner, class Method>
  void RemoveListener(EnumEventType eventType, Owner* owner, Method method) {
    RemoveListener(eventType, {owner, method});
  }

  // A handler's exception ends the dispatch and reaches the caller nested in "TriggerEvent error".
  void TriggerEvent(const BaseEventArgs& args);
  void TriggerEvent(EnumEventType eventType) { TriggerEvent(BaseEventArgs(eventType)); }

  void Clear() { _router.clear(); }
  const std::map<EnumEventType, Handlers>& Router() const { return _router; }

 private:
  std::map<EnumEventType, Handlers> _router;
};

// Raises an event without a payload.
inline void Raise(EnumEventType event) { EventDispatcher::Instance().TriggerEvent(event); }

}  // namespace Pelagon
