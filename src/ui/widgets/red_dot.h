#pragma once

#include <any>
#include <array>
#include <map>
#include <memory>
#include <vector>

#include "engine/scene/scene_object.h"
#include "framework/singleton.h"

namespace Pelagon {

enum class RedDotType { None, MoneyAd, SignInBtn, SkinBtn, SkinItem, SkinTab };

constexpr auto EnumNames(RedDotType) {
  return std::array{"None", "MoneyAd", "SignInBtn", "SkinBtn", "SkinItem", "SkinTab"};
}

using RedDotArgs = std::vector<std::any>;

// Says whether one kind of notification marker should show.
class RedDotBase {
 public:
  virtual ~RedDotBase() = default;
  virtual bool ShowRedDot(const RedDotArgs& /*objs*/, const RedDotArgs& /*selfObjes*/) { return false; }

 protected:
  RedDotBase() = default;
};

// Shows its marker while the condition of any of its types holds.
class RedDotItem : public Component {
 public:
  void Fields(FieldVisitor& field) override;

  void Check(const RedDotArgs& objs = {});
  void SetData(bool bRedDot, bool bForceRefresh);
  void SetSelfData(std::optional<RedDotArgs> args);
  const RedDotArgs& SelfDatas() const { return selfDatas; }
  const std::vector<RedDotType>& GetRedDotTypes() const { return redDotTypes; }

 protected:
  void OnCreate() override;
  void Start() override;
  void OnDestroy() override;

 private:
  Ref<SceneObject> _RedDot;
  bool _isStartCheck = false;
  std::vector<RedDotType> redDotTypes;
  RedDotArgs selfDatas;
  bool bCachedRedDot = false;
};

// The registry of notification markers and their conditions.
class RedDotCtrl : public Singleton<RedDotCtrl> {
 public:
  void Init() override { RedDotConditionDict.clear(); }

  void RegisterRedDot(const std::vector<RedDotType>& types, Ref<RedDotItem> item);
  // From the first list that holds it; the others drop it once it is gone.
  void UnRegisterRedDot(Ref<RedDotItem> item);
  bool Check(const std::vector<RedDotType>& types, const RedDotArgs& objs, const RedDotArgs& selfObjs) const;
  bool Check(RedDotType type, const RedDotArgs& objs, const RedDotArgs& selfObjs) const;
  void NotifyAll(RedDotType type, const RedDotArgs& objs = {});

  std::map<RedDotType, std::unique_ptr<RedDotBase>> RedDotConditionDict;

 private:
  std::map<RedDotType, std::vector<Ref<RedDotItem>>> RedDotObjDict;
};

}  // namespace Pelagon
