#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"

namespace Pelagon {

// Layers are named by content and numbered on first use, up to 32. Layer 0 is "Default".
int LayerIndex(std::string_view name);
const std::string& LayerName(int layer);

enum class Inactive { Skip, Include };

// Where a UI object lies in its parent's rectangle.
struct RectLayout {
  Vec2 anchorMin{0.5f};
  Vec2 anchorMax{0.5f};
  Vec2 pivot{0.5f};
  Vec2 anchoredPosition{0};  // of the pivot, from its place between the anchors
  Vec2 sizeDelta{0};         // the size, less the distance between the anchors

  RectLayout WithOffsets(Vec2 min, Vec2 max) const;
};

// All that a template or a copy says about an object, but for its components and children.
struct ObjectState {
  std::string name;
  std::string tag;
  int layer = 0;
  bool active = true;
  Vec3 position{0};
  Quat rotation{1, 0, 0, 0};
  Vec3 scale{1};
  std::optional<RectLayout> rect;
};

// A node of the scene: a name, a place in the tree and in space, a rectangle when it is part of the
// UI, and components. Made by Scene::Create, Instantiate and Clone; ended by Destroy.
class SceneObject final : public Tracked {
 public:
  explicit SceneObject(ObjectState state);
  ~SceneObject() override;

  const ObjectState& State() const { return _state; }
  const std::string& Name() const { return _state.name; }
  void SetName(std::string_view name) { _state.name = name; }
  const std::string& Tag() const { return _state.tag; }
  void SetTag(std::string_view tag) { _state.tag = tag; }
  int Layer() const { return _state.layer; }
  void SetLayer(int layer) { _state.layer = layer; }

  bool ActiveSelf() const { return _state.active; }
  bool ActiveInHierarchy() const { return _activeInHierarchy; }
  void SetActive(bool active);
  // Destroy was called on it or on an ancestor; it works until the frame ends.
  bool IsDoomed() const;
  // Whether this top-level object outlives a change of scene.
  bool KeptAcrossScenes() const { return _keptAcrossScenes; }
  void KeepAcrossScenes() { _keptAcrossScenes = true; }

  // The tree. No parent means top level. A new child goes last.
  Ref<SceneObject> Parent() const;
  void SetParent(Ref<SceneObject> parent);  // keeps the local (or anchored) placement
  void SetParentKeepingWorld(Ref<SceneObject> parent);
  int ChildCount() const { return static_cast<int>(_children.size()); }
  Ref<SceneObject> Child(int index) const;  // empty when out of range
  std::vector<Ref<SceneObject>> Children() const;
  int SiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  void SetAsLastSibling();
  bool IsWithin(Ref<SceneObject> ancestor) const;  // true for itself too
  // "a/b" is the child b of the child a. Inactive objects count.
  Ref<SceneObject> Find(std::string_view path) const;
  // "a/b" is the nearest descendant b of a descendant a.
  Ref<SceneObject> FindDescendant(std::string_view path) const;
  std::string PathName() const;

  // Placement. Without "Local", in the world.
  Vec3 LocalPosition() const { return _state.position; }
  void SetLocalPosition(Vec3 position);
  Quat LocalRotation() const { return _state.rotation; }
  void SetLocalRotation(Quat rotation);
  Vec3 LocalEulerAngles() const { return ToEuler(_state.rotation); }
  void SetLocalEulerAngles(Vec3 degrees) { SetLocalRotation(FromEuler(degrees)); }
  Vec3 LocalScale() const { return _state.scale; }
  void SetLocalScale(Vec3 scale);
  void SetLocalScale(float scale) { SetLocalScale(Vec3(scale)); }
  void ResetLocalPlacement();  // at the parent's origin, unturned, at scale 1
  Vec3 Position() const { return Vec3(WorldMatrix()[3]); }
  void SetPosition(Vec3 position);
  Quat Rotation() const;
  void SetRotation(Quat rotation);
  Vec3 WorldScale() const;
  void Rotate(Vec3 axis, float degrees);  // about its own axis
  const Mat4& WorldMatrix() const;
  Vec3 ToWorld(Vec3 localPoint) const;
  Vec3 ToLocal(Vec3 worldPoint) const;  // zero along an axis that is scaled to nothing

