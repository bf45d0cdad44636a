#pragma once

#include <memory>

namespace Pelagon {
namespace detail {

template <class T>
inline T* serviceSlot = nullptr;

void KeepService(std::shared_ptr<void> service, void (*forget)());

}  // namespace detail

// The one T of the running engine, made on first use. Services end with the engine, newest first, so
// one process can run the game many times. State that would be a static belongs in one.
template <class T>
T& Service() {
  if (!detail::serviceSlot<T>) {
    auto service = std::make_shared<T>();
    detail::serviceSlot<T> = service.get();
    detail::KeepService(std::move(service), [] { detail::serviceSlot<T> = nullptr; });
  }
  return *detail::serviceSlot<T>;
}

// Null when there is none (yet, or any more): for destructors and per-frame checks.
template <class T>
T* FindService() {
  return detail::serviceSlot<T>;
}

// The next Service<T>() makes a new one. The old one lives on, untold, until the engine ends.
template <class T>
void ForgetService() {
  detail::serviceSlot<T> = nullptr;
}

void EndServices();

}  // namespace Pelagon
