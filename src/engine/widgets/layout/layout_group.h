/*
 * Declares groups that place the children of their object in a line or a grid. Each is both a
 * controller, which arranges, and a source, which tells its own wish, so groups can be nested and
 * a SizeFitter on the same object can fit it to the content. The base class holds padding,
 * alignment and the helpers that the subclasses arrange with.
 */
#pragma once

#include "engine/render/text_layout.h"
#include "engine/widgets/layout/layout.h"

namespace Pelagon {

// Room kept free inside a rectangle.
struct Padding {
  // The same order as x, y, z and w in LayoutGroup's _padding.
  float left = 0, bottom = 0, right = 0, top = 0;

  Vec2 Total() const { return {left + right, bottom + top}; }
};

// Places its children, anchoring them to its top left corner.
class LayoutGroup : public LayoutController, public LayoutSource {
 public:
  void Fields(FieldVisitor& field) override;

  Padding GetPadding() const { return {_padding.x, _padding.y, _padding.z, _padding.w}; }
  void SetPadding(Padding padding);

 protected:
  // Offsets run rightwards and downwards from the top left corner.
  float InnerSize(Axis axis) const;
  // 0 is left or top, 0.5 the middle, 1 right or bottom.
  float Alignment(Axis axis) const;  // 0 to 1
  float StartOffset(Axis axis, float contentSize) const;
  // Sets one axis and keeps the child's size on the other.
  static void Place(SceneObject& child, Axis axis, float offset, float size);

 private:
  Vec4 _padding{0};
  TextAlign _align = TextAlign::TopLeft;
};

// Its children in one line.
class LineLayout : public LayoutGroup {
 public:
  void Fields(FieldVisitor& field) override;
  SizeWish Wish(Axis axis) const override;
  void Arrange(Axis axis) override;

  float Spacing() const { return _spacing; }
  void SetSpacing(float spacing);

 protected:
  explicit LineLayout(Axis direction) : _direction(direction) {}

 private:
  SizeWish ChildWish(Ref<SceneObject> child, Axis axis) const;
  void ArrangeAlong(Axis axis);
  void ArrangeAcross(Axis axis);

  // Fixed by the subclass's constructor and not among the fields.
  Axis _direction;
  float _spacing = 0;
  // Indexed by axis. Where false, children keep their own size.
  std::array<bool, 2> _controlsSize{};
  // Widens the cells with spare room; the child itself grows only where its size is controlled
  // too.
  std::array<bool, 2> _expands{};
};

class HorizontalLayout : public LineLayout {
 public:
  HorizontalLayout() : LineLayout(Axis::Horizontal) {}
};

class VerticalLayout : public LineLayout {
 public:
  VerticalLayout() : LineLayout(Axis::Vertical) {}
};

// Its children in cells of one size, filled along the start axis first.
class GridLayout : public LayoutGroup {
 public:
  enum class Constraint { Flexible, Columns, Rows };

  void Fields(FieldVisitor& field) override;
  SizeWish Wish(Axis axis) const override;
  void Arrange(Axis axis) override;

  Vec2 CellSize() const { return _cellSize; }
  void SetCellSize(Vec2 size);
  Vec2 Spacing() const { return _spacing; }
  void SetSpacing(Vec2 spacing);
  Axis StartAxis() const { return _startAxis; }
  void SetStartAxis(Axis axis);
  Constraint GetConstraint() const { return _constraint; }
  int ConstraintCount() const { return _constraintCount; }
  void SetConstraint(Constraint constraint, int count);

 private:
  Vec2i GridSize(int cellCount) const;
  Vec2 Extent(Vec2i grid) const;

  Vec2 _cellSize{100};
  Vec2 _spacing{0};
  // Under Flexible, also the axis on which cells are fitted to the room.
  Axis _startAxis = Axis::Horizontal;
  Constraint _constraint = Constraint::Flexible;
  // Unused under Flexible; anything below 1 counts as 1.
  int _constraintCount = 1;
};

constexpr auto EnumNames(GridLayout::Constraint) { return std::array{"Flexible", "Columns", "Rows"}; }

}  // namespace Pelagon
