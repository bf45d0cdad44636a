/*
 * Hands out places for objects and takes them back, and works out the origin and direction of a
 * queue. A container keeps its points in a vector and the free ones as a list of indices: UsePoint
 * takes the front index, ReturnPoint puts one back if it is really on loan. Init must come before
 * the first UsePoint.
 */
#include "framework/dormant/kit/containers.h"

#include "engine/dormant/orientation.h"

namespace Pelagon::ArcadeFramework {
namespace {

using Points = std::vector<ContainerPoint>;

void AddPoint(Points& all, std::list<int>& unused, ContainerPoint point) {
  // The index is the point's position in `all`, so that vector may grow but must not be reordered.
  point.index = static_cast<int>(all.size());
  all.push_back(point);
  unused.push_back(point.index);
}

ContainerPoint TakeFirst(const Points& all, std::list<int>& unused) {
  if (unused.empty()) return {};
  const int index = unused.front();
  unused.pop_front();
  return all[index];
}

// The root tells the empty point, whose index is 0 too, from the first one.
bool IsOnLoan(const Points& all, const std::list<int>& unused, const ContainerPoint& point) {
  return point.index >= 0 && point.index < std::ssize(all) && point.root == all[point.index].root &&
         std::ranges::find(unused, point.index) == unused.end();
}

}  // namespace

void LineQueue::Fields(FieldVisitor& field) {
  field("posTrans1", _posTrans1);
  field("posTrans2", _posTrans2);
  field("spacing", _spacing);
}

void LineQueue::Init() {
  // Positions are read once, so moving either object later has no effect until the next Init.
  _origin = _posTrans1->Position();
  _dir = DirectionOf(_posTrans2->Position() - _origin);
}

void ConstantContainer::Fields(FieldVisitor& field) {
  ContainerBase::Fields(field);
  field("posTransList", _posTransList);
}

void ConstantContainer::Init() {
  _allPointList.clear();
  _unusedIndexList.clear();
  for (const Ref<SceneObject>& place : _posTransList) {
    AddPoint(_allPointList, _unusedIndexList, {_root, place->LocalPosition()});
  }
}

ContainerPoint ConstantContainer::UsePoint() { return TakeFirst(_allPointList, _unusedIndexList); }

void ConstantContainer::ReturnPoint(const ContainerPoint& point) {
  if (!IsOnLoan(_allPointList, _unusedIndexList, point)) return;
  // Keeps the free list sorted, so the lowest free place goes out next: returning 1 to 3, 4 gives
  // 1, 3, 4.
  _unusedIndexList.insert(std::ranges::lower_bound(_unusedIndexList, point.index), point.index);
}

void NormalContainer::Fields(FieldVisitor& field) {
  ContainerBase::Fields(field);
  field("cellCount", _cellCount);
  field("cellSize", _cellSize);
  field("padding", _padding);
  field("startCorner", _startCorner);
}

// From one cell to the next on each axis, away from the start corner.
Vec3 NormalContainer::Stride() const {
  using enum ContainerCorner;
  const bool left = _startCorner == UpperLeft || _startCorner == LowerLeft;
  const bool upper = _startCorner == UpperLeft || _startCorner == UpperRight;
  return _spacing * Vec3(left ? 1 : -1, 1, upper ? -1 : 1);
}

void NormalContainer::Init() {
  _allPointList.clear();
  _unusedIndexList.clear();
  _spacing = _cellSize + _padding;
  _currentLayerCount = 0;
  // Centres the grid on the root and raises it by half a cell, so the lowest layer rests on the
  // root's level. Three cells with a spacing of 2 from the left stand at -2, 0 and 2. Stride reads
  // _spacing, which must be set first.
  _startPos = (kWorldUp * _cellSize.y - Stride() * Vec3(_cellCount.x - 1, 0, _cellCount.y - 1)) / 2.0f;
}

void NormalContainer::AddLayer() {
  const int layer = _currentLayerCount++;
  for (int x = 0; x < _cellCount.x; ++x) {
    for (int z = 0; z < _cellCount.y; ++z) {
      AddPoint(_allPointList, _unusedIndexList, {_root, _startPos + Stride() * Vec3(x, layer, z), layer});
    }
  }
}

ContainerPoint NormalContainer::UsePoint() {
  // Layers are added on demand without a limit. If either cell count is 0, the new layer is empty
  // and so is the point returned.
  if (_unusedIndexList.empty()) AddLayer();
  return TakeFirst(_allPointList, _unusedIndexList);
}

void NormalContainer::ReturnPoint(const ContainerPoint& point) {
  // The place returned last goes out first, whatever its layer, unlike in ConstantContainer.
  if (IsOnLoan(_allPointList, _unusedIndexList, point)) _unusedIndexList.push_front(point.index);
}

}  // namespace Pelagon::ArcadeFramework
