#pragma once

#include <array>
#include <cstring>
#include <functional>
#include <type_traits>
#include <utility>

#include "engine/core/ref.h"

namespace Pelagon {

template <class Signature>
class Callback;

// A function that ends with its owner: {this, &Page::OnClick} or {this, [this] { ... }}.
// Calling an empty or ended one does nothing and returns R{}. A method may ignore the arguments by taking
// none.
template <class R, class... Args>
class Callback<R(Args...)> {
 public:
  Callback() = default;
  Callback(std::nullptr_t) {}

  template <class Owner, class Method>
  requires std::is_member_function_pointer_v<Method> Callback(Owner* owner, Method method)
      : _owner(owner), _callMethod(&CallMethod<Owner, Method>) {
    static_assert(sizeof method == sizeof _method);
    std::memcpy(_method.data(), &method, sizeof method);
  }

  Callback(Ref<Tracked> owner, std::function<R(Args...)> function)
      : _owner(owner), _function(std::move(function)) {}

  explicit operator bool() const { return _owner && (_callMethod || _function); }
  Ref<Tracked> Owner() const { return _owner; }

  R operator()(Args... args) const {
    if (!*this) return R();
    if (_callMethod) return _callMethod(*_owner, _method, std::forward<Args>(args)...);
    // The function may replace the callback that holds it, so it runs as a copy.
    const auto function = _function;
    return function(std::forward<Args>(args)...);
  }

  // Methods compare by (owner, method). Lambdas equal nothing: remove them by owner.
  bool operator==(const Callback& other) const {
    return _callMethod && other._callMethod && _owner == other._owner && _method == other._method;
  }

 private:
  using MethodBytes = std::array<std::byte, sizeof(void (Tracked::*)())>;

  template <class Owner, class Method>
  static R CallMethod(Tracked& owner, const MethodBytes& bytes, [[maybe_unused]] Args... args) {
    Method method;
    std::memcpy(&method, bytes.data(), sizeof method);
    if constexpr (std::is_invocable_v<Method, Owner&, Args...>) {
      return static_cast<R>((static_cast<Owner&>(owner).*method)(std::forward<Args>(args)...));
    } else {
      return static_cast<R>((static_cast<Owner&>(owner).*method)());
    }
  }

  Ref<Tracked> _owner;
  R (*_callMethod)(Tracked&, const MethodBytes&, Args...) = nullptr;
  MethodBytes _method{};
  std::function<R(Args...)> _function;
};

using Action = Callback<void()>;

}  // namespace Pelagon
