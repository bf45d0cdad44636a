/*
 * Loads the prop table and finds a prop by scanning for its id; the pointer leads into the
 * manager's own list, so it holds only until the table is read again.
 */
#include "gameplay/tables/prop_mgr.h"

#include "framework/asset_paths.h"
#include "gameplay/tables/table.h"

namespace Pelagon {

void PropConfig::Fields(FieldVisitor& field) {
  field("id", id);
  field("type", type);
  field("effectValue", effectValue);
  field("stayTime", stayTime);
  field("freshTime", freshTime);
  field("freshRatio", freshRatio);
  field("moveSpeed", moveSpeed);
  field("prefabName", prefabName);
}

void PropMgr::Init() { _configList = ReadTable<PropConfig>(Files::propConfig); }

const PropConfig* PropMgr::GetProp(int id) const { return FindRecord(_configList, &PropConfig::id, id); }

}  // namespace Pelagon
