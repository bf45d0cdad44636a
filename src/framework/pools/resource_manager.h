#pragma once

#include <map>

#include "engine/scene/template.h"

namespace Pelagon {

enum class PoolInflationType { INCREMENT, DOUBLE };

// Marks an object as belonging to a pool.
class PoolObject : public Component {
 public:
  void Fields(FieldVisitor& field) override;

  std::string poolName;
  bool isPooled = false;
};

// The idle copies of one template. One always stays, to be cloned when more are needed.
class Pool {
 public:
  Pool(std::string_view name, const Asset<Template>& poolObjectPrefab, Ref<SceneObject> rootPoolObj,
       int initialCount, PoolInflationType type);

  Ref<SceneObject> NextAvailableObject(bool autoActive);
  void ReturnObjectToPool(Ref<PoolObject> po);

 private:
  void AddObjectToPool(Ref<PoolObject> po);
  void populatePool(int initialCount);

  Asset<Template> _prefab;
  std::vector<Ref<PoolObject>> availableObjStack;
  Ref<SceneObject> rootObj;
  PoolInflationType inflationType;
  std::string poolName;
  int objectsInUse = 0;
};

// Pools of scene objects by template path. A taker places the object and resets whatever it changes.
class ResourceManager : public Component {
 public:
  static Ref<ResourceManager> Instance();

  void InitPool(std::string_view poolName, int size, PoolInflationType type = PoolInflationType::DOUBLE);
  // Empty when there is no such pool; an `autoCreate` of 1 or more makes one of that size.
  Ref<SceneObject> GetObjectFromPool(std::string_view poolName, bool autoActive = true, int autoCreate = 0);
  void ReturnObjectToPool(Ref<SceneObject> object);
  void ReturnTransformToPool(Ref<SceneObject> transform) { ReturnObjectToPool(transform); }

 private:
  std::map<std::string, Pool, std::less<>> poolDict;
};

}  // namespace Pelagon
