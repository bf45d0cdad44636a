/*
 * Keeps one signal of handlers per event type and runs them within the call to TriggerEvent, so
 * they finish before the raiser goes on.
 */
#include "framework/event_dispatcher.h"

#include <fmt/core.h>

#include "engine/core/log.h"

namespace Pelagon {

void EventDispatcher::AddListener(EnumEventType eventType, Handlers::Handler handler) {
  // The first listener of a type creates its entry.
  _router[eventType].Add(std::move(handler));
}

void EventDispatcher::RemoveListener(EnumEventType eventType, const Handlers::Handler& handler) {
  const auto entry = _router.find(eventType);
  if (entry == _router.end()) return;
  entry->second.Remove(handler);
  // Drops the entry with its last handler, so Router() does not go on listing the type.
  if (entry->second.Empty()) _router.erase(entry);
}

void EventDispatcher::TriggerEvent(const BaseEventArgs& args) {
  const auto entry = _router.find(args.eventType);
  if (entry == _router.end()) return;
  try {
    entry->second.Raise(args);
  } catch (const std::exception& error) {
    const std::string line =
        fmt::format("TriggerEvent {0} error: {1}", EventName(args.eventType), error.what());
    // Printed as well, because the game switches the developer log off.
    fmt::print("{}\n", line);
    Log::Error(line);
    // Must stay inside the catch block, where the handler's exception is still current and can be
    // nested.
    std::throw_with_nested(std::runtime_error("TriggerEvent error"));
  }
}

}  // namespace Pelagon
