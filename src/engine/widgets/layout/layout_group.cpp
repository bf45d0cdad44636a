/*
 * Places children in a line or a grid and reports how much room they need. Wish adds up the needs
 * of the children, while Arrange shares out the size that the object really has; both go through
 * the same helpers, ChildWish or GridSize, so that they agree. Arrange handles one axis at a time,
 * finds where the content starts with StartOffset and writes each rectangle with Place. Setters
 * call MarkDirty because the fingerprint of a controller doesn't cover its settings.
 */
#include "engine/widgets/layout/layout_group.h"

namespace Pelagon {
namespace {

// Rounds up: 7 cells at 3 to a line need (7 + 2) / 3 = 3 lines, and 0 cells need none.
// cellsPerLine must be at least 1, which GridSize sees to.
int LinesFor(int cellCount, int cellsPerLine) { return (cellCount + cellsPerLine - 1) / cellsPerLine; }

}  // namespace

void LayoutGroup::Fields(FieldVisitor& field) {
  field("padding", _padding);
  field("align", _align);
}

void LayoutGroup::SetPadding(Padding padding) {
  _padding = {padding.left, padding.bottom, padding.right, padding.top};
  MarkDirty();
}

// Negative when the padding is larger than the object.
float LayoutGroup::InnerSize(Axis axis) const {
  return (Object()->Size() - GetPadding().Total())[IndexOf(axis)];
}

// Reads the alignment as a place in rows of three: 5 gives 5 % 3 = 2, so 1 across, and 5 / 3 = 1,
// so 0.5 down.
float LayoutGroup::Alignment(Axis axis) const {
  const int place = static_cast<int>(_align);
  return static_cast<float>(axis == Axis::Horizontal ? place % 3 : place / 3) / 2;
}

// With a left padding of 10, an inner width of 200 and content of 120, an alignment of 0.5 starts
// at 10 + 80 * 0.5 = 50. Content larger than the room makes the difference negative, so centred
// content sticks out equally on both sides.
float LayoutGroup::StartOffset(Axis axis, float contentSize) const {
  const float edge = axis == Axis::Horizontal ? GetPadding().left : GetPadding().top;
  return edge + (InnerSize(axis) - contentSize) * Alignment(axis);
}

void LayoutGroup::Place(SceneObject& child, Axis axis, float offset, float size) {
  RectLayout layout = child.Layout();
  layout.anchorMin = layout.anchorMax = Vec2(0, 1);
  // The anchors now meet in one point, so sizeDelta is the whole size. Copying the present size
  // first keeps the other axis as it was, even if the child was stretched between its anchors
  // before.
  layout.sizeDelta = child.Size();
  layout.sizeDelta[IndexOf(axis)] = size;
  if (axis == Axis::Horizontal) {
    layout.anchoredPosition.x = offset + size * layout.pivot.x;
  } else {
    // Offsets run down while y runs up. With offset 10, size 40 and a pivot y of 0.5, the pivot
    // lands at -10 - 20 = -30.
    layout.anchoredPosition.y = -offset - size * (1 - layout.pivot.y);
  }
  child.SetLayout(layout);
}

void LineLayout::Fields(FieldVisitor& field) {
  LayoutGroup::Fields(field);
  field("spacing", _spacing);
  field("controlWidth", _controlsSize[0]);
  field("controlHeight", _controlsSize[1]);
  field("expandWidth", _expands[0]);
  field("expandHeight", _expands[1]);
}

void LineLayout::SetSpacing(float spacing) {
  _spacing = spacing;
  MarkDirty();
}

// A child whose size isn't controlled has its present size as both min and preferred, so it never
// shrinks. Expanding gives each child at least one share of the spare room.
SizeWish LineLayout::ChildWish(Ref<SceneObject> child, Axis axis) const {
  const int i = IndexOf(axis);
  SizeWish wish =
      _controlsSize[i] ? Layouts::WishOf(child, axis) : SizeWish{child->Size()[i], child->Size()[i], 0};
  if (_expands[i]) wish.flexible = std::max(wish.flexible, 1.0f);
  return wish;
}

// Along the line the wishes add up, with spacing before each child but the first; across it the
// largest counts.
SizeWish LineLayout::Wish(Axis axis) const {
  SizeWish total{0, 0, 0};
  float gap = 0;
  for (const Ref<SceneObject>& child : Layouts::ChildrenOf(Object())) {
    const SizeWish wish = ChildWish(child, axis);
    if (axis == _direction) {
      total = {total.min + gap + wish.min, total.preferred + gap + wish.preferred,
               total.flexible + wish.flexible};
      gap = _spacing;
    } else {
      total = {std::max(total.min, wish.min), std::max(total.preferred, wish.preferred),
               std::max(total.flexible, wish.flexible)};
    }
  }
  const float padding = GetPadding().Total()[IndexOf(axis)];
  return {total.min + padding, total.preferred + padding, total.flexible};
}

void LineLayout::Arrange(Axis axis) { axis == _direction ? ArrangeAlong(axis) : ArrangeAcross(axis); }

// Take two children of min 50 and preferred 100, without padding or spacing. A room of 150 grants
// (150 - 100) / (200 - 100) = 0.5, so each cell is 75. A room of 260 with one flexible share each
// gives 60 / 2 = 30 a share, so each cell is 130.
void LineLayout::ArrangeAlong(Axis axis) {
  const int i = IndexOf(axis);
  const SizeWish total = Wish(axis);
  const float room = Object()->Size()[i];
  // Short of room, all shrink from their preferred size towards their least by the same fraction.
  const float granted =
      total.preferred > total.min ? Clamp01((room - total.min) / (total.preferred - total.min)) : 1;
  const float share = total.flexible > 0 ? std::max(room - total.preferred, 0.0f) / total.flexible : 0;
  const float used = Lerp(total.min, total.preferred, granted) + share * total.flexible;

  // Wish, room and used include the padding, but StartOffset wants the content alone. If no child
  // is flexible, used may fall short of the room, and the alignment then places the whole line.
  float offset = StartOffset(axis, used - GetPadding().Total()[i]);
  for (const Ref<SceneObject>& child : Layouts::ChildrenOf(Object())) {
    const SizeWish wish = ChildWish(child, axis);
    const float cell = Lerp(wish.min, wish.preferred, granted) + share * wish.flexible;
    // An uncontrolled child keeps its size and is aligned within its cell, which may be larger
    // when the line expands.
    const float size = _controlsSize[i] ? cell : wish.preferred;
    Place(*child, axis, offset + (cell - size) * Alignment(axis), size);
    offset += cell + _spacing;
  }
}

void LineLayout::ArrangeAcross(Axis axis) {
  const float room = InnerSize(axis);
  for (const Ref<SceneObject>& child : Layouts::ChildrenOf(Object())) {
    const SizeWish wish = ChildWish(child, axis);
    const bool stretches = _controlsSize[IndexOf(axis)] && wish.flexible > 0;
    // Never below min, even if the child then sticks out. For an uncontrolled child min and
    // preferred are its present size, so it keeps that.
    const float size = std::max(wish.min, stretches ? room : std::min(room, wish.preferred));
    Place(*child, axis, StartOffset(axis, size), size);
  }
}

void GridLayout::Fields(FieldVisitor& field) {
  LayoutGroup::Fields(field);
  field("cellSize", _cellSize);
  field("spacing", _spacing);
  field("startAxis", _startAxis);
  field("constraint", _constraint);
  field("constraintCount", _constraintCount);
}

void GridLayout::SetCellSize(Vec2 size) {
  _cellSize = size;
  MarkDirty();
}

void GridLayout::SetSpacing(Vec2 spacing) {
  _spacing = spacing;
  MarkDirty();
}

void GridLayout::SetStartAxis(Axis axis) {
  _startAxis = axis;
  MarkDirty();
}

void GridLayout::SetConstraint(Constraint constraint, int count) {
  _constraint = constraint;
  _constraintCount = count;
  MarkDirty();
}

// Settles the number of cells on one axis and derives the other from it. Flexible takes as many as
// fit: an inner width of 320 with cells of 100 and spacing of 10 gives 330.01 / 110, so 3 columns.
// Spacing is added to the room because the last cell has none after it, and the slack keeps a
// rounding error from losing a cell.
Vec2i GridLayout::GridSize(int cellCount) const {
  int fixedAxis = _constraint == Constraint::Rows ? 1 : 0;
  int fixedCount = _constraintCount;
  if (_constraint == Constraint::Flexible) {
    constexpr float kSlack = 0.01f;
    fixedAxis = IndexOf(_startAxis);
    const float step = std::max((_cellSize + _spacing)[fixedAxis], 1.0f);
    const int fitting = static_cast<int>((InnerSize(_startAxis) + _spacing[fixedAxis] + kSlack) / step);
    fixedCount = std::min(fitting, cellCount);
  }
  Vec2i grid;
  // At least 1 even with no children or too little room, since LinesFor and Arrange divide by it.
  grid[fixedAxis] = std::max(fixedCount, 1);
  grid[1 - fixedAxis] = LinesFor(cellCount, grid[fixedAxis]);
  return grid;
}

// A row of n cells has n - 1 gaps. The floor of 0 matters for n = 0, where the spacing alone would
// be subtracted.
Vec2 GridLayout::Extent(Vec2i grid) const {
  return glm::max(Vec2(grid) * (_cellSize + _spacing) - _spacing, Vec2(0));
}

SizeWish GridLayout::Wish(Axis axis) const {
  const int count = static_cast<int>(Layouts::ChildrenOf(Object()).size());
  const float size = (Extent(GridSize(count)) + GetPadding().Total())[IndexOf(axis)];
  return {size, size};
}

void GridLayout::Arrange(Axis axis) {
  const std::vector<Ref<SceneObject>> children = Layouts::ChildrenOf(Object());
  const int count = static_cast<int>(children.size());
  const int i = IndexOf(axis);
  const Vec2i grid = GridSize(count);
  const int cellsPerLine = grid[IndexOf(_startAxis)];
  const float start = StartOffset(axis, Extent(grid)[i]);
  for (int cell = 0; cell < count; ++cell) {
    // With a horizontal start axis and 3 cells to a line, cell 4 goes to column 4 % 3 = 1 and row
    // 4 / 3 = 1.
    const int place = axis == _startAxis ? cell % cellsPerLine : cell / cellsPerLine;
    Place(*children[cell], axis, start + static_cast<float>(place) * (_cellSize + _spacing)[i], _cellSize[i]);
  }
}

}  // namespace Pelagon
