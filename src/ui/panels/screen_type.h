#pragma once

#include <algorithm>
#include <concepts>
#include <string>
#include <typeinfo>
#include <vector>

#include "engine/scene/scene_object.h"

namespace Pelagon {
namespace UIFramework {
class UIPage;
class UIWindow;
}  // namespace UIFramework

// The class of a screen, as a value.
class ScreenType {
 public:
  template <class T>
  static ScreenType Of() {
    ScreenType type;
    type._info = &typeid(T);
    type._isPage = std::derived_from<T, UIFramework::UIPage>;
    type._isWindow = std::derived_from<T, UIFramework::UIWindow>;
    type._find = [](const SceneObject& object) -> Ref<Component> { return object.GetComponent<T>(); };
    return type;
  }

  std::string Name() const;
  bool IsPage() const { return _isPage; }
  bool IsWindow() const { return _isWindow; }
  Ref<Component> FindOn(const SceneObject& object) const { return _find(object); }
  bool operator==(const ScreenType& other) const { return *_info == *other._info; }

 private:
  ScreenType() = default;

  const std::type_info* _info = nullptr;
  bool _isPage = false;
  bool _isWindow = false;
  Ref<Component> (*_find)(const SceneObject&) = nullptr;
};

// Screens in stacking order, oldest first, at most one of each type.
template <class Screen>
class ScreenStack {
 public:
  struct Entry {
    ScreenType type;
    Ref<Screen> screen;
  };

  const std::vector<Entry>& Entries() const { return _entries; }
  int Count() const { return static_cast<int>(_entries.size()); }
  Ref<Screen> Newest() const { return _entries.empty() ? nullptr : _entries.back().screen; }

  Ref<Screen> Find(ScreenType type) const {
    const auto found = std::ranges::find(_entries, type, &Entry::type);
    return found == _entries.end() ? nullptr : found->screen;
  }

  std::vector<ScreenType> Types() const {
    std::vector<ScreenType> types;
    for (const Entry& entry : _entries) types.push_back(entry.type);
    return types;
  }

  // What lies in the way when going back to that type: the screens above it, but for the current one.
  std::vector<Ref<Screen>> Between(ScreenType type, Ref<Screen> current) const {
    std::vector<Ref<Screen>> screens;
    for (auto entry = _entries.rbegin(); entry != _entries.rend() && entry->type != type; ++entry) {
      if (entry->screen && entry->screen != current) screens.push_back(entry->screen);
    }
    return screens;
  }

  // Lists it as the newest, in place of any other of its type.
  void Push(ScreenType type, Ref<Screen> screen) {
    std::erase_if(_entries, [type](const Entry& entry) { return entry.type == type; });
    _entries.push_back({type, screen});
  }
  void Remove(Ref<Screen> screen) {
    std::erase_if(_entries, [screen](const Entry& entry) { return entry.screen == screen; });
  }
  void Clear() { _entries.clear(); }

 private:
  std::vector<Entry> _entries;
};

}  // namespace Pelagon
