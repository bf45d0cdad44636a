/*
 * Shows its object while no ad is loaded and hides it once one is, with the linked button usable
 * in the opposite case. It registers with IAAMgr, whose NotifyAll() calls Check().
 */
#include "platform/video_load_item.h"

#include "engine/animation/tween.h"
#include "engine/widgets/controls/button.h"
#include "platform/iaa_mgr.h"

namespace Pelagon {

void VideoLoadItem::Fields(FieldVisitor& field) {
  field("btn", _btn);
  field("loadTrans", _loadTrans);
  field("isCommonBtn", _isCommonBtn);
}

void VideoLoadItem::Check(bool isLoad) {
  Object()->SetActive(!isLoad);
  if (_btn && _isCommonBtn) _btn->SetInteractable(isLoad);
}

void VideoLoadItem::OnCreate() {
  IAAMgr::Instance().RegisterVideoLoadItem(this);
  if (_loadTrans) Tweens::RotateBy(_loadTrans, -360, 1).Eased(Ease::Linear).Loops(Tween::kForever).Unscaled();
  // Sets the starting state, since registering alone doesn't call Check().
  Check(IAAMgr::Instance().IsRewardLoaded());
}

void VideoLoadItem::OnDestroy() { IAAMgr::Instance().UnRegisterVideoLoadItem(this); }

}  // namespace Pelagon