  // The rectangle. Any setter gives the object one.
  bool HasRect() const { return _state.rect.has_value(); }
  RectLayout Layout() const;
  void SetLayout(const RectLayout& layout);
  Vec2 Size() const { return _size; }
  void SetSize(Vec2 size);  // keeps the anchors
  Rect LocalRect() const;   // around the pivot
  Vec2 AnchoredPosition() const { return Layout().anchoredPosition; }
  void SetAnchoredPosition(Vec2 position);
  Vec2 SizeDelta() const { return Layout().sizeDelta; }
  void SetSizeDelta(Vec2 sizeDelta);
  void SetAnchors(Vec2 min, Vec2 max);
  Vec2 Pivot() const { return Layout().pivot; }
  void SetPivot(Vec2 pivot);
  Vec2 OffsetMin() const;  // of the bottom left corner, from anchorMin
  void SetOffsetMin(Vec2 offset);
  Vec2 OffsetMax() const;  // of the top right corner, from anchorMax
  void SetOffsetMax(Vec2 offset);

  // Components. T can be any class that one derives from.
  Ref<Component> AddComponent(Component::Factory factory);
  int ComponentCount() const { return static_cast<int>(_components.size()); }
  Ref<Component> ComponentAt(int index) const { return _components.at(index).get(); }

  template <class T>
  Ref<T> AddComponent() {
    return AddComponent(&MakeComponent<T>).template As<T>();
  }

  template <class T>
  Ref<T> GetComponent() const {
    for (const auto& component : _components) {
      if (T* found = dynamic_cast<T*>(component.get())) return found;
    }
    return nullptr;
  }

  template <class T>
  Ref<T> GetOrAddComponent() {
    const Ref<T> found = GetComponent<T>();
    return found ? found : AddComponent<T>();
  }

  // These three start with the object itself.
  template <class T>
  Ref<T> GetComponentInParents() const {
    const Ref<T> found = GetComponent<T>();
    return found || !_parent ? found : _parent->GetComponentInParents<T>();
  }

  template <class T>
  std::vector<Ref<T>> GetComponentsInChildren(Inactive inactive = Inactive::Include) const {
    std::vector<Ref<T>> found;
    for (const Ref<Component>& component : ComponentsInTree(inactive)) {
      if (const Ref<T> match = component.As<T>()) found.push_back(match);
    }
    return found;
  }

  template <class T>
  Ref<T> GetComponentInChildren(Inactive inactive = Inactive::Include) const {
    const std::vector<Ref<T>> found = GetComponentsInChildren<T>(inactive);
    return found.empty() ? nullptr : found.front();
  }

  // In tree order, starting with the object itself.
  std::vector<Ref<SceneObject>> Tree(Inactive inactive = Inactive::Include);
  std::vector<Ref<Component>> ComponentsInTree(Inactive inactive = Inactive::Include) const;

 private:
  friend class Scene;
  friend class TreeBuilder;

  Component& Attach(Component::Factory factory);
  std::unique_ptr<SceneObject> CopyWithoutFields() const;
  void Adopt(std::unique_ptr<SceneObject> child);
  std::unique_ptr<SceneObject> Detach();
  void MoveUnder(Ref<SceneObject> parent);
  void RefreshActivity();
  void SpreadActivity(std::vector<Ref<Component>>& changed);
  void MarkMoved();
  Vec2 AnchorPoint(const RectLayout& layout) const;
  void ApplyLayout(bool pivotChanged = false);

  ObjectState _state;
  SceneObject* _parent = nullptr;
  std::vector<std::unique_ptr<SceneObject>> _children;
  std::vector<std::unique_ptr<Component>> _components;
  Vec2 _size{0};
  mutable Mat4 _world{1};
  mutable bool _worldStale = true;
  bool _activeInHierarchy = false;
  bool _isSceneRoot = false;
  bool _doomed = false;
  bool _keptAcrossScenes = false;
};

}  // namespace Pelagon
