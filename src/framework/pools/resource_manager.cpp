/*
 * Lends out scene objects from pools keyed by template path. InitPool loads the template and fills
 * a pool with inactive copies; taking an object activates it if asked, and returning it hides it
 * under the pool's root again. The PoolObject marker on each copy carries the pool's name, which
 * leads a returned object back to its pool.
 */
#include "framework/pools/resource_manager.h"

#include <cctype>

#include "engine/core/log.h"
#include "engine/core/service.h"
#include "framework/assets/asset_loader.h"

namespace Pelagon {
namespace {

constexpr Vec3 kFarAway{10000};

struct InstanceSlot {
  Ref<ResourceManager> mInstance;
};

std::string WithLowerCaseName(std::string path) {
  // Without a slash, rfind gives npos and adding 1 wraps to 0, so the whole string is lowered.
  // "UI/Shop" becomes "UI/shop".
  for (std::size_t i = path.rfind('/') + 1; i < path.size(); ++i) {
    path[i] = static_cast<char>(std::tolower(static_cast<unsigned char>(path[i])));
  }
  return path;
}

}  // namespace

void PoolObject::Fields(FieldVisitor& field) {
  field("poolName", poolName);
  field("isPooled", isPooled);
}

Pool::Pool(std::string_view name, const Asset<Template>& poolObjectPrefab, Ref<SceneObject> rootPoolObj,
           int initialCount, PoolInflationType type)
    : _prefab(poolObjectPrefab), inflationType(type), poolName(name) {
  if (!_prefab) return;
  rootObj = Scene::Create(poolName + "Pool", rootPoolObj);
  // One more than requested, as the spare serves as the source for clones: 5 gives 6, and 0 gives
  // 2.
  populatePool(1 + std::max(initialCount, 1));
}

Ref<SceneObject> Pool::NextAvailableObject(bool autoActive) {
  if (!_prefab) return nullptr;
  std::erase(availableObjStack, Ref<PoolObject>());  // destroyed while idle
  const int idle = static_cast<int>(availableObjStack.size());
  if (idle < 2) {
    // Doubling adds as many as exist: 5 in use and 1 idle add 6. The floor of 1 covers a pool
    // whose idle copies were all destroyed.
    populatePool(inflationType == PoolInflationType::DOUBLE ? std::max(std::max(objectsInUse, 0) + idle, 1)
                                                            : 1);
  }
  const Ref<PoolObject> po = availableObjStack.back();
  availableObjStack.pop_back();
  ++objectsInUse;
  po->isPooled = false;
  if (autoActive) po->Object()->SetActive(true);
  return po->Object();
}

void Pool::ReturnObjectToPool(Ref<PoolObject> po) {
  // A second return would list the object twice and lower the count twice.
  if (po->isPooled) return;
  --objectsInUse;
  AddObjectToPool(po);
}

void Pool::AddObjectToPool(Ref<PoolObject> po) {
  // Marked first, in case a disable hook gives it back once more.
  po->isPooled = true;
  po->Object()->SetActive(false);
  po->Object()->SetName(poolName);
  po->Object()->SetParentKeepingWorld(rootObj);
  availableObjStack.push_back(po);
}

void Pool::populatePool(int initialCount) {
  for (int i = 0; i < initialCount; ++i) {
    // The template is instantiated only when no idle copy is left to clone.
    const Ref<SceneObject> object = availableObjStack.empty()
                                        ? Instantiate(*_prefab)
                                        : Clone(availableObjStack.back()->Object(), rootObj);
    // A clone already carries the marker, while a fresh instance may not.
    const Ref<PoolObject> po = object->GetOrAddComponent<PoolObject>();
    po->poolName = poolName;
    AddObjectToPool(po);
  }
}

Ref<ResourceManager> ResourceManager::Instance() {
  // A reference to the shared slot, so the assignment below is remembered for later calls.
  Ref<ResourceManager>& instance = Service<InstanceSlot>().mInstance;
  if (!instance) {
    const Ref<SceneObject> object = Scene::Create("ResourceManager");
    object->SetLocalPosition(kFarAway);
    object->KeepAcrossScenes();
    instance = object->AddComponent<ResourceManager>();
  }
  return instance;
}

void ResourceManager::InitPool(std::string_view poolName, int size, PoolInflationType type) {
  // An existing pool keeps its size and growth type, whatever is passed now. A failed load adds no
  // entry, so the next call tries again.
  if (poolDict.contains(poolName)) return;
  const std::string path(poolName);
  const Asset<Template> prefab = AssetLoader::Load<Template>(path);
  if (!prefab) {
    Log::Error("[ResourceManager] Invalide prefab name for pooling :" + path);
    Log::Info("poolName===" + WithLowerCaseName(path));
    return;
  }
  poolDict.emplace(path, Pool(path, prefab, Object(), size, type));
}

Ref<SceneObject> ResourceManager::GetObjectFromPool(std::string_view poolName, bool autoActive,
                                                    int autoCreate) {
  if (autoCreate > 0) InitPool(poolName, autoCreate, PoolInflationType::INCREMENT);
  const auto pool = poolDict.find(poolName);
  return pool == poolDict.end() ? nullptr : pool->second.NextAvailableObject(autoActive);
}

void ResourceManager::ReturnObjectToPool(Ref<SceneObject> object) {
  const Ref<PoolObject> po = object ? object->GetComponent<PoolObject>() : nullptr;
  if (!po) return;
  const auto pool = poolDict.find(po->poolName);
  // An object without a marker, or whose pool is unknown, is left as it is.
  if (pool != poolDict.end()) pool->second.ReturnObjectToPool(po);
}

}  // namespace Pelagon
