#pragma once

#include <algorithm>
#include <memory>
#include <vector>

#include "engine/core/callback.h"

namespace Pelagon {

// A multicast event. A raise calls the handlers that were listed when it began, in order, skipping
// those whose owner is gone; handlers may add, remove and even destroy the signal meanwhile.
template <class... Args>
class Signal {
 public:
  using Handler = Callback<void(Args...)>;

  void Add(Handler handler) { Edit().push_back(std::move(handler)); }
  template <class Owner, class Function>
  void Add(Owner owner, Function function) {
    Add(Handler(owner, std::move(function)));
  }

  // Removes the last registration of that method.
  void Remove(const Handler& handler) {
    List& list = Edit();
    const auto found = std::find(list.rbegin(), list.rend(), handler);
    if (found != list.rend()) list.erase(std::next(found).base());
  }
  template <class Owner, class Method>
  void Remove(Owner* owner, Method method) {
    Remove(Handler(owner, method));
  }
  void RemoveOwner(Ref<Tracked> owner) {
    std::erase_if(Edit(), [owner](const Handler& handler) { return handler.Owner() == owner; });
  }
  void Clear() { _handlers.reset(); }

  std::size_t Count() const {
    return _handlers ? std::count_if(_handlers->begin(), _handlers->end(), Lives) : 0;
  }
  bool Empty() const { return Count() == 0; }

  void Raise(Args... args) const {
    const std::shared_ptr<const List> handlers = _handlers;
    if (!handlers) return;
    for (const Handler& handler : *handlers) handler(args...);
  }

 private:
  using List = std::vector<Handler>;

  static bool Lives(const Handler& handler) { return static_cast<bool>(handler); }

  // Copies on write, so that raising costs no copy.
  List& Edit() {
    if (!_handlers) _handlers = std::make_shared<List>();
    if (_handlers.use_count() > 1) _handlers = std::make_shared<List>(*_handlers);
    std::erase_if(*_handlers, [](const Handler& handler) { return !handler; });
    return *_handlers;
  }

  std::shared_ptr<List> _handlers;
};

}  // namespace Pelagon
