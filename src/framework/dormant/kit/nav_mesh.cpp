/*
 * Rebuilds a navigation mesh as scene objects come and go, and stops navigators from turning by
 * themselves. A tag registers its object's mesh with the builder when enabled and takes it out
 * when disabled; the builder then builds again from its whole source list.
 */
#include "framework/dormant/kit/nav_mesh.h"

namespace Pelagon::ArcadeFramework {

void NavMeshAgentMove::Init(Ref<Navigator> agent) {
  _agent = agent;
  _agent->turnSpeed = 0;
  _agent->turns = false;
}

NavMeshSourceData::NavMeshSourceData(Ref<SceneObject> meshTrans)
    : _meshFilter(meshTrans->GetComponent<MeshHolder>()),
      _source{_meshFilter->mesh, meshTrans->WorldMatrix()} {}

void NavMeshSourceData::AddToNavMeshBuilder(bool update) {
  // The flag is set and its old value tested in one step, so a repeated add cannot list the source
  // twice.
  if (std::exchange(_inMeshBuilder, true)) return;
  if (const auto builder = DynamicNavMeshBuilder::Instance()) builder->RegisterMeshSource(_source, update);
}

void NavMeshSourceData::RemoveFromNavMeshBuilder(bool update) {
  if (!std::exchange(_inMeshBuilder, false)) return;
  if (const auto builder = DynamicNavMeshBuilder::Instance()) builder->UnRegisterMeshSource(_source, update);
}

void NavMeshSourceTag::OnEnable() {
  // Made once and kept while disabled, so that removal looks for a source equal to the one
  // registered.
  if (!_sourceData) _sourceData.emplace(Object());
  _sourceData->AddToNavMeshBuilder(true);
}

void NavMeshSourceTag::OnDisable() {
  if (_sourceData) _sourceData->RemoveFromNavMeshBuilder(true);
}

void DynamicNavMeshBuilder::RegisterMeshSource(const NavSource& source, bool update) {
  _sourceList.push_back(source);
  if (update) UpdateNavMesh();
}

void DynamicNavMeshBuilder::UnRegisterMeshSource(const NavSource& source, bool update) {
  if (const auto found = std::ranges::find(_sourceList, source); found != _sourceList.end()) {
    _sourceList.erase(found);
  }
  if (update) UpdateNavMesh();
}

void DynamicNavMeshBuilder::UpdateNavMesh() {
  if (!_navMeshDataInstance) _navMeshDataInstance = Navigation::Add(_navMeshData);
  // Snapped, so that small moves of the builder give the same mesh.
  const Vec3 step = _size / 10.0f;
  // With the default size the step is (20, 2, 20), so a builder at (47, 3, -5) centres the mesh on
  // (40, 2, -20). No component of _size may be 0, because the position is divided by the step.
  _navMeshData.Build(_sourceList, NavBody{}, glm::floor(Object()->Position() / step) * step, _size);
}

}  // namespace Pelagon::ArcadeFramework
