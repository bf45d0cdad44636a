#pragma once

#include "engine/dormant/navigation/nav_surface.h"
#include "engine/dormant/navigation/navigator.h"
#include "framework/mono_singleton.h"

namespace Pelagon::ArcadeFramework {

// Sends a navigator to targets, and leaves the turning to its owner.
class NavMeshAgentMove {
 public:
  void Init(Ref<Navigator> agent);
  void SetTarget(Vec3 target) { _agent->SetDestination(target); }
  bool Arrive() const { return _agent->RemainingDistance() <= _agent->stoppingDistance; }

 private:
  Ref<Navigator> _agent;
};

// An object's mesh, where it stood when this was made. `update` rebuilds the navigation mesh at once.
class NavMeshSourceData {
 public:
  explicit NavMeshSourceData(Ref<SceneObject> meshTrans);

  void AddToNavMeshBuilder(bool update);
  void RemoveFromNavMeshBuilder(bool update);

 private:
  bool _inMeshBuilder = false;
  Ref<MeshHolder> _meshFilter;
  NavSource _source;
};

// Makes its object's mesh part of the navigation mesh while it is live.
class NavMeshSourceTag : public Component {
 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  std::optional<NavMeshSourceData> _sourceData;
};

// Builds the navigation mesh around its own position from the registered sources.
class DynamicNavMeshBuilder : public MonoSingleton<DynamicNavMeshBuilder> {
 public:
  void Fields(FieldVisitor& field) override { field("size", _size); }

  void RegisterMeshSource(const NavSource& source, bool update);
  void UnRegisterMeshSource(const NavSource& source, bool update);
  void UpdateNavMesh();

 private:
  Vec3 _size{200, 20, 200};
  NavSurface _navMeshData;
  Ref<NavSurface> _navMeshDataInstance;
  std::vector<NavSource> _sourceList;
};

}  // namespace Pelagon::ArcadeFramework
