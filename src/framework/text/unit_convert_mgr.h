#pragma once

#include <map>

#include "framework/long2.h"
#include "framework/singleton.h"

namespace Pelagon {

// The suffix y of the step 1000^x.
struct UnitConvert {
  int x = 0;
  std::string y;

  void Fields(FieldVisitor& field);
};

// Writes big numbers short: 15K, 2500K, 15M.
class UnitConvertMgr : public Singleton<UnitConvertMgr> {
 public:
  void Init() override { ReadFile(); }
  void ReadFile();

  std::string GetUnit(int key) const;
  // The usual form, with `count` decimals. Below 10 of a step it uses the step before.
  std::string GetFloatValue(Long2 lhs, int count = 0);
  // Within its step: rounded or in full, or cut to `length` characters.
  std::string GetValue(Long2 lhs, bool integer) const;
  std::string GetValue(Long2 lhs, int length) const;
  // Without a suffix; `length` counts the decimal point and the decimals.
  std::string GetIntValue(Long2 lhs, int length = 0) const;
  // Without its fraction.
  Long2 GetLong2IntValue(Long2 lhs) const;

 private:
  std::map<int, UnitConvert> _unitConvertDic;
  std::string _uni;
  std::string _aa;
};

}  // namespace Pelagon
