/*
 * Keeps idle records for reuse, the last one returned being the first to go out again.
 * MiniObjectPool and ObjectPool pass sole ownership to the taker and back, the latter with a
 * factory, hooks and a limit. QuickObjectPool shares its records and counts those it made. None of
 * them locks, so use from several threads needs a lock outside.
 */
#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/log.h"
#include "framework/type_name.h"

// Stacks of idle records. The pools own their actions, which must not outlive what they capture.
namespace Pelagon::MirtFramework {

// A pool without hooks or a limit.
template <class T>
class MiniObjectPool {
 public:
  explicit MiniObjectPool(int initCount) {
    for (int i = 0; i < initCount; ++i) Release(std::make_unique<T>());
  }

  // A reused record comes back in the state in which it was released, so clearing it is the user's
  // task.
  std::unique_ptr<T> Get() {
    if (_idle.empty()) return std::make_unique<T>();
    std::unique_ptr<T> record = std::move(_idle.back());
    _idle.pop_back();
    return record;
  }
  void Release(std::unique_ptr<T> record) { _idle.push_back(std::move(record)); }

 private:
  std::vector<std::unique_ptr<T>> _idle;
};

namespace Foundation {

// A pool that keeps at most `capcity` idle records and drops the rest.
template <class T>
class ObjectPool {
 public:
  using Record = std::unique_ptr<T>;
  static constexpr int RESERVED_SIZE = 4;
  static constexpr int CAPCITY_SIZE = 16;

  // `onGet` is given null when no record could be made.
  explicit ObjectPool(std::function<Record()> create, std::function<void(T*)> onGet = nullptr,
                      std::function<void(T&)> relaseAction = nullptr, int reservedSize = RESERVED_SIZE,
                      int mostIdle = CAPCITY_SIZE)
      : createAction(std::move(create)),
        getAction(std::move(onGet)),
        releaseAction(std::move(relaseAction)),
        capcity(mostIdle) {
    // Goes through Release, so releaseAction also runs on new records before their first use. The
    // limit caps the stock: with 4 reserved and a `capcity` of 2, two are made.
    for (int i = 0; createAction && i < std::min(reservedSize, capcity); ++i) Release(createAction());
  }

  Record Get() {
    Record record;
    if (!_idle.empty()) {
      record = std::move(_idle.back());
      _idle.pop_back();
    } else if (createAction) {
      record = createAction();
    } else {
      Log::Warning("类型:" + FullTypeName(typeid(T)) + "的创建方法不能为空！");
    }
    if (!record) Log::Warning("获取类型:" + FullTypeName(typeid(T)) + "的物体失败！请检查!");
    if (getAction) getAction(record.get());
    return record;
  }

  void Release(Record obj) {
    if (!obj) return Log::Warning("回收的" + FullTypeName(typeid(T)) + "类型的物件为空！");
    // Runs before the limit is checked, so a record about to be dropped is cleaned up too.
    if (releaseAction) releaseAction(*obj);
    // With 16 idle and a limit of 16, the record stays in `obj` and is destroyed on return.
    if (std::ssize(_idle) < capcity) _idle.push_back(std::move(obj));
  }

  void Clear() { _idle.clear(); }

 private:
  std::vector<Record> _idle;
  std::function<Record()> createAction;
  std::function<void(T*)> getAction;
  std::function<void(T&)> releaseAction;
  int capcity;
};

// A pool that counts its records and shares them with their takers.
template <class T>
class QuickObjectPool {
 public:
  using Record = std::shared_ptr<T>;
  using Hook = std::function<void(T&)>;

  explicit QuickObjectPool(Hook actionOnGet = nullptr, Hook actionOnRelease = nullptr)
      : m_ActionOnGet(std::move(actionOnGet)), m_ActionOnRelease(std::move(actionOnRelease)) {}

  int countAll() const { return _made; }
  int countInactive() const { return static_cast<int>(_idle.size()); }
  // After three records are made and one is released, this is 3 - 1 = 2. It holds as long as only
  // records from this pool's Get are released.
  int countActive() const { return countAll() - countInactive(); }

  Record Get() {
    // A new record goes onto the stack first, so that both cases take from its end.
    if (_idle.empty()) {
      _idle.push_back(std::make_shared<T>());
      ++_made;
    }
    Record record = std::move(_idle.back());
    _idle.pop_back();
    if (m_ActionOnGet) m_ActionOnGet(*record);
    return record;
  }

  void Release(const Record& element) {
    // Compares pointers along the whole stack, so the cost grows with the idle records. A refused
    // record doesn't reach the release hook a second time.
    if (std::ranges::find(_idle, element) != _idle.end()) {
      return Log::Error("release error. Trying to destroy object that is already released to pool.");
    }
    if (m_ActionOnRelease) m_ActionOnRelease(*element);
    // The caller's own pointer stays valid, so it must stop using the record, which the next Get
    // may hand to someone else.
    _idle.push_back(element);
  }

 private:
  std::vector<Record> _idle;
  Hook m_ActionOnGet, m_ActionOnRelease;
  int _made = 0;
};

}  // namespace Foundation
}  // namespace Pelagon::MirtFramework
