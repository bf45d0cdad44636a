#pragma once

#include <string>
#include <vector>

#include "framework/singleton.h"

namespace Pelagon {

class FieldVisitor;

enum class PropType { ExpAdd = 1, LevelUp = 2, ClearScreen = 3, TimeAdd = 4 };

// One prop.
struct PropConfig {
  int id = 0;
  PropType type = {};
  std::string effectValue;  // a float: the experience bonus, or the seconds added
  float stayTime = 0;
  float freshTime = 0;   // between its spawner's ticks
  float freshRatio = 0;  // the chance that a tick makes one
  float moveSpeed = 0;
  std::string prefabName;

  void Fields(FieldVisitor& field);
};

// The prop table.
class PropMgr : public Singleton<PropMgr> {
 public:
  void Init() override;

  const std::vector<PropConfig>& ConfigList() const { return _configList; }
  const PropConfig* GetProp(int id) const;

 private:
  std::vector<PropConfig> _configList;
};

}  // namespace Pelagon
