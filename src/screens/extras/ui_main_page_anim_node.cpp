/*
 * Keeps the food chain going by answering a fish's death with the next fish. InitCreate sends in
 * the first two, further deaths bring in the rest until the levels run out, and the death of the
 * last one restarts the round. The levels have to rise along the list, since on contact the lower
 * one dies and without a death no new fish comes.
 */
#include "screens/extras/ui_main_page_anim_node.h"

#include "framework/asset_paths.h"
#include "framework/event_dispatcher.h"
#include "gameplay/models/fx_model.h"
#include "gameplay/models/model_creater.h"
#include "gameplay/record/player_mgr.h"
#include "gameplay/tables/constant_mgr.h"
#include "screens/extras/anim_ai_resource_model.h"

namespace Pelagon {
namespace {

const std::vector<int>& Levels() { return ConstantMgr::Config().mainPageCharacterLvArr; }

template <class Effect>
Ref<Effect> CreateEffect(std::string_view path, Ref<SceneObject> parent, Vec3 position) {
  const auto effect = ModelCreater::Instance().CreateModel<Effect>(path, parent);
  effect->Object()->SetPosition(position);
  return effect;
}

}  // namespace

void UIMainPageAnimNode::Fields(FieldVisitor& field) {
  field("characterRoot", _characterRoot);
  field("fxRoot", _fxRoot);
}

void UIMainPageAnimNode::OnCreate() {
  using enum EnumEventType;
  EventDispatcher& events = EventDispatcher::Instance();
  events.AddListener(Event_MainPage_AnimCharacterDeath, this, &UIMainPageAnimNode::OnCharacterDeath);
  events.AddListener(Event_MainPage_CreateAnimCharacterDeathFx, this, &UIMainPageAnimNode::CreateDeathFx);
}

void UIMainPageAnimNode::InitCreate() {
  _currentIndex = 0;
  CreateCharacter();
  CreateCharacter();
}

void UIMainPageAnimNode::Dispose() {
  for (const Ref<AnimAIResourceModel>& fish : _animList) {
    // DestroyModel raises no death event, so clearing the fish doesn't bring in new ones.
    if (fish) fish->DestroyModel();
  }
}

void UIMainPageAnimNode::CreateCharacter() {
  // With 5 levels, the death of fish 2 brings in fish 4, the last; the death of fish 3 then
  // creates none.
  if (_currentIndex >= std::ssize(Levels())) return;
  const std::string path =
      PlayerMgr::Instance().CharacterAnimResourcePath() + "lv" + std::to_string(Levels()[_currentIndex]);
  const auto fish = ModelCreater::Instance().CreateModel<AnimAIResourceModel>(path, _characterRoot);
  // Neighbours in the chain come from opposite sides, so the next fish swims towards the one that
  // waits.
  fish->Init(_currentIndex, _currentIndex % 2 == 0 ? Direction::Left : Direction::Right);
  ++_currentIndex;
  // The pool hands out the same fish round after round.
  if (std::ranges::find(_animList, fish) == _animList.end()) _animList.push_back(fish);
}

void UIMainPageAnimNode::OnCharacterDeath(const BaseEventArgs& args) {
  if (args.As<EventArgsOne<int>>().param1 == std::ssize(Levels()) - 1) return InitCreate();
  CreateCharacter();
}

void UIMainPageAnimNode::CreateDeathFx(const BaseEventArgs& args) {
  const Vec3 position = args.As<EventArgsOne<Vec3>>().param1;
  // The position is captured as a value, since the fish goes back to the pool right after this
  // event.
  const auto remains = [this, position] {
    CreateEffect<UISpineFxBase>(FxPrefabPath::fx_uiDeath, _fxRoot, position)->Init();
  };
  CreateEffect<UIAttackSpineFxModel>(FxPrefabPath::fx_uiAttack, _fxRoot, position)->Init({this, remains});
}

}  // namespace Pelagon
