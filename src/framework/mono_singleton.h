#pragma once

#include "engine/core/service.h"
#include "engine/scene/scene.h"
#include "framework/type_name.h"

namespace Pelagon {

// Which component is the one instance of its type. Components announce themselves when constructed, so
// that even those on inactive objects are known without a search of the scene.
class SingletonSlot {
 public:
  Ref<Component> Resolve(const std::string& name, Component::Factory factory);
  Ref<Component> Stored() const { return _Instance; }

  void Announce(Ref<Component> component);
  void OnCreated(Ref<Component> component);
  void OnDestroyed(Ref<Component> component);

 private:
  Ref<Component> _Instance;
  std::vector<Ref<Component>> _known;
  bool _settled = false;
  bool _applicationIsQuit = false;
};

// Base of a service that needs frame hooks. Overrides of OnCreate and OnDestroy call the base's.
template <class T>
class MonoSingleton : public Component {
 public:
  // Made on first use. Empty for good once it was destroyed; while the engine ends, one that exists
  // still serves the other components' OnDestroy, and no new one is made.
  static Ref<T> Instance() {
    return static_cast<T*>(Service<Slot>().Resolve(SimpleTypeName<T>(), &MakeComponent<T>).Get());
  }

  static void ReleaseInstance() {
    if (const Ref<Component> stored = Service<Slot>().Stored()) Destroy(stored->Object());
  }

  virtual void Dispose() {}

 protected:
  MonoSingleton() { Service<Slot>().Announce(this); }

  void OnCreate() override { Service<Slot>().OnCreated(this); }
  void OnDestroy() override { Service<Slot>().OnDestroyed(this); }

 private:
  struct Slot : SingletonSlot {};
};

// The active object "DDOLGameObject", made when there is none.
Ref<SceneObject> SharedSingletonObject();

// Base of a service component that shares one lasting object with its kin.
template <class T>
class DDOLSingleton : public Component {
 public:
  static Ref<T> Instance() {
    Ref<T>& instance = Service<Slot>()._Instance;
    if (!instance) {
      instance = SharedSingletonObject()->template GetOrAddComponent<T>();
      instance->Init();
    }
    return instance;
  }

  virtual void Init() {}
  virtual void Release() {}

 protected:
  void OnQuit() override {
    Release();
    Service<Slot>()._Instance = nullptr;
  }

 private:
  struct Slot {
    Ref<T> _Instance;
  };
};

}  // namespace Pelagon
