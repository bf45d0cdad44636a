#pragma once

#include <list>

#include "engine/scene/scene_object.h"

namespace Pelagon::ArcadeFramework {

// Evenly spaced places along a line.
class LineQueue {
 public:
  void Fields(FieldVisitor& field);
  void Init();
  Vec3 GetPos(int index) const { return _origin + _dir * (_spacing * static_cast<float>(index)); }

 private:
  Ref<SceneObject> _posTrans1;
  Ref<SceneObject> _posTrans2;
  float _spacing = 0;
  Vec3 _origin{0};
  Vec3 _dir{0};
};

// A place in a container. The empty point has no root.
struct ContainerPoint {
  Ref<SceneObject> root;
  Vec3 offset{0};  // in the root's space
  int layer = 0;
  int index = 0;

  Vec3 Position() const { return root ? root->ToWorld(offset) : offset; }
};

// Lends out places. A point that is not out on loan is not taken back.
class ContainerBase {
 public:
  virtual ~ContainerBase() = default;

  virtual void Fields(FieldVisitor& field) { field("root", _root); }
  virtual void Init() {}
  virtual ContainerPoint UsePoint() { return {}; }
  virtual void ReturnPoint(const ContainerPoint& /*point*/) {}
  virtual void AddLayer() {}

 protected:
  Ref<SceneObject> _root;
};

// A fixed list of places, lowest first.
class ConstantContainer : public ContainerBase {
 public:
  void Fields(FieldVisitor& field) override;
  void Init() override;
  ContainerPoint UsePoint() override;
  void ReturnPoint(const ContainerPoint& point) override;

  int MaxPointCount() const { return static_cast<int>(_allPointList.size()); }

 private:
  std::vector<Ref<SceneObject>> _posTransList;
  std::vector<ContainerPoint> _allPointList;
  std::list<int> _unusedIndexList;
};

enum class ContainerCorner { UpperLeft = 0, UpperRight = 1, LowerLeft = 2, LowerRight = 3 };
constexpr auto EnumNames(ContainerCorner) {
  return std::array{"UpperLeft", "UpperRight", "LowerLeft", "LowerRight"};
}

// A grid that grows a layer whenever it is full. The place returned last is lent next.
class NormalContainer : public ContainerBase {
 public:
  void Fields(FieldVisitor& field) override;
  void Init() override;
  ContainerPoint UsePoint() override;
  void ReturnPoint(const ContainerPoint& point) override;
  void AddLayer() override;

 private:
  Vec3 Stride() const;

  Vec2i _cellCount{1, 1};  // columns along x, rows along z
  Vec3 _cellSize{0};
  Vec3 _padding{0};
  Vec3 _spacing{0};
  Vec3 _startPos{0};
  ContainerCorner _startCorner = ContainerCorner::UpperLeft;
  int _currentLayerCount = 0;
  std::vector<ContainerPoint> _allPointList;
  std::list<int> _unusedIndexList;
};

}  // namespace Pelagon::ArcadeFramework
