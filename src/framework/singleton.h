#pragma once

#include <stdexcept>

#include "engine/core/ref.h"
#include "engine/core/service.h"
#include "framework/type_name.h"

namespace Pelagon {

class SingletonException : public std::logic_error {
 public:
  using std::logic_error::logic_error;
};

// Base of a plain service, made on first use and ended with the engine. T needs a public constructor.
template <class T>
class Singleton : public Tracked {
 public:
  static T& Instance() { return Service<T>(); }
  // The next Instance() makes a new one; the old one is not told.
  static void Release() { ForgetService<T>(); }

  // Start-up calls it, in a fixed order; Instance() never does.
  virtual void Init() {}

 protected:
  Singleton() {
    if (FindService<T>()) {
      throw SingletonException("This " + FullTypeName(typeid(T)) + " Singleton Instance is not null !!!");
    }
  }
};

}  // namespace Pelagon
