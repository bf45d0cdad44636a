/*
 * Turns touches into moves of skins between trays. A press stores its tray in _touchSkinModel and
 * hangs the skin's background on the board, where it follows the finger. The release drops it on
 * the nearest tray, in the trash or back home. OnTouchEnded and CancelTouch both raise
 * Event_SkinModel_TouchEnd and let go of the tray.
 */
#include "metagame/board/main_page_skin_touch.h"

#include <algorithm>
#include <utility>

#include "engine/host/host.h"
#include "engine/host/input.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/event_system.h"
#include "framework/asset_paths.h"
#include "framework/event_dispatcher.h"
#include "framework/logging/log_utility.h"
#include "metagame/game_guide_ctrl.h"
#include "metagame/guide/guide_ctrl.h"
#include "metagame/tables/hex_skin_mgr.h"
#include "platform/audio_ctrl.h"

namespace Pelagon {
namespace {

constexpr int kRepeatedTouchMilliseconds = 300;
constexpr float kFarthestDrop = 100000;
// The step guide's one drag.
constexpr Vec2i kGuidedFrom{0, 0};
constexpr Vec2i kGuidedTo{0, 1};

Vec2i SiteOf(const SkinModel& tray) { return {tray.Row, tray.Col}; }

void Raise(EnumEventType event, Ref<SkinModel> tray) {
  EventDispatcher::Instance().TriggerEvent(EventArgsOne<Ref<SkinModel>>(event, tray));
}

}  // namespace

void MainPageSkinTouch::Update() {
  if (!_touchSkinModel) {
    BaseTouch::Update();
    // The finger can be noted only after the base class has run, since that is where a press may
    // fill _touchSkinModel.
    if (_touchSkinModel) _touchFinger = Input::Touches().front().finger;
    return;
  }
  // A pressed tray heeds only the finger that pressed it. A trip to the background cancels that one.
  const std::vector<Touch>& touches = Input::Touches();
  const auto touch = std::ranges::find(touches, _touchFinger, &Touch::finger);
  // A finger missing from the list counts as cancelled, so a skin can't stay stuck to a touch that
  // is gone.
  if (touch == touches.end() || touch->phase == TouchPhase::Cancelled) return CancelTouch();
  Report(*touch);
}

void MainPageSkinTouch::OnTouchBegan(Vec3 position) {
  const DateTime now = CurrentHost().LocalNow();
  // The time is replaced even when the press is refused, so the gap runs from the latest press.
  // Presses at 0, 250 and 500 ms give one accepted press, as each later one follows the last by
  // only 250.
  if (now.MillisecondsSince(std::exchange(_lastClickTime, now)) <= kRepeatedTouchMilliseconds) return;
  const Ref<SceneObject> hit = PointerOverUI(Vec2(position));
  const Ref<SkinModel> tray = hit ? hit->Parent()->GetComponent<SkinModel>() : nullptr;
  if (!tray || tray->IsMerging()) return;
  const Ref<GuideCtrl> guide = GuideCtrl::Instance();
  // While the step guide runs, only the tray at 0,0 can be pressed, and only when the guide allows
  // it.
  if (guide->IsGuiding() && (SiteOf(*tray) != kGuidedFrom || !guide->CanClickSkinModel())) return;

  const TraySkinType type = tray->GetTraySkin().type;
  // Eggs react to the press itself. _touchSkinModel stays empty for them, so no drag begins.
  if (type == TraySkinType::EggRain || type == TraySkinType::EggSupply) return tray->OpenSkin();
  if (type == TraySkinType::EggLuckBox) return Raise(EnumEventType::Event_SkinMade_LuckBoxBegin, tray);

  // An empty tray is held too. It has no background to carry, so its release goes through
  // CancelTouch and changes no cell.
  _touchSkinModel = tray;
  Raise(EnumEventType::Event_SkinModel_TouchBegan, tray);
  if (!tray->SkinBgRectTrans) return;
  LogUtility::LogInfo("_touchSkinModel name:" + tray->Object()->Name());
  // The skin may still be flying home from ResetSkin, and that flight would pull against the
  // finger.
  tray->StopSkinBgMove();
  // Being a child of the board is what IsDragging tests for, and it puts the skin in the same
  // local space as the trays, which CurrentSkinPos needs.
  tray->SkinBgRectTrans->SetParentKeepingWorld(Object());
}

void MainPageSkinTouch::OnTouchMoved(Vec3 position) {
  if (!IsDragging()) return;
  const Vec2 point(position);
  EventDispatcher::Instance().TriggerEvent(
      EventArgsOne<bool>(EnumEventType::Event_SkinModel_TouchIsTrash, IsTrash(point)));
  _touchSkinModel->SkinBgRectTrans->SetLocalPosition(Vec3(ScreenToLocal(Object(), point), 0));
}

void MainPageSkinTouch::OnTouchEnded(Vec3 position) {
  const bool isTrash = IsDragging() && IsTrash(Vec2(position));
  // During the guide a skin can't be thrown away; it flies back to its tray.
  if (!IsDragging() || (isTrash && GuideCtrl::Instance()->IsGuiding())) return CancelTouch();

  EventDispatcher::Instance().TriggerEvent(EnumEventType::Event_SkinModel_TouchEnd);
  if (isTrash) {
    AudioCtrl::Instance().PlayMultipleSound(GameAudio::delete_);
    _touchSkinModel->DestroySkin();
  } else {
    const Vec2i target = CurrentSkinPos();
    Drop(TrayAt(target.x, target.y));
  }
  // Cleared last, since CurrentSkinPos and Drop both read it.
  _touchSkinModel = nullptr;
}

void MainPageSkinTouch::CancelTouch() {
  // Makes the call harmless when nothing is held, as when a screen covers an idle board.
  if (!_touchSkinModel) return;
  EventDispatcher::Instance().TriggerEvent(EnumEventType::Event_SkinModel_TouchEnd);
  if (IsDragging()) _touchSkinModel->ResetSkin();
  _touchSkinModel = nullptr;
}

void MainPageSkinTouch::Drop(Ref<SkinModel> target) {
  const Ref<SkinModel> source = _touchSkinModel;
  const Ref<SceneObject> carriedBg = source->SkinBgRectTrans;
  // Both cells are copied before anything changes, because ChangeSkin and RemoveSkin write to the
  // record.
  const TraySkin carried = source->GetTraySkin();
  const TraySkin met = target->GetTraySkin();

  if (!target->SkinBgRectTrans) {
    target->ChangeSkin(carriedBg, carried.type, carried.lv);
    // RemoveSkin only forgets the background, which the target now owns. DestroySkin would give it
    // back to the pool.
    source->RemoveSkin();
  } else if (target == source || target->IsMerging() || met.type != TraySkinType::Skin) {
    // Dropped on its own tray, on a merging one or on an egg, the skin flies home.
    source->ResetSkin();
  } else if (met.lv == carried.lv && met.lv != HexSkinMgr::Instance().GetHexSkinMaxLv()) {
    // Two skins of level 3 merge. Two of the highest level can't, and fall through to the swap.
    GameGuideCtrl::Instance()->OverGuide(GuideType::MainPageMearge);
    target->UpgradeSkin(source);
  } else {
    // The source goes first: it takes the target's background before the next line overwrites that
    // pointer.
    source->ChangeSkin(target->SkinBgRectTrans, met.type, met.lv);
    target->ChangeSkin(carriedBg, carried.type, carried.lv);
  }
}

// Not so when an empty tray was pressed, even if a reward has landed on it since.
bool MainPageSkinTouch::IsDragging() const {
  const Ref<SceneObject> skin = _touchSkinModel ? _touchSkinModel->SkinBgRectTrans : nullptr;
  return skin && skin->Parent() == Object();
}

bool MainPageSkinTouch::IsTrash(Vec2 point) {
  // Looks at all hits, not just the first, because the carried skin itself may lie over the trash.
  return std::ranges::any_of(EventSystem::RaycastAll(point),
                             [](const RaycastHit& hit) { return hit.object->Tag() == Tags::Trash; });
}

Ref<SceneObject> MainPageSkinTouch::PointerOverUI(Vec2 point) {
  const std::vector<RaycastHit> hits = EventSystem::RaycastAll(point);
  const bool overTray = std::ranges::any_of(hits, [](const RaycastHit& hit) {
    return hit.object->Parent() && hit.object->Parent()->GetComponent<SkinModel>();
  });
  // The first hit may be something that covers the tray. OnTouchBegan then finds no SkinModel on
  // its parent and ignores the press.
  return overTray ? hits.front().object : nullptr;
}

Vec2i MainPageSkinTouch::CurrentSkinPos() const {
  const Vec3 skin = _touchSkinModel->SkinBgRectTrans->LocalPosition();
  Vec2i nearest = SiteOf(*_touchSkinModel);
  float best = kFarthestDrop;
  for (const auto& row : _skinModels) {
    for (const Ref<SkinModel>& tray : row) {
      const float distance = glm::distance(skin, tray->Object()->LocalPosition());
      // On equal distances the earlier tray wins. If none is nearer than kFarthestDrop, the skin's
      // own site stands.
      if (distance >= best) continue;
      best = distance;
      nearest = SiteOf(*tray);
    }
  }
  LogUtility::LogFormat("x:{0},y:{1}", nearest.x, nearest.y);
  // In the guide only 0,1 is accepted as a target; a drop elsewhere counts as one on 0,0, where
  // the guided drag starts.
  return GuideCtrl::Instance()->IsGuiding() && nearest != kGuidedTo ? kGuidedFrom : nearest;
}

}  // namespace Pelagon
