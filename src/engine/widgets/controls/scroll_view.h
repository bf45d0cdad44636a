#pragma once

#include "engine/widgets/layout/layout.h"
#include "engine/widgets/ui_event.h"

namespace Pelagon {

class Scrollbar;

// Moves its content behind a viewport, by finger and wheel, on unscaled time. The viewport gets a mask.
class ScrollView : public Component, public DragHandler, public ScrollHandler {
 public:
  enum class Ends { Elastic, Clamped, Open };

  void Fields(FieldVisitor& field) override;
  void OnInitializePotentialDrag(UiEvent& event) override;
  void OnBeginDrag(UiEvent& event) override;
  void OnDrag(UiEvent& event) override;
  void OnEndDrag(UiEvent& event) override;
  void OnScroll(UiEvent& event) override;

  Ref<SceneObject> Content() const { return _content; }
  Ref<SceneObject> Viewport() const { return _viewport ? _viewport : Object(); }
  bool Scrolls(Axis axis) const { return _scrolls[IndexOf(axis)]; }
  void SetScrolls(Axis axis, bool scrolls) { _scrolls[IndexOf(axis)] = scrolls; }
  // 0 shows the left or the bottom end, 1 the right or the top end.
  Vec2 NormalizedPosition() const;
  float NormalizedPosition(Axis axis) const { return NormalizedPosition()[IndexOf(axis)]; }
  void SetNormalizedPosition(Axis axis, float position);
  Vec2 Velocity() const { return _velocity; }
  void SetVelocity(Vec2 velocity) { _velocity = velocity; }
  void StopMovement() { _velocity = Vec2(0); }
  bool IsDragging() const { return _dragging; }

  // With the normalised position, late in each frame in which the content moved or a size changed.
  Signal<Vec2> onValueChanged;

 protected:
  void OnCreate() override;
  void OnDisable() override;

  // Every move that the view makes, as the content's anchored position.
  virtual void MoveContent(Vec2 position);
  // For an override that shifts the content: shift this too, and then call RememberPosition, so that the
  // shift counts neither as a drag nor as speed.
  Vec2 _contentAtDragStart{0};
  void RememberPosition();

 private:
  void LateUpdate() override;

  Rect ContentBounds() const;
  Vec2 Overshoot(Vec2 position) const;
  void Coast(float seconds);
  void ReportChange();
  void OnScrollbarMoved(float value);

  Ref<SceneObject> _content;
  Ref<SceneObject> _viewport;
  Ref<Scrollbar> _scrollbar;
  std::array<bool, 2> _scrolls{false, true};
  Ends _ends = Ends::Elastic;
  bool _inertia = true;
  float _wheelStep = 120;

  bool _dragging = false;
  Vec2 _fingerAtDragStart{0};
  Vec2 _velocity{0};
  Vec2 _lastPosition{0};
  std::optional<std::array<Rect, 2>> _reported;  // the content's bounds and the viewport
};

constexpr auto EnumNames(ScrollView::Ends) { return std::array{"Elastic", "Clamped", "Open"}; }

}  // namespace Pelagon
