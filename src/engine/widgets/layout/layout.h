#pragma once

#include <array>

#include "engine/scene/scene_object.h"

namespace Pelagon {

enum class Axis { Horizontal, Vertical };
constexpr auto EnumNames(Axis) { return std::array{"Horizontal", "Vertical"}; }
constexpr int IndexOf(Axis axis) { return static_cast<int>(axis); }  // into a Vec2

// The room that something asks for along one axis. A negative value asks for nothing.
struct SizeWish {
  float min = -1;
  float preferred = -1;
  float flexible = -1;  // its share of what is left over
};

// A component that knows how large its object would like to be.
class LayoutSource {
 public:
  virtual SizeWish Wish(Axis axis) const = 0;

 protected:
  ~LayoutSource() = default;
};

// Overrides the wishes of the other components of its object.
class LayoutElement : public Component {
 public:
  void Fields(FieldVisitor& field) override;

  bool IgnoreLayout() const { return _ignoreLayout; }
  void SetIgnoreLayout(bool ignore);
  Vec2 MinSize() const { return _minSize; }
  void SetMinSize(Vec2 size);
  Vec2 PreferredSize() const { return _preferredSize; }
  void SetPreferredSize(Vec2 size);
  Vec2 FlexibleSize() const { return _flexibleSize; }
  void SetFlexibleSize(Vec2 size);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  bool _ignoreLayout = false;
  Vec2 _minSize{-1};
  Vec2 _preferredSize{-1};
  Vec2 _flexibleSize{-1};
};

// A component that sizes its object or places its children. Arrange is its rebuild notice: it comes at
// the end of a frame in which the object's size or its children changed, first across and then down.
// Overrides of its hooks call them too.
class LayoutController : public Component {
 public:
  virtual void Arrange(Axis axis) = 0;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void MarkDirty() { _arrangedFor.reset(); }

 private:
  friend class Layouts;
  std::optional<std::size_t> _arrangedFor;
};

// Runs the layout controllers.
class Layouts : public Tracked {
 public:
  Layouts();

  // Of all the object's components together, none of it negative. With no wish, it prefers its own size.
  static SizeWish WishOf(Ref<SceneObject> object, Axis axis);
  // The active children with a rectangle that don't ignore layout.
  static std::vector<Ref<SceneObject>> ChildrenOf(Ref<SceneObject> object);
  // Says that the object's wishes changed.
  static void MarkDirty(Ref<SceneObject> object);
  // For those who can't wait for the end of the frame: the object and all below it.
  static void RebuildNow(Ref<SceneObject> object);

 private:
  friend class LayoutController;

  static bool IsStale(const LayoutController& controller);
  static void Arrange(SceneObject& object, Axis axis);
  void RebuildChanged();

  std::vector<Ref<LayoutController>> _controllers;
};

// Gives its object the size that it wishes for.
class SizeFitter : public LayoutController {
 public:
  enum class Fit { Unconstrained, Min, Preferred };

  void Fields(FieldVisitor& field) override;
  void Arrange(Axis axis) override;

  Fit GetFit(Axis axis) const { return _fit[IndexOf(axis)]; }
  void SetFit(Axis axis, Fit fit);

 private:
  std::array<Fit, 2> _fit{};
};

constexpr auto EnumNames(SizeFitter::Fit) { return std::array{"Unconstrained", "Min", "Preferred"}; }

}  // namespace Pelagon
