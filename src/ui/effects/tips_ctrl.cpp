/*
 * Shows short messages that move under the effects root and return to the pool. TipsCtrl fetches a
 * toast and starts it with a callback; the toast runs that when its tween completes or is killed,
 * which clears _isPlayingTips and lets the next request in.
 */
#include "ui/effects/tips_ctrl.h"

#include "engine/animation/tween.h"
#include "framework/asset_paths.h"
#include "framework/pools/resource_manager.h"
#include "ui/language/my_text.h"
#include "ui/panels/ui_controller.h"

namespace Pelagon {

void UITipsModel::Fields(FieldVisitor& field) {
  field("rect", _rect);
  field("content", _content);
}

void UITipsModel::Init(int contentId, Action onComplete) {
  _content->SetText(contentId);
  MoveIn(std::move(onComplete));
}

void UITipsModel::Init(std::string_view content, Action onComplete) {
  _content->SetText(content);
  MoveIn(std::move(onComplete));
}

void UITipsModel::MoveIn(Action onComplete) {
  Object()->SetParent(UIController::Instance()->FxRoot());
  Object()->ResetLocalPlacement();
  // A toast that is destroyed on its way must not hold up all later ones.
  Tweens::MoveAnchored(_rect, _endPos, _moveInTime)
      .OnKill(onComplete)
      .OnComplete({this, [this, onComplete] {
                     onComplete();
                     ResourceManager::Instance()->ReturnObjectToPool(Object());
                   }});
}

template <class Content>
void TipsCtrl::Show(std::string_view path, Content content) {
  // A toast moves for 0.5 s, so a request 0.3 s after it started is lost, not queued.
  if (_isPlayingTips) return;
  const Ref<SceneObject> toast = ResourceManager::Instance()->GetObjectFromPool(path, true, 1);
  toast->GetComponent<UITipsModel>()->Init(content, {this, [this] { _isPlayingTips = false; }});
  // Raised last, so an exception while the toast is fetched or filled does not block later ones.
  _isPlayingTips = true;
}

void TipsCtrl::ShowTips(int contentId) { Show(PrefabName::UITips, contentId); }

void TipsCtrl::ShowTips(std::string_view content) { Show(PrefabName::UITips, content); }

void TipsCtrl::ShowLongTips(int contentId) { Show(PrefabName::UILongTips, contentId); }

}  // namespace Pelagon
