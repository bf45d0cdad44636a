#pragma once

#include <functional>
#include <string>

#include "engine/core/fields.h"

namespace Pelagon {

// One JSON file of values by key in the data folder. Each flush keeps the previous good file as
// NAME.bak. A file that can't be used is set aside as NAME.damaged, never overwritten, and the backup
// is used instead; with no good backup the store opens empty.
class SaveStore {
 public:
  // Throws to say that a file's values can't be used.
  using Check = std::function<void(const SaveStore&)>;

  explicit SaveStore(const std::string& name, const Check& check = nullptr);

  bool KeyExists(std::string_view key) const { return _values.Find(key) != nullptr; }
  void DeleteKey(std::string_view key) { _values.Erase(key); }
  void DeleteAll() { _values = Value::Record(); }

  // Throws FieldError when the stored value is no T.
  template <class T>
  T Load(std::string_view key, T absent = {}) const {
    const Value* value = _values.Find(key);
    return value ? Decoded<T>(*value) : absent;
  }

  template <class T>
  void Save(std::string_view key, const T& value) {
    _values.Set(key, Encode(value));
  }

  // False, with a line on standard error, when the file could not be written. Earlier saves are unharmed.
  bool Flush();

 private:
  bool Open(const std::string& path, const Check& check, std::string& problem);

  std::string _path;
  Value _values = Value::Record();
  // Unusable files that could not be moved out of the way yet.
  std::vector<std::string> _damaged;
};

// The small settings store, "preferences.json".
SaveStore& Preferences();

}  // namespace Pelagon
