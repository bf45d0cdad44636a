/*
 * Hands recycled objects out oldest first and files returned ones under their runtime type.
 */
#include "framework/pools/object_pool_manager.h"

namespace Pelagon {

std::unique_ptr<Tracked> ObjectPoolData::GetObject() {
  if (_objectQue.empty()) return nullptr;
  std::unique_ptr<Tracked> oldest = std::move(_objectQue.front());
  // Erasing at the front shifts the rest down, preserving their order.
  _objectQue.erase(_objectQue.begin());
  return oldest;
}

void ObjectPoolManager::ReturnObject(std::unique_ptr<Tracked> object) {
  if (!object) return;
  const Tracked& target = *object;
  _objectPoolDataDic[typeid(target)].ReturnObject(std::move(object));
}

}  // namespace Pelagon
