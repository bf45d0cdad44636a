/*
 * Keeps a list of items for each marker type and switches their marker objects by the types'
 * conditions. An item registers itself when created and leaves when destroyed. Check asks on
 * behalf of one item, NotifyAll on behalf of the items of one type, and both end in SetData, which
 * remembers the last state.
 */
#include "ui/widgets/red_dot.h"

#include <algorithm>

#include "framework/logging/log_utility.h"

namespace Pelagon {

void RedDotItem::Fields(FieldVisitor& field) {
  field("RedDot", _RedDot);
  field("isStartCheck", _isStartCheck);
  field("redDotTypes", redDotTypes);
}

void RedDotItem::OnCreate() { RedDotCtrl::Instance().RegisterRedDot(redDotTypes, this); }

void RedDotItem::Start() {
  if (_isStartCheck) Check();
}

void RedDotItem::OnDestroy() { RedDotCtrl::Instance().UnRegisterRedDot(this); }

void RedDotItem::Check(const RedDotArgs& objs) {
  // Forced, because the cache starts as false while the object may start active: a first answer of
  // false must still hide it.
  SetData(RedDotCtrl::Instance().Check(redDotTypes, objs, selfDatas), true);
}

void RedDotItem::SetData(bool bRedDot, bool bForceRefresh) {
  if (!bForceRefresh && bRedDot == bCachedRedDot) return;
  if (_RedDot) _RedDot->SetActive(bRedDot);
  bCachedRedDot = bRedDot;
}

void RedDotItem::SetSelfData(std::optional<RedDotArgs> args) {
  if (args) selfDatas = std::move(*args);
}

void RedDotCtrl::RegisterRedDot(const std::vector<RedDotType>& types, Ref<RedDotItem> item) {
  for (const RedDotType type : types) {
    // References left empty by destroyed items go first, so they don't pile up.
    std::erase(RedDotObjDict[type], Ref<RedDotItem>());
    RedDotObjDict[type].push_back(item);
  }
}

void RedDotCtrl::UnRegisterRedDot(Ref<RedDotItem> item) {
  for (auto& [type, items] : RedDotObjDict) {
    if (std::erase(items, item) > 0) return;
  }
}

bool RedDotCtrl::Check(const std::vector<RedDotType>& types, const RedDotArgs& objs,
                       const RedDotArgs& selfObjs) const {
  return std::ranges::any_of(types, [&](RedDotType type) { return Check(type, objs, selfObjs); });
}

bool RedDotCtrl::Check(RedDotType type, const RedDotArgs& objs, const RedDotArgs& selfObjs) const {
  const auto condition = RedDotConditionDict.find(type);
  // A type without a condition counts as off, as does one whose condition throws.
  if (condition == RedDotConditionDict.end()) return false;
  try {
    return condition->second->ShowRedDot(objs, selfObjs);
  } catch (const std::exception& error) {
    LogUtility::LogError(error.what());
    return false;
  }
}

void RedDotCtrl::NotifyAll(RedDotType type, const RedDotArgs& objs) {
  // A copy: showing a marker can create further items.
  for (const Ref<RedDotItem>& item : std::vector(RedDotObjDict[type])) {
    // Asks about the item's other types too: a marker for SkinBtn and SkinItem stays on while
    // either holds.
    if (item) item->SetData(Check(item->GetRedDotTypes(), objs, item->SelfDatas()), false);
  }
}

}  // namespace Pelagon
