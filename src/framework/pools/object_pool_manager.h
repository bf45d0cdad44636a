#pragma once

#include <memory>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "framework/singleton.h"

namespace Pelagon {

// The recycled objects of one type, oldest first.
class ObjectPoolData {
 public:
  std::unique_ptr<Tracked> GetObject();  // null when there is none
  void ReturnObject(std::unique_ptr<Tracked> object) { _objectQue.push_back(std::move(object)); }
  void Clear() { _objectQue.clear(); }
  int DataCount() const { return static_cast<int>(_objectQue.size()); }

 private:
  // Not a deque, which would keep allocating blocks as objects pass through it.
  std::vector<std::unique_ptr<Tracked>> _objectQue;
};

// Recycles plain objects by type. Nothing is reset, and an object's Refs and callbacks live on.
class ObjectPoolManager : public Singleton<ObjectPoolManager> {
 public:
  template <std::derived_from<Tracked> T>
  std::unique_ptr<T> GetObject() {
    std::unique_ptr<Tracked> recycled = _objectPoolDataDic[typeid(T)].GetObject();
    return recycled ? std::unique_ptr<T>(static_cast<T*>(recycled.release())) : std::make_unique<T>();
  }

  void ReturnObject(std::unique_ptr<Tracked> object);
  void Clear() { _objectPoolDataDic.clear(); }

 private:
  std::unordered_map<std::type_index, ObjectPoolData> _objectPoolDataDic;
};

}  // namespace Pelagon
